// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Lesson {

// The lesson detail page and its mission popup.
void RegisterLessonDetailPageTypes();

}  // namespace Velmo::Pages::Lesson
