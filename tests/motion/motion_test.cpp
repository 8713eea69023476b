/*
 * Checks how Motion steps through frames, applies channels and refuses bad indices. The fixture's
 * channels write to one shared float, so its value tells which channel and frame were applied
 * last. The cycling switch, the stop requests and the status text pass through the global g_host,
 * which is reset so that one case does not see the leavings of another.
 */
#include "motion/motion.h"

#include <gmock/gmock.h>

#include "tests/support/fake_host.h"

namespace {

// Three frames that drive `value` to 10, 11 and 12.
class MotionTest : public testing::Test {
protected:
    MotionTest() {
        g_host = {};
        motion.frameCount = 3;
        addChannel({10, 11, 12});
    }

    void addChannel(std::initializer_list<float> values) {
        motion.addChannel("Hips.Xrotation", &value);
        // The channel just added is the tail. Its length is set apart from frameCount, so a
        // channel may be shorter than the motion.
        motion.tail->resize(static_cast<int>(values.size()));
        std::ranges::copy(values, motion.tail->data);
    }

    float value = 0;
    Motion motion;
};

auto throwsRangeError(const char* message) {
    return testing::ThrowsMessage<std::out_of_range>(testing::StrEq(message));
}

TEST_F(MotionTest, StepsWrapsAndStops) {
    // At the last frame nextFrame goes to 0 when cycling; otherwise it stays there and asks once
    // for a stop. prevFrame mirrors this at frame 0.
    const struct {
        void (Motion::*step)();
        bool cycling;
        int from, to, stops;
        const char* status;
    } cases[] = {
        {&Motion::nextFrame, false, 1, 2, 0, "Frame: 3 / 3"},
        {&Motion::nextFrame, true, 2, 0, 0, "Frame: 1 / 3"},
        {&Motion::nextFrame, false, 2, 2, 1, "Frame: 3 / 3"},
        {&Motion::prevFrame, false, 1, 0, 0, "Frame: 1 / 3"},
        {&Motion::prevFrame, true, 0, 2, 0, "Frame: 3 / 3"},
        {&Motion::prevFrame, false, 0, 0, 1, "Frame: 1 / 3"},
        {&Motion::rewind, false, 2, 0, 0, "Frame: 1 / 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        motion.setFrame(c.from);
        // Reset after setFrame, so that status and stops come from the step alone, and before
        // cycling is set, because the reset turns that back on.
        g_host = {};
        g_host.cycling = c.cycling;
        (motion.*c.step)();
        EXPECT_EQ(motion.getCurrentFrame(), c.to);
        EXPECT_EQ(value, 10 + c.to);
        EXPECT_EQ(g_host.stops, c.stops);
        EXPECT_EQ(g_host.frameStatus, c.status);
    }
}

TEST_F(MotionTest, WithoutFramesAppliesNothing) {
    motion.frameCount = 0;
    // With no frames the index 5 raises no error: the current frame becomes -1, and the channel's
    // data is not applied.
    motion.setFrame(5);
    EXPECT_EQ(motion.getCurrentFrame(), -1);
    motion.rewind();
    motion.nextFrame();
    EXPECT_EQ(motion.getCurrentFrame(), 0);
    motion.prevFrame();
    EXPECT_EQ(motion.getCurrentFrame(), -1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(g_host.frameStatus, "");
}

TEST_F(MotionTest, LaterChannelPrevailsAsFarAsItHasValues) {
    addChannel({20, 21});
    motion.setFrame(1);
    EXPECT_EQ(value, 21);
    // The second channel has no third value, so the 12 of the first one stands.
    motion.setFrame(2);
    EXPECT_EQ(value, 12);
}

TEST_F(MotionTest, RangeErrorsCarryOneMessageAndChangeNothing) {
    motion.setFrame(1);
    Channel& channel = *motion.firstChannel();
    EXPECT_THAT([&] { motion.setFrame(3); },
                throwsRangeError("setting 3. frame in motion with 3frames"));
    EXPECT_THAT([&] { motion.setFrame(-1); },
                throwsRangeError("setting -1. frame in motion with 3frames"));
    EXPECT_THAT([&] { channel.get(3); },
                throwsRangeError("getting 3. item from channel Hips.Xrotation of size 3"));
    // The range is checked before anything changes, so frame 1 and its value 11 survive the
    // refusals.
    EXPECT_EQ(motion.getCurrentFrame(), 1);
    EXPECT_EQ(value, 11);

    // A negative size counts as 0, which leaves no valid index.
    channel.resize(-4);
    EXPECT_THAT([&] { channel.set(0, 1); },
                throwsRangeError("setting 0. item in channel Hips.Xrotation of size 0"));
}

}  // namespace
