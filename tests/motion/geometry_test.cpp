/*
 * Pins down the vector and matrix arithmetic with small cases that can be worked out by hand. The
 * vectors include zero, vertical and opposite ones, where a plain formula could divide by zero or
 * leave an angle undefined. The matrix case fixes the order of the elements and the printed
 * layout.
 */
#include <numbers>
#include <sstream>

#include "motion/matrix4.h"
#include "tests/support/matchers.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

TEST(Vector3, SplitsIntoLengthPitchAndYaw) {
    // Pitch is negative upwards, and yaw turns from +Z towards +X, so (-1, 0, -1) gives 5/4 pi. A
    // vertical vector has no yaw of its own and gets 0, even with 1e-7 left in X.
    const struct {
        Vector3 v;
        float length, pitch, yaw;
    } cases[] = {
        {{0, 0, 0}, 0, pi / 2, 0},
        {{0, 2, 0}, 2, -pi / 2, 0},
        {{0, -2, 0}, 2, pi / 2, 0},
        {{1e-7f, 5, 0}, 5, -pi / 2, 0},
        {{0, 0, -1}, 1, 0, pi},
        {{1, 0, 0}, 1, 0, pi / 2},
        {{-1, 0, -1}, 1.4142135f, 0, 5 * pi / 4},
        {{0, 3, 3}, 4.2426405f, -pi / 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.v));
        float length, pitch, yaw;
        c.v.toAngles(length, pitch, yaw);
        EXPECT_FLOAT_EQ(length, c.length);
        EXPECT_FLOAT_EQ(pitch, c.pitch);
        EXPECT_FLOAT_EQ(yaw, c.yaw);
    }
}

TEST(Vector3, Arithmetic) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{4, -5, 7};
    EXPECT_EQ(a + b, (Vector3{5, -3, 10}));
    EXPECT_EQ(a - b, (Vector3{-3, 7, -4}));
    EXPECT_EQ(-a, Vector3::scale(-1, a));
    EXPECT_EQ(Vector3::dot(a, b), 15);
    EXPECT_EQ(Vector3::cross(a, b), (Vector3{29, 5, -13}));
    EXPECT_FLOAT_EQ(Vector3::angle({2, 0, 0}, {3, 3, 0}), pi / 4);
    EXPECT_EQ(Vector3::angle({1, 0, 0}, {-2, 0, 0}), pi);
    EXPECT_EQ(Vector3::angle(a, {}), 0);
}

TEST(Vector3, NormalizesAllButANegligibleVector) {
    Vector3 v{3, 0, 4};
    v.normalize();
    EXPECT_EQ(v, (Vector3{0.6f, 0, 0.8f}));
    v = {1e-7f, 0, 0};
    v.normalize();
    EXPECT_EQ(v, (Vector3{1e-7f, 0, 0}));
}

TEST(Matrix4, IsColumnMajorAndIgnoresItsFourthRow) {
    const Matrix4 matrix(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    // The elements are given column by column, so x is 1*1 + 5*10 + 9*100 + 13 = 964, while 4, 8,
    // 12 and 16 play no part.
    EXPECT_EQ(matrix.transform({1, 10, 100}), (Vector3{964, 1076, 1188}));

    std::ostringstream out;
    Matrix4::print(Vector3::print(out, {1, 0.5f, -2}), matrix);
    EXPECT_EQ(out.str(), "(1, 0.5, -2)\n1\t5\t9\t13\n2\t6\t10\t14\n3\t7\t11\t15\n4\t8\t12\t16\n");
}

}  // namespace
