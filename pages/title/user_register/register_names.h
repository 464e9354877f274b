// The registration's treatment of typed names: white space trimmed at both
// ends, line feeds removed anywhere, then cut to a number of UTF-16 code
// units (the phone's string length). Pure functions.
#pragma once

#include <string>
#include <string_view>

namespace Velmo::Pages::Title {

// Trims white space at both ends, then removes every "\n".
std::string CleanName(std::string_view typed);

// The longest head of `text` of at most `maxUnits` UTF-16 code units. A
// character outside the basic plane counts two and is never split.
std::string CutToUnits(std::string_view text, int maxUnits);

// Cleaned, then cut.
inline std::string CleanAndCut(std::string_view typed, int maxUnits) { return CutToUnits(CleanName(typed), maxUnits); }

// Whether a cleaned name may be registered: not empty (a name of spaces
// only cleans to nothing) and free of control characters (C0, DEL, C1).
bool IsRegistrableName(std::string_view cleaned);

}  // namespace Velmo::Pages::Title
