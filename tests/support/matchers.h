/*
 * Lets Google Mock print vectors and match them by distance, within 0.0002.
 */
#pragma once

#include <gmock/gmock.h>

#include "motion/vector3.h"

inline void PrintTo(const Vector3& v, std::ostream* out) {
    Vector3::print(*out, v);
}

MATCHER_P3(IsNear, x, y, z, "") {
    return std::hypot(arg.x - x, arg.y - y, arg.z - z) < 2e-4;
}
