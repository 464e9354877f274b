/*
 * Builds the rows of an event's point rewards from master data, marks which are reached, and shows
 * them through a recycling list whose cells are filled on demand. CreateDataList fills
 * _renderDataLst, the full set, and _filterDataLst, the part shown; the filter button rebuilds the
 * second from the first, and the list's callbacks read only the second. Both lists share the same
 * row objects, so a flag set on a row shows wherever that row is drawn next. A cell also serves
 * guild rows, whose receive button sends a request and marks the row once the answer arrives.
 */
#include "pages/event/ranking/pvr_point_reward_component.h"

#include <algorithm>

#include "app/shell/icon.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_guild_requests.h"
#include "pages/event/ranking/ranking_scene_view_helper.h"
#include "pages/event/ranking/tvr_guild_point_reward_component.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

using RankingSceneViewHelper::SetActive;
using RankingSceneViewHelper::SetText;

}  // namespace

// Reads the received flags, so they must be set before the sort. With row 1 reached but
// repeatable, row 2 not reached and row 3 reached, the order is 1, 2, 3; with row 1 not repeatable
// it becomes 2, 1, 3.
void SortPersonalPointReward(PointRewardRows& rows) {
  const auto ahead = [](const std::shared_ptr<EventRankingPointRewardItemData>& row) {
    return !row->HasReceivedReward() || row->PntCommonRewardDto().isRepeatable >= 1;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const bool aheadA = ahead(a), aheadB = ahead(b);
    if (aheadA != aheadB) return aheadA;
    return a->PntCommonRewardDto().id < b->PntCommonRewardDto().id;
  });
}

// A value outside the three cases comes back unchanged, so the cycle never jumps from it.
PointRankingFilterType NextPointRewardFilter(PointRankingFilterType filter) {
  switch (filter) {
    case PointRankingFilterType::ALL: return PointRankingFilterType::PICK_UP;
    case PointRankingFilterType::PICK_UP: return PointRankingFilterType::CARD;
    case PointRankingFilterType::CARD: return PointRankingFilterType::ALL;
  }
  return filter;
}

// Row cell -----------------------------------------------------------------

void EventRankingPointRewardItem::RegisterLayoutType() {
  using T = EventRankingPointRewardItem;
  // Registers the fields set from the layout. _data and _receiveBound stay out, being state the
  // cell gains while it runs.
  Engine::ComponentRegistry::Register<T>("EventRankingPointRewardItem")
      .Field("_rewardGotObj", &T::_rewardGotObj)
      .Field("_rewardNameTxt", &T::_rewardNameTxt)
      .Field("_rewardNeedPntTxt", &T::_rewardNeedPntTxt)
      .Field("_rewardDescriptionTxt", &T::_rewardDescriptionTxt)
      .Field("_rewardIcon", &T::_rewardIcon)
      .Field("_repeatImg", &T::_repeatImg)
      .Field("_pickupImg", &T::_pickupImg)
      .Field("_isLimitedObj", &T::_isLimitedObj)
      .Field("_receiveRewardBtn", &T::_receiveRewardBtn)
      .Field("_disabledButtonObject", &T::_disabledButtonObject)
      .Field("_pickupOrRepeatImageDefaultColor", &T::_pickupOrRepeatImageDefaultColor)
      .Field("_pickupOrRepeatImageDisabledColor", &T::_pickupOrRepeatImageDisabledColor);
}

// Covers each handle registered above; a handle added there needs its line here too. The two
// colours are plain values and have nothing to remap.
void EventRankingPointRewardItem::RemapReferences(const Engine::ReferenceMap& map) {
  _rewardGotObj.Remap(map);
  _rewardNameTxt.Remap(map);
  _rewardNeedPntTxt.Remap(map);
  _rewardDescriptionTxt.Remap(map);
  _rewardIcon.Remap(map);
  _repeatImg.Remap(map);
  _pickupImg.Remap(map);
  _isLimitedObj.Remap(map);
  _receiveRewardBtn.Remap(map);
  _disabledButtonObject.Remap(map);
}

