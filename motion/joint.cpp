/*
 * Builds the tree of joints and walks it for drawing and for POV-Ray output. Both walks loop over
 * siblings, which share the frame of their parent, and recurse into children with a frame computed
 * from the joint's current offset and rotation. World positions are therefore never stored, and a
 * changed value takes effect at the next walk.
 */
#include "motion/joint.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <utility>

#include "motion/host.h"

int g_jointCounter = 1;

namespace {

constexpr host::Colour jointColour = {1, 0.85f, 0.2f, 1};

// A point in POV-Ray's notation.
struct PovPoint {
    Vector3 p;
};

std::ostream& operator<<(std::ostream& out, const PovPoint& point) {
    return out << "<" << point.p.x << ", " << point.p.y << ", " << point.p.z << ">";
}

// The number that POV-Ray reads where a stream has written the coordinate.
double asWritten(float coordinate) {
    constexpr int significantDigits = 6;
    // Six digits need at most 12 characters, as in "-1.23457e-05".
    char text[16];
    const auto written = std::to_chars(std::begin(text), std::end(text), coordinate,
                                       std::chars_format::general, significantDigits);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    return value;
}

// POV-Ray refuses to render a frame that holds a single cylinder without length.
bool povRayRejectsCylinder(const Vector3& a, const Vector3& b) {
    constexpr double shortestCylinder = 1e-10;
    // Distinct points can coincide once written: 100.0001 and 100.0002 both become 100.
    const auto gap = [&](Axis axis) { return asWritten(b[axis]) - asWritten(a[axis]); };
    return std::hypot(gap(Axis::x), gap(Axis::y), gap(Axis::z)) < shortestCylinder;
}

}  // namespace

Joint::Joint(std::string name, const Vector3& offset, int endSite)
    : id(g_jointCounter++), name(std::move(name)), endSite(endSite), offset(offset) {}

Joint::~Joint() {
    // Unlinks each child before deleting it. A joint's destructor frees its subtree but not its
    // siblings, hence the loop.
    while (firstChild)
        delete std::exchange(firstChild, firstChild->nextSibling);
}

void Joint::addChild(Joint* child) {
    if (!child)
        return;
    child->parent = this;
    child->nextSibling = firstChild;
    firstChild = child;
}

Matrix4 Joint::frame(const Matrix4& parentFrame) const {
    Matrix4 result = parentFrame * Matrix4::translation(offset);
    // Each turn is multiplied on the right, so the default order gives parent * translation * Z *
    // X * Y.
    for (const Axis axis : rotationOrder)
        result = result * Matrix4::rotation(rotation[axis], axis);
    return result;
}

void Joint::draw(const Matrix4& parentFrame) const {
    for (const Joint* joint = this; joint; joint = joint->nextSibling) {
        // A root has no parent to be joined to, so it gets no bone.
        if (joint->parent)
            host::drawBone(parentFrame, {}, joint->offset, jointColour);
        host::drawJoint(parentFrame, joint->offset, jointColour);
        if (joint->firstChild)
            joint->firstChild->draw(joint->frame(parentFrame));
    }
}

void Joint::writePov(std::ostream& out, const Matrix4& parentFrame) const {
    // The parent's own origin, where the bones of all these siblings begin.
    const Vector3 start = parentFrame.transform({});
    for (const Joint* joint = this; joint; joint = joint->nextSibling) {
        const Vector3 end = parentFrame.transform(joint->offset);
        const bool hasBone = joint->parent && joint->offset.length() >= negligibleLength;
        if (hasBone && !povRayRejectsCylinder(start, end))
            out << "cylinder { " << PovPoint{start} << ", " << PovPoint{end} << ", th, 1 }"
                << std::endl;
        // Joints without children, such as end sites, get a cylinder at most and no sphere.
        if (joint->firstChild) {
            out << "sphere { " << PovPoint{end} << ", th, jnt }" << std::endl;
            joint->firstChild->writePov(out, joint->frame(parentFrame));
        }
    }
}
