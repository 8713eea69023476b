#pragma once

#include <cstdint>
#include <span>
#include <string>

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Above 9 for any character that is no digit.
constexpr std::uint64_t digitValue(char c) {
    return static_cast<unsigned char>(c) - std::uint64_t{'0'};
}

constexpr bool isDigit(char c) {
    return digitValue(c) <= 9;
}

// Converts the start of a token, with the value and the verdict of stream extraction in the
// classic locale. A token that is no number leaves `value` as it was.
bool toNumber(const std::string& token, float& value);
bool toNumber(const std::string& token, int& value);

// The fast way along a line of frame data. Converts numbers as toNumber would, for as long as each
// has blanks before it and white space after it. Moves `text` past them and returns how many of
// `values` it has filled. A NUL must stand at `end`.
std::size_t scanFloats(const char*& text, const char* end, std::span<float> values);
