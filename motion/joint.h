#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "motion/matrix4.h"
#include "motion/vector3.h"

// The id of the next joint; never reset.
extern int g_jointCounter;

// A node of the skeleton, placed by an offset from its parent and turned by three Euler angles.
// A joint owns its children.
class Joint {
public:
    Joint(std::string name, const Vector3& offset, int endSite);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    std::string getName() const { return name; }
    Vector3* getOffset() { return &offset; }
    Vector3* getRotation() { return &rotation; }

    void addChild(Joint* child);

    // Both traversals cover this joint, its subtree and its following siblings, depth first.
    // `parentFrame` maps the parent's coordinates to the world's. It is handed down the tree
    // because OpenGL's matrix stack may hold as few as 32 levels.
    void draw(const Matrix4& parentFrame = {}) const;
    void writePov(std::ostream& out, const Matrix4& parentFrame = {}) const;

    int id;
    std::string name;
    int endSite;

    // In the parent's coordinates. Position channels replace it; they do not add to it.
    Vector3 offset;

    // Degrees about X, Y and Z.
    Vector3 rotation;

    Joint* parent = nullptr;

    // Newest first, so both traversals visit children in reverse file order.
    Joint* firstChild = nullptr;
    Joint* nextSibling = nullptr;

    // Outermost first, as in a CHANNELS line: a child's offset is turned about the last axis first.
    std::array<Axis, 3> rotationOrder = {Axis::z, Axis::x, Axis::y};

private:
    // Maps the coordinates of this joint's children to the world's.
    Matrix4 frame(const Matrix4& parentFrame) const;
};
