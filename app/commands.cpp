// The commands of the main window, other than the two exports.

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <filesystem>
#include <utility>

#include "app/about_dialog.h"
#include "app/frame.h"
#include "app/text.h"
#include "motion/bvh_reader.h"
#include "motion/motion.h"
#include "view/gl_canvas.h"

void MyFrame::OnOpen(wxCommandEvent&) {
    wxFileDialog dialog(this, "Open a motion file", "", ".bvh",
                        "Biovision hierarchy files (*.bvh)|*.bvh|All files (*.*)|*.*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Cancelling leaves the motion and a running timer as they were.
    if (dialog.ShowModal() != wxID_OK)
        return;

    // Ticks would otherwise step the half-read motion behind the reader's error box.
    timer->Stop();
    SetStatusText("Loading...", activityField);

    // Not GetDirectory: under GTK that is the folder on show, even if a path was typed or the file
    // was picked from the recent ones.
    const std::filesystem::path chosen = chosenPath(dialog);
    // Kept apart for the exports: /clips/walk.bvh gives /clips, the first folder chooseOutput
    // offers, and walk.bvh, from which it derives the output names.
    motionDir = chosen.parent_path().string();
    motionFile = chosen.filename().string();

    BvhReader reader;
    reader.fileName = motionDir + "/" + motionFile;
    loaded = reader.parse();
    if (!loaded)
        return;

    updateControls();
    SetStatusText(readable(motionFile), activityField);
    g_motion->rewind();
    g_canvas->updateSkeleton();
}

void MyFrame::OnQuit(wxCommandEvent&) {
    // Stopped first, so that no tick reaches the deleted model while the frame waits for its own
    // destruction.
    timer->Stop();
    deleteModel();
    Close(true);
}

void MyFrame::OnPlayForward(wxCommandEvent&) {
    play(true);
}

void MyFrame::OnPlayBackward(wxCommandEvent&) {
    play(false);
}

// Stops a running timer, whatever it drives, and otherwise plays in the direction last used.
// Pausing an export and pressing again therefore starts forward playback, not the rest of the
// export.
void MyFrame::OnPause(wxCommandEvent&) {
    if (hasMotion() && timer->IsRunning())
        stopPlayback();
    else
        play(forward);
}

void MyFrame::play(bool forwards) {
    if (!hasMotion())
        return;
    SetStatusText(forwards ? "Playing forward..." : "Playing backwards...", activityField);
    forward = forwards;
    // The id selects the handler through the event table, so a change of direction needs only this
    // restart.
    startTimer(forwards ? ID_TIMER_FORWARD : ID_TIMER_BACKWARD);
}

void MyFrame::step(bool forwards) {
    if (!hasMotion())
        return;
    if (forwards)
        g_motion->nextFrame();
    else
        g_motion->prevFrame();
    g_canvas->updateSkeleton();
}

void MyFrame::OnFirstFrame(wxCommandEvent&) {
    if (!hasMotion())
        return;
    g_motion->rewind();
    g_canvas->updateSkeleton();
}

void MyFrame::OnCycle(wxCommandEvent&) {
    // The flag leads and the mark follows, because writeEveryFrame also calls this, without a
    // click that would have moved the mark.
    cycle = !cycle;
    menuBar->Check(ID_CYCLE, cycle);
}

void MyFrame::OnSolid(wxCommandEvent&) {
    g_canvas->solid = !g_canvas->solid;
    menuBar->Check(ID_SOLID, g_canvas->solid);
    g_canvas->updateSkeleton();
}

void MyFrame::OnResetView(wxCommandEvent&) {
    g_canvas->resetView();
    g_canvas->updateSkeleton();
}

void MyFrame::OnShowToolBar(wxCommandEvent&) {
    // The click has already flipped the mark, so it shows what the user wants.
    if (menuBar->IsChecked(ID_SHOW_TOOLBAR)) {
        buildToolBar();
    } else {
        SetToolBar(nullptr);
        // SetToolBar only detaches the bar, so it has to be deleted here; the member is null
        // before the delete runs.
        delete std::exchange(toolBar, nullptr);
    }
    g_canvas->SetSize(GetClientSize());
}

void MyFrame::OnShowStatusBar(wxCommandEvent&) {
    if (menuBar->IsChecked(ID_SHOW_STATUSBAR)) {
        buildStatusBar();
    } else {
        SetStatusBar(nullptr);
        delete std::exchange(statusBar, nullptr);
    }
    g_canvas->SetSize(GetClientSize());
}

void MyFrame::OnAbout(wxCommandEvent&) {
    AboutDialog(this).ShowModal();
}
