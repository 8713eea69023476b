#pragma once

#include <span>
#include <string>

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Converts the start of a token, with the value and the verdict of stream extraction in the
// classic locale. A token that is no number leaves `value` as it was.
bool toNumber(const std::string& token, float& value);
bool toNumber(const std::string& token, int& value);

// The fast way along a line of frame data. Converts numbers as toNumber would, for as long as each
// has blanks before it and white space after it. Moves `text` past them and returns how many of
// `values` it has filled. A NUL must stand at `end`.
std::size_t scanFloats(const char*& text, const char* end, std::span<float> values);
