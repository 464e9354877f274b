/*
 * Keeps the pixel size of a loaded sprite under its name, passing over a null asset so callers
 * need not check.
 */
#include "story/play/story_screen.h"

#include "engine/io/bundle_asset.h"

namespace Velmo::Game::Story {

void StoryScreen::NotePicture(const std::shared_ptr<Engine::BundleAsset>& asset) {
  const auto* sprite = dynamic_cast<const Engine::SpriteAsset*>(asset.get());
  if (!sprite) return;
  pictures[sprite->name()] = {sprite->width(), sprite->height()};
}

}  // namespace Velmo::Game::Story
