/*
 * Runs the real application inside each test and handles its events while waitUntil polls a
 * condition. SetUp starts the application and waits for the frame to have the focus; TearDown
 * destroys the frame and then clears the model. In between, tests send menu commands, or real
 * input through xdotool, and a modal hook records error boxes and answers other dialogs from
 * `answer` or `dialogKeys`. main routes assertions and log messages into test failures.
 */
#include "tests/support/window_test.h"

#include <gtk/gtk.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include <chrono>
#include <utility>

#include "app/app.h"
#include "app/text.h"
#include "motion/bvh_reader.h"

namespace {

class FailingLog : public wxLog {
    void DoLogText(const wxString& text) override { ADD_FAILURE() << text; }
};

void failOnAssertion(const wxString& file, int line, const wxString&, const wxString& condition,
                     const wxString& message) {
    ADD_FAILURE() << file << ":" << line << ": " << condition << ": " << message;
}

bool hasFocus(const wxTopLevelWindow& window) {
    return gtk_window_is_active(GTK_WINDOW(window.GetHandle()));
}

}  // namespace

void WindowTest::SetUp() {
    // The hook goes in first, so that it also catches a dialog opened during OnInit.
    Register();
    xdotool("mousemove 0 0");  // Resting on a tool, the pointer would blank the status text.
    ASSERT_TRUE(wxTheApp->OnInit());
    // Deleting the last frame would otherwise ask the application to exit, though later tests in
    // this process still use it.
    wxTheApp->SetExitOnFrameDelete(false);
    waitUntil([] { return hasFocus(*g_frame); });
}

void WindowTest::TearDown() {
    closeFrame();
    Unregister();
    deleteModel();
    wxImage::CleanUpHandlers();
}

void WindowTest::waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("gave up waiting");
        // Returns after 20 ms without events, so a condition that no event announces is still
        // checked again.
        loop.DispatchTimeout(20);
    }
}

void WindowTest::waitForTheTimerToStop() {
    waitUntil([] { return !g_frame->timer->IsRunning(); });
}

void WindowTest::command(int id) {
    EXPECT_TRUE(g_frame->ProcessCommand(id));
}

void WindowTest::command(int id, const std::string& path) {
    // Enter reads this while the command runs. Once it is cleared, a later dialog is cancelled
    // unless it is given keys or another answer.
    answer = path;
    command(id);
    answer.clear();
}

void WindowTest::open(const std::string& text, const std::string& name) {
    command(wxID_OPEN, folder.write(name, text));
}

std::string WindowTest::clip(int frames, const std::string& frameTime) {
    std::string text =
        "HIERARCHY ROOT Hips { OFFSET 0 50 0 CHANNELS 1 Xposition End Site { OFFSET 0 50 0 } }\n"
        "MOTION Frames: " +
        std::to_string(frames) + " Frame Time: " + frameTime + "\n";
    for (int frame = 0; frame < frames; ++frame)
        text += std::to_string(10 * frame) + "\n";
    return text;
}

void WindowTest::xdotool(const std::string& arguments) {
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

std::string WindowTest::at(const wxWindow* window, int x, int y) {
    const wxPoint point = window->ClientToScreen({x, y});
    // The spaces at both ends let the result be joined to further xdotool actions.
    return " mousemove " + std::to_string(point.x) + " " + std::to_string(point.y) + " ";
}

std::string WindowTest::activity() {
    return g_frame->statusBar->GetStatusText(0).utf8_string();
}

std::string WindowTest::frameStatus() {
    return g_frame->statusBar->GetStatusText(1).utf8_string();
}

void WindowTest::resizeFrame(const wxSize& clientSize) {
    g_frame->SetClientSize(clientSize);
    waitUntil([&] { return g_canvas->GetSize() == clientSize; });
}

void WindowTest::closeFrame() {
    // A test may have closed the frame itself, which leaves TearDown nothing to destroy.
    if (!wxTopLevelWindows.empty())
        g_frame->Destroy();
    wxWakeUpIdle();  // Windows are deleted in idle time.
    waitUntil([] { return wxTopLevelWindows.empty(); });
}

// wxWidgets calls this before it shows a dialog modally. Returning wxID_NONE lets the dialog open;
// another value becomes the result of ShowModal, and no modal loop runs.
int WindowTest::Enter(wxDialog* dialog) {
    EXPECT_EQ(dialog->GetParent(), g_frame);
    if (const auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        EXPECT_EQ(box->GetCaption(), "Error");
        EXPECT_FALSE(g_frame->timer->IsRunning()) << "ticks would arrive behind the error box";
        errors.push_back(box->GetMessage().utf8_string());
        return wxID_OK;
    }

    ++dialogs;
    if (!dialogKeys.empty()) {
        // Keys sent before the dialog is active would go to another window. They are taken out of
        // dialogKeys before being sent, so a second activation sends nothing.
        dialog->Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
            if (event.GetActive() && !dialogKeys.empty())
                xdotool("key " + std::exchange(dialogKeys, ""));
            event.Skip();
        });
        return wxID_NONE;
    }
    if (answer.empty())
        return wxID_CANCEL;
    if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog)) {
        // GTK selects the file only once it is showing the folder.
        gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(chooser->GetHandle()), answer.c_str());
        chooser->Show();
        waitUntil([&] { return hasFocus(*chooser) && chosenPath(*chooser) == answer; });

        // Until it has really gone, it would catch the input that is meant for the frame.
        chooser->Hide();
        waitUntil([] { return hasFocus(*g_frame); });
    }
    // Naming the base class bypasses the virtual override, so the path is stored without driving
    // the GTK widget.
    if (auto* chooser = dynamic_cast<wxDirDialog*>(dialog))
        chooser->wxDirDialogBase::SetPath(wxString::FromUTF8(answer));
    return wxID_OK;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(argc, argv))
        return EXIT_FAILURE;
    wxSetAssertHandler(failOnAssertion);
    // SetActiveTarget hands back the previous target, which the caller must delete.
    delete wxLog::SetActiveTarget(new FailingLog);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
