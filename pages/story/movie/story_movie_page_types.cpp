#include "pages/story/movie/story_movie_page_types.h"
#include "pages/story/movie/movie_controller.h"
#include "pages/story/movie/streaming_movie_controller.h"
#include "pages/story/movie/streaming_movie_player.h"
#include "pages/story/movie/streaming_movie_ui.h"

namespace Velmo::App {

void RegisterStoryMoviePageTypes() {
  StoryMovie::MovieController::RegisterLayoutType();
  StoryMovie::StreamingMoviePlayer::RegisterLayoutType();
  StoryMovie::StreamingMovieUI::RegisterLayoutType();
  StoryMovie::StreamingMovieController::RegisterLayoutType();
}

}  // namespace Velmo::App