// Runs again for each row the cell comes to show, so both outcomes of a state have to be written:
// whatever is left untouched would still show the previous row. A row of another type only
// activates the cell.
void EventRankingPointRewardItem::Initiate(const EventRankSceneItemDataBase& base) {
  gameObject()->SetActive(true);
  const auto* row = dynamic_cast<const EventRankingPointRewardItemData*>(&base);
  if (!row) return;
  const DTOCommonEventPointReward& dto = row->PntCommonRewardDto();
  // Item texts of the page's own event (not whichever event is current).
  const int relationId = row->EventId();
  // A repeatable reward is not marked as got here even when its threshold is reached. For a guild
  // row this value is replaced further down.
  UpdateRewardGotObj(dto.isRepeatable < 1 && row->HasReceivedReward());
  const auto type = static_cast<::EnumList::RewardType>(dto.rewardTypeId);
  // Card names are put together from the card's own records and share one fixed description; other
  // rewards are looked up by type and id, with the event id as context.
  if (type == ::EnumList::RewardType::Card) {
    SetText(_rewardNameTxt, FormatCardName(dto.masterId));
    SetText(_rewardDescriptionTxt, MessageMasterAccessor::GetMessage(MessageDefine::event_reward_card_text));
  } else {
    SetText(_rewardNameTxt, UI::IconMaker::GetItemName(type, dto.masterId, relationId));
    SetText(_rewardDescriptionTxt, UI::IconMaker::GetItemDescription(type, dto.masterId, relationId));
  }
  SetText(_rewardNeedPntTxt,
          MessageMasterAccessor::GetFormatMessage(
              dto.isRepeatable < 1 ? MessageDefine::form_point : MessageDefine::event_point_reward_repeat_text,
              {dto.point}));
  if (App::Icon* icon = _rewardIcon.get()) icon->Create(dto.rewardTypeId, dto.masterId, dto.quantity);
  SetActive(_isLimitedObj.get(), type == ::EnumList::RewardType::EventItem);
  if (Engine::Image* repeat = _repeatImg.get()) repeat->gameObject()->SetActive(dto.isRepeatable > 0);
  // The button is switched off as well as on, because a reused cell may have shown a guild row
  // before.
  const bool guild = row->GetPointRewardType() == PointRewardType::GUILD_TOTAL_POINT;
  if (UI::ButtonBase* button = _receiveRewardBtn.get()) button->gameObject()->SetActive(guild);
  // Has to follow the common part: it overrides the repeat image and the got mark set there.
  if (guild) InitiateGuildTotalPointReward(*row);
}

// Guild rows show no repeat image, and their got mark follows the received flag alone, whatever
// isRepeatable says. The reward is receivable only inside the window, once released and while not
// yet received; otherwise the disabled object is shown.
void EventRankingPointRewardItem::InitiateGuildTotalPointReward(const EventRankingPointRewardItemData& row) {
  if (Engine::Image* repeat = _repeatImg.get()) repeat->gameObject()->SetActive(false);
  UpdateRewardGotObj(row.HasReceivedReward());
  // The window of the row's own event, not whichever event is current.
  const bool receivable = InGuildRewardWindow(row.EventId()) && row.HasReleaseReward() && !row.HasReceivedReward();
  SetActive(_disabledButtonObject.get(), !receivable);
  UI::ButtonBase* button = _receiveRewardBtn.get();
  // Initiate comes here for every guild row the cell shows, and a second listener would send the
  // request twice for one tap. One binding is enough, since the handler looks up the current row
  // in _data at the time of the tap.
  if (!button || _receiveBound) return;
  _receiveBound = true;
  const Engine::Handle<EventRankingPointRewardItem> self(this);
  button->onClick.AddListener([self] {
    if (EventRankingPointRewardItem* cell = self.get()) cell->OnClickedReceiveGrpTotalPntReward();
  });
}

