/*
 * Puts a member's name and speech into their text fields at once and leaves the picture, together
 * with the callback, to SpriteUtils.
 */
#include "app/widgets/character_concierge_view.h"

#include <utility>

#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void CharacterConciergeView::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CharacterConciergeView>("CharacterConciergeView")
      .Field("_charaImage", &CharacterConciergeView::_charaImage)
      .Field("_charaNameText", &CharacterConciergeView::_charaNameText)
      .Field("_serifText", &CharacterConciergeView::_serifText);
}

void CharacterConciergeView::SetData(int charaId, const std::string& name, const std::string& serif,
                                     const std::string& imageName, std::function<void()> callback) {
  // A text reference the layout left unset is skipped, and the rest is still filled.
  if (Engine::Text* text = _charaNameText.get()) text->text = name;
  if (Engine::Text* text = _serifText.get()) text->text = serif;
  // The image pointer is passed on even when null, so running the callback is up to
  // SetMemberSprite in that case too.
  SpriteUtils::SetMemberSprite(charaId, imageName, _charaImage.get(), std::move(callback));
}

}  // namespace Velmo::App
