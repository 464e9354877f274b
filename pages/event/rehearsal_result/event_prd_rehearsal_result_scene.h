// The rehearsal result page "event/rehearsal_result/index": what a
// rehearsal brought (the parts of event_prd_rehearsal_result_parts.h, one
// after the other), then the popups in turn, each waiting until it is
// closed: the roulette's stamp card (or the offer to spin a full one), the
// centre points gained, the event tickets dropped and the event point
// rewards passed; then back to the rehearsal detail page with the same
// deck and boost. The player's state was merged from the rehearsal's
// answer before the page opened, so ending the app here loses nothing and
// pays nothing twice.
//
// The background waits at most kLoadWaitSeconds; the page goes on
// without it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/event_prd_rehearsal_param.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "framework/scene/scene_root.h"
#include "pages/event/rehearsal_result/event_prd_rehearsal_result_parts.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Event {

class EventPrdRehearsalResultScene
    : public Engine::ComponentBase<EventPrdRehearsalResultScene,
                                   Game::PageSceneRoot<App::EventPrdRehearsalResultParam>> {
 public:
  static constexpr const char* kPageName = "event/rehearsal_result/index";
  static constexpr const char* kDetailPage = "event/rehearsal_detail/index";
  static constexpr double kLoadWaitSeconds = 30.0;

  // Set by the layout.
  std::vector<Engine::Handle<EventPrdRehearsalResultComponent>> _componentQueue;
  Engine::Handle<UI::ButtonBase> _screenButton;
  Engine::Handle<Engine::Image> _background;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::EventPrdRehearsalResultParam>::Create;
  void Create(std::shared_ptr<App::EventPrdRehearsalResultParam> param) override;

  void OnClickedScreen();
  EventPrdRehearsalResultComponent* currentComponent() const { return _currentComponent.get(); }
  // The popups of the routine in the order they opened: "stamps",
  // "roulette", "centerPoints", "tickets", "eventPointRewards".
  const std::vector<std::string>& openedPopups() const { return _openedPopups; }
  bool IsDroppedEventTicket() const;

 protected:
  void Update() override;

 private:
  void UpdateComponent();
  Engine::Routine Load();
  Engine::Routine ShowPopups();
  void OnEnded();

  std::shared_ptr<App::EventPrdRehearsalResultParam> _param;
  std::size_t _next = 0;
  Engine::Handle<EventPrdRehearsalResultComponent> _currentComponent;
  bool _routineStarted = false;
  std::vector<std::string> _openedPopups;
};

void RegisterEventRehearsalResultPageTypes();

}  // namespace Velmo::Pages::Event
