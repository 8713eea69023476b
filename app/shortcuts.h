#pragma once

// Most of the shortcuts are keys without a modifier. Under GTK the view swallows those before the
// menus see them, and the menus refuse the arrow keys outright, so we deliver them ourselves.

#include <wx/frame.h>
#include <wx/menu.h>

// Appends an item that shows the shortcut following the tab in its label, whichever key that is.
void appendWithShortcut(wxMenu& menu, int id, const wxString& label, const wxString& help,
                        wxItemKind kind);

// From now on a shortcut of the frame's menu bar sends its command, once a press.
void routeShortcuts(wxFrame& frame);
