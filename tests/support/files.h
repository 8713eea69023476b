#pragma once

#include <string>
#include <string_view>
#include <vector>

// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    // Returns the path of the file.
    std::string write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;

    // Sorted.
    std::vector<std::string> names() const;

    std::string path;
};

std::string repeat(std::string_view text, int times);
