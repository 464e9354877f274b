// The popups around event rankings: a final rank with its rewards, the
// rank filter of the ranking lists and the term rank of a term event.
// A rank within the layout's top-rank pictures shows as that picture with
// its text; any other rank as the plain text ("-" for no rank).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "masterdata/event/event_tables.h"
#include "player/records/progress.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class Icon;

struct EventPvrRankingFilterPopupParam {
  std::int32_t EventId = 0;
  // The range id selected now.
  std::int32_t CurrentFilter = 0;
  bool IsTeamFilter = false;
  // The schedule term of a term event.
  std::int32_t MetaId = 0;
  std::function<void(std::int32_t rangeId)> FilterAction;
};

struct EventSspRankingPopupParam {
  std::int32_t eventId = 0;
  std::int32_t rank = 0;
  std::string title;
};

// The rank form ("{0}位") with the rank, "-" for no rank (0 or below).
std::string EventRankText(std::int32_t rank);

// The rank part both rank popups show a rank with: within the top-rank
// sprites (sprite n - 1 for rank n) as that picture and the top text, else
// as the plain text alone.
class EventRankView : public Engine::ComponentBase<EventRankView> {
 public:
  static void RegisterLayoutType();
  void Show(std::int32_t rank);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _topRankText;
  Engine::Handle<Engine::Image> _topRankImage;
  std::vector<std::string> _topRankSprites;
  Engine::Handle<Engine::Text> _rankText;
};

struct EventPvrRankingRewardPopupParam {
  std::int32_t rank = 0;  // 0: no rank
  std::vector<Logic::Reward> rewardList;
  std::string title;  // shown as it is
  std::int32_t eventId = 0;
};

class EventPvrRankingRewardPopup
    : public Engine::ComponentBase<EventPvrRankingRewardPopup, UI::PopupBase<EventPvrRankingRewardPopupParam>> {
 public:
  using Param = EventPvrRankingRewardPopupParam;
  static void RegisterLayoutType();
  void Initialize(Param param) override;
  // The rank's reward range (of the player's center member) names an
  // event item of the lottery kinds.
  static bool HasAnyLotteryRewards(std::int32_t eventId, std::int32_t rank);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<EventRankView> _rank;
  std::vector<Engine::Handle<Icon>> _rewardIcons;
  Engine::Handle<Engine::GameObject> _rewardContainer;
  Engine::Handle<Engine::GameObject> _attentionText;
  Engine::Handle<Engine::GameObject> _lotteryAttentionText;
  Engine::Handle<Engine::GameObject> _emptyText;
};

class EventSspRankingPopup
    : public Engine::ComponentBase<EventSspRankingPopup, UI::PopupBase<EventSspRankingPopupParam>> {
 public:
  static void RegisterLayoutType();
  void Initialize(EventSspRankingPopupParam param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<EventRankView> _rank;
};

// One range of the filter: a toggle and the range's text.
class RankFilterPopupItem : public Engine::ComponentBase<RankFilterPopupItem> {
 public:
  static void RegisterLayoutType();
  // Fills the row for the reward range at that position; a range the
  // tables lack hides it.
  void SetFilterRange(std::int32_t rangeId, std::int32_t eventId, bool isTeamFilter, std::int32_t metaId);
  // The personal range row of the id: of the row's term for a term event,
  // of the player's center member for a center event (1 when none is
  // chosen), else of the event.
  ::DTO::DTOEventPvrRankingReward GetRewardDto(std::int32_t eventId, std::int32_t rangeId) const;
  std::string GetFilterTextPersonal(std::int32_t rangeId, std::int32_t eventId) const;
  std::string GetFilterTextTeam(std::int32_t rangeId, std::int32_t eventId) const;
  // "{start}～{end}位"; only the first range shows its start.
  static std::string GetFormattedFilterText(std::int32_t startRank, std::int32_t endRank, bool isDisplayStart);
  void SetToggleOn(bool on);

  std::int32_t RangeId() const { return _rangeId; }
  const std::string& FilterBtnText() const { return _filterBtnText; }
  bool IsOn() const;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Toggle> _toggle;
  Engine::Handle<Engine::Text> _rangeText;
  std::int32_t _rangeId = 0;
  std::int32_t _metaId = 0;
  std::string _filterBtnText;
};

class EventPvrRankingFilterPopup
    : public Engine::ComponentBase<EventPvrRankingFilterPopup, UI::PopupBase<EventPvrRankingFilterPopupParam>> {
 public:
  static void RegisterLayoutType();
  void Initialize(EventPvrRankingFilterPopupParam param) override;
  // Row i is range i, its toggle on exactly for the current filter.
  void SetFilterToggle();
  // The range of the first row that is on; 0 (every rank) when none is.
  std::int32_t SelectedFilterRange() const;
  const EventPvrRankingFilterPopupParam& param() const { return _param; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  std::vector<Engine::Handle<RankFilterPopupItem>> _items;
  EventPvrRankingFilterPopupParam _param;
};

void OpenEventPvrRankingRewardPopup(std::int32_t eventId, std::string title, std::int32_t ranking,
                                    std::vector<Logic::Reward> rewardList);
void OpenEventSspRankingPopup(EventSspRankingPopupParam param);
// The positive button hands the picked range to FilterAction, which pops.
void OpenEventPvrRankingFilterPopup(EventPvrRankingFilterPopupParam popupParam);

void RegisterEventRankingPopupTypes();

}  // namespace Velmo::App
