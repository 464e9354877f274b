// The openers of the point recovery popups of a point kind ("Lesson",
// "Activity"). The recovery popup is also opened from below this folder
// (the header's point gauges), so its opener is registered with the popup
// manager (PopupManager::OpenPointRecoveryPopup) with the shared popups.
#pragma once

#include <string>

namespace Velmo::App {

void OpenPointRecoveryPopup(const std::string& pointType);
// `eventId` below 1: an item of the player's own list.
void OpenPointRecoveryUseItemPopup(const std::string& pointType, int userItemId, int eventId);

}  // namespace Velmo::App
