/*
 * Builds the rows of the ranking-reward tab from master data and draws them in recycled cells.
 * Initialize binds the list view, then joins the reward ranges of the event with their reward
 * group entries into _renderList and reloads the list. The list view then calls back for the
 * count, the height and the cell of a row, and these callbacks all read _renderList. A cell gets
 * its content in Initiate, which resets its slots before filling them.
 */
#include "pages/event/ranking/pvr_ranking_reward_component.h"

#include <algorithm>

#include "app/shell/icon.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::Event {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

}  // namespace

void EventRankingRankRewardItem::RegisterLayoutType() {
  using T = EventRankingRankRewardItem;
  Engine::ComponentRegistry::Register<T>("EventRankingRankRewardItem")
      .Field("_rankRangeTxt", &T::_rankRangeTxt)
      .Field("_rewardItem", &T::_rewardItem)
      .Field("_rewardItemContainer", &T::_rewardItemContainer);
}

// The slot handles sit inside structs in a vector, so each one is visited in turn. A new handle
// field has to be added here as well as in RegisterLayoutType.
void EventRankingRankRewardItem::RemapReferences(const Engine::ReferenceMap& map) {
  _rankRangeTxt.Remap(map);
  for (RankingRewardItem& slot : _rewardItem) {
    slot._rewardIcon.Remap(map);
    slot._rewardName.Remap(map);
  }
  for (auto& line : _rewardItemContainer) line.Remap(map);
}

void EventRankingRankRewardItem::Initiate(const EventRankSceneItemDataBase& base) {
  gameObject()->SetActive(true);
  // The override receives the base record, so the cast picks out the reward record; any other kind
  // of record ends the fill here.
  const auto* row = dynamic_cast<const EventRankingRankRewardItemData*>(&base);
  if (!row) return;
  const DTOEventCommonReward& range = row->RankingRewardDto();
  if (UI::TextBase* text = _rankRangeTxt.get()) {
    text->SetText(MessageMasterAccessor::GetFormatMessage(
        MessageDefine::event_ranking_text,
        {MessageMasterAccessor::GetFormatMessage(MessageDefine::form_period, {range.startRank, range.endRank})}));
  }
  // A recycled cell still carries its former row, so all icons and lines are hidden first. A cell
  // that showed seven rewards and now gets three would otherwise keep four old icons.
  for (RankingRewardItem& slot : _rewardItem) {
    if (App::Icon* icon = slot._rewardIcon.get()) icon->gameObject()->SetActive(false);
  }
  for (auto& line : _rewardItemContainer) {
    if (Engine::GameObject* object = line.get()) object->SetActive(false);
  }
  const std::vector<RewardInfo>& rewards = row->RewardInfos();
  // The smallest of three limits keeps the index valid in both vectors: 12 rewards with 10 slots
  // show 10, and 3 rewards show 3.
  const std::size_t shown = std::min({rewards.size(), _rewardItem.size(), static_cast<std::size_t>(MAX_REWARD)});
  for (std::size_t i = 0; i < shown; ++i) {
    const RewardInfo& reward = rewards[i];
    App::Icon* icon = _rewardItem[i]._rewardIcon.get();
    if (!icon) continue;
    icon->Create(reward.rewardTypeId, reward.rewardMasterId, reward.rewardQty);
    icon->gameObject()->SetActive(true);
    if (UI::TextBase* name = _rewardItem[i]._rewardName.get()) {
      name->SetText(UI::IconMaker::GetItemName(static_cast<::EnumList::RewardType>(reward.rewardTypeId),
                                               reward.rewardMasterId, row->EventId()));
    }
    // Shows the object that holds the icon. A line hidden above comes back only if it is the
    // direct parent of a filled icon, so the layout has to keep that nesting.
    if (Engine::GameObject* line = icon->gameObject()->parent()) line->SetActive(true);
  }
}

// Rounds the rewards up to full lines: 7 rewards give (7 + 4) / 5 = 2 lines, so 140 + 205 = 345.
// The early return also covers zero rewards, where the unsigned lines - 1 would wrap around.
float PvrRankingRewardComponent::RowHeight(std::size_t rewards) {
  if (rewards <= static_cast<std::size_t>(MAX_REWARD_PER_ROW)) return RANKING_REWARD_CELL_SIZE;
  const std::size_t lines = (rewards + MAX_REWARD_PER_ROW - 1) / MAX_REWARD_PER_ROW;
  return static_cast<float>(lines - 1) * HEIGHT_PER_ROW + RANKING_REWARD_CELL_SIZE;
}

