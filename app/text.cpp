#include "app/text.h"

#include <algorithm>

namespace {

constexpr std::size_t longestMessage = 600;
constexpr std::size_t longestWord = 60;
constexpr std::size_t longestUtf8Character = 4;

// Takes one character off the front of the bytes, or one byte where none can be shown.
wxString takeCharacter(std::string_view& bytes) {
    const auto first = static_cast<unsigned char>(bytes.front());
    const bool isControl = first < ' ' || first == 0x7F;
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

wxString readable(std::string_view bytes) {
    wxString text;
    std::size_t wordLength = 0;
    while (!bytes.empty()) {
        const wxString character = takeCharacter(bytes);
        wordLength = character == " " || character == "/" ? 0 : wordLength + character.length();
        if (wordLength > longestWord) {
            text += '\n';
            wordLength = character.length();
        }
        text += character;
    }
    return text;
}

}  // namespace

std::string toPath(const wxString& name) {
    return name.utf8_string();
}

wxString fromPath(const std::string& path) {
    return wxString::FromUTF8(path);
}

wxString fitForDisplay(std::string_view message) {
    if (message.size() <= longestMessage)
        return readable(message);
    constexpr std::size_t kept = longestMessage / 3;
    return readable(message.substr(0, kept)) + " ... " +
           readable(message.substr(message.size() - kept));
}
