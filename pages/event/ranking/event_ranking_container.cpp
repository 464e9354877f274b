/*
 * Sets up the tabs of a ranking page and switches between them. Initialize chooses the first tab,
 * prepares the components with their buttons, and starts a routine that reports back when the
 * awaited lists are in. Later taps come through the toggle callbacks into UpdateType, which also
 * records the shown component in _currentComponent. Callbacks hold handles instead of raw
 * pointers, because they can run after the container or a tab is gone.
 */
#include "pages/event/ranking/event_ranking_container.h"

#include <string>

#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Pages::Event {

namespace {

using Game::MasterDataAccessor;

bool NameHas(const Engine::Component* component, const std::string& part) {
  return component && component->gameObject()->name().find(part) != std::string::npos;
}

}  // namespace

void EventRankingContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventRankingContainer>("EventRankingContainer")
      .Field("_componentPairSetting", &EventRankingContainer::_componentPairSetting)
      .Field("_defaultNavigation", &EventRankingContainer::_defaultNavigation);
}

void EventRankingContainer::RemapReferences(const Engine::ReferenceMap& map) {
  for (TabAndComponentPair& pair : _componentPairSetting) {
    pair.TabButton.Remap(map);
    pair.TabComponent.Remap(map);
  }
  for (DefaultNavigation& entry : _defaultNavigation) entry.TabComponent.Remap(map);
  _currentComponent.Remap(map);
}

// The first entry with this type wins. Its handle may be empty, and the caller treats that null
// like a missing entry.
RankingComponentBase* EventRankingContainer::DefaultFor(App::RankingPageType type) const {
  for (const DefaultNavigation& entry : _defaultNavigation) {
    if (entry.NavigatePageType == type) return entry.TabComponent.get();
  }
  return nullptr;
}

// Matches by part of the object name, in display order, and skips pairs whose component is gone.
RankingComponentBase* EventRankingContainer::NamedComponent(const std::string& part) const {
  for (const TabAndComponentPair& pair : _componentPairSetting) {
    if (NameHas(pair.TabComponent.get(), part)) return pair.TabComponent.get();
  }
  return nullptr;
}

RankingComponentBase* EventRankingContainer::PickFirstComponent() const {
  if (!_rankingSceneParam) return nullptr;
  const App::RankingPageType type = _rankingSceneParam->pageType;
  auto& events = MasterDataAccessor::eventManager();
  const int eventId = _rankingSceneParam->eventId;
  RankingComponentBase* first = nullptr;
  if (events.HasSchedule(eventId) &&
      (type == App::RankingPageType::PointReward || type == App::RankingPageType::Ranking)) {
    // The schedule id is the suffix of the per-term tabs: with id 3, the Ranking type looks for
    // "RankingComponent_3" and PointReward for "PointRewardComponent_3".
    const std::string term = std::to_string(events.GetSchedule(eventId).id);
    first = NamedComponent(
        std::string(type == App::RankingPageType::PointReward ? "PointRewardComponent_" : "RankingComponent_") + term);
  }
  // A term event between terms, or a kind without per-term tabs, opens on
  // the page type's default entry; a page type the container lacks on its
  // first tab, so the page never opens empty.
  if (!first) first = DefaultFor(type);
  if (!first && !_componentPairSetting.empty()) first = _componentPairSetting.front().TabComponent.get();
  return first;
}

// The first tab is chosen before the loop, because the loop compares the components with it to set
// visibility and toggles. A null param gives event id 0 and no page type, so no tab is marked as
// first.
void EventRankingContainer::Initialize(std::shared_ptr<App::EventPvrRankingParam> param,
                                       std::function<void(bool ready)> done) {
  _rankingSceneParam = std::move(param);
  RankingComponentBase* first = PickFirstComponent();
  const int eventId = _rankingSceneParam ? _rankingSceneParam->eventId : 0;
  const bool canPlay = MasterDataAccessor::eventManager().CanPlay(eventId);
  std::vector<Engine::Handle<RankingComponentBase>> waiting;
  const Engine::Handle<EventRankingContainer> self(this);
  for (const TabAndComponentPair& pair : _componentPairSetting) {
    RankingComponentBase* component = pair.TabComponent.get();
    if (!component) continue;
    RankingComponentParam componentParam{eventId, _rankingSceneParam, nullptr};
    component->Initialize(componentParam);
    // Only components that implement the waiting interface are collected; the others do not delay
    // done.
    if (dynamic_cast<IWaitAsyncProcessWhenInit*>(component)) waiting.emplace_back(component);
    App::TabToggleButtonBase* tab = pair.TabButton.get();
    // Without a button there is no toggle to drive the component, so its visibility is set
    // directly.
    if (!tab) {
      component->gameObject()->SetActive(component == first);
      continue;
    }
    tab->InitTabToggle();
    const Engine::Handle<RankingComponentBase> target(component);
    // The callback is in place before SetOnOff below, so switching the first tab on can already
    // lead into UpdateType.
    tab->UpdateOnOffCallback(
        [self, target](bool isOn) {
          EventRankingContainer* container = self.get();
          if (isOn && container && target.get()) container->UpdateType(target.get());
        },
        false);
    tab->SetOnOff(component == first);
    if (NameHas(tab, "PointRewardComponent")) tab->SetEnableToggle(canPlay, true);
  }
  // Shows the first tab if the toggle callback has not done so. Without the comparison its data
  // could be reloaded twice.
  if (first && _currentComponent.get() != first) UpdateType(first);
  StartRoutine(WaitForFirstLists(std::move(waiting), std::move(done)));
}

// Both parameters are taken by value because the coroutine outlives the call to Initialize; the
// state lambda refers to the copy of waiting kept in its frame.
Engine::Routine EventRankingContainer::WaitForFirstLists(std::vector<Engine::Handle<RankingComponentBase>> waiting,
                                                         std::function<void(bool)> done) {
  // Returns whether all lists are in and only ever raises failed. A component destroyed meanwhile
  // is skipped, so an empty or fully vanished list counts as ready.
  const auto state = [&waiting](bool& failed) {
    bool ready = true;
    for (const auto& handle : waiting) {
      const auto* component = dynamic_cast<const IWaitAsyncProcessWhenInit*>(handle.get());
      if (!component) continue;
      ready = ready && component->HasFinishAsyncProcess();
      failed = failed || component->HasFailedAsyncProcess();
    }
    return ready;
  };
  bool failed = false;
  // state runs first and fills failed before the second operand reads it. If the lists are already
  // in, or one has already failed, the wait is skipped.
  if (!state(failed) && !failed) {
    double waited = 0;
    co_await Engine::WaitUntil([&] {
      // Unscaled time keeps the limit running even when the game's time scale is zero.
      waited += Engine::Time::unscaledDeltaTime();
      return state(failed) || failed || waited > kFirstListWaitSeconds;
    });
  }
  // Readiness is read afresh, so after a failure or a time-out done receives true only if all
  // lists are in by now.
  bool unused = false;
  if (done) done(state(unused));
}

// component should belong to one of the pairs: the others are hidden, and done is handed only to
// the matching component's ReloadData. That component is activated before it reloads.
void EventRankingContainer::UpdateType(RankingComponentBase* component, const std::function<void()>& done) {
  _currentComponent = component;
  for (const TabAndComponentPair& pair : _componentPairSetting) {
    RankingComponentBase* each = pair.TabComponent.get();
    if (!each) continue;
    each->gameObject()->SetActive(each == component);
    if (each == component) each->ReloadData(done);
  }
}

}  // namespace Velmo::Pages::Event
