// The reader under an operator new that counts what is asked for and fails on demand.

#include <cstdlib>
#include <new>

#include "tests/support/reading.h"

using testing::ElementsAre;

namespace {

// A running sum of requests. Deleting takes nothing off, so blocks that were soon replaced count
// as well.
std::size_t bytesRequested = 0;
int allocationsUntilFailure = 0;  // 0 for no failure.

}  // namespace

// Not inlined, or the compiler would warn that free is called on what came from new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    bytesRequested += size;
    // A count of 1 makes this very request fail and leaves 0, so later ones succeed again.
    const bool fails = allocationsUntilFailure > 0 && --allocationsUntilFailure == 0;
    if (void* memory = fails ? nullptr : std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The sanitizers have a nothrow form of their own, whose memory must not be given to free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Delegating keeps these requests in the same count and turns a forced failure into the null
    // that callers of this form expect.
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

void operator delete[](void* memory) noexcept {
    operator delete(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

using ReaderMemory = Reading;

std::string clip(const std::string& jointName, int channels, int frames) {
    return "HIERARCHY ROOT " + jointName + " { OFFSET 0 0 0 CHANNELS " + std::to_string(channels) +
           repeat(" Xrotation", channels) +
           " End Site { OFFSET 0 1 0 } } MOTION Frames: " + std::to_string(frames) +
           " Frame Time: 1 ";
}

TEST_F(ReaderMemory, ReportsEveryFailedAllocationOnce) {
    const std::string path = folder.write("a.bvh", clip("NameOfAWholeHeapString", 2, 1) + "1 2cm");
    int failures = 0;
    for (;; ++failures) {
        g_host = {};
        BvhReader reader;
        reader.fileName = path;
        // Armed last, so that the count starts with the parse. Each round fails one request later
        // than the round before.
        allocationsUntilFailure = failures + 1;
        const bool accepted = reader.parse();
        // Disarmed before the checks, whose own allocations must not fail. A rest above 0 means
        // that the parse finished before it reached the failing request, which ends the search.
        if (std::exchange(allocationsUntilFailure, 0) > 0) {
            EXPECT_TRUE(accepted);
            break;
        }
        EXPECT_FALSE(accepted) << failures;
        EXPECT_THAT(g_host.errors, ElementsAre("Parse error: Not enough memory at line 1"));
    }
    EXPECT_GT(failures, 10);
}

TEST_F(ReaderMemory, TakesFourBytesAValueAndLittleMore) {
    const std::string path = folder.write("a.bvh", clip("A", 50, 20'000) + repeat("1.25 ", 1e6));
    bytesRequested = 0;
    EXPECT_TRUE(readFile(path));
    // 50 channels of 20,000 frames make 4,000,000 bytes, which leaves 200,000 for the rest.
    // Growing the channels by repeated copying would exceed that, since the sum counts each new
    // block.
    EXPECT_LT(bytesRequested, 4'200'000);
}

TEST_F(ReaderMemory, DoesNotBelieveAFrameCountThatTheFileCannotHold) {
    bytesRequested = 0;
    // Believing the count would mean asking for room for 6 * 2147483647 values before reading the
    // first.
    EXPECT_FALSE(read(clip("A", 6, 2147483647) + "1 2 3"));
    EXPECT_LT(bytesRequested, 200'000);
    EXPECT_THAT(
        g_host.errors,
        ElementsAre(R"(Parse error: "end-of-file" cannot be converted to float at line 1)"));
}

TEST_F(ReaderMemory, DoesNotMultiplyAHugeNameWithoutBound) {
    const std::string name(200'000, 'A');
    EXPECT_TRUE(read(clip(name, 6, 0)));
    // A channel's name contains that of its joint: 6 copies take about 1.2 MB, 5000 about 1 GB.
    // The reader reports a lack of memory although no request was told to fail.
    EXPECT_FALSE(read(clip(name, 5000, 0)));
    EXPECT_THAT(g_host.errors, ElementsAre("Parse error: Not enough memory at line 1"));
}

}  // namespace
