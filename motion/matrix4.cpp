/*
 * Builds and applies 4x4 transforms stored column by column: an element is at m[4 * column + row],
 * and the translation at m[12] to m[14]. Points count as column vectors, so the right factor of a
 * product acts first, which lets Joint::frame append a joint's offset and turns to its parent's
 * matrix. Products are summed in double and rounded to float once per element.
 */
#include "motion/matrix4.h"

#include <cmath>
#include <numbers>
#include <ostream>

// The identity, from which translation and rotation start and which serves a root as parent frame.
Matrix4::Matrix4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4::Matrix4(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7,
                 float m8, float m9, float m10, float m11, float m12, float m13, float m14,
                 float m15)
    : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

Matrix4 Matrix4::translation(const Vector3& offset) {
    Matrix4 result;
    result.m[12] = offset.x;
    result.m[13] = offset.y;
    result.m[14] = offset.z;
    return result;
}

Matrix4 Matrix4::rotation(float degrees, Axis axis) {
    const double radians = degrees * std::numbers::pi / 180;
    const auto sine = static_cast<float>(std::sin(radians));
    const auto cosine = static_cast<float>(std::cos(radians));

    // The turn takes axis u towards axis v.
    const int u = (static_cast<int>(axis) + 1) % 3;
    const int v = (static_cast<int>(axis) + 2) % 3;
    Matrix4 result;
    // For axis number 2, u is 0 and v is 1, so 90 degrees takes (1, 0, 0) to (0, 1, 0), up to
    // rounding.
    result.m[4 * u + u] = cosine;
    result.m[4 * u + v] = sine;
    result.m[4 * v + u] = -sine;
    result.m[4 * v + v] = cosine;
    return result;
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
    Matrix4 product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += double{m[4 * k + row]} * first.m[4 * column + k];
            product.m[4 * column + row] = static_cast<float>(sum);
        }
    }
    return product;
}

Vector3 Matrix4::transform(const Vector3& p) const {
    // Summed as in operator*, so that p lands exactly on the origin of a frame translated by p.
    const auto coordinate = [&](int row) {
        return static_cast<float>(double{m[row]} * p.x + double{m[4 + row]} * p.y +
                                  double{m[8 + row]} * p.z + m[12 + row]);
    };
    // The bottom row is ignored, which holds only while it is 0, 0, 0, 1, as in products of
    // translations and rotations.
    return {coordinate(0), coordinate(1), coordinate(2)};
}

std::ostream& Matrix4::print(std::ostream& out, const Matrix4& matrix) {
    const auto& m = matrix.m;
    out << std::endl;
    for (int row = 0; row < 4; ++row)
        out << m[row] << '\t' << m[row + 4] << '\t' << m[row + 8] << '\t' << m[row + 12]
            << std::endl;
    return out;
}
