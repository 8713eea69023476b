// The menu bar and the toolbar of the main window.

#include <wx/menu.h>
#include <wx/toolbar.h>

#include <span>

#include "app/frame.h"
#include "app/shortcuts.h"
#include "resources/pictures.h"

namespace {

// A row left empty is a separator.
struct MenuRow {
    // buildMenu recognises a separator by this id alone and ignores the other fields.
    int id = wxID_SEPARATOR;
    const char* label = "";  // The shortcut follows a tab.
    const char* help = "";
    wxItemKind kind = wxITEM_NORMAL;
};

constexpr MenuRow fileMenu[] = {
    {wxID_OPEN, "&Open...\tO", "Open a motion file"},
    {},
    {wxID_EXIT, "E&xit\tAlt-X", "Quit this program"},
};

constexpr MenuRow animationMenu[] = {
    {ID_PLAY_BACKWARD, "Play &backwards\tCtrl-Left", "Play animation backwards"},
    {ID_BACK_ONE_FRAME, "B&ack one frame\tLeft", "Play back one frame"},
    {ID_PAUSE, "&Pause\tSpace", "Pause the animation"},
    {ID_FORWARD_ONE_FRAME, "F&orward one frame\tRight", "Play forward one frame"},
    {ID_PLAY_FORWARD, "Play &forward\tCtrl-Right", "Play animation forward"},
    {},
    {ID_FIRST_FRAME, "&Go to first frame\tF", "Go to first frame of the animation"},
    {ID_CYCLE, "&Cycle animation\tC", "Cycle/stop animation after last frame", wxITEM_CHECK},
    {},
    {ID_RECORD, "Recor&d...\tD", "Save screenshots of all frames in animation"},
    {ID_EXPORT, "&Export...\tE", "Export all frames in animation as POV-Ray scene files"},
};

constexpr MenuRow viewMenu[] = {
    {ID_SOLID, "&Solid redering\tS", "Switch between solid and wireframe OpenGL rendering",
     wxITEM_CHECK},
    {},
    {ID_RESET_VIEW, "&Reset view\tR", "Set the initial view to the scene"},
    {},
    {ID_SHOW_TOOLBAR, "Show toolbar", "Show/hide toolbar", wxITEM_CHECK},
    {ID_SHOW_STATUSBAR, "Show statusbar", "Show/hide statusbar", wxITEM_CHECK},
};

constexpr MenuRow helpMenu[] = {
    {wxID_ABOUT, "&About...\tF1", "Show dialog with program information"},
};

// Counts from 0 in the order in which buildMenuBar appends the menus. Putting another menu before
// Animation there means raising this too, or updateControls would enable and disable the wrong
// one.
constexpr int animationMenuPosition = 1;

// A row left empty is a separator.
struct ToolRow {
    int id = wxID_SEPARATOR;
    const char* label = "";
    const char* picture = "";
    const char* tooltip = "";
};

constexpr ToolRow tools[] = {
    {wxID_OPEN, "Open", "open", "Open file"},
    {},
    {ID_PLAY_BACKWARD, "Back", "back", "Play backward"},
    {ID_BACK_ONE_FRAME, "Back 1 frame", "back_one", "Back 1 frame"},
    {ID_PAUSE, "Pause", "stop", "Pause the animation"},
    {ID_FORWARD_ONE_FRAME, "Forward 1 frame", "fwd_one", "Forward 1 frame"},
    {ID_PLAY_FORWARD, "Forward", "fwd", "Play forward"},
    {},
    {ID_RESET_VIEW, "Reset", "reset", "Reset view"},
    {},
    {wxID_ABOUT, "Help", "help", "Information about the program"},
};

// Open and Help are left out because they work without a motion. An id listed here must also have
// a row in `tools`, or EnableTool would be given an unknown tool.
constexpr int toolsForAMotion[] = {ID_PLAY_BACKWARD,     ID_BACK_ONE_FRAME, ID_PAUSE,
                                   ID_FORWARD_ONE_FRAME, ID_PLAY_FORWARD,   ID_RESET_VIEW};

// The caller takes over the new menu. buildMenuBar appends it at once to the menu bar, which then
// owns it and deletes it.
wxMenu* buildMenu(std::span<const MenuRow> rows) {
    auto* menu = new wxMenu;
    for (const MenuRow& row : rows) {
        if (row.id == wxID_SEPARATOR)
            menu->AppendSeparator();
        else
            appendWithShortcut(*menu, row.id, row.label, row.help, row.kind);
    }
    return menu;
}

}  // namespace

void MyFrame::buildMenuBar() {
    menuBar = new wxMenuBar;
    menuBar->Append(buildMenu(fileMenu), "&File");
    menuBar->Append(buildMenu(animationMenu), "&Animation");
    menuBar->Append(buildMenu(viewMenu), "&View");
    menuBar->Append(buildMenu(helpMenu), "&Help");
    // Set here because the constructor goes on to build both bars. The marks for cycling and solid
    // drawing wait for syncCheckMarks, as the latter is read from a canvas that does not exist
    // yet.
    menuBar->Check(ID_SHOW_TOOLBAR, true);
    menuBar->Check(ID_SHOW_STATUSBAR, true);
    SetMenuBar(menuBar);
    routeShortcuts(*this);
    updateControls();
}

// Runs at start-up and again each time the user brings the toolbar back, since hiding deletes it.
// The new tools start out enabled, so updateControls has to come last to disable those that need a
// motion.
void MyFrame::buildToolBar() {
    toolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, ID_TOOLBAR);
    for (const ToolRow& tool : tools) {
        if (tool.id == wxID_SEPARATOR)
            toolBar->AddSeparator();
        else
            toolBar->AddTool(tool.id, tool.label, toolPicture(tool.picture), tool.tooltip);
    }
    toolBar->Realize();
    updateControls();
}

void MyFrame::updateControls() {
    if (menuBar)
        menuBar->EnableTop(animationMenuPosition, loaded);
    // Still null when buildMenuBar calls this, since the constructor builds the toolbar
    // afterwards, and null again while the toolbar is hidden.
    if (toolBar) {
        for (const int id : toolsForAMotion)
            toolBar->EnableTool(id, loaded);
    }
}
