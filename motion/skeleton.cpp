/*
 * Keeps root joints in a singly linked list and passes drawing and POV-Ray output to them.
 */
#include "motion/skeleton.h"

#include <utility>

Skeleton* g_skeleton = nullptr;

Skeleton::~Skeleton() {
    while (roots) {
        // The joint goes first, while its node still points to it.
        delete roots->joint;
        delete std::exchange(roots, roots->next);
    }
}

void Skeleton::addRoot(Joint* joint) {
    roots = new RootNode{joint, roots};
}

void Skeleton::draw() const {
    for (const RootNode* root = roots; root; root = root->next)
        root->joint->draw();
}

void Skeleton::writePov(std::ostream& out) const {
    for (const RootNode* root = roots; root; root = root->next)
        root->joint->writePov(out);
}
