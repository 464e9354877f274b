/*
 * Lists an event's guild point rewards from master data and keeps their order and received marks
 * in step with the server. CreateDataList fills the rows and then sends the content request, whose
 * answer goes through ApplyGuildState to mark the rows, set the receive-all button and sort the
 * list. A tap on that button sends the lump request, and its answer marks the received rows and
 * opens the result popup. _renderDataLst and _filterDataLst point to the same row objects, so a
 * mark shows in both, but the order has to be copied after a sort. Callbacks hold a handle and
 * check it, since an answer can outlive the component.
 */
#include "pages/event/ranking/tvr_guild_point_reward_component.h"

#include <algorithm>

#include "app/shell/date_time_util.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_guild_requests.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;

// The guild's state and the player's of an answer's guild event.
const Logic::EventTvr* TvrOf(const std::shared_ptr<Logic::Event>& event) { return event ? &event->Tvr : nullptr; }

}  // namespace

// The last id of a group divides evenly, so its quotient is already the group and remainder 0
// stands for the last bit; for other ids the group is rounded up. Id 61 gives group 61 / 60 + 1 =
// 2 and bit 0, and id 120 gives group 2 and bit 59. Ids must be 1 or more: 0 would come out as
// group 0, bit 59.
GuildRewardBit GuildRewardBitOf(std::int32_t rewardId) {
  constexpr std::int32_t perGroup = TvrGuildPointRewardComponent::MAX_GROUP_POINT_REWARD_ID_PER_GROUP;
  const std::int32_t rest = rewardId % perGroup;
  return {rewardId / perGroup + (rest != 0 ? 1 : 0), rest != 0 ? rest - 1 : perGroup - 1};
}

bool IsGuildRewardReceived(const std::vector<Logic::EventGuildReward>& received, std::int32_t rewardId) {
  // Ids below 1 lie outside the numbering. Id -1 would give bit -2, and a shift by a negative
  // count is undefined.
  if (rewardId < 1) return false;
  const GuildRewardBit at = GuildRewardBitOf(rewardId);
  return std::any_of(received.begin(), received.end(), [&](const Logic::EventGuildReward& entry) {
    // The mask is read as unsigned 64-bit, wide enough for bits 0 to 59. In group 1 a mask of 5
    // (binary 101) marks ids 1 and 3 but not 2.
    return entry.groupNo == at.group && ((static_cast<std::uint64_t>(entry.receivedMasterIds) >> at.bit) & 1U) != 0;
  });
}

void SortGuildTotalPointLst(PointRewardRows& rows) {
  const auto part = [](const std::shared_ptr<EventRankingPointRewardItemData>& row) {
    // Received is tested first, because a received row is normally an unlocked one too and would
    // otherwise stay at the top.
    if (row->HasReceivedReward()) return 2;
    return row->HasReleaseReward() ? 0 : 1;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const int partA = part(a), partB = part(b);
    if (partA != partB) return partA < partB;
    // Two received rows compare as equal, so the stable sort leaves them in the order they had.
    // Rows received since the last sort therefore land ahead of those received earlier.
    return partA < 2 && a->PntCommonRewardDto().id < b->PntCommonRewardDto().id;
  });
}

bool InGuildRewardWindow(std::int32_t eventId) {
  if (eventId < 1) return false;
  const auto row = MasterDataAccessor::eventManager().Find(eventId);
  // A row with an id below 1 counts as no such event, and its times are not looked at.
  return row.id >= 1 && App::DateTimeUtil::IsInTerm(row.guildCloseAt, row.endAt);
}

void TvrGuildPointRewardComponent::RegisterLayoutType() {
  using T = TvrGuildPointRewardComponent;
  auto type = Engine::ComponentRegistry::Register<T>("TvrGuildPointRewardComponent");
  AddPointRewardFields(type).Field("_receiveAllButton", &T::_receiveAllButton);
}

void TvrGuildPointRewardComponent::RemapReferences(const Engine::ReferenceMap& map) {
  // The base class remaps its own handles. A handle added to this class needs a line here and a
  // field in RegisterLayoutType.
  PvrPointRewardComponent::RemapReferences(map);
  _receiveAllButton.Remap(map);
}

void TvrGuildPointRewardComponent::CreateDataList() {
  _renderDataLst.clear();
  _filterDataLst.clear();
  const std::int32_t eventId = ComponentParam().eventId;
  const Engine::Handle<TvrGuildPointRewardComponent> self(this);
  for (const auto& row : MasterDataAccessor::eventManager().TeamPointRewardAll(eventId)) {
    // Master rows with reward type 0 get no row in the list.
    if (row.rewardTypeId == 0) continue;
    auto data = std::make_shared<EventRankingPointRewardItemData>(
        RankingSceneViewHelper::ConvertPointRewardDtoToCommonDto(row));
    data->SetEventId(eventId);
    data->SetPointRewardType(PointRewardType::GUILD_TOTAL_POINT);
    // A reward received through a row's own button moves that row to the received part at once,
    // without another content request.
    data->OnClickReceivedGuildPointReward = [self](EventRankingPointRewardItemData&) {
      if (TvrGuildPointRewardComponent* list = self.get()) list->ResortAtTop();
    };
    _renderDataLst.push_back(std::move(data));
  }
  _filterDataLst = _renderDataLst;
  if (UI::ButtonBase* button = _receiveAllButton.get()) {
    // The button stays off until ApplyGuildState finds something to receive, so it also stays off
    // when the content request gets no usable answer.
    button->SetEnable(false);
    // The list can be built more than once on the same component. Without the flag each build
    // would add a listener, and one tap would send several lump requests.
    if (!_receiveAllBound) {
      _receiveAllBound = true;
      button->onClick.AddListener([self] {
        if (TvrGuildPointRewardComponent* list = self.get()) list->OnClickReceiveAllButton();
      });
    }
  }
  // The rows are shown before the request goes out, so the list is not blank while the answer is
  // on its way.
  if (Engine::RecyclingListView* list = Scroller()) list->ReloadData(0);
  CallGuildPointRewardContentApi();
}

