// The question whether to spend an event's story ticket on a story.
#pragma once

#include <cstdint>

#include "ui/popup_base.h"

namespace Velmo::App {

// The negative button pops; the positive button runs the caller's action.
void OpenEventPvrStoryTicketUnlockPopup(std::int32_t eventId, std::int32_t storyId, UI::Action onClickedPositive);

}  // namespace Velmo::App
