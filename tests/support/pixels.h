#pragma once

#include <gmock/gmock.h>
#include <wx/image.h>
#include <wx/window.h>

// What the X server shows of the window's client area.
wxImage screenshot(const wxWindow& window);

// The smallest rectangle around the yellow pixels; empty if there are none.
wxRect figureIn(const wxImage& image);

wxColour colourAt(const wxImage& image, int x, int y);

inline void PrintTo(const wxRect& r, std::ostream* out) {
    *out << "x " << r.x << " to " << r.GetRight() << ", y " << r.y << " to " << r.GetBottom();
}

// A thin upright line, give or take a pixel of rasterisation.
MATCHER_P3(IsUprightAt, x, top, bottom, "") {
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1.5; };
    return near(arg.GetLeft(), x) && near(arg.GetRight(), x) && near(arg.GetTop(), top) &&
           near(arg.GetBottom(), bottom);
}