void TvrGuildPointRewardComponent::CallGuildPointRewardContentApi() {
  const std::int32_t eventId = ComponentParam().eventId;
  auto request = API::EventAPIFactory::CreateRequest<API::EventGuildPointRewardContentRequest>(eventId);
  if (!request) return;
  API::EventBarePost post;
  post.eventId = eventId;
  request->SetData(post);
  const Engine::Handle<TvrGuildPointRewardComponent> self(this);
  request->Send(
      [self](const std::shared_ptr<API::EventBareResponse>& response) {
        TvrGuildPointRewardComponent* list = self.get();
        const Logic::EventTvr* tvr = TvrOf(response ? response->Event : nullptr);
        // An answer without an event changes nothing: the rows keep the order and state
        // CreateDataList gave them.
        if (list && tvr) list->ApplyGuildState(tvr->Misc.Guild.Point.Reward, tvr->User.Guild.Point.Reward);
      },
      nullptr);
}

void TvrGuildPointRewardComponent::ApplyGuildState(const std::vector<Logic::EventGuildReward>& guild,
                                                   const std::vector<Logic::EventGuildReward>& received) {
  if (!guild.empty()) {
    for (const auto& row : _renderDataLst) {
      const std::int32_t id = row->PntCommonRewardDto().id;
      // Rewards unlock in id order, so one number describes them all: with unlockedMasterId 12,
      // ids 1 to 12 are released and 13 onwards stay locked. Only the first guild entry is read,
      // and an empty list leaves the rows' states alone.
      row->SetHasReleaseReward(id <= guild.front().unlockedMasterId);
      // The mark is set but not taken back, so a row already received by its own button keeps it
      // even if this answer does not list it.
      if (IsGuildRewardReceived(received, id)) row->SetHasReceivedReward(true);
    }
  }
  UpdateReceiveAllButton();
  ResortAtTop();
}

void TvrGuildPointRewardComponent::UpdateReceiveAllButton() {
  UI::ButtonBase* button = _receiveAllButton.get();
  if (!button) return;
  const bool any = std::any_of(_renderDataLst.begin(), _renderDataLst.end(),
                               [](const auto& row) { return row->HasReleaseReward() && !row->HasReceivedReward(); });
  // One unlocked row still to receive is enough, but outside the receiving window the button stays
  // off whatever the rows say.
  button->SetEnable(any && InGuildRewardWindow(ComponentParam().eventId));
}

void TvrGuildPointRewardComponent::ResortAtTop() {
  SortGuildTotalPointLst(_renderDataLst);
  _filterDataLst = _renderDataLst;
  if (Engine::RecyclingListView* list = Scroller()) list->ReloadData(0);
}

void TvrGuildPointRewardComponent::OnClickReceiveAllButton() { CallReceiveRewardLumpApi(); }

void TvrGuildPointRewardComponent::CallReceiveRewardLumpApi() {
  const std::int32_t eventId = ComponentParam().eventId;
  auto request = API::EventAPIFactory::CreateRequest<API::EventGuildPointRewardLumpRequest>(eventId);
  if (!request) return;
  API::EventBarePost post;
  post.eventId = eventId;
  request->SetData(post);
  const Engine::Handle<TvrGuildPointRewardComponent> self(this);
  request->Send(
      [self](const std::shared_ptr<API::EventRewardResponse>& response) {
        TvrGuildPointRewardComponent* list = self.get();
        if (!list || !response) return;
        // Without an event in the answer no row is marked, yet the popup below still opens with
        // the rewards the answer carries.
        if (const Logic::EventTvr* tvr = TvrOf(response->Event)) {
          for (const auto& row : list->_renderDataLst) {
            if (IsGuildRewardReceived(tvr->User.Guild.Point.Reward, row->PntCommonRewardDto().id))
              row->SetHasReceivedReward(true);
          }
        }
        SortGuildTotalPointLst(list->_renderDataLst);
        list->_filterDataLst = list->_renderDataLst;
        UI::ReceiveRewardsResultPopupParam popup;
        popup.title = MessageMasterAccessor::GetMessage(MessageDefine::groupreward_allreceive_popup_title);
        popup.description = MessageMasterAccessor::GetMessage(MessageDefine::groupreward_allreceive_message);
        popup.rewardList = response->Reward.value_or(std::vector<Logic::Reward>());
        if (UI::PopupManager::exists()) UI::PopupManager::instance().OpenReceiveRewardsResultPopup(std::move(popup));
        // The view stays on the row it showed at its top.
        if (Engine::RecyclingListView* view = list->Scroller()) {
          // The top row's index has to be read before ReloadData, which works on the cells it is
          // taken from. With no active cells the list goes to row 0.
          const int top = view->activeCells().empty() ? 0 : view->activeCells().front()->dataIndex;
          view->ReloadData(0);
          view->JumpToDataIndex(std::max(0, top));
        }
        // The button goes off after an answer without counting the rows again; ApplyGuildState is
        // what can turn it on.
        if (UI::ButtonBase* button = list->_receiveAllButton.get()) button->SetEnable(false);
      },
      nullptr);
}

}  // namespace Velmo::Pages::Event
