/*
 * Registers the page's component types with the layout system: the player, the control panel,
 * which brings the seek bar's drag component with it, and the page's controller.
 */
#include "pages/story/streaming_movie/streaming_movie_page_types.h"

#include "pages/story/streaming_movie/streaming_movie_controller.h"
#include "pages/story/streaming_movie/streaming_movie_player.h"
#include "pages/story/streaming_movie/streaming_movie_ui.h"

namespace Velmo::Pages::Story {

void RegisterStreamingMoviePageTypes() {
  Pages::Story::StreamingMoviePlayer::RegisterLayoutType();
  Pages::Story::StreamingMovieUI::RegisterLayoutType();
  Pages::Story::StreamingMovieController::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Story
