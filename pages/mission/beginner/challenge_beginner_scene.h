// The beginner missions page "challenge/beginner": the one beginner
// mission the player is on (the one after the last received, in table
// order), with its progress, rewards and how many of the series are done; a
// claim button once it is reached, else a button to the page where it is
// played. The home page's mission buttons open it until the series is
// cleared. Claiming the last mission shows its rewards, then the series'
// completion rewards in a second popup, then goes home ("mypage"). A failed
// info request leaves the page the way it came once the error is read.
#pragma once

#include <vector>

#include "app/shell/icon.h"
#include "engine/ui/slider.h"
#include "framework/scene/scene_root.h"
#include "player/logic/challenge_rules.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Mission {

// The id of the beginner mission the player is on: 1 + the id of the last
// mission, in table order, whose record has received a step; 1 when none.
std::int32_t CurrentBeginnerId();

class ChallengeBeginnerScene : public Engine::ComponentBase<ChallengeBeginnerScene, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageName = "challenge/beginner";

  static void RegisterLayoutType();

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  const Logic::Challenge& currentChallenge() const { return _currentChallenge; }
  void UpdateUI();
  void OnClickedReceive();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _progressSlider.Remap(map);
    for (auto& icon : _rewardIconList) icon.Remap(map);
    _challengeButton.Remap(map);
    _receiveButton.Remap(map);
    _descriptionText.Remap(map);
    _howToText.Remap(map);
    _progressText.Remap(map);
    _statusText.Remap(map);
  }

 private:
  void ConnectButtons();

  Engine::Handle<Engine::Slider> _progressSlider;
  std::vector<Engine::Handle<App::Icon>> _rewardIconList;
  Engine::Handle<UI::ButtonBase> _challengeButton;
  Engine::Handle<UI::ButtonBase> _receiveButton;
  Engine::Handle<UI::TextBase> _descriptionText;
  Engine::Handle<UI::TextBase> _howToText;
  Engine::Handle<UI::TextBase> _progressText;
  Engine::Handle<UI::TextBase> _statusText;

  Logic::Challenge _currentChallenge;
  bool _connected = false;
  bool _claiming = false;
};

}  // namespace Velmo::Pages::Mission
