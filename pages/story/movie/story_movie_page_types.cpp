/*
 * Registers the movie page's controller so that layouts can name it.
 */
#include "pages/story/movie/story_movie_page_types.h"

#include "pages/story/movie/movie_controller.h"

namespace Velmo::Pages::Story {

void RegisterMoviePageTypes() { Pages::Story::MovieController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Story
