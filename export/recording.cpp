// Recording: every frame as a PNG picture of the view.

#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <ostream>

#include "app/frame.h"
#include "view/gl_canvas.h"

namespace {

// Encoding is most of what a recording costs. Pictures of thin figures on a plain ground pack well
// with the cheapest settings of libpng and zlib.
void preferFastEncoding(wxImage& image) {
    constexpr int subFilter = 0x10;
    constexpr int runLengthStrategy = 3;
    image.SetOption(wxIMAGE_OPTION_PNG_FILTER, subFilter);
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_STRATEGY, runLengthStrategy);
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
}

// Into memory, since wxImage does not notice a file that fails as it is flushed or closed.
bool encodePng(const wxImage& image, wxMemoryOutputStream& png) {
    const wxLogNull noSecondErrorBox;
    return image.SaveFile(png, wxBITMAP_TYPE_PNG);
}

}  // namespace

void MyFrame::OnRecord(wxCommandEvent& event) {
    if (!chooseOutput(recordDir))
        return;

    g_canvas->GetClientSize(&screenshotWidth, &screenshotHeight);
    screenshotImage.Destroy();
    if (screenshotWidth > 0 && screenshotHeight > 0 &&
        screenshotImage.Create(screenshotWidth, screenshotHeight))
        preferFastEncoding(screenshotImage);

    SetStatusText("Recording animation...", activityField);
    writeEveryFrame(&MyFrame::recordFrame, ID_TIMER_RECORD, event);
}

// Saves the current frame and steps to the next. False if it was not saved.
bool MyFrame::recordFrame() {
    if (!hasMotion())
        return false;

    const std::string name = frameFileName(recordDir, baseName, ".png");
    wxMemoryOutputStream png;
    if (!g_canvas->capture(screenshotImage) || !encodePng(screenshotImage, png)) {
        failToCreate(name);
        return false;
    }
    const auto* bytes = static_cast<const char*>(png.GetOutputStreamBuffer()->GetBufferStart());
    const auto write = [&](std::ostream& out) { out.write(bytes, png.GetLength()); };
    if (!writeFile(name, write, std::ios::binary))
        return false;
    step(true);
    return true;
}
