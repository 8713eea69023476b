/*
 * Drives the main window with commands and real key presses and reads the outcome from its status
 * texts, tools, timer and the global motion. The tests open generated clips of a given number of
 * frames, so that the frame numbers to expect can be worked out. Effects that arrive through the
 * event loop are awaited with waitUntil rather than checked at once. Cycling is on at the start,
 * which matters wherever playback may pass an end.
 */
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <thread>

#include "motion/skeleton.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

using FrameTest = WindowTest;

// One character for each item: 1 for an enabled tool, 0 for a greyed one, | for a separator.
std::string toolStates() {
    std::string states;
    for (std::size_t i = 0; i < g_frame->toolBar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = g_frame->toolBar->GetToolByPos(static_cast<int>(i));
        states += tool->IsSeparator() ? '|' : tool->IsEnabled() ? '1' : '0';
    }
    return states;
}

TEST_F(FrameTest, StartsWithARoomyViewAndTheAnimationControlsGreyed) {
    EXPECT_EQ(g_frame->GetTitle(), "WX Saltaro");
    EXPECT_EQ(g_canvas->GetClientSize(), wxSize(640, 480));
    EXPECT_EQ(activity(), "Welcome to Saltaro!");
    EXPECT_EQ(frameStatus(), "");
    EXPECT_FALSE(g_frame->menuBar->IsEnabledTop(1));
    // The first and last of the eight tools work without a motion; the five playback tools and the
    // one after them wait for a file.
    EXPECT_EQ(toolStates(), "1|00000|0|1");
    for (const int id : {ID_CYCLE, ID_SOLID, ID_SHOW_TOOLBAR, ID_SHOW_STATUSBAR})
        EXPECT_EQ(g_frame->menuBar->IsChecked(id), id != ID_SOLID) << id;
}

TEST_F(FrameTest, OpensAFileWhateverItsNameAndStopsPlaybackOnlyThen) {
    open(clip(3), "tänze 2/ходьба & 100%.bvh");
    EXPECT_EQ(activity(), "ходьба & 100%.bvh");
    EXPECT_EQ(frameStatus(), "Frame: 1 / 3");
    EXPECT_EQ(g_frame->motionDir, folder / "tänze 2");
    EXPECT_TRUE(g_frame->menuBar->IsEnabledTop(1));
    EXPECT_EQ(toolStates(), "1|11111|1|1");

    command(ID_PLAY_FORWARD);
    // No file is chosen here, so playback goes on until the next open().
    command(wxID_OPEN);
    EXPECT_TRUE(g_frame->timer->IsRunning());
    open(clip(7), "Latin-1 \xE4/gr\xF6\xDF.bvh");
    // In Latin-1 the name is no valid UTF-8, so its bytes show as escapes.
    EXPECT_EQ(activity(), "gr\\xF6\\xDF.bvh");
    EXPECT_FALSE(g_frame->timer->IsRunning());
    EXPECT_EQ(frameStatus(), "Frame: 1 / 7");
}

TEST_F(FrameTest, IgnoresTheAnimationCommandsWithoutAMotion) {
    const auto tryThemAll = [&](const std::string& activityBefore, const std::string& frameBefore) {
        dialogs = 0;
        for (const int id : {ID_PLAY_BACKWARD, ID_BACK_ONE_FRAME, ID_PAUSE, ID_FORWARD_ONE_FRAME,
                             ID_PLAY_FORWARD, ID_FIRST_FRAME, ID_RECORD, ID_EXPORT}) {
            command(id);
            EXPECT_FALSE(g_frame->timer->IsRunning()) << id;
            EXPECT_EQ(activity(), activityBefore) << id;
            EXPECT_EQ(frameStatus(), frameBefore) << id;
        }
        // ID_RECORD and ID_EXPORT must not even ask for a folder.
        EXPECT_EQ(dialogs, 0);
    };
    tryThemAll("Welcome to Saltaro!", "");

    open(clip(1));
    command(ID_PLAY_FORWARD);
    // The stray byte makes the load fail: the commands then find no motion to act on, but the
    // status bar keeps its last texts.
    open(clip(4) + "\xEF", "bad.bvh");
    EXPECT_THAT(errors, ElementsAre("Parse error: Invalid character \\xEF occured at line 7"));
    tryThemAll("Loading...", "Frame: 1 / 1");
}

TEST_F(FrameTest, PlaysPausesAndResumesInEitherDirection) {
    open(clip(1000));
    // Before any playback, pausing starts it forwards.
    command(ID_PAUSE);
    EXPECT_EQ(activity(), "Playing forward...");
    waitUntil([] { return g_motion->currentFrame == 3; });

    command(ID_PLAY_BACKWARD);
    // Backwards from 3 this takes the wrap from 0 to 999.
    waitUntil([] { return g_motion->currentFrame == 998; });
    command(ID_PAUSE);
    EXPECT_EQ(activity(), "Stop");
    EXPECT_FALSE(g_frame->timer->IsRunning());
    command(ID_PAUSE);
    EXPECT_EQ(activity(), "Playing backwards...");

    command(ID_FIRST_FRAME);
    EXPECT_TRUE(g_frame->timer->IsRunning());
    // Without cycling, the backward run ends at index 0, shown as frame 1.
    command(ID_CYCLE);
    waitForTheTimerToStop();
    EXPECT_EQ(activity(), "Stop");
    EXPECT_EQ(frameStatus(), "Frame: 1 / 1000");
}

