#pragma once

#include <iosfwd>

#include "motion/vector3.h"

// A transformation in OpenGL's column-major order: row i of column j is m[4 * j + i].
struct Matrix4 {
    float m[16];

    // The identity.
    Matrix4();

    // Column by column.
    Matrix4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7,
            float m8, float m9, float m10, float m11, float m12, float m13, float m14, float m15);

    // The matrices of glTranslatef and glRotatef, without the need for a rendering context.
    static Matrix4 translation(const Vector3& offset);
    static Matrix4 rotation(float degrees, Axis axis);

    // The transformation that applies `first` and then this one.
    Matrix4 operator*(const Matrix4& first) const;

    // Maps a point; the fourth row is ignored.
    Vector3 transform(const Vector3& p) const;

    // An empty line, then one line for each row.
    static std::ostream& print(std::ostream& out, const Matrix4& matrix);
};

static_assert(sizeof(Matrix4) == 16 * sizeof(float));
