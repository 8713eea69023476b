// How BvhReader cuts a file into tokens.

#include <algorithm>
#include <climits>

#include "motion/bvh_reader.h"
#include "motion/error.h"
#include "motion/number.h"

namespace {

// A table with one flag for each byte value, so that a lookup is a single index. Since plus
// returns an extended copy, sets can be derived from each other as compile-time constants.
class CharacterSet {
public:
    constexpr CharacterSet plus(std::string_view characters) const {
        CharacterSet sum = *this;
        for (const char c : characters)
            sum.members[static_cast<unsigned char>(c)] = true;
        return sum;
    }

    // Where plain char is signed, a byte above 127 would be a negative index without the cast.
    constexpr bool contains(char c) const { return members[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, UCHAR_MAX + 1> members{};
};

// A token is one start character and all the continuing characters that follow it.
constexpr CharacterSet continuingCharacters =
    CharacterSet().plus(".0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_:");
// Signs and braces open a token but do not extend a run, so "1-2" is cut into "1" and "-2".
constexpr CharacterSet startCharacters = continuingCharacters.plus("+-{}");

bool isSign(char c) {
    return c == '+' || c == '-';
}

// Whether the text is a decimal number followed by e or E.
bool awaitsExponent(std::string_view text) {
    if (!text.ends_with('e') && !text.ends_with('E'))
        return false;
    text.remove_suffix(1);
    if (!text.empty() && isSign(text.front()))
        text.remove_prefix(1);
    const auto digits = std::ranges::count_if(text, isDigit);
    const auto points = std::ranges::count(text, '.');
    // Digits and points must make up the whole rest, so "1.5e" passes, while "Node1e" and "1.2.3e"
    // do not.
    return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

[[noreturn]] void refuseCharacter(char c) {
    throw parse_error(composeError("Invalid character ", c, " occured"));
}

[[noreturn]] void refuseNumber(const std::string& token, const char* type) {
    throw parse_error(composeError('"', token, "\" cannot be converted to ", type));
}

}  // namespace

bool BvhReader::refill() {
    file.read(buffer.data(), std::ssize(buffer) - 1);
    buffer[file.gcount()] = '\0';
    // Reaching the end of the file sets only the eof and fail bits, so this singles out real read
    // errors.
    if (file.bad())
        throw parse_error(composeError("Unable to read the rest of the file"));
    next = buffer.data();
    end = next + file.gcount();
    // Once the file is used up, a further call reads nothing and returns false again, so hasInput
    // can be asked repeatedly at the end.
    return next != end;
}

inline void BvhReader::skipWhiteSpace() {
    for (; hasInput(); ++next) {
        // Only "\r\n" is accepted, and it counts as one line end. The pair may straddle two
        // buffers, so input is checked again between its halves.
        if (*next == '\r') {
            ++next;
            if (!hasInput() || *next != '\n')
                refuseCharacter('\r');
        }
        if (*next == '\n')
            line += line < INT_MAX;  // The count stops rather than overflows.
        else if (!isBlank(*next))
            return;
    }
}

// Adds the next character and the continuing characters after it to the token.
inline void BvhReader::collectRun() {
    // Characters are copied one by one, because hasInput may refill the buffer in the middle of a
    // token. The first is taken unchecked: the caller must know that it is there.
    do
        token += *next++;
    while (hasInput() && continuingCharacters.contains(*next));
}

void BvhReader::nextToken() {
    skipWhiteSpace();
    if (!hasInput()) {
        token = endOfFile;
        return;
    }
    if (!startCharacters.contains(*next))
        refuseCharacter(*next);

    token.clear();
    collectRun();
    // A sign ends the first run, so "1e-5" stops at "1e" and the second run adds "-5". "Node-1"
    // stays split, as "Nod" is no number.
    if (hasInput() && isSign(*next) && awaitsExponent(token))
        collectRun();
}

void BvhReader::expect(std::string_view text) {
    if (isToken(text))
        nextToken();
    else if (text == endOfFile)
        throw parse_error(composeError("end of file expected, but \"", token, "\" found instead"));
    else
        throw parse_error(
            composeError("Token \"", text, "\" expected, but \"", token, "\" found instead"));
}

void BvhReader::takeName(std::string& name) {
    name = token;
    nextToken();
}

void BvhReader::readFloat(float& value) {
    std::span<float> unread(&value, 1);
    readFloats(unread);
}

void BvhReader::readFloats(std::span<float>& unread) {
    while (!unread.empty()) {
        // The span shrinks only after a conversion, so on a throw it still begins at the refused
        // value and readFrames can store those before it.
        if (!toNumber(token, unread.front()))
            refuseNumber(token, "float");
        unread = unread.subspan(1);

        // The rest of the line can mostly be converted where it lies, without becoming tokens.
        unread = unread.subspan(scanFloats(next, end, unread));
        // Whatever the scan left unread becomes the current token, for the next turn or for the
        // caller.
        nextToken();
    }
}

void BvhReader::readInt(int& value) {
    if (!toNumber(token, value))
        refuseNumber(token, "int");
    // Moving on comes after the check, so that an error reports the line of the refused token.
    nextToken();
}
