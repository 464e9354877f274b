// The layout types of the guild page folder, registered by the app's
// start-up.
#pragma once

namespace Velmo::Pages::Guild {

// The guild page, its tabs, rows, cells and header strip.
void RegisterEventGuildPageTypes();

}  // namespace Velmo::Pages::Guild