void PvrRankingRewardComponent::RegisterLayoutType() {
  using T = PvrRankingRewardComponent;
  // AddBaseFields takes the builder by non-const reference, so it needs a named variable here.
  auto type = Engine::ComponentRegistry::Register<T>("PvrRankingRewardComponent");
  AddBaseFields(type).Field("_rewardCellView", &T::_rewardCellView);
}

void PvrRankingRewardComponent::RemapReferences(const Engine::ReferenceMap& map) {
  RankingComponentBase::RemapReferences(map);
  _rewardCellView.Remap(map);
}

// Bind has to come first, since the later steps read the stored parameter. The callback comes
// last, when the rows are already built.
void PvrRankingRewardComponent::Initialize(const RankingComponentParam& param) {
  Bind(param);
  SetRankingText(false);
  InitRankingRewardDataList();
  if (param.completeInitCallback) param.completeInitCallback();
}

// Refreshes only the player's own rank and points; the rows stay as Initialize built them.
void PvrRankingRewardComponent::ReloadData(const std::function<void()>& done) {
  SetRankingText(false);
  if (done) done();
}

void PvrRankingRewardComponent::InitRankingRewardDataList() {
  _renderList.clear();
  const std::int32_t eventId = ComponentParam().eventId;
  auto rows = MasterDataAccessor::eventManager().RankingRewardAll(
      eventId, Player::UserData::Event().GetCenterChara(eventId).charaId);
  // Fixes the display order by ascending id; rows with equal ids keep the order they came in.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  for (const auto& row : rows)
    _renderList.push_back(CreateRankingRewardData(RankingSceneViewHelper::ConvertToCommonRankingReward(row)));
  // Runs after the rows are complete, because the list view reads its counts and heights from
  // _renderList.
  if (Engine::RecyclingListView* list = Scroller()) list->ReloadData(0);
}

std::shared_ptr<EventRankingRankRewardItemData> PvrRankingRewardComponent::CreateRankingRewardData(
    const DTOEventCommonReward& range) const {
  auto data = std::make_shared<EventRankingRankRewardItemData>(range);
  const std::int32_t eventId = ComponentParam().eventId;
  data->SetEventId(eventId);
  // Scans the whole group table for each range, so the rewards appear in table order. A range
  // without matching entries gets a row with no rewards.
  for (const ::DTO::DTORewardGroup& entry : MasterDataAccessor::rewardGroup().All()) {
    if (entry.groupId != range.rewardGroupId) continue;
    const ::DTO::DTOReward& reward = MasterDataAccessor::reward().Find(entry.rewardId);
    // The values are matched by position: quantity, type, master id. All three are 32-bit
    // integers, so a swapped order would still compile.
    data->RewardInfos().push_back(RewardInfo{reward.quantity, reward.rewardTypeId, reward.masterId});
    data->SetGameEventType(MasterDataAccessor::eventManager().GetType(eventId));
  }
  return data;
}

int PvrRankingRewardComponent::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_renderList.size());
}

float PvrRankingRewardComponent::GetCellViewSize(Engine::RecyclingListView&, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_renderList.size())) return RANKING_REWARD_CELL_SIZE;
  return RowHeight(_renderList[static_cast<std::size_t>(dataIndex)]->RewardInfos().size());
}

// A recycled cell takes the height of the row it shows now, so a cell once
// used for a taller row never keeps that height.
Engine::ListViewCell* PvrRankingRewardComponent::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_renderList.size()) || !_rewardCellView.get()) return nullptr;
  auto* cell = dynamic_cast<EventRankingRankRewardItem*>(list.GetCellView(*_rewardCellView));
  if (!cell) return nullptr;
  if (auto* rect = cell->gameObject()->GetComponent<Engine::RectTransform>()) {
    // Uses the same function that tells the list view the row height, so the cell and the space
    // reserved for it agree.
    rect->sizeDelta.y = GetCellViewSize(list, dataIndex);
  }
  cell->Initiate(*_renderList[static_cast<std::size_t>(dataIndex)]);
  return cell;
}

}  // namespace Velmo::Pages::Event
