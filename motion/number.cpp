#include "motion/number.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <locale>
#include <sstream>

namespace {

// The definition of the result. It is slow, so floats come here only when they are unusual:
// followed by letters, out of range, or no number at all.
template <typename Number>
bool extract(const std::string& token, Number& value) {
    std::istringstream stream(token);
    stream.imbue(std::locale::classic());
    stream.exceptions(std::ios::badbit);  // Lack of memory is no verdict on the token.
    Number number;
    if (!(stream >> number))
        return false;
    value = number;
    return true;
}

// Takes up to 15 digits with or without a point. Their value is the quotient of two exact doubles,
// and rounding that again to a float is safe unless the first rounding has produced a tie.
inline const char* scanShortDecimal(const char* text, float& value) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    const auto takeDigits = [&] {
        const char* const first = text;
        for (; isDigit(*text); ++text)
            digits = 10 * digits + digitValue(*text);
        return text - first;
    };

    const auto wholeDigits = takeDigits();
    std::ptrdiff_t decimals = 0;
    if (*text == '.') {
        ++text;
        decimals = takeDigits();
    }
    const auto count = wholeDigits + decimals;
    if (count == 0 || count >= std::ssize(powersOfTen))
        return nullptr;

    const double quotient = static_cast<std::int64_t>(digits) / powersOfTen[decimals];
    value = static_cast<float>(quotient);
    constexpr std::uint64_t floatStep = 1 << 29;  // A double has 29 more bits than a float.
    const bool isTie = std::bit_cast<std::uint64_t>(quotient) % floatStep == floatStep / 2;
    return isTie ? nullptr : text;
}

const char* scanAnyDecimal(const char* text, const char* end, float& value) {
    if (!isDigit(*text) && *text != '.')
        return nullptr;  // std::from_chars would take "inf", "nan" and a second sign.
    const auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() ? rest : nullptr;
}

// Converts the number that starts the text and returns its end; null if there is none in range.
// A NUL stands at `end`.
inline const char* scanFloat(const char* text, const char* end, float& value) {
    // The signs in a capture are as good as random, so no branch depends on them.
    static constexpr float signs[] = {1, -1};
    const bool negative = *text == '-';
    text += negative | (*text == '+');

    const char* rest = scanShortDecimal(text, value);
    if (!rest || *rest == 'e' || *rest == 'E')
        rest = scanAnyDecimal(text, end, value);
    value *= signs[negative];
    return rest;
}

}  // namespace

bool toNumber(const std::string& token, float& value) {
    const char* const end = token.c_str() + token.size();
    float number = 0;
    if (scanFloat(token.c_str(), end, number) != end)
        return extract(token, value);
    value = number;
    return true;
}

bool toNumber(const std::string& token, int& value) {
    return extract(token, value);
}

std::size_t scanFloats(const char*& text, const char* end, std::span<float> values) {
    const char* next = text;  // A copy that can stay in a register.
    std::size_t count = 0;
    for (; count < values.size() && isBlank(*next); ++count) {
        while (isBlank(*next))
            ++next;
        float value = 0;
        const char* const rest = scanFloat(next, end, value);
        if (!rest || !(isBlank(*rest) || *rest == '\r' || *rest == '\n'))
            break;
        values[count] = value;
        next = rest;
    }
    text = next;
    return count;
}
