// The layout types of the mission list page folder, registered by the
// app's start-up.
#pragma once

namespace Velmo::Pages::Mission {

// The mission list page, its cells and its balloon.
void RegisterMissionListPageTypes();

}  // namespace Velmo::Pages::Mission
