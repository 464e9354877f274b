// The layout types of this page folder, registered by the app's start-up
// before the built-in popups are loaded.
#pragma once

namespace Velmo::Pages::EventStory {

// The event story list, its content's root, items and label.
void RegisterEventStoryPageTypes();

}  // namespace Velmo::Pages::EventStory
