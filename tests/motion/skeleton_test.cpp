/*
 * Poses small skeletons and checks where joints and bones end up, both as drawn and as written in
 * POV text. pose reads a file, applies its first frame and draws, in that order, after which
 * g_host holds the world positions. povText writes the current pose from g_skeleton, and the
 * expected text also fixes the order of the walk and the rounding of numbers.
 */
#include <sstream>

#include "tests/support/matchers.h"
#include "tests/support/reading.h"

using testing::ElementsAre;

namespace {

class SkeletonTest : public Reading {
protected:
    void pose(const std::string& text) {
        ASSERT_TRUE(read(text));
        g_motion->rewind();
        g_skeleton->draw();
    }

    static std::string povText() {
        std::ostringstream out;
        g_skeleton->writePov(out);
        return out.str();
    }
};

// (1, 2, 3) turned by 20 degrees about X, 50 about Y and -70 about Z, worked out axis by axis.
TEST_F(SkeletonTest, TurnsAJointInTheOrderOfItsChannels) {
    // The channel listed last turns the vector first. A repeated channel keeps its first place but
    // takes its last value, so 99 has no effect and the last two cases agree: X by 20 turns (1, 2,
    // 3) into (1, 0.85332, 3.50312), and Y by 50 then gives the tip.
    const struct {
        std::string channels, values;
        Vector3 tip;
    } cases[] = {
        {"3 Xrotation Yrotation Zrotation", "20 50 -70", {3.72603, -0.31776, 0.12556}},
        {"3 Xrotation Zrotation Yrotation", "20 -70 50", {2.88524, -2.35165, 0.38098}},
        {"3 Yrotation Xrotation Zrotation", "50 20 -70", {3.52045, -1.26630, 0.05417}},
        {"3 Yrotation Zrotation Xrotation", "50 -70 20", {3.41882, -0.64784, 1.37550}},
        {"3 Zrotation Xrotation Yrotation", "-70 20 50", {2.39834, -2.25674, 1.77626}},
        {"3 Zrotation Yrotation Xrotation", "-70 50 20", {1.93954, -2.83388, 1.48572}},
        {"3 Xposition Yrotation Xrotation", "0 50 20", {3.32633, 0.85332, 1.48572}},
        {"3 Yrotation Xrotation Yrotation", "99 20 50", {3.32633, 0.85332, 1.48572}},
    };
    for (const auto& c : cases) {
        pose("HIERARCHY ROOT A { OFFSET 0 0 0 CHANNELS " + c.channels +
             " End Site { OFFSET 1 2 3 } } MOTION Frames: 1 Frame Time: 1 " + c.values);
        EXPECT_THAT(g_host.joints.back(), IsNear(c.tip.x, c.tip.y, c.tip.z)) << c.channels;
    }
}

TEST_F(SkeletonTest, TurnsAboutZThenXThenYUntilToldOtherwise) {
    ASSERT_TRUE(read("HIERARCHY ROOT A { OFFSET 0 0 0 End Site { OFFSET 1 2 3 } }"));
    // No channel drives this joint, so the angles are set directly. The result equals that of the
    // Z, X, Y case above.
    g_skeleton->roots->joint->rotation = {20, 50, -70};
    g_skeleton->draw();
    EXPECT_THAT(g_host.joints.back(), IsNear(2.39834, -2.25674, 1.77626));
}

TEST_F(SkeletonTest, CarriesEachJointsTurnDownTheTree) {
    // The position channels replace both nines, but Z keeps its 7. The knee's offset (0, 10, 0)
    // turns by -25 about Z into (4.22618, 9.06308, 0), then by 45 about X into (4.22618, 6.40856,
    // 6.40856); adding (5, 6, 7) gives the second joint.
    pose(R"(HIERARCHY
        ROOT Hip { OFFSET 9 9 7 CHANNELS 4 Xposition Yposition Xrotation Zrotation
            JOINT Knee { OFFSET 0 10 0 CHANNELS 2 Yrotation Xrotation End Site { OFFSET 0 0 4 } } }
        MOTION Frames: 1 Frame Time: 1  5 6 45 -25 30 60)");
    EXPECT_THAT(g_host.joints, ElementsAre(IsNear(5, 6, 7), IsNear(9.22618, 12.40856, 13.40856),
                                           IsNear(8.66850, 8.66499, 12.11448)));
    ASSERT_EQ(g_host.bones.size(), 2);
    EXPECT_EQ(g_host.bones[1].start, g_host.joints[1]);
    EXPECT_EQ(g_host.bones[1].end, g_host.joints[2]);
    EXPECT_EQ(povText(), R"(sphere { <5, 6, 7>, th, jnt }
cylinder { <5, 6, 7>, <9.22618, 12.4086, 13.4086>, th, 1 }
sphere { <9.22618, 12.4086, 13.4086>, th, jnt }
cylinder { <9.22618, 12.4086, 13.4086>, <8.6685, 8.66499, 12.1145>, th, 1 }
)");
}

TEST_F(SkeletonTest, WritesDepthFirstInReverseFileOrder) {
    // Later roots and children come first. Still lies on its parent, so no cylinder joins the two,
    // but the bone to its own end site is written.
    pose(R"(HIERARCHY
        ROOT First { OFFSET 0 90 0
            JOINT Still { OFFSET 0 0 0 End Site { OFFSET 1 0 0 } }
            JOINT Arm { OFFSET 2 0 0 End Site { OFFSET 0 0 1e-05 } } }
        ROOT Second { OFFSET 1234567 0 0 End Site { OFFSET 0 -0.5 0 } })");
    EXPECT_EQ(povText(), R"(sphere { <1.23457e+06, 0, 0>, th, jnt }
cylinder { <1.23457e+06, 0, 0>, <1.23457e+06, -0.5, 0>, th, 1 }
sphere { <0, 90, 0>, th, jnt }
cylinder { <0, 90, 0>, <2, 90, 0>, th, 1 }
sphere { <2, 90, 0>, th, jnt }
cylinder { <2, 90, 0>, <2, 90, 1e-05>, th, 1 }
sphere { <0, 90, 0>, th, jnt }
cylinder { <0, 90, 0>, <1, 90, 0>, th, 1 }
)");
}

TEST_F(SkeletonTest, WritesNoBoneThatWouldHaveNoLengthOnPaper) {
    // With six digits 90.00003 prints as 90, so both ends would read alike. The bone is left out
    // of the text but still drawn.
    for (const std::string offset : {"9e-7 0 0", "0 3e-5 0", "1e-12 3e-5 0"}) {
        pose("HIERARCHY ROOT A { OFFSET 0 90 0 End Site { OFFSET " + offset + " } }");
        EXPECT_EQ(povText(), "sphere { <0, 90, 0>, th, jnt }\n") << offset;
        EXPECT_EQ(g_host.bones.size(), 1) << offset;
    }
}

TEST_F(SkeletonTest, ReachesTheDeepestJoint) {
    pose(chain(1000));
    // Each level adds one unit of height, and the end site adds the last. The reader refuses a
    // chain one joint longer.
    EXPECT_EQ(g_host.joints.back(), (Vector3{0, 1001, 0}));
    EXPECT_THAT(povText(), testing::EndsWith("cylinder { <0, 1000, 0>, <0, 1001, 0>, th, 1 }\n"));
}

}  // namespace
