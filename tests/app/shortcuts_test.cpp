/*
 * Checks that a key press gives its command exactly once, whatever has the focus and whichever
 * keyboard layout is active, and none while a dialog or menu has the keyboard. The table of
 * shortcuts is typed in one go through xdotool, and the commands that reach the frame are compared
 * with it in order. catchCommands has to run first, or the commands would be carried out.
 */
#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

// Letter keys go by their X keycodes, which stay the same under every layout.
const std::string keyC = "54", keyD = "40", keyE = "26", keyF = "41", keyO = "32", keyR = "27",
                  keyS = "39", keyX = "53";

struct Shortcut {
    std::string key;  // As xdotool names it.
    int id;
};

const Shortcut shortcuts[] = {
    {"Left", ID_BACK_ONE_FRAME},
    {"space", ID_PAUSE},
    {"Right", ID_FORWARD_ONE_FRAME},
    {"ctrl+Left", ID_PLAY_BACKWARD},
    {"ctrl+Right", ID_PLAY_FORWARD},
    {keyF, ID_FIRST_FRAME},
    {keyC, ID_CYCLE},
    {keyD, ID_RECORD},
    {keyE, ID_EXPORT},
    {keyS, ID_SOLID},
    {keyR, ID_RESET_VIEW},
    {keyO, wxID_OPEN},
    {"alt+" + keyX, wxID_EXIT},
    {"F1", wxID_ABOUT},
};

// Notes the commands that reach the frame instead of carrying them out.
class ShortcutsTest : public WindowTest {
protected:
    // The layout belongs to the X server and would outlast the test.
    ~ShortcutsTest() override { useLayouts("us"); }

    // A void function of its own, as ASSERT_EQ cannot stand in a destructor.
    static void useLayouts(const std::string& list) {
        ASSERT_EQ(std::system(("setxkbmap " + list).c_str()), 0) << list;
    }

    void catchCommands() {
        // Bound last, so called first; without Skip the event ends here.
        g_frame->Bind(wxEVT_MENU, [this](wxEvent& event) { commands.push_back(event.GetId()); });
    }

    void expectEachKeyToWorkOnce(const char* when) {
        std::string keys;
        std::vector<int> expected;
        for (const Shortcut& shortcut : shortcuts) {
            keys += " " + shortcut.key;
            expected.push_back(shortcut.id);
        }
        commands.clear();
        // The three presses in front belong to no shortcut, so a command from any of them spoils
        // the comparison.
        xdotool("key shift+" + keyS + " ctrl+" + keyO + " " + keyX + keys);
        waitUntil([&] { return !commands.empty() && commands.back() == expected.back(); });
        EXPECT_EQ(commands, expected) << when;
    }

    void expectKeysToRestInADialogAndAMenu() {
        open(clip(5));
        // Keys for the dialog that the next command opens; Escape closes it. Had the others
        // reached the frame, Right would show frame 2 and S would set solid.
        dialogKeys = "Right " + keyS + " Escape";
        command(wxID_ABOUT);
        EXPECT_EQ(frameStatus(), "Frame: 1 / 5");
        EXPECT_FALSE(g_canvas->solid);

        waitUntil([] { return g_frame->IsActive(); });
        // Not earlier, since wxID_ABOUT above must really open its dialog.
        catchCommands();
        xdotool("key alt+" + keyF);
        waitUntil([] { return activity() == "Open a motion file"; });
        // In an open menu Right moves on to the next menu instead of stepping a frame.
        xdotool("key " + keyS + " Right");
        waitUntil([] { return activity() == "Play animation backwards"; });
        xdotool("key Escape");
        waitUntil([] { return activity() == "clip.bvh"; });
        EXPECT_THAT(commands, ElementsAre());
        expectEachKeyToWorkOnce("after a dialog and a menu");
    }

    std::vector<int> commands;
};

TEST_F(ShortcutsTest, WorkOnceAPressWhereverTheFocusIs) {
    catchCommands();
    expectEachKeyToWorkOnce("at the start");
    xdotool(at(g_canvas, 50, 50) + "click 1");
    expectEachKeyToWorkOnce("after a click in the view");

    commands.clear();
    xdotool(at(g_frame->toolBar, 20, 20) + "click 1");
    waitUntil([&] { return !commands.empty(); });
    EXPECT_THAT(commands, ElementsAre(wxID_OPEN));
    expectEachKeyToWorkOnce("after a click on a tool");

    // These may move the focus, which must neither lose nor double a shortcut.
    for (const char* key : {"Tab", "shift+Tab", "Up"}) {
        xdotool(std::string("key ") + key);
        expectEachKeyToWorkOnce(key);
    }
}

TEST_F(ShortcutsTest, WorkOnceAPressUnderALayoutOfAnotherAlphabet) {
    catchCommands();
    // The first layout is the active one, so the letter keys give Cyrillic or Greek.
    for (const char* layouts : {"ru,us", "gr,us"}) {
        useLayouts(layouts);
        expectEachKeyToWorkOnce(layouts);
    }
}

TEST_F(ShortcutsTest, RestWhileADialogOrAMenuIsOpen) {
    expectKeysToRestInADialogAndAMenu();
}

TEST_F(ShortcutsTest, RestLikewiseUnderALayoutOfAnotherAlphabet) {
    useLayouts("ru,us");
    expectKeysToRestInADialogAndAMenu();
}

TEST_F(ShortcutsTest, AreShownInTheirMenus) {
    for (const Shortcut& shortcut : shortcuts) {
        GtkWidget* const item = g_frame->menuBar->FindItem(shortcut.id)->GetMenuItem();
        auto* const label = GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item)));
        GtkRequisition size;  // Measuring the label makes it measure its shortcut.
        gtk_widget_get_preferred_size(GTK_WIDGET(label), &size, nullptr);
        // The width is that of the shortcut text; 0 would mean that none is shown.
        EXPECT_GT(gtk_accel_label_get_accel_width(label), 0) << shortcut.key;
    }
}

}  // namespace
