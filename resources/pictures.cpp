/*
 * Looks up XPM pictures in a table by name and turns them into a toolbar bitmap or a bundle of
 * icons. An unknown name gives wxNullBitmap or an empty bundle.
 */
#include "resources/pictures.h"

#include <wx/image.h>

#include "resources/back.xpm"
#include "resources/back_one.xpm"
#include "resources/dancer16.xpm"
#include "resources/dancer32.xpm"
#include "resources/fwd.xpm"
#include "resources/fwd_one.xpm"
#include "resources/help.xpm"
#include "resources/open.xpm"
#include "resources/reset.xpm"
#include "resources/stop.xpm"

namespace {

struct Picture {
    std::string_view name;
    const char* const* xpm;
};

// "dancer" stands here twice, in two sizes: toolPicture takes the first match, iconPictures
// collects both.
constexpr Picture pictures[] = {
    {"open", open_xpm},         {"help", help_xpm},   {"back", back_xpm},
    {"back_one", back_one_xpm}, {"stop", stop_xpm},   {"fwd_one", fwd_one_xpm},
    {"fwd", fwd_xpm},           {"reset", reset_xpm}, {"dancer", dancer32_xpm},
    {"dancer", dancer16_xpm},
};

}  // namespace

wxBitmap toolPicture(std::string_view name) {
    constexpr unsigned char grey = 192;
    const wxSize toolSize(16, 15);
    for (const Picture& picture : pictures) {
        if (picture.name == name) {
            wxImage image(picture.xpm);
            // Set before Resize, which pads at the right and bottom with the mask colour instead
            // of scaling, so the added strip is transparent too.
            image.SetMaskColour(grey, grey, grey);
            // The toolbar would stretch a narrower picture, and blur it.
            return image.Resize(toolSize, {0, 0});
        }
    }
    return wxNullBitmap;
}

wxIconBundle iconPictures(std::string_view name) {
    wxIconBundle icons;
    for (const Picture& picture : pictures) {
        if (picture.name == name)
            icons.AddIcon(wxIcon(picture.xpm));
    }
    return icons;
}
