// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Lesson {

// The lesson result page, its parts and rows.
void RegisterLessonResultPageTypes();

}  // namespace Velmo::Pages::Lesson
