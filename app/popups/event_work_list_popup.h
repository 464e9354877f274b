// The popup listing an event's works, opened from the event top's work
// button.
#pragma once

#include <cstdint>

namespace Velmo::App {

// Opens the work list popup of the event; does nothing while the bundle
// popups are not ready.
void OpenEventPvrWorkListPopup(std::int32_t eventId);

}  // namespace Velmo::App
