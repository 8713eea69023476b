/*
 * Gives tests a temporary folder to write, read and list files in, which goes away together with
 * its object. A file that cannot be written or opened throws, so a test does not carry on without
 * it.
 */
#include "tests/support/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "saltaro-XXXXXX") {
    // mkdtemp replaces the six X in path itself, so path holds the real name afterwards.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot create " + path);
}

TempFolder::~TempFolder() {
    // Errors are swallowed, as an exception leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    const std::string file = *this / name;
    fs::create_directories(fs::path(file).parent_path());
    fs::remove(file);  // Many times faster than truncating, on some file systems.
    // The flush makes a failed write show before the stream is tested, not just when it closes.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file);
    return file;
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream file(*this / name, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + *this / name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> result;
    for (const auto& entry : fs::directory_iterator(path))
        result.push_back(entry.path().filename());
    std::ranges::sort(result);
    return result;
}

std::string repeat(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}
