// The rehearsal page "event/rehearsal/index", shown after a rehearsal the
// server has already played and paid: the deck's cards in large frames
// over the rehearsal's background for kAnimationSeconds, then a tap opens
// the result page with the same record. Taps before the end do nothing.
// The page shows no result of its own, so ending the app here keeps what
// the rehearsal brought and pays nothing again.
//
// Every load waits at most kLoadWaitSeconds: a card picture or background
// that does not come leaves its frame empty and the rehearsal goes on.
#pragma once

#include <memory>
#include <vector>

#include "app/navigation/event_prd_rehearsal_param.h"
#include "app/widgets/large_card.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Event {

class EventPrdRehearsalScene
    : public Engine::ComponentBase<EventPrdRehearsalScene, Game::PageSceneRoot<App::EventPrdRehearsalResultParam>> {
 public:
  static constexpr const char* kPageName = "event/rehearsal/index";
  static constexpr const char* kResultPage = "event/rehearsal_result/index";
  static constexpr double kLoadWaitSeconds = 30.0;
  static constexpr double kAnimationSeconds = 2.0;

  // Set by the layout.
  std::vector<Engine::Handle<App::LargeCard>> _cardList;
  Engine::Handle<Engine::Image> _bgImage;
  Engine::Handle<UI::ButtonBase> _screenButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::EventPrdRehearsalResultParam>::Create;
  void Create(std::shared_ptr<App::EventPrdRehearsalResultParam> param) override;

  void OnAnimationEnded() { _isAnimationFinished = true; }
  void OnClickedScreen();
  bool isAnimationFinished() const { return _isAnimationFinished; }

 private:
  Engine::Routine LoadProc();
  Engine::Routine Play();

  std::shared_ptr<App::EventPrdRehearsalResultParam> _param;
  bool _isAnimationFinished = false;
  bool _left = false;
};

void RegisterEventRehearsalPageTypes();

}  // namespace Velmo::Pages::Event
