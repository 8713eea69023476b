#include "app/frame.h"

#include <wx/app.h>
#include <wx/imagpng.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <climits>

#include "app/steady_timer.h"
#include "motion/motion.h"
#include "resources/pictures.h"
#include "view/gl_canvas.h"

MyFrame* g_frame = nullptr;

namespace {

// Squeezed out of a very low window, the plain bar asks GTK to repaint fields of negative height,
// and each request is answered with a complaint on the terminal.
class StatusBar : public wxStatusBar {
public:
    using wxStatusBar::wxStatusBar;

    void Refresh(bool eraseBackground, const wxRect* area) override {
        if (!area || !area->IsEmpty())
            wxStatusBar::Refresh(eraseBackground, area);
    }
};

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_MENU(wxID_OPEN,            MyFrame::OnOpen)
    EVT_MENU(wxID_EXIT,            MyFrame::OnQuit)
    EVT_MENU(ID_PLAY_BACKWARD,     MyFrame::OnPlayBackward)
    EVT_MENU(ID_BACK_ONE_FRAME,    MyFrame::OnBackOneFrame)
    EVT_MENU(ID_PAUSE,             MyFrame::OnPause)
    EVT_MENU(ID_FORWARD_ONE_FRAME, MyFrame::OnForwardOneFrame)
    EVT_MENU(ID_PLAY_FORWARD,      MyFrame::OnPlayForward)
    EVT_MENU(ID_FIRST_FRAME,       MyFrame::OnFirstFrame)
    EVT_MENU(ID_RESET_VIEW,        MyFrame::OnResetView)
    EVT_MENU(ID_CYCLE,             MyFrame::OnCycle)
    EVT_MENU(ID_SOLID,             MyFrame::OnSolid)
    EVT_MENU(ID_SHOW_TOOLBAR,      MyFrame::OnShowToolBar)
    EVT_MENU(ID_SHOW_STATUSBAR,    MyFrame::OnShowStatusBar)
    EVT_MENU(ID_RECORD,            MyFrame::OnRecord)
    EVT_MENU(ID_EXPORT,            MyFrame::OnExport)
    EVT_MENU(wxID_ABOUT,           MyFrame::OnAbout)
    EVT_TIMER(ID_TIMER_FORWARD,    MyFrame::OnForwardOneFrame)
    EVT_TIMER(ID_TIMER_BACKWARD,   MyFrame::OnBackOneFrame)
    EVT_TIMER(ID_TIMER_RECORD,     MyFrame::recordFrame)
    EVT_TIMER(ID_TIMER_EXPORT,     MyFrame::exportFrame)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size) {
    // clang-format on
    SetIcons(iconPictures("dancer"));
    buildMenuBar();
    buildToolBar();
    buildStatusBar();
    SetStatusText("Welcome to Saltaro!", activityField);
    timer = new SteadyTimer;
    wxImage::AddHandler(new wxPNGHandler);

    // A closed frame lingers until the event loop is idle. A command queued behind Exit could open
    // a dialog, and the frame would be deleted from under it.
    Bind(wxEVT_MENU,
         [this](wxEvent& event) { event.Skip(!wxTheApp->IsScheduledForDestruction(this)); });
}

MyFrame::~MyFrame() {
    delete timer;
}

void MyFrame::buildStatusBar() {
    statusBar = new StatusBar(this, 0, wxST_SIZEGRIP);
    statusBar->SetFieldsCount(2);
    SetStatusBar(statusBar);
}

void MyFrame::SetStatusText(const wxString& text, int field) {
    if (statusBar)
        wxFrame::SetStatusText(text, field);

    // While a menu shows its help, this is the text that comes back when it closes.
    if (field == activityField && !m_oldStatusText.empty())
        m_oldStatusText = text;
}

void MyFrame::syncCheckMarks() {
    if (!g_canvas)
        return;
    menuBar->Check(ID_CYCLE, cycle);
    menuBar->Check(ID_SOLID, g_canvas->solid);
}

bool MyFrame::hasMotion() const {
    return loaded && g_motion;
}

// Ticks once a frame time, cut down to whole milliseconds; where that leaves none, does not run.
void MyFrame::startTimer(int id, int shortestInterval) {
    const auto interval = static_cast<int>(
        std::clamp<double>(1000.0 * g_motion->frameTime, shortestInterval, INT_MAX));
    timer->Stop();
    timer->SetOwner(this, id);
    if (interval > 0)
        timer->Start(interval, wxTIMER_CONTINUOUS);
}

void MyFrame::stopPlayback() {
    SetStatusText("Stop", activityField);
    timer->Stop();
}
