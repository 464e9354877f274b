// The tutorial's character choice page "tutorial_chara_selection": the
// player taps one member's button; the page names that member to the
// server as the favourite, then names the player's highest-rarity card for
// the home page, and moves the tutorial on. Header and footer stay hidden.
// The page holds no state.
#pragma once

#include <functional>
#include <vector>

#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Tutorial {

class TutorialCharaSelectionScene : public Engine::ComponentBase<TutorialCharaSelectionScene, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageName = "tutorial_chara_selection";
  static constexpr int kNominateStep = 7;
  static constexpr int kCardStep = 8;

  // Set by the layout: one button per member, and the member of each.
  std::vector<Engine::Handle<UI::ButtonBase>> _selectionButtons;
  std::vector<int> _selectionCharaIds;

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  void OnClickedSelection(int charaId);
  void SendCharaSelectionStep(int charaId, std::function<void()> callback);
  void SendCardStep(std::function<void()> callback);

  // The owned card of the highest rarity (the first of them in the owned
  // list); 0 when the player owns none.
  static int FavoriteUserCardId();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& button : _selectionButtons) button.Remap(map);
  }
  static void RegisterLayoutType();

 private:
  void ConnectButtons();
};

}  // namespace Velmo::Pages::Tutorial
