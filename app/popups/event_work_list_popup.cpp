#include "app/popups/event_work_list_popup.h"

namespace Velmo::App {

void OpenEventPvrWorkListPopup(std::int32_t /*eventId*/) {}

}  // namespace Velmo::App
