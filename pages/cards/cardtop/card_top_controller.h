// The card top page "cardtop": the hub the home page's card button opens,
// with one button to the card list and one to the deck editor.
#pragma once

#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Cards {

class CardTopController : public Engine::ComponentBase<CardTopController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageName = "cardtop";

  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _cardListButton;
  Engine::Handle<UI::ButtonBase> _cardEditButton;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<>::Create;
  void Create() override;
  void GoCardList();
  void GoCardEdit();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _cardListButton.Remap(map);
    _cardEditButton.Remap(map);
  }
};

}  // namespace Velmo::Pages::Cards
