#include "pages/story/streaming_movie/streaming_movie_page_types.h"

#include "pages/story/streaming_movie/streaming_movie_controller.h"
#include "pages/story/streaming_movie/streaming_movie_player.h"
#include "pages/story/streaming_movie/streaming_movie_ui.h"

namespace Velmo::App {

void RegisterStreamingMoviePageTypes() {
  StoryMovie::StreamingMoviePlayer::RegisterLayoutType();
  StoryMovie::StreamingMovieUI::RegisterLayoutType();
  StoryMovie::StreamingMovieController::RegisterLayoutType();
}

}  // namespace Velmo::App
