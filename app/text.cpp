/*
 * Converts between the model's bytes and the toolkit's text. readable escapes what cannot be
 * shown, one character at a time; fitForDisplay first cuts out the middle of a long message, then
 * makes the rest readable and breaks its long words, so the escapes count towards a word's length.
 */
#include "app/text.h"

#include <algorithm>
#include <memory>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

constexpr std::size_t longestMessage = 600;
constexpr std::size_t longestWord = 60;
constexpr std::size_t longestUtf8Character = 4;

// Takes one character off the front of the bytes, or one byte where none can be shown.
wxString takeCharacter(std::string_view& bytes) {
    const auto first = static_cast<unsigned char>(bytes.front());
    const bool isControl = first < ' ' || first == 0x7F;
    // Tries one byte, then two, up to four, until they convert: C3 fails alone, C3 A9 gives é. FF
    // fails at each length and becomes \xFF.
    for (std::size_t size = 1; !isControl && size <= std::min(bytes.size(), longestUtf8Character);
         ++size) {
        const wxString character = wxString::FromUTF8(bytes.data(), size);
        if (!character.empty()) {
            bytes.remove_prefix(size);
            return character;
        }
    }
    bytes.remove_prefix(1);
    return wxString::Format("\\x%02X", first);
}

// A message box wraps its text only at blanks and slashes.
wxString breakLongWords(const wxString& text) {
    wxString lines;
    std::size_t wordLength = 0;
    for (const wxUniChar character : text) {
        wordLength = character == ' ' || character == '/' ? 0 : wordLength + 1;
        // The 61st character of a word opens a new line and counts as its first, so 130 letters
        // become lines of 60, 60 and 10.
        if (wordLength > longestWord) {
            lines += '\n';
            wordLength = 1;
        }
        lines += character;
    }
    return lines;
}

// wxWidgets takes GTK's paths for UTF-8 whatever the locale, and loses any that is not.
std::string bytesOf(const wxString& path, [[maybe_unused]] const wxDialog& chooser) {
#ifdef __WXGTK__
    if (path.empty()) {
        const std::unique_ptr<gchar, decltype(&g_free)> bytes(
            gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser.GetHandle())), g_free);
        if (bytes)
            return bytes.get();
    }
#endif
    return path.utf8_string();
}

}  // namespace

std::string chosenPath(const wxFileDialog& chooser) {
    return bytesOf(chooser.GetPath(), chooser);
}

std::string chosenPath(const wxDirDialog& chooser) {
    return bytesOf(chooser.GetPath(), chooser);
}

wxString readable(std::string_view bytes) {
    wxString text;
    while (!bytes.empty())
        text += takeCharacter(bytes);
    return text;
}

wxString fitForDisplay(std::string_view message) {
    if (message.size() <= longestMessage)
        return breakLongWords(readable(message));
    // Comes to 200 bytes at either end. A cut can fall inside a character, whose stray bytes then
    // appear as escapes.
    constexpr std::size_t kept = longestMessage / 3;
    return breakLongWords(readable(message.substr(0, kept)) + " ... " +
                          readable(message.substr(message.size() - kept)));
}
