// The layout types of the beginner missions page folder, registered by the
// app's start-up.
#pragma once

namespace Velmo::Pages::Mission {

// The beginner missions page.
void RegisterMissionBeginnerPageTypes();

}  // namespace Velmo::Pages::Mission
