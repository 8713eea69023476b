#include "motion/bvh_reader.h"

#include <filesystem>
#include <utility>

#include "motion/error.h"
#include "motion/host.h"
#include "motion/motion.h"
#include "motion/skeleton.h"

namespace {

void startEmptyModel() {
    deleteModel();
    g_skeleton = new Skeleton;
    g_motion = new Motion;
}

}  // namespace

void deleteModel() {
    delete std::exchange(g_motion, nullptr);
    delete std::exchange(g_skeleton, nullptr);
}

bool BvhReader::parse() {
    std::optional<std::string> error;
    try {
        error = readModel();
    } catch (const std::bad_alloc&) {
        startEmptyModel();  // The report needs some of that memory back.
        error = composeError("Parse error: Not enough memory at line ", line);
    }
    if (error)
        showError(*error);
    file.close();
    return !error;
}

bool BvhReader::open() {
    // Only regular files have a size. A stream would also open a folder, and wait on a pipe.
    std::error_code notRegular;
    fileSize = std::filesystem::file_size(fileName, notRegular);
    if (notRegular)
        return false;

    // The tokenizer reads line ends itself, alike on every platform.
    file.open(fileName, std::ios::in | std::ios::binary);
    return file.is_open();
}

// Returns the message for the user when the file is refused.
std::optional<std::string> BvhReader::readModel() {
    line = 1;
    if (!open())
        return composeError("Unable to open file ", fileName);

    startEmptyModel();
    try {
        parseFile();
        return std::nullopt;
    } catch (const parse_error& error) {
        return composeError("Parse error: ", error.message, " at line ", line);
    } catch (const std::out_of_range& error) {
        return composeError("Internal error - out of range: ", error.what(), " at line ", line);
    }
}
