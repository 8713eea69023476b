#pragma once

// The model's texts are bytes and the toolkit's are Unicode. wxString's own conversions go by the
// locale, and give an empty string for bytes that do not fit it.

#include <wx/string.h>

#include <string>
#include <string_view>

// GTK's choosers deal in UTF-8 whatever the locale.
std::string toPath(const wxString& name);
wxString fromPath(const std::string& path);

// A message as an error box can show it: a byte that is no printable character appears as \xNN,
// a very long message loses its middle, and a very long word is broken into lines.
wxString fitForDisplay(std::string_view message);
