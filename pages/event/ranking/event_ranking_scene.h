// The event ranking page "event/ranking/index": for the event of its
// parameter it takes a snapshot of the player's ranking and guild records,
// loads the tab container of that event's kind from the bundle
// "initial/page/event/ranking/components/container" and reports loaded once
// the container's first lists are in. When the container cannot be had or
// its first lists do not come, the page shows why (the central error popup
// of the failed request, else a time-out message) and goes back in the
// history.
#pragma once

#include <memory>

#include "app/navigation/event_pvr_ranking_param.h"
#include "engine/core/routine.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/event/ranking/event_ranking_container.h"

namespace Velmo::Pages::Event {

class EventRankingScene
    : public Engine::ComponentBase<EventRankingScene, Game::PageSceneRoot<App::EventPvrRankingParam>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = App::EventPvrRankingParam::kPageName;
  static constexpr const char* kContainerBundle = "initial/page/event/ranking/components/container";

  using Game::PageSceneRoot<App::EventPvrRankingParam>::Create;
  void Create(std::shared_ptr<App::EventPvrRankingParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  EventRankingContainer* Container() const { return _container.get(); }
  std::int32_t eventId() const { return _eventId; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _tabContainer.Remap(map);
    _container.Remap(map);
  }
  static void RegisterLayoutType();

 private:
  void OnContainerLoaded(std::string_view layoutText);
  // The container or its first lists cannot be had: the page is shown, the
  // reason given, and the history goes back.
  void GiveUp(bool timedOut);
  Engine::Routine BackWhenPopupsClose();

  Engine::Handle<Engine::GameObject> _tabContainer;
  std::int32_t _eventId = 0;
  std::shared_ptr<App::EventPvrRankingParam> _sceneParam;
  Engine::Handle<EventRankingContainer> _container;
};

}  // namespace Velmo::Pages::Event
