/*
 * Fills and opens three popups about event rankings: a rank with its rewards, a term rank, and a
 * filter of rank ranges. Each opener creates its popup from a template, sets the button callbacks
 * and pushes it, while Initialize fills the parts; the two rank popups share EventRankView for the
 * rank itself. The filter popup gives its rows range ids by position, each row looks its range up
 * in the master tables, and the toggles hold the choice until the positive button reads it. Layout
 * parts are checked for null before use, so a layout may leave them out.
 */
#include "app/popups/event_ranking_popups.h"

#include <algorithm>
#include <utility>

#include "app/popups/event_popup_support.h"
#include "app/shell/icon.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using ::EnumList::EventType;

// The reward kind of an event's own items.
constexpr int kEventItemRewardType = 13;
// The event item kinds a ranking reward draws lots with.
constexpr std::string_view kLotteryItemTypes[] = {"Lottery", "Preferential"};

// Switches the whole game object that carries the component, not just the component; a null part
// is ignored.
void SetShown(Engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void SetShown(Engine::GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

// The player's center member in the event; 0 while none is chosen.
std::int32_t CenterCharaId(std::int32_t eventId) { return Player::UserData::Event().GetCenterChara(eventId).charaId; }

}  // namespace

// The dash goes through the same message as a number, so both read in the same form.
std::string EventRankText(std::int32_t rank) {
  if (rank < 1) return MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {std::string("-")});
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {rank});
}

void EventRankView::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventRankView>("EventRankView")
      .Field("_topRankText", &EventRankView::_topRankText)
      .Field("_topRankImage", &EventRankView::_topRankImage)
      .Field("_topRankSprites", &EventRankView::_topRankSprites)
      .Field("_rankText", &EventRankView::_rankText);
}

// The top-rank sprites are names rather than handles, so they need no remapping.
void EventRankView::RemapReferences(const Engine::ReferenceMap& map) {
  _topRankText.Remap(map);
  _topRankImage.Remap(map);
  _rankText.Remap(map);
}

void EventRankView::Show(std::int32_t rank) {
  Engine::Text* topRankText = _topRankText.get();
  Engine::Image* topRankImage = _topRankImage.get();
  Engine::Text* rankText = _rankText.get();
  // The lower bound keeps rank 0 out, which would otherwise pass the size test and index before
  // the first sprite. With three sprites, rank 3 takes index 2 and rank 4 falls back to the plain
  // text.
  const bool top = rank >= 1 && static_cast<std::size_t>(rank) <= _topRankSprites.size();
  // Both forms are switched on every call, so a second Show with another rank leaves nothing of
  // the first one visible.
  SetShown(topRankText, top);
  SetShown(topRankImage, top);
  SetShown(rankText, !top);
  if (top) {
    if (topRankText) topRankText->text = EventRankText(rank);
    if (topRankImage) topRankImage->sprite = _topRankSprites[static_cast<std::size_t>(rank) - 1];
  } else if (rankText) {
    rankText->text = EventRankText(rank);
  }
}

// Ranking reward -----------------------------------------------------------------

void EventPvrRankingRewardPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrRankingRewardPopup>("EventPvrRankingRewardPopup")
      .Field("_titleText", &EventPvrRankingRewardPopup::_titleText)
      .Field("_rank", &EventPvrRankingRewardPopup::_rank)
      .Field("_rewardIcons", &EventPvrRankingRewardPopup::_rewardIcons)
      .Field("_rewardContainer", &EventPvrRankingRewardPopup::_rewardContainer)
      .Field("_attentionText", &EventPvrRankingRewardPopup::_attentionText)
      .Field("_lotteryAttentionText", &EventPvrRankingRewardPopup::_lotteryAttentionText)
      .Field("_emptyText", &EventPvrRankingRewardPopup::_emptyText);
}

