#pragma once

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <functional>
#include <ios>
#include <string>

#include "app/ids.h"

// The main window: its bars, every command, and the one timer that paces playback and both exports.
class MyFrame : public wxFrame {
public:
    MyFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~MyFrame() override;

    // Stops the timer, whatever it was driving, and says so in the status bar.
    void stopPlayback();

    void syncCheckMarks();

    // Drops the text while the status bar is hidden, where the toolkit would raise an assertion.
    void SetStatusText(const wxString& text, int field) override;

    static constexpr int activityField = 0;
    static constexpr int frameField = 1;

    bool cycle = true;    // Wrap around at either end of the motion.
    bool forward = true;  // The direction in which Pause resumes.

    wxMenuBar* menuBar = nullptr;
    wxToolBar* toolBar = nullptr;      // Null while hidden.
    wxStatusBar* statusBar = nullptr;  // Null while hidden.
    wxTimer* timer = nullptr;

    bool loaded = false;  // The last attempt to load a file succeeded.
    std::string motionDir;
    std::string motionFile;

    std::string baseName;  // The stem of every output file's name.
    std::string recordDir;
    std::string exportDir;

    // Fixed at the start of a recording.
    int screenshotWidth = 0;
    int screenshotHeight = 0;
    wxImage screenshotImage;

private:
    // app/frame.cpp
    void buildStatusBar();
    bool hasMotion() const;
    void startTimer(int id, int shortestInterval = 0);

    // app/bars.cpp
    void buildMenuBar();
    void buildToolBar();
    void updateControls();

    // app/commands.cpp
    void OnOpen(wxCommandEvent&);
    void OnQuit(wxCommandEvent&);
    void OnPlayBackward(wxCommandEvent&);
    void OnBackOneFrame(wxCommandEvent&) { step(false); }
    void OnBackOneFrame(wxTimerEvent&) { step(false); }
    void OnPause(wxCommandEvent&);
    void OnForwardOneFrame(wxCommandEvent&) { step(true); }
    void OnForwardOneFrame(wxTimerEvent&) { step(true); }
    void OnPlayForward(wxCommandEvent&);
    void OnFirstFrame(wxCommandEvent&);
    void OnResetView(wxCommandEvent&);
    void OnCycle(wxCommandEvent&);
    void OnSolid(wxCommandEvent&);
    void OnShowToolBar(wxCommandEvent&);
    void OnShowStatusBar(wxCommandEvent&);
    void OnAbout(wxCommandEvent&);
    void step(bool forwards);
    void play(bool forwards);

    // export/output.cpp
    static void stripExtension(std::string& name, const std::string& extension);
    static int frameNumberWidth();
    static std::string frameFileName(const std::string& folder, const std::string& base,
                                     const std::string& extension);
    bool chooseOutput(std::string& folder);
    void writeEveryFrame(bool (MyFrame::*writeFrame)(), int timerId, wxCommandEvent& event);
    bool writeFile(const std::string& name, const std::function<void(std::ostream&)>& write,
                   std::ios::openmode mode = {});
    void failToCreate(const std::string& name);

    // export/recording.cpp
    void OnRecord(wxCommandEvent&);
    bool recordFrame();
    void recordFrame(wxTimerEvent&) { recordFrame(); }

    // export/pov_export.cpp
    void OnExport(wxCommandEvent&);
    bool exportFrame();
    void exportFrame(wxTimerEvent&) { exportFrame(); }
    bool writeMainInclude();
    bool writeIniFile();
    std::ostream& writeFrameHeader(std::ostream& out) const;

    wxDECLARE_EVENT_TABLE();
};

extern MyFrame* g_frame;
