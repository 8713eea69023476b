#include "app/app.h"

#include <wx/display.h>
#include <wx/utils.h>

#include "app/frame.h"
#include "view/gl_canvas.h"

namespace {

// The toolkit's default size can leave the view little more than a strip.
void makeRoomForView(wxFrame& frame, const wxWindow& view) {
    const wxSize smallestView(640, 480);
    wxSize size = frame.GetClientSize();
    size.IncTo(smallestView + view.GetWindowBorderSize());
    size.DecTo(frame.WindowToClientSize(wxDisplay(&frame).GetClientArea().GetSize()));
    frame.SetClientSize(size);
}

}  // namespace

MyApp::MyApp() {
#ifdef __WXGTK__
    // The view draws through X11, which a Wayland desktop offers as Xwayland. GTK has made its
    // choice by the time of OnInit.
    wxSetEnv("GDK_BACKEND", "x11");
#endif
}

bool MyApp::OnInit() {
    g_frame = new MyFrame("WX Saltaro", wxDefaultPosition, wxDefaultSize);

    // Added before the frame is shown, or GTK complains of sizes on the terminal.
    g_canvas = new MyGLCanvas(g_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER,
                              "MyGLCanvas");
    makeRoomForView(*g_frame, *g_canvas);
    g_frame->Show(true);
    SetTopWindow(g_frame);

    g_canvas->SetFocus();
    g_canvas->initGL();
    g_frame->syncCheckMarks();
    return true;
}
