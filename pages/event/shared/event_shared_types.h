// The layout types of the shared event page parts (the kind contents of the
// event top page and their widgets), registered by the app's start-up.
#pragma once

namespace Velmo::Pages::Event {

void RegisterEventSharedLayoutTypes();

}  // namespace Velmo::Pages::Event
