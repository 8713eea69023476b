// What the two exports have in common.

#include <filesystem>

#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

using OutputTest = WindowTest;

TEST_F(OutputTest, NamesItsFilesAfterTheMotionAndRunsToTheEndAtAnyFrameTime) {
    // The name is cut at the first ".bvh" in lower case: "a.bvh.bak.bvh" gives "a", "run.BVH.bvh"
    // gives "run.BVH". The numbers take as many digits as the frame count: 10 frames run from 00
    // to 09, 9 from 0 to 8. Without frames there is still one file.
    const struct {
        std::string file;
        int frames;
        std::string frameTime, first, last;
    } cases[] = {
        {"walk.bvh", 9, "0.0009", "walk0", "walk8"},
        {"a.bvh.bak.bvh", 10, "-1", "a00", "a09"},
        {"run.BVH.bvh", 1, "0.01", "run.BVH0", "run.BVH0"},
        {"still.bvh", 0, "0", "still0", "still0"},
    };
    for (const auto& c : cases) {
        open(clip(c.frames, c.frameTime), c.file);
        for (const auto& [id, extension] : {std::pair{ID_RECORD, ".png"}, {ID_EXPORT, ".inc"}}) {
            SCOPED_TRACE(c.file + extension);
            const TempFolder output;
            command(id, output.path);
            waitForTheTimerToStop();
            EXPECT_EQ(activity(), "Stop");
            EXPECT_THAT(output.names(), testing::Contains(c.first + extension));
            EXPECT_THAT(output.names(), testing::Contains(c.last + extension));
            // An export adds three entries to its frames: the .inc and .ini of the whole clip and
            // "out".
            EXPECT_EQ(output.names().size(), std::max(c.frames, 1) + (id == ID_EXPORT ? 3 : 0));
        }
    }
}

TEST_F(OutputTest, StopsWithOneBoxAtTheFirstFileThatIsNotStored) {
    const struct {
        int id;
        std::string full;
        int frame;
        std::vector<std::string> files;
    } cases[] = {
        {ID_RECORD, "clip0.png", 0, {"clip0.png"}},
        {ID_RECORD, "clip2.png", 2, {"clip0.png", "clip1.png", "clip2.png"}},
        {ID_EXPORT, "clip.inc", 3, {"clip.inc"}},
        {ID_EXPORT, "clip.ini", 3, {"clip.inc", "clip.ini"}},
        {ID_EXPORT, "clip1.inc", 1, {"clip.inc", "clip.ini", "clip0.inc", "clip1.inc", "out"}},
    };
    open(clip(5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        const TempFolder output;
        // /dev/full can be opened but refuses the data, like a full disk.
        std::filesystem::create_symlink("/dev/full", output / c.full);
        errors.clear();
        // A failure at clip.inc or clip.ini comes before the first frame is applied, so 3 must
        // remain; later ones leave the frame that failed.
        g_motion->setFrame(3);
        command(ID_PLAY_FORWARD);
        command(c.id, output.path);
        waitForTheTimerToStop();
        EXPECT_THAT(errors, ElementsAre("Unable to create file " + output / c.full +
                                        ". Disk full or write protection?"));
        EXPECT_EQ(activity(), "Stop");
        EXPECT_EQ(g_motion->currentFrame, c.frame);
        EXPECT_EQ(output.names(), c.files);
    }
}

TEST_F(OutputTest, LeavesCyclingOnWhenTheFirstFrameFails) {
    open(clip(5));
    // The folder does not exist, so not even the first file can be created.
    command(ID_RECORD, folder / "missing");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(g_frame->cycle);
}

TEST_F(OutputTest, RemembersAFolderForEachExportAndChangesNothingOnCancel) {
    const TempFolder output;
    open(clip(3));
    command(ID_RECORD, output.path);
    open(clip(3), "other/clip.bvh");
    command(ID_PLAY_BACKWARD);
    // No folder is given to these two commands, which amounts to cancelling: the folder recorded
    // to earlier stays, while the export, without a choice so far, has that of the motion.
    command(ID_RECORD);
    command(ID_EXPORT);
    EXPECT_EQ(g_frame->recordDir, output.path);
    EXPECT_EQ(g_frame->exportDir, folder / "other");
    EXPECT_EQ(activity(), "Playing backwards...");
}

}  // namespace
