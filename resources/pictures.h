#pragma once

// The pictures are compiled into the program and found by name: Linux has no resource section.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

#include <string_view>

// With its grey background masked out.
wxBitmap toolPicture(std::string_view name);

// In all its sizes.
wxIconBundle iconPictures(std::string_view name);
