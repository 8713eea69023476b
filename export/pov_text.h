#pragma once

// The fixed texts of a POV-Ray export. `base` is the stem of all its file names.

#include <string>

namespace pov {

// Whether the name can stand in POV-Ray's strings and comments without ending them.
bool isSafeName(const std::string& base);

std::string mainInclude(const std::string& base, int frameNumberWidth);
std::string settings(const std::string& base, int frameCount);
std::string frameHeader(const std::string& base, int frame);

}  // namespace pov
