// The expected pixels are worked out by hand. In a view of 640 x 480, a point (x, y, 0) appears at
// 320 + 579.4 * 0.766 x / d and 240 - 579.4 * (y - 50) / d, where d = 250 + 0.643 x.

#include <wx/statusbr.h>

#include "tests/support/matchers.h"
#include "tests/support/pixels.h"
#include "tests/support/window_test.h"

// Last, because the macros of X11 clash with names in GoogleTest.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {

struct Button {
    std::string number;
    const wxEventTypeTag<wxMouseEvent>& down;
    const wxEventTypeTag<wxMouseEvent>& up;
};

const Button left{"1", wxEVT_LEFT_DOWN, wxEVT_LEFT_UP};
const Button middle{"2", wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP};
const Button right{"3", wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP};

class ViewTest : public WindowTest {
protected:
    void waitForFigure(const testing::Matcher<wxRect>& matcher) {
        waitUntil([&] { return matcher.Matches(figureIn(screenshot(*g_canvas))); });
    }

    // GTK asks where the pointer is as it handles a motion, so each step waits to be handled.
    void mouse(const std::string& action, const wxEventTypeTag<wxMouseEvent>& awaited) {
        bool arrived = false;
        const auto note = [&](wxMouseEvent& event) {
            arrived = true;
            event.Skip();
        };
        g_canvas->Bind(awaited, note);
        xdotool(action);
        waitUntil([&] { return arrived; });
        g_canvas->Unbind(awaited, note);
    }

    void drag(const std::vector<Button>& buttons, int dx, int dy) {
        dragStart += 20;  // A press in the same place would count as a double click.
        mouse(at(g_canvas, dragStart, dragStart), wxEVT_MOTION);
        for (const Button& button : buttons)
            mouse("mousedown " + button.number, button.down);
        mouse(at(g_canvas, dragStart + dx, dragStart + dy), wxEVT_MOTION);
        for (const Button& button : buttons)
            mouse("mouseup " + button.number, button.up);
    }

    static wxImage captured() {
        wxImage image(640, 480);
        EXPECT_TRUE(g_canvas->capture(image));
        return image;
    }

    int dragStart = 100;
};

TEST_F(ViewTest, ShowsTheGridAndThenEachPoseWhereTheCameraPutsIt) {
    const auto isGrey = [](const wxColour& c) { return c.Red() > 120 && c.Red() == c.Blue(); };
    waitUntil([&] {
        const wxImage view = screenshot(*g_canvas);  // The floor's centre is at (320, 355.9).
        return colourAt(view, 5, 5).Green() == 51 &&
               (isGrey(colourAt(view, 320, 355)) || isGrey(colourAt(view, 320, 356)));
    });

    open(clip(5));
    waitForFigure(IsUprightAt(320, 124, 240));
    command(ID_BACK_ONE_FRAME);
    waitForFigure(IsUprightAt(384, 135, 240));
}

TEST_F(ViewTest, DrawsSolidThickerAndLitFromAbove) {
    open("HIERARCHY ROOT A { OFFSET 0 0 0 End Site { OFFSET 0 -50 0 } }");
    g_canvas->translation = {0, 0, -10};
    EXPECT_LE(figureIn(captured()).width, 2);

    command(ID_SOLID);
    const wxImage solid = captured();
    EXPECT_NEAR(figureIn(solid).width, 114, 4);  // A sphere of radius 1, 10 units away.
    EXPECT_EQ(figureIn(solid).GetBottom(), 479);
    EXPECT_EQ(solid.GetRed(320 + 35, 400), 0);  // The bone is half as thick.

    // Facing the camera, the sphere gets 0.2 ambient light and 0.8 * 55.12 / 76.81 of light 0.
    EXPECT_NEAR(solid.GetRed(320, 240), 197, 10);
    EXPECT_GT(solid.GetRed(320, 200), 240);
}

TEST_F(ViewTest, DrawsTheDeepestSkeleton) {
    open("HIERARCHY ROOT J { OFFSET 0 50 0 " + repeat("JOINT J { OFFSET 0 0.05 0 ", 999) +
         "End Site { OFFSET 0 0.05 0 }" + repeat(" }", 1000));
    waitForFigure(IsUprightAt(320, 124, 240));
}

TEST_F(ViewTest, TurnsPansAndZoomsWithTheMouseAndResets) {
    open(clip(1));
    mouse(at(g_canvas, 10, 10), wxEVT_ENTER_WINDOW);
    drag({middle}, 50, 50);  // Does nothing.
    drag({left, right}, 100, 40);
    waitForFigure(IsUprightAt(420, 164, 280));  // The scene follows the pointer.
    command(ID_RESET_VIEW);
    waitForFigure(IsUprightAt(320, 124, 240));

    drag({right}, 70, 160);  // A third of the height doubles the distance.
    waitForFigure(IsUprightAt(320, 182, 240));

    drag({left}, 240, 192);  // 50 more degrees about Y, then 30 about X.
    EXPECT_THAT(g_canvas->rotation.transform({1, 0, 0}), IsNear(0, 0.5, -0.86603));
    EXPECT_THAT(g_canvas->rotation.transform({0, 0, 1}), IsNear(1, 0, 0));
    command(ID_RESET_VIEW);
    waitForFigure(IsUprightAt(320, 124, 240));
}

TEST_F(ViewTest, SurvivesHavingNoHeight) {
    open(clip(2));
    const wxSize size = g_frame->GetSize();
    const auto window = gdk_x11_window_get_xid(gtk_widget_get_window(g_frame->GetHandle()));
    xdotool("windowsize " + std::to_string(window) + " 300 10");  // Too low even for the bars.
    waitUntil(
        [] { return g_canvas->GetClientSize().y == 0 && g_frame->statusBar->GetSize().y < 4; });
    command(ID_FORWARD_ONE_FRAME);
    g_canvas->Update();
    g_frame->SetSize(size);
    waitForFigure(IsUprightAt(337, 127, 240));
}

}  // namespace
