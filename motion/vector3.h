#pragma once

#include <iosfwd>

enum class Axis { x, y, z };

// Lengths below this count as zero.
inline constexpr double negligibleLength = 1e-6;

// A point, an offset, a direction or three Euler angles. OpenGL reads it as an array of floats.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    float& operator[](Axis axis) { return axis == Axis::x ? x : axis == Axis::y ? y : z; }
    float operator[](Axis axis) const { return axis == Axis::x ? x : axis == Axis::y ? y : z; }

    Vector3 operator+(const Vector3& b) const { return {x + b.x, y + b.y, z + b.z}; }
    Vector3 operator-(const Vector3& b) const { return {x - b.x, y - b.y, z - b.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    bool operator==(const Vector3&) const = default;

    float length() const;

    // Leaves a vector of negligible length as it is.
    void normalize();

    // Turning (0, 0, length) by pitch about X and then by yaw about Y gives this vector.
    // The angles are in radians.
    void toAngles(float& length, float& pitch, float& yaw) const;

    static Vector3 scale(float s, const Vector3& v);
    static float dot(const Vector3& a, const Vector3& b);
    static Vector3 cross(const Vector3& a, const Vector3& b);

    // In radians; 0 when either vector has a negligible length.
    static float angle(const Vector3& a, const Vector3& b);

    static std::ostream& print(std::ostream& out, const Vector3& v);
};

static_assert(sizeof(Vector3) == 3 * sizeof(float));
