// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Lesson {

// The lesson page, its stage objects, play widgets and
// popups, with the synchro talk panel and popup.
void RegisterLessonGamePageTypes();

}  // namespace Velmo::Pages::Lesson
