#include "pages/story/movie/story_movie_page_types.h"

#include "pages/story/movie/movie_controller.h"

namespace Velmo::App {

void RegisterMoviePageTypes() { StoryMovie::MovieController::RegisterLayoutType(); }

}  // namespace Velmo::App
