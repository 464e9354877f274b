// The popup of an event's special cards and costumes, opened from the
// event top's special button.
#pragma once

#include <cstdint>

namespace Velmo::App {

// Opens the special-bonus popup of the event; does nothing while the
// bundle popups are not ready.
void OpenEventPvrSpecialBonusPopup(std::int32_t eventId);

}  // namespace Velmo::App