// Checks the row's flags again at the tap, as they may have changed since the cell was drawn.
// Nothing is marked as received until the answer comes.
void EventRankingPointRewardItem::OnClickedReceiveGrpTotalPntReward() {
  const std::shared_ptr<EventRankingPointRewardItemData> row = _data.lock();
  if (!row || row->HasReceivedReward() || !row->HasReleaseReward()) return;
  // The page's own event receives it.
  const std::int32_t eventId = row->EventId();
  auto request = API::EventAPIFactory::CreateRequest<API::EventGuildPointRewardReceiveRequest>(eventId);
  if (!request) return;
  API::EventGuildPointRewardReceivePost post;
  post.eventId = eventId;
  post.teamPointRewardId = row->PntCommonRewardDto().id;
  request->SetData(post);
  const Engine::Handle<EventRankingPointRewardItem> self(this);
  // The answer may arrive after the list was rebuilt or the cell given to another row, so the
  // callback holds both the cell and the row without keeping either alive. If the row is gone, the
  // answer ends there, without a popup.
  const std::weak_ptr<EventRankingPointRewardItemData> weak = row;
  request->Send(
      [self, weak](const std::shared_ptr<API::EventRewardResponse>& response) {
        const std::shared_ptr<EventRankingPointRewardItemData> received = weak.lock();
        if (!received) return;
        // Set on the row and not only on the cell, so the row is still drawn as received when it
        // scrolls back into view.
        received->SetHasReceivedReward(true);
        // Touches the cell only while it still shows the row that was asked for; a reused cell
        // would otherwise mark someone else's reward as got.
        if (EventRankingPointRewardItem* cell = self.get(); cell && cell->_data.lock() == received) {
          SetActive(cell->_disabledButtonObject.get(), true);
          cell->UpdateRewardGotObj(true);
        }
        UI::ReceiveRewardsResultPopupParam popup;
        popup.title = MessageMasterAccessor::GetMessage(MessageDefine::event_group_point_reward_title);
        popup.description = MessageMasterAccessor::GetMessage(MessageDefine::challenge_reward_status_receive);
        popup.alert = MessageMasterAccessor::GetMessage(MessageDefine::over_capacity_sent_to_presentbox);
        // Without a reward in the answer the popup still opens, with an empty list.
        if (response && response->Reward) popup.rewardList = *response->Reward;
        if (UI::PopupManager::exists()) UI::PopupManager::instance().OpenReceiveRewardsResultPopup(std::move(popup));
        // Runs last. The shared pointer locked above keeps the row, and the function stored in it,
        // alive even if the callback replaces the list that owned them.
        if (received->OnClickReceivedGuildPointReward) received->OnClickReceivedGuildPointReward(*received);
      },
      nullptr);
}

// Besides the got mark, dims the repeat and pickup images together; passing false restores their
// default colour, which a reused cell needs.
void EventRankingPointRewardItem::UpdateRewardGotObj(bool active) {
  SetActive(_rewardGotObj.get(), active);
  const Engine::Color tint = active ? _pickupOrRepeatImageDisabledColor : _pickupOrRepeatImageDefaultColor;
  if (Engine::Image* repeat = _repeatImg.get()) repeat->color = tint;
  if (Engine::Image* pickup = _pickupImg.get()) pickup->color = tint;
}

// Joins star, series and character name with no separator of its own, so any spacing comes from
// the message formats. The name fields of the series and character records are message ids and
// have to go through GetMessage first.
std::string EventRankingPointRewardItem::FormatCardName(int cardMasterId) {
  const auto& card = MasterDataAccessor::card().Find(cardMasterId);
  const std::string series =
      MessageMasterAccessor::GetMessage(MasterDataAccessor::cardSeries().Find(card.seriesId).name);
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_star, {card.rarity}) +
         MessageMasterAccessor::GetFormatMessage(MessageDefine::form_series, {series}) +
         MessageMasterAccessor::GetMessage(MasterDataAccessor::chara().Find(card.charaId).name);
}

// The tab --------------------------------------------------------------------

void PvrPointRewardComponent::RegisterLayoutType() {
  auto type = Engine::ComponentRegistry::Register<PvrPointRewardComponent>("PvrPointRewardComponent");
  AddPointRewardFields(type);
}

void PvrPointRewardComponent::RemapReferences(const Engine::ReferenceMap& map) {
  RankingComponentBase::RemapReferences(map);
  _normalRewardItem.Remap(map);
  _pickupRewardItem.Remap(map);
  _filterTxt.Remap(map);
  _filterButton.Remap(map);
}

// Bind comes first because the steps after it read the event id through ComponentParam(). The list
// is built from master data without waiting for a request, so the completion callback can be
// called at once.
void PvrPointRewardComponent::Initialize(const RankingComponentParam& param) {
  Bind(param);
  // Bound once even if Initialize runs again: with two listeners one tap would step twice, from
  // ALL straight to CARD.
  if (UI::ButtonBase* button = _filterButton.get(); button && !_filterBound) {
    _filterBound = true;
    const Engine::Handle<PvrPointRewardComponent> self(this);
    button->onClick.AddListener([self] {
      if (PvrPointRewardComponent* list = self.get()) list->OnClickFilterPointReward();
    });
  }
  SetRankingText(false);
  CreateDataList();
  if (param.completeInitCallback) param.completeInitCallback();
}

