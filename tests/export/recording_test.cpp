/*
 * Records clips through the real window and checks the picture files against what the view should
 * show. Each test opens a clip and sends the record command with a target folder; two of them then
 * wait for the timer to run through the frames and stop. The state lives in globals such as
 * g_frame and g_canvas, so commands and resizes must keep their order.
 */
#include <wx/menu.h>

#include "tests/support/pixels.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

using RecordingTest = WindowTest;

TEST_F(RecordingTest, SavesEachFrameUnderItsOwnIndexThoughTheWindowIsShrunkAndCovered) {
    const TempFolder output;
    open(clip(5));
    command(ID_PLAY_BACKWARD);
    command(ID_RECORD, output.path);
    EXPECT_EQ(activity(), "Recording animation...");
    // Recording overrides the backward play chosen before it: it runs forward and without cycling,
    // so it ends after the last frame.
    EXPECT_FALSE(g_frame->menuBar->IsChecked(ID_CYCLE));
    EXPECT_TRUE(g_frame->forward);

    // Hold the ticks back until the window has really changed.
    g_frame->timer->Stop();
    resizeFrame({200, 100});
    wxFrame cover(nullptr, wxID_ANY, "cover", g_frame->GetPosition(), {800, 700});
    cover.Show();
    waitUntil([&] { return cover.IsActive(); });
    g_frame->timer->Start(1);

    waitForTheTimerToStop();
    EXPECT_EQ(activity(), "Stop");
    EXPECT_EQ(frameStatus(), "Frame: 5 / 5");
    ASSERT_THAT(output.names(),
                ElementsAre("clip0.png", "clip1.png", "clip2.png", "clip3.png", "clip4.png"));

    // The tip moves from frame to frame, so a picture saved under the wrong index fails here.
    const std::pair<int, int> tips[] = {{320, 124}, {337, 127}, {354, 130}, {369, 132}, {384, 135}};
    for (int frame = 0; frame < 5; ++frame) {
        const wxImage picture(output / output.names()[frame], wxBITMAP_TYPE_PNG);
        ASSERT_EQ(picture.GetSize(), wxSize(640, 480));
        EXPECT_THAT(figureIn(picture), IsUprightAt(tips[frame].first, tips[frame].second, 240));
    }
}

TEST_F(RecordingTest, SavesWhatTheViewShows) {
    open(clip(1), "any \"name\".bvh");
    command(ID_SOLID);
    resizeFrame({335, 253});  // Rows that are no multiple of four bytes.
    command(ID_RECORD, folder.path);
    waitForTheTimerToStop();

    wxImage picture(folder / "any \"name\"0.png", wxBITMAP_TYPE_PNG);
    ASSERT_EQ(picture.GetSize(), g_canvas->GetClientSize());
    EXPECT_FALSE(figureIn(picture).IsEmpty());
    // The screen may be painted later than the picture is saved, hence the polling.
    waitUntil([&] { return figureIn(screenshot(*g_canvas)) == figureIn(picture); });
}

TEST_F(RecordingTest, ReportsAViewWithoutHeight) {
    const TempFolder output;
    open(clip(2));
    g_canvas->SetSize(640, 0);
    command(ID_RECORD, output.path);
    // The clip has two frames, yet there is one message and no file: the first failure ends the
    // recording.
    EXPECT_THAT(errors, ElementsAre("Unable to create file " + output / "clip0.png" +
                                    ". Disk full or write protection?"));
    EXPECT_THAT(output.names(), ElementsAre());
}

}  // namespace
