// The tab container of the event ranking page, one layout per event kind
// ("<kind>EventRankingContainer" of the bundle "initial/page/event/ranking/
// components/container"): the tab buttons with their tab components in
// display order, and the component each page type opens on. It picks the
// first tab, initialises every component and tab, and reports once the
// tabs that fetch their lists have their first list, or that they will not
// have it (a failed first request, or none within kFirstListWaitSeconds).
#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/event_pvr_ranking_param.h"
#include "app/widgets/tab_toggle_button_base.h"
#include "engine/core/routine.h"
#include "pages/event/ranking/ranking_component_base.h"

namespace Velmo::App {
// Layouts name the page types by name.
BOOST_DESCRIBE_ENUM(RankingPageType, PointReward, RankingReward, Ranking, GuildRankingReward, GuildRanking,
                    GuildPointReward, CharaPointReward)
}  // namespace Velmo::App

namespace Velmo::Pages::Event {

struct TabAndComponentPair {
  Engine::Handle<App::TabToggleButtonBase> TabButton;
  Engine::Handle<RankingComponentBase> TabComponent;
};
BOOST_DESCRIBE_STRUCT(TabAndComponentPair, (), (TabButton, TabComponent))

struct DefaultNavigation {
  App::RankingPageType NavigatePageType = App::RankingPageType::PointReward;
  Engine::Handle<RankingComponentBase> TabComponent;
};
BOOST_DESCRIBE_STRUCT(DefaultNavigation, (), (NavigatePageType, TabComponent))

class EventRankingContainer : public Engine::ComponentBase<EventRankingContainer> {
 public:
  // The longest wait for the first lists: the request's own time-out with
  // room for the central error popup's one resend.
  static constexpr double kFirstListWaitSeconds = 25.0;
  static constexpr const char* kLayoutSuffix = "EventRankingContainer";

  // `done(true)` once every waiting tab has its first list, `done(false)`
  // when one will not have it.
  void Initialize(std::shared_ptr<App::EventPvrRankingParam> param, std::function<void(bool ready)> done);
  // Shows the tab of `component` and reloads it; `done` at its end.
  void UpdateType(RankingComponentBase* component, const std::function<void()>& done = nullptr);
  // The tab shown first for a page type of the parameter.
  RankingComponentBase* PickFirstComponent() const;

  RankingComponentBase* CurrentComponent() const { return _currentComponent.get(); }
  const std::vector<TabAndComponentPair>& Pairs() const { return _componentPairSetting; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  Engine::Routine WaitForFirstLists(std::vector<Engine::Handle<RankingComponentBase>> waiting,
                                    std::function<void(bool)> done);
  RankingComponentBase* DefaultFor(App::RankingPageType type) const;
  RankingComponentBase* NamedComponent(const std::string& part) const;

  std::vector<TabAndComponentPair> _componentPairSetting;
  std::vector<DefaultNavigation> _defaultNavigation;
  std::shared_ptr<App::EventPvrRankingParam> _rankingSceneParam;
  Engine::Handle<RankingComponentBase> _currentComponent;
};

}  // namespace Velmo::Pages::Event
