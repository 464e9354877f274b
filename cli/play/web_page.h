// The browser view's one page: HTML, its style and its script. The script
// draws the client's state from "/state" on a stage of the screen's size
// scaled to the window, posts the player's taps, typing and choices to
// "/action", and polls again for the state that follows.
#pragma once

#include <string_view>

namespace Velmo::Cli::Play {

std::string_view WebPageHtml();

}  // namespace Velmo::Cli::Play
