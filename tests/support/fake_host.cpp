/*
 * Implements the functions through which the model reaches its windows by noting each call in
 * g_host, where the tests look it up.
 */
#include "tests/support/fake_host.h"

#include "motion/host.h"

FakeHost g_host;

void showError(const std::string& message) {
    g_host.errors.push_back(message);
}

void host::showFrameStatus(const std::string& text) {
    g_host.frameStatus = text;
}

bool host::isCycling() {
    return g_host.cycling;
}

void host::stopPlayback() {
    ++g_host.stops;
}

void host::drawBone(const Matrix4& frame, const Vector3& start, const Vector3& end, const Colour&) {
    // The matrix is applied here, and the colour is dropped.
    g_host.bones.push_back({frame.transform(start), frame.transform(end)});
}

void host::drawJoint(const Matrix4& frame, const Vector3& position, const Colour&) {
    g_host.joints.push_back(frame.transform(position));
}
