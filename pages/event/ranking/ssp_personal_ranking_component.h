// The per-term ranking tabs of an Ssp event: one tab per schedule term,
// each listing the ranks of its term. All term tabs of a container share
// one SspMineRankApiDataWrapper, which asks once for the stretches around
// the player's own rank in every term and keeps them per term; a reward
// range is asked for per term. The wrapper lives with the page: its answer
// reaches the tabs through handles, so an answer after the page has gone
// changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/widgets/tab_toggle_button_base.h"
#include "pages/event/ranking/pvr_ranking_component.h"

namespace Velmo::Pages::Event {

using RankRows = std::vector<std::shared_ptr<EventRankSceneItemDataBase>>;

// The personal rows of a ranking answer, by rank: those of one term, or
// every row without one.
RankRows PersonalRankRows(const Logic::Event& event, std::int32_t eventId, std::optional<std::int32_t> scheduleId);

class SspMineRankApiDataWrapper : public Engine::ComponentBase<SspMineRankApiDataWrapper> {
 public:
  // Sends the one mine request of the page; later calls add only `done`,
  // which runs (with whether the answer came) once it has come or failed.
  void Init(std::int32_t eventId, std::function<void(bool answered)> done);
  void CreateRankingList(const Logic::Event& event, std::int32_t scheduleId);
  const RankRows& GetRenderDataList(std::int32_t scheduleId);

  bool Inited() const { return _inited; }
  bool FinishedInit() const { return _finishedInit; }
  static void RegisterLayoutType();

 private:
  void Finish(bool answered);

  std::map<std::int32_t, RankRows> _rankData;
  std::int32_t _eventId = 0;
  bool _inited = false;
  bool _finishedInit = false;
  bool _failed = false;
  std::vector<std::function<void(bool)>> _waiting;
};

class SspPersonalRankingComponent : public Engine::ComponentBase<SspPersonalRankingComponent, PvrRankingComponent> {
 public:
  Logic::EventRankingScore EventRankingScore() const override;
  void Initialize(const RankingComponentParam& param) override;
  void FilterRankingApiCall(std::int32_t filter) override;
  void CreateRankingList(const Logic::Event& event) override;
  void OnClickFilterRankingRange() override;
  std::int32_t ScheduleId() const { return _scheduleId; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  // The shared mine answer's rows of this term.
  void ShowMineRows(bool answered);
  void ShowRows(RankRows rows);

  std::int32_t _scheduleId = 0;
  Engine::Handle<App::TabToggleButtonBase> _tabBtn;
  Engine::Handle<SspMineRankApiDataWrapper> _mineRankingApiDataWrapper;
};

}  // namespace Velmo::Pages::Event