// Refreshes the ranking text only; the rows and their received flags stay as CreateDataList left
// them.
void PvrPointRewardComponent::ReloadData(const std::function<void()>& done) {
  SetRankingText(false);
  if (done) done();
}

void PvrPointRewardComponent::CreateDataList() {
  _renderDataLst.clear();
  _filterDataLst.clear();
  for (const DTOCommonEventPointReward& row : GetCommonPointRewardLst()) {
    auto data = std::make_shared<EventRankingPointRewardItemData>(row);
    // The cell looks up item texts by the row's event id, and a guild row's request uses it too.
    data->SetEventId(ComponentParam().eventId);
    _renderDataLst.push_back(std::move(data));
  }
  // Must come before the sort. New rows start as not received, so sorting first would order them
  // by id alone and leave reached rewards among those still ahead.
  FormatRenderData();
  SortPersonalPointReward(_renderDataLst);
  _filterDataLst = _renderDataLst;
  if (Engine::RecyclingListView* list = Scroller()) list->ReloadData(0);
}

// Rows with reward type 0 are left out. Derived lists can override this to supply other rewards in
// the same common form.
std::vector<DTOCommonEventPointReward> PvrPointRewardComponent::GetCommonPointRewardLst() {
  std::vector<DTOCommonEventPointReward> rows;
  for (const auto& row : MasterDataAccessor::eventManager().PointRewardAll(ComponentParam().eventId, 0)) {
    if (row.rewardTypeId != 0) rows.push_back(RankingSceneViewHelper::ConvertPointRewardDtoToCommonDto(row));
  }
  return rows;
}

// Reaching the threshold exactly counts: with 5000 points a reward at 5000 is marked received and
// one at 5001 is not.
void PvrPointRewardComponent::FormatRenderData() {
  const std::int64_t points = EventRankingScore().point;
  for (const auto& row : _renderDataLst) {
    row->SetHasReceivedReward(points >= row->PntCommonRewardDto().point);
    row->SetPointRewardType(PointRewardType::PERSONAL_TOTAL_POINT);
  }
}

// Each step filters the full _renderDataLst, not the rows now shown; otherwise the card step,
// which follows the pickup step, would find only cards that are also pickups. The sorted order was
// settled when the full list was built.
void PvrPointRewardComponent::OnClickFilterPointReward() {
  const PointRankingFilterType next = NextPointRewardFilter(_currentFilterType);
  switch (next) {
    case PointRankingFilterType::PICK_UP:
      _filterDataLst = RankingSceneViewHelper::GetPickupRewardItemList(_renderDataLst);
      break;
    case PointRankingFilterType::CARD:
      _filterDataLst = RankingSceneViewHelper::GetCardRewardItemList(_renderDataLst);
      break;
    default: _filterDataLst = _renderDataLst; break;
  }
  _currentFilterType = next;
  SetText(_filterTxt, RankingSceneViewHelper::GetPointRewardFilterButtonText(next));
  if (Engine::RecyclingListView* list = Scroller()) list->ReloadData(0);
}

int PvrPointRewardComponent::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_filterDataLst.size());
}

float PvrPointRewardComponent::GetCellViewSize(Engine::RecyclingListView&, int) { return _rewardCellSize; }

// Returns null for an index outside the filtered rows or when no prototype is set. A pickup row
// falls back to the normal prototype if the layout has no pickup one.
Engine::ListViewCell* PvrPointRewardComponent::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_filterDataLst.size())) return nullptr;
  const EventRankingPointRewardItemData& row = *_filterDataLst[static_cast<std::size_t>(dataIndex)];
  const EventRankingPointRewardItem* prototype =
      row.IsPickup() && _pickupRewardItem.get() ? _pickupRewardItem.get() : _normalRewardItem.get();
  if (!prototype) return nullptr;
  auto* cell = dynamic_cast<EventRankingPointRewardItem*>(list.GetCellView(*prototype));
  if (!cell) return nullptr;
  // The receive button works from this weak reference, while Initiate only gets a plain reference
  // for drawing; both must name the same row.
  cell->SetRow(_filterDataLst[static_cast<std::size_t>(dataIndex)]);
  cell->Initiate(row);
  return cell;
}

}  // namespace Velmo::Pages::Event
