// The work pages' error popup: the given text under the game's error
// title, one OK button that opens the home page.
#pragma once

#include <string>

namespace Velmo::Pages::Work {

void ShowWorkErrorPopup(const std::string& text);

}  // namespace Velmo::Pages::Work
