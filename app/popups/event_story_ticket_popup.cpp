#include "app/popups/event_story_ticket_popup.h"

namespace Velmo::App {

void OpenEventPvrStoryTicketUnlockPopup(std::int32_t /*eventId*/, std::int32_t /*storyId*/,
                                        UI::Action /*onClickedPositive*/) {}

}  // namespace Velmo::App
