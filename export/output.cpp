// What recording and the POV-Ray export share: their file names, their start and their failures.

#include <wx/dirdlg.h>

#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/frame.h"
#include "app/text.h"
#include "motion/error.h"
#include "motion/host.h"
#include "motion/motion.h"

// Cuts at the first occurrence, wherever in the name that is.
void MyFrame::stripExtension(std::string& name, const std::string& extension) {
    name = name.substr(0, name.find(extension));
}

int MyFrame::frameNumberWidth() {
    return static_cast<int>(std::to_string(g_motion->frameCount).size());
}

std::string MyFrame::frameFileName(const std::string& folder, const std::string& base,
                                   const std::string& extension) {
    std::ostringstream name;
    name << folder << "/" << base << std::setfill('0') << std::setw(frameNumberWidth())
         << g_motion->getCurrentFrame() << extension;
    return name.str();
}

// Asks for the folder and sets baseName. False if there is nothing to write or the user cancels.
bool MyFrame::chooseOutput(std::string& folder) {
    if (!hasMotion())
        return false;
    if (folder.empty())
        folder = motionDir;

    wxDirDialog dialog(this, "Choose output directory", wxString::FromUTF8(folder),
                       wxDD_NEW_DIR_BUTTON);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    folder = chosenPath(dialog);
    baseName = motionFile;
    stripExtension(baseName, ".bvh");
    return true;
}

// Writes the first frame now and leaves the others to the timer. With cycling off, the step past
// the last frame stops it.
void MyFrame::writeEveryFrame(bool (MyFrame::*writeFrame)(), int timerId, wxCommandEvent& event) {
    OnFirstFrame(event);
    if (!(this->*writeFrame)())
        return;
    forward = true;
    if (cycle)
        OnCycle(event);

    // Unlike playback, an export must run to its end however short the frame time.
    constexpr int shortestInterval = 1;
    startTimer(timerId, shortestInterval);
}

// Replaces the file with what `write` puts out. False, once reported, unless all of it was stored.
bool MyFrame::writeFile(const std::string& name, const std::function<void(std::ostream&)>& write,
                        std::ios::openmode mode) {
    std::ofstream file(name, std::ios::out | std::ios::trunc | mode);
    write(file);
    file.close();
    if (!file)
        failToCreate(name);
    return !file.fail();
}

void MyFrame::failToCreate(const std::string& name) {
    stopPlayback();  // First, or ticks would go on arriving behind the box.
    showError(composeError("Unable to create file ", name, ". Disk full or write protection?"));
}
