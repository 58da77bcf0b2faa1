// What the divisions and their stadiums are called, on the screen and among the templates.
#pragma once

#include <string>

namespace kv {

inline constexpr int kBestDivision = 1;
inline constexpr int kLowestDivision = 9;

// "Division 7", translated.
std::string DivisionCaption(int division);
std::string StadiumTitle(int division);
std::string StadiumTemplatePath(int division);

}  // namespace kv
