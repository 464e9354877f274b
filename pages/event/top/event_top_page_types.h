// The layout types of the event top page and of the shared event parts its
// contents use, registered by the app's start-up.
#pragma once

namespace Velmo::Pages::Event {

void RegisterEventTopPageTypes();

}  // namespace Velmo::Pages::Event
