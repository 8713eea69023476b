#include "tests/support/window_test.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Runs on a display without OpenGL, and on one whose driver is missing.
using WithoutOpenGL = WindowTest;

TEST_F(WithoutOpenGL, EverythingButRecordingWorks) {
    open(clip(3));
    for (const int id : {ID_SOLID, ID_RESET_VIEW, ID_SHOW_TOOLBAR})
        command(id);
    xdotool("key Right");
    waitUntil([] { return frameStatus() == "Frame: 2 / 3"; });

    command(ID_EXPORT, folder.path);
    waitForTheTimerToStop();
    EXPECT_THAT(folder.read("clip2.inc"), testing::HasSubstr("sphere { <20, 50, 0>, th, jnt }"));

    command(ID_RECORD, folder.path);
    EXPECT_THAT(errors, ElementsAre(StartsWith("Unable to create file " + folder / "clip0.png")));
}

}  // namespace
