#pragma once

// All that the model asks of the program around it. The application defines these functions in
// terms of its windows; the tests and the benchmark link definitions that need no display.

#include <string>

#include "motion/matrix4.h"
#include "motion/vector3.h"

// Returns once the user has dismissed the message.
void showError(const std::string& message);

namespace host {

struct Colour {
    float r, g, b, a;
};

void showFrameStatus(const std::string& text);

// Whether stepping past either end of the motion wraps around.
bool isCycling();

void stopPlayback();

// The points are given in `frame`, which maps them to world coordinates.
void drawBone(const Matrix4& frame, const Vector3& start, const Vector3& end, const Colour& colour);
void drawJoint(const Matrix4& frame, const Vector3& position, const Colour& colour);

}  // namespace host
