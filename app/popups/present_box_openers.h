// The openers of the present box and its history. Their classes send
// requests through the app's API manager. The box's negative button pops it
// and reports how many presents are still listed; a failed list request
// opens nothing.
#pragma once

#include <functional>

namespace Velmo::App {

using CountAction = std::function<void(int count)>;
void OpenPresentBoxPopup(CountAction onClosed);
void OpenPresentHistoryPopup();

}  // namespace Velmo::App
