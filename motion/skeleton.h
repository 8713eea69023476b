#pragma once

#include <iosfwd>

#include "motion/joint.h"

struct RootNode {
    Joint* joint;
    RootNode* next;
};

// The joint trees of one file. It owns its root joints.
class Skeleton {
public:
    Skeleton() = default;
    ~Skeleton();
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    void addRoot(Joint* joint);

    // Null after the last root.
    RootNode* firstRoot() { return cursor = roots; }
    RootNode* nextRoot() { return cursor = cursor ? cursor->next : nullptr; }

    // Hands every bone and joint of the current pose to the host.
    void draw() const;

    // Writes the current pose, in world coordinates, as the components of a POV-Ray blob.
    void writePov(std::ostream& out) const;

    RootNode* roots = nullptr;  // Newest first.
    RootNode* cursor = nullptr;
};

// The skeleton of the file opened last; null before the first.
extern Skeleton* g_skeleton;
