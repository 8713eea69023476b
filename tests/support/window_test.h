#pragma once

#include <gmock/gmock.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>

#include <functional>

#include "app/frame.h"
#include "motion/motion.h"
#include "tests/support/files.h"
#include "view/gl_canvas.h"

// Starts the real application for each test, and answers its dialogs in the user's place.
// A wxWidgets assertion or log message fails the test.
class WindowTest : public testing::Test, private wxModalDialogHook {
protected:
    void SetUp() override;
    void TearDown() override;

    // Handles events until the condition holds; throws if it never does.
    void waitUntil(const std::function<bool()>& condition);
    void waitForTheTimerToStop();

    // As if chosen from the menu.
    static void command(int id);

    // Runs a command and confirms its file or folder dialog with the path.
    void command(int id, const std::string& path);

    void open(const std::string& text, const std::string& name = "clip.bvh");

    // A figure of one upright bone, 50 units long, whose root stands at (10 * frame, 50, 0).
    static std::string clip(int frames, const std::string& frameTime = "0.002");

    // Real input, through the X server.
    static void xdotool(const std::string& arguments);
    static std::string at(const wxWindow* window, int x, int y);

    static std::string activity();
    static std::string frameStatus();
    void resizeFrame(const wxSize& clientSize);
    void closeFrame();

    TempFolder folder;
    std::vector<std::string> errors;  // The texts of the error boxes so far.
    int dialogs = 0;                  // How many other dialogs there have been.
    std::string dialogKeys;           // If any, a dialog really opens and these are pressed in it.

private:
    int Enter(wxDialog* dialog) override;

    std::string answer;
    wxGUIEventLoop loop;
    wxEventLoopActivator activeLoop{&loop};
};
