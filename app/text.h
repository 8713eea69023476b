#pragma once

// The model's texts are bytes and the toolkit's are Unicode. wxString's own conversions go by the
// locale, and give an empty string for bytes that do not fit it.

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/string.h>

#include <string>
#include <string_view>

// The path that the user has confirmed, in the file system's own bytes.
std::string chosenPath(const wxFileDialog& chooser);
std::string chosenPath(const wxDirDialog& chooser);

// A byte that is no printable character in UTF-8 appears as \xNN.
wxString readable(std::string_view bytes);

// A message as an error box can show it: readable, without its middle if it is very long, and with
// any very long word broken into lines.
wxString fitForDisplay(std::string_view message);
