// The full-screen show of a limit break, played once the server answered:
// the card before and after, their limit-break dots and level caps. A tap
// while it plays skips to its end; the tap after that closes it, runs the
// close action and removes it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/widgets/large_card.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "player/records/card.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Cards {

class CardExceedAnimation : public Engine::ComponentBase<CardExceedAnimation>, public Engine::IAnimationEventReceiver {
 public:
  using Action = std::function<void()>;

  void Initialize(const Player::Card& before, const Player::Card& after, Action onClosed);
  // Raised by the animation's events.
  void ChangeAttribute();
  void OnAnimationEnded() { _isAnimationEnded = true; }
  void OnClickedScreen();

  bool isAnimationEnded() const { return _isAnimationEnded; }

  // "ChangeAttribute" and "OnAnimationEnded" of the animation's time line.
  bool OnAnimationEvent(std::string_view method, std::string_view argument) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<App::LargeCard> _beforeCard;
  Engine::Handle<App::LargeCard> _afterCard;
  std::vector<Engine::Handle<Engine::GameObject>> _beforeDots;
  std::vector<Engine::Handle<Engine::GameObject>> _afterDots;
  Engine::Handle<Engine::Text> _beforeCapText;
  Engine::Handle<Engine::Text> _afterCapText;
  Engine::Handle<UI::ButtonBase> _screenButton;
  int _attribute = 0;
  bool _isAnimationEnded = false;
  Action _onClosed;
};

}  // namespace Velmo::Pages::Cards
