#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "motion/vector3.h"

class Joint;

// Deletes g_motion and g_skeleton, which live and die together, and sets both to null.
void deleteModel();

// Reads one BVH file into g_motion and g_skeleton: set fileName, then call parse once.
class BvhReader {
public:
    // True when the whole file was read; otherwise the user has been shown why not. A file that
    // does not open leaves the previous model in place; any other replaces it, even if it fails.
    bool parse();

    // The tokenizer. `token` is always the next token that the grammar has not yet used.
    // All but isToken move on, and throw parse_error where they cannot.
    void nextToken();
    bool isToken(std::string_view text) const { return token == text; }
    void expect(std::string_view text);
    void takeName(std::string& name);
    void readFloat(float& value);
    void readInt(int& value);

    // The grammar, one operation for each production. Each throws parse_error at the first
    // deviation and leaves in the model what it has built so far.
    void parseFile();
    void parseHierarchy();
    void parseRoot();
    void parseJoint(Joint* parent);
    void parseJointBody(Joint* parent);
    void parseEndSite(Joint* parent);
    void parseOffset();
    void parseChannels(Joint* joint);
    void parseMotion();
    void parseFrames();

    std::string fileName;
    std::ifstream file;
    std::string token;
    int line = 0;  // Of the current token, counted from 1.
    std::string jointName;
    Vector3 offset;

private:
    // No file can hold this token: a hyphen would split it.
    static constexpr std::string_view endOfFile = "end-of-file";

    bool open();
    std::optional<std::string> readModel();

    bool hasInput() { return next != end || refill(); }
    bool refill();
    void skipWhiteSpace();
    void collectRun();

    // As readFloat for each value in turn, but faster. Shrinks the span to those not yet read.
    void readFloats(std::span<float>& unread);

    void parseBlock(std::string_view keyword, Joint* parent);
    void readFrames(int firstFrame, std::span<float> values);
    Joint* addJoint(Joint* parent, int endSite);
    void countNameCopy();

    std::uintmax_t fileSize = 0;
    std::uintmax_t copiedNameBytes = 0;
    int depth = 0;  // The ROOT and JOINT blocks now open.

    // The piece of the file in hand, closed by a NUL at `end`; from `next` on it is still unread.
    std::array<char, 1 << 16> buffer;
    const char* next = nullptr;
    const char* end = nullptr;
};
