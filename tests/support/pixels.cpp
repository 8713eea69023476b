/*
 * Copies a window's area out of the root window into an image, then reads single colours or finds
 * a figure there.
 */
#include "tests/support/pixels.h"

#include <gdk/gdk.h>
#include <wx/bitmap.h>

wxImage screenshot(const wxWindow& window) {
    const wxRect area(window.ClientToScreen({0, 0}), window.GetClientSize());
    return wxBitmap(gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y,
                                               area.width, area.height))
        .ConvertToImage();
}

wxRect figureIn(const wxImage& image) {
    // Union with an empty rectangle gives the other one, so the origin is not drawn into the
    // result.
    wxRect bounds;
    const int width = image.GetWidth();
    const int count = width * image.GetHeight();
    const unsigned char* pixel = image.GetData();
    for (int i = 0; i < count; ++i, pixel += 3) {
        // Grey grid lines have equal channels and the background has no red, so neither passes.
        if (pixel[0] > pixel[2] + 20)
            bounds.Union({i % width, i / width, 1, 1});
    }
    return bounds;
}

wxColour colourAt(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}
