/*
 * Compares toNumber and scanFloats with the extraction of a float from a stream. One helper judges
 * a single token, and the tests feed it short tokens over a small alphabet, values at the limits
 * of float, and decimals close to a rounding boundary. The last test checks instead that the
 * global locale has no influence.
 */
#include "motion/number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <sstream>

namespace {

// Compares both ways of converting a float with stream extraction, bit for bit.
testing::AssertionResult agreesWithTheStream(const std::string& token) {
    std::istringstream stream(token);
    float expected = 0;
    const bool isNumber = !(stream >> expected).fail();
    const auto isExpected = [&](float value) {
        // Comparing bits tells -0 from 0, which == would not.
        return isNumber && std::bit_cast<unsigned>(value) == std::bit_cast<unsigned>(expected);
    };

    float value = 0;
    // Refusals must agree too: toNumber has to accept exactly the tokens that the stream accepts.
    if (toNumber(token, value) ? !isExpected(value) : isNumber)
        return testing::AssertionFailure() << "toNumber differs on " << token;

    const std::string line = " " + token + "\n";
    const char* text = line.c_str();
    // scanFloats may decline a token, but a value that it does deliver has to match.
    if (scanFloats(text, text + line.size(), {&value, 1}) == 1 && !isExpected(value))
        return testing::AssertionFailure() << "scanFloats differs on " << token;
    return testing::AssertionSuccess();
}

TEST(Number, AgreesWithTheStreamOnEveryShortToken) {
    std::vector<std::string> tokens = {""};
    // The vector doubles as a queue: each entry is extended by each of nine characters until the
    // first one of length 6 comes up. That makes 9 + 81 + ... + 531441 = 597870 tokens.
    for (std::size_t i = 0; tokens[i].size() < 6; ++i) {
        for (const char c : std::string_view("+-.049eEx")) {
            tokens.push_back(tokens[i] + c);
            ASSERT_TRUE(agreesWithTheStream(tokens.back()));
        }
    }
}

TEST(Number, AgreesWithTheStreamAtTheLimits) {
    for (const char* token :
         {"inf", "-inf", "nan", "infinity", "0x1p3", "3.4028235e38", "3.4028236e38", "1e-45",
          "7e-46", "-1e-50", "1.17549435e-38", "1e99999999999", "0e99999999999", "16777217",
          "999999999999999", "18446744073709551617", "0.000000000000000000001"})
        EXPECT_TRUE(agreesWithTheStream(token));
    EXPECT_TRUE(agreesWithTheStream(std::string(5000, '0') + "1.5"));
    EXPECT_TRUE(agreesWithTheStream(std::string(5000, '9')));
}

TEST(Number, AgreesWithTheStreamHalfwayBetweenTwoFloats) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> values(-10, 10);
    for (int i = 0; i < 10'000; ++i) {
        const float below = values(random);
        // The midpoint needs one bit more than a float has, which a double holds exactly. Written
        // with limited decimals it lands on or close to the boundary, where rounding first to
        // double and then to float can go wrong.
        const double halfway = (double{below} + std::nextafter(below, 10.0f)) / 2;
        for (const int decimals : {4, 6, 8, 13, 14, 15, 30}) {
            char text[40];
            const auto written =
                std::to_chars(text, std::end(text), halfway, std::chars_format::fixed, decimals);
            ASSERT_TRUE(agreesWithTheStream({text, written.ptr}));
        }
    }
}

TEST(Number, IgnoresADecimalCommaInTheLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the new facet. Here a point separates thousands, so 1.500 could be taken for
    // 1500.
    const std::locale before = std::locale::global({std::locale(), new DecimalComma});
    float real = 0;
    int whole = 0;
    EXPECT_TRUE(toNumber("1.500cm", real));
    EXPECT_TRUE(toNumber("1.500", whole));
    std::locale::global(before);
    EXPECT_EQ(real, 1.5f);
    EXPECT_EQ(whole, 1);
}

}  // namespace
