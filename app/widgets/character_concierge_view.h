// CharacterConciergeView: a member's name, speech text and picture (the work
// result's concierge).
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Velmo::App {

class CharacterConciergeView : public Engine::ComponentBase<CharacterConciergeView> {
 public:
  static void RegisterLayoutType();

  // The callback runs when the picture is in place (at once for no picture).
  void SetData(int charaId, const std::string& name, const std::string& serif, const std::string& imageName,
               std::function<void()> callback);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _charaImage.Remap(map);
    _charaNameText.Remap(map);
    _serifText.Remap(map);
  }

 private:
  Engine::Handle<Engine::Image> _charaImage;
  Engine::Handle<Engine::Text> _charaNameText;
  Engine::Handle<Engine::Text> _serifText;
};

}  // namespace Velmo::App
