// The parameter of the lesson page "lesson", as the lesson list, the
// detail and result pages and the home page's resume open it.
#pragma once

#include "app/navigation/page_params.h"

namespace Velmo::Pages::Lesson {

// The page parameter of "lesson".
class LessonParam : public App::LessonParam {
 public:
  bool skip = false;
};

}  // namespace Velmo::Pages::Lesson
