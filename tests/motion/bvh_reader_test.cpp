/*
 * Feeds BVH text to the reader and checks either the model it builds or the one error it reports.
 * The fixture's read and readFile fill g_skeleton and g_motion, while messages gather in
 * g_host.errors. The cases go from well-formed and sparse files through odd numbers and exact
 * messages to failing input, sheer size and random damage. Walks with firstRoot and nextRoot, or
 * firstChannel and nextChannel, keep their place in the model, so the order of these calls
 * matters.
 */
#include <sys/stat.h>

#include <random>

#include "tests/support/matchers.h"
#include "tests/support/reading.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

using BvhReaderTest = Reading;

// Two roots, three channels and two frames. The motion rows mix signs, a bare leading point and
// both exponent letters, so the values checked later depend on number parsing too.
const std::string smallFile = R"(HIERARCHY
ROOT Hips
{
  OFFSET 1 2 3
  CHANNELS 2 Yposition Zrotation
  JOINT Leg { OFFSET 0 -4 0 CHANNELS 1 Xrotation End Site { OFFSET 0 -5 0 } }
  End Site { OFFSET 0 6 0 }
}
ROOT Prop { OFFSET 7 0 0 End Site { OFFSET 0 8 0 } }
MOTION
Frames: 2
Frame Time: 0.04
10 1.5e-3 -30
+11 .25 3E+1
)";

// These pieces build on each other: inRoot leaves the root open after its offset, and oneChannel
// closes it and stops behind MOTION.
const std::string inRoot = "HIERARCHY ROOT A { OFFSET 0 0 0 ";
const std::string endSite = " End Site { OFFSET 0 1 0 } ";
const std::string oneChannel = inRoot + "CHANNELS 1 Xposition" + endSite + "} MOTION ";
const std::string threeFrames = oneChannel + "Frames: 3 Frame Time: 1\n";

std::vector<float> valuesOf(const Channel* channel) {
    return {channel->data, channel->data + channel->size};
}

TEST_F(BvhReaderTest, BuildsJointsNewestFirstAndChannelsInFileOrder) {
    ASSERT_TRUE(read(smallFile));
    EXPECT_EQ(g_skeleton->firstRoot()->joint->name, "Prop");
    const Joint& hips = *g_skeleton->nextRoot()->joint;
    EXPECT_EQ(g_skeleton->nextRoot(), nullptr);
    // Asking again past the end must keep giving null rather than start over.
    EXPECT_EQ(g_skeleton->nextRoot(), nullptr);

    // New children go in front, so the end site of the hips, read after Leg, comes first.
    const Joint& tip = *hips.firstChild;
    const Joint& leg = *tip.nextSibling;
    EXPECT_EQ(tip.name, "Leg");  // An end site takes the name that was read last.
    EXPECT_EQ(tip.endSite, 1);
    EXPECT_EQ(leg.endSite, 0);
    EXPECT_EQ(leg.parent, &hips);
    EXPECT_EQ(leg.id, hips.id + 1);

    EXPECT_EQ(g_motion->frameCount, 2);
    EXPECT_EQ(g_motion->frameTime, 0.04f);
    EXPECT_EQ(g_motion->channelCount, 3);
    EXPECT_EQ(g_motion->firstChannel()->name, "Hips.Yposition");
    EXPECT_THAT(valuesOf(g_motion->nextChannel()), ElementsAre(0.0015f, 0.25f));
    EXPECT_EQ(g_motion->nextChannel()->name, "Leg.Xrotation");
    EXPECT_EQ(g_motion->nextChannel(), nullptr);
    EXPECT_EQ(g_motion->nextChannel(), nullptr);

    // Frame 1 holds 11, 0.25 and 30. The Y position replaces the 2 of OFFSET 1 2 3 while X and Z
    // keep their offsets, which gives (1, 11, 3).
    g_motion->setFrame(1);
    EXPECT_EQ(hips.offset, (Vector3{1, 11, 3}));
    EXPECT_EQ(hips.rotation, (Vector3{0, 0, 0.25f}));
    EXPECT_EQ(leg.rotation, (Vector3{30, 0, 0}));
}

TEST_F(BvhReaderTest, AcceptsSparseFiles) {
    // Without channels a frame needs no values, so even 2147483647 frames are complete. An integer
    // is read as far as it goes, hence 10.5 counts as 10.
    const struct {
        std::string text;
        int frames;
    } cases[] = {
        {"", 0},
        {" \t\r\n\n", 0},
        {"HIERARCHY", 0},
        {"MOTION Frames: 10.5 Frame Time: -1", 10},
        {"MOTION Frames: 2147483647 Frame Time: 0", 2147483647},
        {"HIERARCHY ROOT ROOT{\nOFFSET 0 0 0 CHANNELS 0 End Site{ OFFSET 0 0 0}}", 0},
        {oneChannel + "Frames: -0 Frame Time: 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(read(c.text));
        EXPECT_THAT(g_host.errors, ElementsAre());
        EXPECT_EQ(g_motion->frameCount, c.frames);
    }
}

TEST_F(BvhReaderTest, ReadsOddlyWrittenValues) {
    // One channel and three frames take three values, whatever the line breaks. A sign starts a
    // new value unless it follows the exponent letter of a number that is well formed so far:
    // 1e-1-1 gives 0.1 and -1, but 1.2.3e-4 gives 1.2 and -4. Letters or a second point behind a
    // number are dropped.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"5-3+2", {5, -3, 2}},
        {"1 2-3", {1, 2, -3}},
        {"1 12abc\t \t1.2.3\r\n", {1, 12, 1.2f}},
        {"1.e-1 -.5E+1 1e-60 ", {0.1f, -5, 0}},
        {"0 1e5e-3 ", {0, 1e5f, -3}},
        {"0 1e-1-1 ", {0, 0.1f, -1}},
        {"0 1.2.3e-4 ", {0, 1.2f, -4}},
    };
    for (const auto& [text, values] : cases) {
        ASSERT_TRUE(read(threeFrames + text)) << text;
        EXPECT_EQ(valuesOf(g_motion->head), values) << text;
    }
}

