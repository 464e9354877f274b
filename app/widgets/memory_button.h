// MemoryButton: a settings-page tab button with an active look (its active
// image shown and its label in the accent colour).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "ui/text_base.h"

namespace Velmo::App {

class MemoryButton : public Engine::ComponentBase<MemoryButton> {
 public:
  static void RegisterLayoutType();

  void Initialize();
  void Active();
  void Deactive();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _activeImage.Remap(map);
    _textBase.Remap(map);
  }

 private:
  Engine::Handle<Engine::GameObject> _activeImage;
  Engine::Handle<UI::TextBase> _textBase;  // may be absent: no colour then
};

}  // namespace Velmo::App
