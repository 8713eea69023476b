#pragma once

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

// Where every error text is composed, one message at a time.
extern std::stringstream g_errorStream;

// Joins the pieces into one message, with nothing of an earlier one left in it.
template <typename... Pieces>
std::string composeError(const Pieces&... pieces) {
    g_errorStream.str("");
    g_errorStream.clear();
    if (!(g_errorStream << ... << pieces))
        throw std::bad_alloc();  // A string stream swallows the exception and cuts the text short.
    return g_errorStream.str();
}

// A motion file that cannot be read. Only BvhReader::parse catches it.
class parse_error : public std::runtime_error {
public:
    explicit parse_error(const std::string& text) : std::runtime_error(text), message(text) {}

    // The whole text; what() ends early when the message quotes a NUL byte.
    std::string message;
};