TEST_F(BvhReaderTest, RefusesWithOneExactMessage) {
    // Lines count from 1, and an end of file after a final newline belongs to the next line. A
    // carriage return is accepted only right before a newline. The s suffix keeps the null
    // characters, which would otherwise cut the text short.
    const struct {
        std::string text, message;
        int line;
    } cases[] = {
        {"\xEF\xBB\xBFHIERARCHY", "Invalid character \xEF occured", 1},
        {"HIERARCHY\r\n\r\n# note", "Invalid character # occured", 3},
        {"HIERARCHY\rROOT", "Invalid character \r occured", 1},
        {"\n\r", "Invalid character \r occured", 2},
        {threeFrames + "1 2\0 3"s, "Invalid character \0 occured"s, 2},
        {threeFrames + "1 2,5 3", "Invalid character , occured", 2},
        {"hierarchy", R"(end of file expected, but "hierarchy" found instead)", 1},
        {"end-of-file", R"(end of file expected, but "end" found instead)", 1},
        {threeFrames + "1 2 3 4\n", R"(end of file expected, but "4" found instead)", 2},
        {"MOTION Frames: 0 Frame Time: 1 HIERARCHY",
         R"(end of file expected, but "HIERARCHY" found instead)", 1},
        {"HIERARCHY ROOT Bone-1 {", R"(Token "{" expected, but "-1" found instead)", 1},
        {"HIERARCHY ROOT .e-1 {", R"(Token "{" expected, but "-1" found instead)", 1},
        {"HIERARCHY ROOT A {OFFSET", R"(Token "{" expected, but "{OFFSET" found instead)", 1},
        {"HIERARCHY\nROOT A\n", R"(Token "{" expected, but "end-of-file" found instead)", 3},
        {"HIERARCHY ROOT A { CHANNELS", R"(Token "OFFSET" expected, but "CHANNELS" found instead)",
         1},
        {inRoot + "End site", R"(Token "Site" expected, but "site" found instead)", 1},
        {inRoot + endSite + "OFFSET", R"(Token "}" expected, but "OFFSET" found instead)", 1},
        {"MOTION Frames:3", R"(Token "Frames:" expected, but "Frames:3" found instead)", 1},
        {inRoot + "\n}\n", R"("JOINT" or "End Site" expected, but "}" found instead)", 2},
        {inRoot + "CHANNELS 1 Xrotation Yrotation",
         R"("JOINT" or "End Site" expected, but "Yrotation" found instead)", 1},
        {inRoot + "CHANNELS 2 Xrotation\n" + endSite, "Incorrect number of listed channels", 2},
        {inRoot + "CHANNELS -1" + endSite, "Incorrect number of listed channels", 1},
        {"MOTION Frames: 2147483648", R"("2147483648" cannot be converted to int)", 1},
        {"MOTION\nFrames: -1\nFrame Time: 1", "Negative number of frames", 2},
        {threeFrames + "1 1e 3", R"("1e" cannot be converted to float)", 2},
        {threeFrames + "1 1e- 3", R"("1e-" cannot be converted to float)", 2},
        {threeFrames + "1\n2 1e39\n", R"("1e39" cannot be converted to float)", 3},
        {threeFrames + "1 nan 3", R"("nan" cannot be converted to float)", 2},
        {threeFrames + "1 2\n", R"("end-of-file" cannot be converted to float)", 3},
        {chain(1001), "Joints nested deeper than 1000 levels", 1002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 200));
        EXPECT_FALSE(read(c.text));
        EXPECT_THAT(g_host.errors, ElementsAre("Parse error: " + c.message + " at line " +
                                               std::to_string(c.line)));
    }
}

TEST_F(BvhReaderTest, KeepsWhatWasReadBeforeAnError) {
    // The parse fails at the question mark, yet the root and both finished values stay in the
    // globals.
    EXPECT_FALSE(read(threeFrames + "7 8 ?"));
    EXPECT_EQ(g_skeleton->firstRoot()->joint->name, "A");
    EXPECT_EQ(g_motion->head->get(1), 8);
}

TEST_F(BvhReaderTest, LeavesTheModelAloneWhenNothingOpens) {
    ASSERT_TRUE(read(smallFile));
    // Opening a named pipe that has no writer would block, so the reader has to turn it down
    // without waiting.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder / "missing.bvh", folder.path, folder / "pipe", ""s}) {
        EXPECT_FALSE(readFile(path));
        EXPECT_THAT(g_host.errors, ElementsAre("Unable to open file " + path));
        EXPECT_EQ(g_motion->frameCount, 2);
    }
}

TEST_F(BvhReaderTest, DoesNotTakeAReadErrorForTheEnd) {
    // What it delivers before it fails would make a complete file.
    struct FailingDisk : std::stringbuf {
        using std::stringbuf::stringbuf;
        // This is called once the initial text is used up. The stream catches the exception and
        // sets badbit, so the reader sees a failed stream, much as at the end of a file, and must
        // tell the two apart.
        int_type underflow() override { throw std::ios::failure("input/output error"); }
    } disk("HIERARCHY" + std::string(200'000, ' '));

    g_host = {};
    BvhReader reader;
    reader.fileName = folder.write("motion.bvh", "");
    // The cast reaches the base class's rdbuf(buffer), which the file stream hides behind its own.
    // The text now comes from disk, and the empty file is there so that opening succeeds.
    static_cast<std::istream&>(reader.file).rdbuf(&disk);
    EXPECT_FALSE(reader.parse());
    EXPECT_THAT(g_host.errors,
                ElementsAre("Parse error: Unable to read the rest of the file at line 1"));
}

TEST_F(BvhReaderTest, ReadsAlikeWhereverTheFileIsCutIntoPieces) {
    const std::string row = "-12.625 1.5e-3 70\r\n";
    const int frames = 9000;
    const std::string text = inRoot + "CHANNELS 3 Xposition Yposition Zposition" + endSite +
                             "} MOTION Frames: 9000 Frame Time: 1\n" + repeat(row, frames) + "X";
    // A row has 19 bytes. Moving the text by 0 to 18 blanks makes a cut at a fixed place fall on
    // each position within a row, also inside a number and between \r and \n.
    for (std::size_t shift = 0; shift < row.size(); ++shift) {
        EXPECT_FALSE(read(std::string(shift, ' ') + text));
        EXPECT_THAT(g_host.errors,
                    ElementsAre(testing::EndsWith("but \"X\" found instead at line 9002")));
        EXPECT_EQ(valuesOf(g_motion->firstChannel()), std::vector(frames, -12.625f));
        EXPECT_EQ(valuesOf(g_motion->nextChannel()), std::vector(frames, 0.0015f));
        EXPECT_EQ(valuesOf(g_motion->nextChannel()), std::vector(frames, 70.0f));
    }
}

TEST_F(BvhReaderTest, ReadsWalksAndFreesAnyNumberOfSiblingsRootsAndChannels) {
    // A walk that recursed once per sibling could exhaust the stack at this number.
    const int many = 200'000;
    ASSERT_TRUE(read(inRoot + "CHANNELS 200000" + repeat(" Xrotation", many) +
                     repeat(endSite, many) + "}" +
                     repeat(" ROOT B { OFFSET 0 0 0" + endSite + "}", many) +
                     " MOTION Frames: 1 Frame Time: 1" + repeat(" 0", many)));
    g_skeleton->draw();
    // One bone for each of the 200,000 end sites of A, and one for each root B.
    EXPECT_EQ(g_host.bones.size(), 2 * many);
    // A stream without a buffer drops its output, so the walk alone is exercised.
    std::ostream nowhere(nullptr);
    g_skeleton->writePov(nowhere);
}

TEST_F(BvhReaderTest, EndsEveryDamagedFileInAWholeModelOrOneError) {
    std::vector<std::string> damaged;
    for (std::size_t size = 0; size < smallFile.size(); ++size)
        damaged.push_back(smallFile.substr(0, size));
    std::mt19937 random(7);
    for (int i = 0; i < 4000; ++i) {
        std::string& text = damaged.emplace_back(smallFile);
        for (int changes = 1 + i % 3; changes > 0; --changes) {
            // Odd rounds put in an arbitrary byte; even rounds take one from the file itself and
            // so keep to characters the format uses.
            const char byte = i % 2 ? char(random()) : smallFile[random() % smallFile.size()];
            text[random() % text.size()] = byte;
        }
    }

    for (const std::string& text : damaged) {
        const bool accepted = read(text);
        ASSERT_EQ(g_host.errors.size(), accepted ? 0 : 1) << text;
        if (!accepted) {
            ASSERT_TRUE(g_host.errors[0].starts_with("Parse error: ")) << text;
            continue;
        }
        int channels = 0;
        for (const Channel* channel = g_motion->head; channel; channel = channel->next, ++channels)
            ASSERT_EQ(channel->size, g_motion->frameCount) << text;
        ASSERT_EQ(channels, g_motion->channelCount) << text;
        // With cycling on, stepping back from the first frame wraps to the last, so both ends of
        // the channels are read.
        g_motion->rewind();
        g_motion->prevFrame();
        g_skeleton->draw();
    }
}

}  // namespace