void EventPvrRankingRewardPopup::RemapReferences(const Engine::ReferenceMap& map) {
  // This override replaces the base class's version, so the base has to be called explicitly for
  // its own part of the remapping.
  UI::PopupBase<Param>::RemapReferences(map);
  _titleText.Remap(map);
  _rank.Remap(map);
  for (auto& icon : _rewardIcons) icon.Remap(map);
  _rewardContainer.Remap(map);
  _attentionText.Remap(map);
  _lotteryAttentionText.Remap(map);
  _emptyText.Remap(map);
}

// Rewards fill the icon slots in order. With two rewards and five slots the last three icons are
// hidden; with more rewards than slots, only as many as there are slots are shown. An empty list
// swaps the container and the attention text for the empty text.
void EventPvrRankingRewardPopup::Initialize(Param param) {
  if (Engine::Text* title = _titleText.get()) title->text = param.title;
  if (EventRankView* rank = _rank.get()) rank->Show(param.rank);
  const std::vector<Logic::Reward>& rewards = param.rewardList;
  for (std::size_t i = 0; i < _rewardIcons.size(); ++i) {
    Icon* icon = _rewardIcons[i].get();
    if (!icon) continue;
    const bool shown = i < rewards.size();
    icon->gameObject()->SetActive(shown);
    if (shown) icon->Create(rewards[i].type, rewards[i].masterId, rewards[i].number);
  }
  SetShown(_rewardContainer.get(), !rewards.empty());
  SetShown(_attentionText.get(), !rewards.empty());
  SetShown(_emptyText.get(), rewards.empty());
  // This notice depends on the master tables for the event and rank, not on the reward list passed
  // in.
  SetShown(_lotteryAttentionText.get(), HasAnyLotteryRewards(param.eventId, param.rank));
}

// Follows the tables from the rank to its reward range, from there to the entries of the range's
// reward group, and from each entry's reward to the event item it names. One item of a lottery
// kind is enough. Without a chosen center member the answer is false, whereas GetRewardDto falls
// back to member 1 for its center events.
bool EventPvrRankingRewardPopup::HasAnyLotteryRewards(std::int32_t eventId, std::int32_t rank) {
  const std::int32_t metaId = CenterCharaId(eventId);
  if (metaId < 1) return false;
  auto& events = Game::MasterDataAccessor::eventManager();
  const std::vector<::DTO::DTOEventPvrRankingReward> ranges = events.RankingRewardAll(eventId, metaId);
  // Both ends of a range are inclusive, so rank 10 belongs to a range of 1 to 10; if ranges
  // overlap, the first one in table order wins.
  const auto range = std::find_if(ranges.begin(), ranges.end(),
                                  [rank](const auto& r) { return r.startRank <= rank && rank <= r.endRank; });
  if (range == ranges.end()) return false;
  const std::vector<::DTO::DTOItem> items = events.ItemAll(eventId);
  for (const ::DTO::DTORewardGroup& entry : Game::MasterDataAccessor::rewardGroup().All()) {
    if (entry.groupId != range->rewardGroupId) continue;
    const ::DTO::DTOReward reward = Game::MasterDataAccessor::reward().Find(entry.rewardId);
    // The kind is tested before the id is looked up, because a reward of another kind could carry
    // the same number as one of the event's items.
    if (reward.rewardTypeId != kEventItemRewardType) continue;
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const ::DTO::DTOItem& i) { return i.id == reward.masterId; });
    if (item == items.end()) continue;
    for (std::string_view type : kLotteryItemTypes)
      if (std::string_view(item->type) == type) return true;
  }
  return false;
}

// Term rank ----------------------------------------------------------------------

void EventSspRankingPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventSspRankingPopup>("EventSspRankingPopup")
      .Field("_titleText", &EventSspRankingPopup::_titleText)
      .Field("_rank", &EventSspRankingPopup::_rank);
}

void EventSspRankingPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<EventSspRankingPopupParam>::RemapReferences(map);
  _titleText.Remap(map);
  _rank.Remap(map);
}

void EventSspRankingPopup::Initialize(EventSspRankingPopupParam param) {
  if (Engine::Text* title = _titleText.get()) title->text = param.title;
  if (EventRankView* rank = _rank.get()) rank->Show(param.rank);
}

// Filter row ---------------------------------------------------------------------

void RankFilterPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<RankFilterPopupItem>("RankFilterPopupItem")
      .Field("_toggle", &RankFilterPopupItem::_toggle)
      .Field("_rangeText", &RankFilterPopupItem::_rangeText);
}

void RankFilterPopupItem::RemapReferences(const Engine::ReferenceMap& map) {
  _toggle.Remap(map);
  _rangeText.Remap(map);
}

// A row without a toggle counts as off, so it can't be picked as the selected range.
bool RankFilterPopupItem::IsOn() const {
  const Engine::Toggle* toggle = _toggle.get();
  return toggle && toggle->isOn;
}

void RankFilterPopupItem::SetToggleOn(bool on) {
  if (Engine::Toggle* toggle = _toggle.get()) toggle->SetIsOn(on, false);
}

::DTO::DTOEventPvrRankingReward RankFilterPopupItem::GetRewardDto(std::int32_t eventId, std::int32_t rangeId) const {
  auto& events = Game::MasterDataAccessor::eventManager();
  // The id stays 0 for events of neither kind below. A term event uses the term stored in the row,
  // so SetFilterRange has to store it before this lookup runs.
  std::int32_t metaId = 0;
  if (events.Equals(eventId, EventType::Ssp)) {
    metaId = _metaId;
  } else if (events.Equals(eventId, EventType::Prd)) {
    metaId = std::max(1, CenterCharaId(eventId));
  }
  for (const auto& row : events.RankingRewardAll(eventId, metaId))
    if (row.id == rangeId) return row;
  // Callers recognise a missing range by an id below 1.
  return {};
}

std::string RankFilterPopupItem::GetFormattedFilterText(std::int32_t startRank, std::int32_t endRank,
                                                        bool isDisplayStart) {
  // The two calls differ in the type of the first argument, a number or an empty string. Ranks 11
  // to 100 without the start therefore give a period with nothing before the separator.
  const std::string period =
      isDisplayStart ? MessageMasterAccessor::GetFormatMessage(MessageDefine::form_period, {startRank, endRank})
                     : MessageMasterAccessor::GetFormatMessage(MessageDefine::form_period, {std::string(), endRank});
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {period});
}

// Id 0 is the entry for no particular range and has its own message instead of a table row. Only
// the row with id 1 shows its start rank; an unknown id gives an empty text, which makes
// SetFilterRange hide the row.
std::string RankFilterPopupItem::GetFilterTextPersonal(std::int32_t rangeId, std::int32_t eventId) const {
  if (rangeId == 0) return MessageMasterAccessor::GetMessage(MessageDefine::event_ranking_sort_text);
  const ::DTO::DTOEventPvrRankingReward row = GetRewardDto(eventId, rangeId);
  return row.id < 1 ? std::string() : GetFormattedFilterText(row.startRank, row.endRank, row.id == 1);
}

// Works like the personal version but reads the team reward table, and id 0 stands for the
// player's own group.
std::string RankFilterPopupItem::GetFilterTextTeam(std::int32_t rangeId, std::int32_t eventId) const {
  if (rangeId == 0) return MessageMasterAccessor::GetMessage(MessageDefine::event_mygroup);
  for (const auto& row : Game::MasterDataAccessor::eventManager().RankingTeamRewardAll(eventId))
    if (row.id == rangeId) return GetFormattedFilterText(row.startRank, row.endRank, row.id == 1);
  return {};
}

void RankFilterPopupItem::SetFilterRange(std::int32_t rangeId, std::int32_t eventId, bool isTeamFilter,
                                         std::int32_t metaId) {
  // Both ids are stored before any lookup, since GetRewardDto reads the term from the member and
  // not from an argument.
  _rangeId = rangeId;
  _metaId = metaId;
  // A range the personal table lacks is no range, for the team filter too.
  bool shown = rangeId < 1 || GetRewardDto(eventId, rangeId).id >= 1;
  std::string text;
  if (shown) text = isTeamFilter ? GetFilterTextTeam(rangeId, eventId) : GetFilterTextPersonal(rangeId, eventId);
  // A range can pass the personal lookup and still have no team row; its text is then empty and
  // the row is hidden. Negative ids skip the first lookup but end up hidden the same way.
  shown = shown && !text.empty();
  gameObject()->SetActive(shown);
  _filterBtnText = text;
  if (Engine::Text* range = _rangeText.get()) range->text = text;
}

