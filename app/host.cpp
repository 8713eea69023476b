// Connects the model to the main window and the view.

#include "motion/host.h"

#include <wx/msgdlg.h>

#include "app/frame.h"
#include "app/text.h"
#include "view/gl_canvas.h"

namespace {

// Saves the current OpenGL matrix, multiplies `frame` onto it for the length of `draw` and
// restores it, so that one part's frame does not carry over to the next.
void drawIn(const Matrix4& frame, auto draw) {
    glPushMatrix();
    glMultMatrixf(frame.m);
    draw();
    glPopMatrix();
}

}  // namespace

void showError(const std::string& message) {
    wxMessageBox(fitForDisplay(message), "Error", wxOK | wxICON_ERROR, g_frame);
}

// Goes to the second field, so the activity text in the first stays.
void host::showFrameStatus(const std::string& text) {
    g_frame->SetStatusText(text, MyFrame::frameField);
}

bool host::isCycling() {
    return g_frame->cycle;
}

void host::stopPlayback() {
    g_frame->stopPlayback();
}

// Both points are in the coordinates of `frame`.
void host::drawBone(const Matrix4& frame, const Vector3& start, const Vector3& end,
                    const Colour& c) {
    drawIn(frame, [&] { g_canvas->drawBone(start, end, c.r, c.g, c.b, c.a); });
}

void host::drawJoint(const Matrix4& frame, const Vector3& position, const Colour& c) {
    drawIn(frame, [&] { g_canvas->drawJoint(position, c.r, c.g, c.b, c.a); });
}
