#include "app/popups/event_special_bonus_popup.h"

namespace Velmo::App {

void OpenEventPvrSpecialBonusPopup(std::int32_t /*eventId*/) {}

}  // namespace Velmo::App