TEST_F(FrameTest, TicksOnceAFrameTimeCutDownToMilliseconds) {
    open(clip(2));
    // The product is cut, not rounded: 0.04f lies just below 0.04, so 1000 times it is 39.999999
    // and gives 39. Huge values stop at INT_MAX, negative ones at 0.
    const std::pair<float, int> cases[] = {{0.1f, 100}, {0.04f, 39},      {0.0009f, 0},
                                           {0.01f, 9},  {1e30f, INT_MAX}, {-1e30f, 0}};
    for (const auto& [frameTime, interval] : cases) {
        g_motion->frameTime = frameTime;
        command(ID_PLAY_FORWARD);
        EXPECT_EQ(activity(), "Playing forward...");
        // A timer that is not running counts as 0.
        EXPECT_EQ(g_frame->timer->IsRunning() ? g_frame->timer->GetInterval() : 0, interval);
    }
}

TEST_F(FrameTest, PaintsAndAnswersWhenTicksOutlastTheirInterval) {
    open(clip(20'000));
    int ticks = 0;
    int viewPaints = 0;
    int statusPaints = 0;
    const auto count = [](int& counter) {
        return [&counter](wxEvent& event) {
            ++counter;
            event.Skip();
        };
    };
    const auto countTicks = count(ticks);
    const auto countViewPaints = count(viewPaints);
    const auto countStatusPaints = count(statusPaints);
    g_frame->Bind(wxEVT_TIMER, countTicks);
    // wxWidgets calls the handler bound last first, so the delay comes before the count and the
    // frame's own handler; Skip passes the event on.
    g_frame->Bind(wxEVT_TIMER, [](wxEvent& event) {
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
        event.Skip();
    });
    g_canvas->Bind(wxEVT_PAINT, countViewPaints);
    g_frame->statusBar->Bind(wxEVT_PAINT, countStatusPaints);

    command(ID_PLAY_FORWARD);
    waitUntil([&] { return ticks >= 80; });  // A second's work at least.
    EXPECT_GE(viewPaints, 5);
    EXPECT_GE(statusPaints, 5);
    xdotool("key space");
    waitForTheTimerToStop();
    // Each tick moves one frame on, and 20,000 frames leave ample room before a wrap.
    EXPECT_EQ(g_motion->currentFrame, ticks);
    closeFrame();  // While the counters still live.
}

TEST_F(FrameTest, KeepsPlayingWhenPaintingNeverLetsUp) {
    open(clip(1000));
    g_canvas->Bind(wxEVT_PAINT, [](wxEvent& event) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        event.Skip();
    });
    command(ID_PLAY_FORWARD);
    waitUntil([] {
        // Asks for a new paint at each poll, so that slow paints keep competing with the ticks.
        g_canvas->Refresh();
        return g_motion->currentFrame > 60;
    });
}

TEST_F(FrameTest, ShowsTheLatestActivityOnceAMenuHasClosed) {
    open(clip(3));
    command(ID_PLAY_FORWARD);
    xdotool("key alt+f");
    waitUntil([] { return activity() == "Open a motion file"; });
    // The menu's help text covers the activity, so "Stop" has to wait until the menu closes.
    g_frame->stopPlayback();
    xdotool("key Down");
    waitUntil([] { return activity() == "Quit this program"; });
    xdotool("key Escape");
    waitUntil([] { return activity() == "Stop"; });
}

TEST_F(FrameTest, GivesTheRoomOfHiddenBarsToTheView) {
    const wxSize withBars = g_canvas->GetSize();
    const int toolBarHeight = g_frame->toolBar->GetSize().y;
    const int statusBarHeight = g_frame->statusBar->GetSize().y;
    const auto waitForHeight = [&](int height) {
        waitUntil([&] { return g_canvas->GetSize() == wxSize(withBars.x, height); });
    };

    command(ID_SHOW_TOOLBAR);
    waitForHeight(withBars.y + toolBarHeight);
    command(ID_SHOW_STATUSBAR);
    waitForHeight(withBars.y + toolBarHeight + statusBarHeight);
    // Opened while both bars are hidden: the tools must still be enabled on their return.
    open(clip(3));

    command(ID_SHOW_TOOLBAR);
    command(ID_SHOW_STATUSBAR);
    waitForHeight(withBars.y);
    EXPECT_EQ(toolStates(), "1|11111|1|1");
    // The status bar returns blank and fills with the next frame shown.
    EXPECT_EQ(activity() + frameStatus(), "");
    command(ID_FORWARD_ONE_FRAME);
    EXPECT_EQ(frameStatus(), "Frame: 2 / 3");
}

TEST_F(FrameTest, ExitsDuringPlayback) {
    open(clip(3));
    command(ID_PLAY_FORWARD);
    command(wxID_EXIT);
    // Null as soon as the command is done, though the window may still be waiting to go.
    EXPECT_EQ(g_motion, nullptr);
    EXPECT_EQ(g_skeleton, nullptr);

    dialogs = 0;
    command(wxID_ABOUT);  // A key that was queued behind Exit.
    EXPECT_EQ(dialogs, 0);
    waitUntil([] { return wxTopLevelWindows.empty(); });
}

TEST_F(FrameTest, ClosesQuietlyInTheMiddleOfARecording) {
    // Long enough for the keys to arrive while the recording still runs.
    open(clip(20'000, "0"));
    command(ID_RECORD, folder.path);
    xdotool("key alt+F4");
    waitUntil([] { return wxTopLevelWindows.empty(); });
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
