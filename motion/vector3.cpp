/*
 * Computes lengths, products and angles in floats, treating lengths below negligibleLength as zero
 * before it divides by them.
 */
#include "motion/vector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

float Vector3::length() const {
    return std::sqrt(dot(*this, *this));
}

void Vector3::normalize() {
    const float size = length();
    if (size < negligibleLength)
        return;
    *this = {x / size, y / size, z / size};
}

void Vector3::toAngles(float& length, float& pitch, float& yaw) const {
    constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
    length = this->length();
    const float horizontal = std::sqrt(x * x + z * z);
    // A vertical vector has no yaw and would divide by zero below. Straight up needs a negative
    // pitch, since turning +Z about X by a positive one lowers it.
    if (horizontal < negligibleLength) {
        pitch = y > 0 ? -quarterTurn : quarterTurn;
        yaw = 0;
        return;
    }
    pitch = std::atan(-y / horizontal);
    yaw = std::asin(x / horizontal);
    // asin covers just the half with z >= 0: (1, 0, -1) gives pi / 4, which becomes 3 pi / 4.
    if (z < 0)
        yaw = static_cast<float>(std::numbers::pi - yaw);
}

Vector3 Vector3::scale(float s, const Vector3& v) {
    return {s * v.x, s * v.y, s * v.z};
}

float Vector3::dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Vector3::cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::angle(const Vector3& a, const Vector3& b) {
    const float lengthA = a.length();
    const float lengthB = b.length();
    if (lengthA < negligibleLength || lengthB < negligibleLength)
        return 0;
    // Rounding can carry the quotient past 1, where acos gives NaN.
    return std::acos(std::clamp(dot(a, b) / (lengthA * lengthB), -1.0f, 1.0f));
}

std::ostream& Vector3::print(std::ostream& out, const Vector3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