// Filter popup -------------------------------------------------------------------

void EventPvrRankingFilterPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrRankingFilterPopup>("EventPvrRankingFilterPopup")
      .Field("_items", &EventPvrRankingFilterPopup::_items);
}

void EventPvrRankingFilterPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<EventPvrRankingFilterPopupParam>::RemapReferences(map);
  for (auto& item : _items) item.Remap(map);
}

void EventPvrRankingFilterPopup::Initialize(EventPvrRankingFilterPopupParam param) {
  // The parameter is kept for the popup's lifetime: SetFilterToggle reads the event and current
  // filter from it, and the positive button later takes FilterAction from it.
  _param = std::move(param);
  SetFilterToggle();
}

void EventPvrRankingFilterPopup::SetFilterToggle() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    RankFilterPopupItem* row = _items[i].get();
    // A missing row is skipped without shifting the others: if item 2 is absent, item 3 still
    // stands for range 3.
    if (!row) continue;
    const auto rangeId = static_cast<std::int32_t>(i);
    row->SetFilterRange(rangeId, _param.EventId, _param.IsTeamFilter, _param.MetaId);
    row->SetToggleOn(rangeId == _param.CurrentFilter);
  }
}

// Reads the toggles at the time of the call, so it reflects what the player has switched since
// Initialize. If several rows are on, the one earliest in the list wins.
std::int32_t EventPvrRankingFilterPopup::SelectedFilterRange() const {
  for (const auto& item : _items)
    if (const RankFilterPopupItem* row = item.get(); row && row->IsOn()) return row->RangeId();
  return 0;
}

// Openers ------------------------------------------------------------------------

void OpenEventPvrRankingRewardPopup(std::int32_t eventId, std::string title, std::int32_t ranking,
                                    std::vector<Logic::Reward> rewardList) {
  // The parameter's fields are filled by position in the struct's order, which differs from this
  // function's argument order; reordering the struct would need a change here too.
  EventPopups::OpenClosedByItsButton<EventPvrRankingRewardPopup>(
      "EventPvrRankingRewardPopup",
      EventPvrRankingRewardPopupParam{ranking, std::move(rewardList), std::move(title), eventId});
}

void OpenEventSspRankingPopup(EventSspRankingPopupParam param) {
  EventPopups::OpenClosedByItsButton<EventSspRankingPopup>("EventSspRankingPopup", std::move(param));
}

void OpenEventPvrRankingFilterPopup(EventPvrRankingFilterPopupParam popupParam) {
  if (!EventPopups::Ready()) return;
  auto* popup = EventPopups::TryCreate<EventPvrRankingFilterPopup>("EventPvrRankingFilterPopup", std::move(popupParam));
  if (!popup) return;
  // The callback holds a handle rather than the raw pointer, so it can tell whether the popup
  // still exists when the button is pressed and do nothing if it is gone.
  const Engine::Handle<EventPvrRankingFilterPopup> self(popup);
  popup->SetCallback([] { EventPopups::Pop(); },
                     [self] {
                       const EventPvrRankingFilterPopup* live = self.get();
                       // An empty FilterAction is skipped, because calling an empty std::function
                       // throws.
                       if (live && live->param().FilterAction) live->param().FilterAction(live->SelectedFilterRange());
                     });
  UI::PopupManager::instance().Push(popup);
}

// The flag makes repeated calls harmless: only the first one registers the classes. A new
// component class of this group has to be added to the list below.
void RegisterEventRankingPopupTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  EventRankView::RegisterLayoutType();
  EventPvrRankingRewardPopup::RegisterLayoutType();
  EventSspRankingPopup::RegisterLayoutType();
  RankFilterPopupItem::RegisterLayoutType();
  EventPvrRankingFilterPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
