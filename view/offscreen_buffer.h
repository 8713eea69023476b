#pragma once

#include <wx/gdicmn.h>

// A surface to draw on in place of the window, whose own buffer follows the window's size and
// need not keep the pixels that another window covers. It belongs to the rendering context that is
// current when it is used, and ends with that context.
class OffscreenBuffer {
public:
    // Sends OpenGL's drawing and reading here. False if no buffer of that size can be had.
    bool bind(const wxSize& size);

    // Sends them back to the window.
    void unbind();

private:
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depth = 0;
    wxSize allocated;
};
