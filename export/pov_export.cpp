// The POV-Ray export: a main include file, a settings file and one include file for every frame.

#include <filesystem>
#include <ostream>

#include "app/frame.h"
#include "export/pov_text.h"
#include "motion/error.h"
#include "motion/host.h"
#include "motion/motion.h"
#include "motion/skeleton.h"

void MyFrame::OnExport(wxCommandEvent& event) {
    if (!chooseOutput(exportDir))
        return;
    if (!pov::isSafeName(baseName)) {
        stopPlayback();
        showError(composeError("Unable to export ", motionFile,
                               ". POV-Ray cannot take a name with a double quote, a backslash or "
                               "a control character. Please rename the file."));
        return;
    }

    SetStatusText("Exporting animation...", activityField);
    if (!writeMainInclude() || !writeIniFile())
        return;

    // For the pictures that POV-Ray will render. The export is whole without it.
    std::error_code ignored;
    std::filesystem::create_directory(exportDir + "/out", ignored);

    writeEveryFrame(&MyFrame::exportFrame, ID_TIMER_EXPORT, event);
}

// Writes the current frame and steps to the next. False if it was not written.
bool MyFrame::exportFrame() {
    const auto write = [&](std::ostream& out) { g_skeleton->writePov(writeFrameHeader(out)); };
    if (!hasMotion() || !writeFile(frameFileName(exportDir, baseName, ".inc"), write))
        return false;
    step(true);
    return true;
}

bool MyFrame::writeMainInclude() {
    return writeFile(exportDir + "/" + baseName + ".inc", [&](std::ostream& out) {
        out << pov::mainInclude(baseName, frameNumberWidth());
    });
}

bool MyFrame::writeIniFile() {
    return writeFile(exportDir + "/" + baseName + ".ini", [&](std::ostream& out) {
        out << pov::settings(baseName, g_motion->frameCount);
    });
}

std::ostream& MyFrame::writeFrameHeader(std::ostream& out) const {
    return out << pov::frameHeader(baseName, g_motion->getCurrentFrame());
}
