#include "app/shortcuts.h"

#include <memory>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

// Under a layout of another alphabet a letter key can arrive without a code. It then stands for the
// Latin letter that it has in one of the user's other layouts.
int latinKeyCode(const wxKeyEvent& key) {
    int code = key.GetKeyCode();
    if (code != WXK_NONE)
        return code;

#ifdef __WXGTK__
    GdkKeymap* const keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    guint* symbols = nullptr;
    int count = 0;
    gdk_keymap_get_entries_for_keycode(keymap, key.GetRawKeyFlags(), nullptr, &symbols, &count);
    for (int i = 0; i < count && code == WXK_NONE; ++i) {
        if (symbols[i] >= GDK_KEY_A && symbols[i] <= GDK_KEY_Z)
            code = static_cast<int>(symbols[i]);
    }
    g_free(symbols);
#endif
    return code;
}

const wxMenuItem* findShortcut(const wxMenuBar& bar, const wxKeyEvent& key) {
    const int code = latinKeyCode(key);
    for (std::size_t position = 0; position < bar.GetMenuCount(); ++position) {
        for (const wxMenuItem* item : bar.GetMenu(position)->GetMenuItems()) {
            const std::unique_ptr<wxAcceleratorEntry> shortcut(item->GetAccel());
            if (shortcut && shortcut->GetKeyCode() == code &&
                shortcut->GetFlags() == key.GetModifiers())
                return item;
        }
    }
    return nullptr;
}

}  // namespace

void appendWithShortcut(wxMenu& menu, int id, const wxString& label, const wxString& help,
                        wxItemKind kind) {
#ifdef __WXGTK__
    wxString key;
    const wxString text = label.BeforeFirst('\t', &key);
    if (key == "Left" || key == "Right") {
        // wxWidgets learns the whole label, and GTK shows the key, without either registering it.
        wxMenuItem* const item = menu.Append(id, text, help, kind);
        item->wxMenuItemBase::SetItemLabel(label);
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item->GetMenuItem()))),
                                  gdk_keyval_from_name(key.utf8_str()), GdkModifierType{});
        return;
    }
#endif
    menu.Append(id, label, help, kind);
}

void routeShortcuts(wxFrame& frame) {
    frame.Bind(wxEVT_CHAR_HOOK, [&frame](wxKeyEvent& key) {
        if (const wxMenuItem* item = findShortcut(*frame.GetMenuBar(), key))
            frame.ProcessCommand(item->GetId());
        else
            key.Skip();
    });
}
