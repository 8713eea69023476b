#pragma once

#include <gmock/gmock.h>

#include "motion/bvh_reader.h"
#include "motion/motion.h"
#include "motion/skeleton.h"
#include "tests/support/fake_host.h"
#include "tests/support/files.h"

// For tests that start from the text of a BVH file.
class Reading : public testing::Test {
protected:
    ~Reading() override { deleteModel(); }

    static bool readFile(const std::string& path) {
        g_host = {};
        BvhReader reader;
        reader.fileName = path;
        return reader.parse();
    }

    bool read(std::string_view text) { return readFile(folder.write("motion.bvh", text)); }

    // Joints one inside the other, a line each after the first, each one unit above its parent.
    static std::string chain(int depth) {
        return "HIERARCHY\nROOT J { OFFSET 0 1 0\n" +
               repeat("JOINT J { OFFSET 0 1 0\n", depth - 1) + "End Site { OFFSET 0 1 0 }" +
               repeat(" }", depth);
    }

    TempFolder folder;
};
