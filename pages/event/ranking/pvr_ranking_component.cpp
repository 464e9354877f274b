/*
 * Requests a personal ranking from the server, turns the answer into rows and shows them in a
 * recycling list. Initialize and the filter popup both lead to SendRankingRequest; its answer
 * passes through OnListReceived and CreateRankingList to ShowRankRows, which replaces the rows and
 * then updates the empty text, filter label and scroll position. _currentFilter ties these steps
 * together, so it has to be set before the request goes out. Callbacks hold the component by
 * handle and do nothing once it is gone.
 */
#include "pages/event/ranking/pvr_ranking_component.h"

#include "pages/event/ranking/ssp_personal_ranking_component.h"

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/profile_param.h"
#include "app/popups/event_ranking_popups.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "pages/event/ranking/ranking_scene_view_helper.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;

// Does nothing while no scene manager exists. Otherwise the profile is added as a page scene
// rather than opened by this list itself.
void OpenProfile(const std::string& playerId) {
  if (!Game::AppliSceneManager::exists()) return;
  auto param = std::make_shared<Pages::Menu::ProfileParam>();
  param->playerId = playerId;
  param->hideSceneType = Game::HideSceneType::HIDE_VIEW_ONLY;
  Game::AppliSceneManager::instance().AddPageScene("profile/top", param);
}

}  // namespace

void PvrRankingComponent::RegisterLayoutType() {
  auto type = Engine::ComponentRegistry::Register<PvrRankingComponent>("PvrRankingComponent");
  AddRankingFields(type);
}

void PvrRankingComponent::RemapReferences(const Engine::ReferenceMap& map) {
  RankingComponentBase::RemapReferences(map);
  _emptyTextObj.Remap(map);
  _emptyTextObjectTxt.Remap(map);
  _emblemRankingObject.Remap(map);
  _normalRankingObject.Remap(map);
  _filterBtn.Remap(map);
  _filterBtnText.Remap(map);
}

void PvrRankingComponent::Initialize(const RankingComponentParam& param) {
  Bind(param);
  // Filter 0 is kept only for a player who has joined; otherwise it becomes 1. A filter already
  // picked, such as 3, survives another Initialize.
  if (_currentFilter == 0) _currentFilter = PersonalHasJoinEvent() ? 0 : 1;
  // Guards against a second listener when Initialize runs again, which would open the popup twice
  // for one tap.
  if (UI::ButtonBase* button = _filterBtn.get(); button && !_filterBound) {
    _filterBound = true;
    const Engine::Handle<PvrRankingComponent> self(this);
    button->onClick.AddListener([self] {
      if (PvrRankingComponent* list = self.get()) list->OnClickFilterRankingRange();
    });
  }
  SetRankingText(false);
  FilterRankingApiCall(_currentFilter);
  // Called without waiting for the ranking answer. The end of that wait is told separately, by
  // HasFinishAsyncProcess and HasFailedAsyncProcess.
  if (param.completeInitCallback) param.completeInitCallback();
}

// Updates the ranking text only; no new ranking is requested and the rows stay.
void PvrRankingComponent::ReloadData(const std::function<void()>& done) {
  SetRankingText(false);
  if (done) done();
}

void PvrRankingComponent::FilterRankingApiCall(std::int32_t filter) { SendRankingRequest(filter, 0); }

// Filter 0 asks for the stretch around the own rank and posts the event id alone. Any other filter
// asks for a range, with the filter sent as the page and scheduleId beside it.
void PvrRankingComponent::SendRankingRequest(std::int32_t filter, std::int32_t scheduleId) {
  const std::int32_t eventId = ComponentParam().eventId;
  const Engine::Handle<PvrRankingComponent> self(this);
  // The answer may come after the page has gone: the handle then reads as
  // none and the answer is dropped.
  auto received = [self](const std::shared_ptr<API::EventBareResponse>& response) {
    // A missing response is passed on as a null event, which ends up as an empty list and not as a
    // failure.
    if (PvrRankingComponent* list = self.get()) list->OnListReceived(response ? response->Event : nullptr);
  };
  auto failed = [self](IAPIRequest&, const APIErrorResponseData&) {
    if (PvrRankingComponent* list = self.get()) list->OnListFailed();
  };
  if (filter != 0) {
    auto request = API::EventAPIFactory::CreateRequest<API::EventRankingContentRangeRequest>(eventId);
    // No callback will come without a request, so the failure is reported here; otherwise a first
    // load would leave both wait flags false.
    if (!request) return OnListFailed();
    API::EventRankingContentRangePost post;
    post.eventId = eventId;
    post.page = filter;
    post.scheduleId = scheduleId;
    request->SetData(post);
    request->Send(received, failed);
    return;
  }
  auto request = API::EventAPIFactory::CreateRequest<API::EventRankingContentMineRequest>(eventId);
  if (!request) return OnListFailed();
  API::EventBarePost post;
  post.eventId = eventId;
  request->SetData(post);
  request->Send(received, failed);
}

// The list is built before the flag is set, so whoever waits for the flag finds the rows in place.
void PvrRankingComponent::OnListReceived(const std::shared_ptr<Logic::Event>& event) {
  CreateRankingList(event ? *event : Logic::Event());
  _hasFinishAsyncProcess = true;
}

// The rows stay as they were; before the first list the page stops
// waiting for this tab.
void PvrRankingComponent::OnListFailed() {
  if (!_hasFinishAsyncProcess) _hasFailedAsyncProcess = true;
}

RankRows PersonalRankRows(const Logic::Event& event, std::int32_t eventId, std::optional<std::int32_t> scheduleId) {
  // Takes a copy, because the users are sorted and then moved into the rows while the event is
  // const.
  std::vector<Logic::EventRankingUser> users = event.GetRanking(eventId).User;
  // Stable, so players sharing a rank keep the order in which the event lists them.
  std::stable_sort(users.begin(), users.end(), [](const Logic::EventRankingUser& a, const Logic::EventRankingUser& b) {
    return a.ranking < b.ranking;
  });
  const ::EnumList::EventType kind = MasterDataAccessor::eventManager().GetType(eventId);
  const std::string& self = Game::VelmoSaveData::playerID();
  RankRows rows;
  for (Logic::EventRankingUser& user : users) {
    // Without a scheduleId all users are kept; with one, only those of that term.
    if (scheduleId && user.scheduleId != *scheduleId) continue;
    auto row = std::make_shared<EventPersonalRankItemData>();
    row->SetGameEventType(kind);
    row->SetEventId(eventId);
    row->SetIsPersonalRank(true);
    // An empty own id matches nobody; without this check a user with an empty id would be taken
    // for the player.
    row->IsMyRank = !self.empty() && user.playerId == self;
    // Copies the id into the handler before the next step moves the user away; in the reverse
    // order the handler could open a profile with an emptied id.
    row->OnLongTapCard = [id = user.playerId] { OpenProfile(id); };
    row->EventRankingUserData = std::move(user);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Keeps the rows of all terms, and takes the ranges for the filter label from the event's center
// character.
void PvrRankingComponent::CreateRankingList(const Logic::Event& event) {
  const std::int32_t eventId = ComponentParam().eventId;
  ShowRankRows(PersonalRankRows(event, eventId, std::nullopt),
               Player::UserData::Event().GetCenterChara(eventId).charaId);
}

// The rows are replaced first, since every later step reads them. The jump comes last, after the
// list has reloaded, so that its index refers to the new rows.
void PvrRankingComponent::ShowRankRows(RankRows rows, std::int32_t metaId) {
  _renderDataList = std::move(rows);
  if (Engine::RecyclingListView* list = Scroller()) list->ReloadData(0);
  UpdateEmptyTextObject();
  UpdateRankingFilterButton(metaId);
  JumpToMyRankIndex();
}

// A player who has not joined gets the join message under filter 0, even if rows came. In all
// other cases a text appears only when the list is empty. The object is hidden first so that an
// earlier message does not stay.
void PvrRankingComponent::UpdateEmptyTextObject() {
  Engine::GameObject* empty = _emptyTextObj.get();
  if (!empty) return;
  empty->SetActive(false);
  int message = 0;
  if (PersonalHasJoinEvent() || _currentFilter != 0) {
    if (_renderDataList.empty()) message = MessageDefine::event_ranking_empty;
  } else {
    message = MessageDefine::event_join_not_yet;
  }
  if (message == 0) return;
  empty->SetActive(true);
  if (UI::TextBase* text = _emptyTextObjectTxt.get()) text->SetText(MessageMasterAccessor::GetMessage(message));
}

// Filter 0 has a fixed label. For others the range row whose id equals the filter is looked up; if
// none matches, the label is made from a default range. Filter 1 shows both ends, as with 1 and
// 100, while a later range from 101 to 500 shows only its end, 500.
void PvrRankingComponent::UpdateRankingFilterButton(std::int32_t metaId) {
  UI::TextBase* label = _filterBtnText.get();
  if (!label) return;
  if (_currentFilter == 0) {
    label->SetText(MessageMasterAccessor::GetMessage(MessageDefine::event_ranking_sort_text));
    return;
  }
  DTOEventCommonReward range;
  for (const auto& row : MasterDataAccessor::eventManager().RankingRewardAll(ComponentParam().eventId, metaId)) {
    if (row.id == _currentFilter) {
      range = RankingSceneViewHelper::ConvertToCommonRankingReward(row);
      break;
    }
  }
  const std::string period =
      _currentFilter == 1
          ? MessageMasterAccessor::GetFormatMessage(MessageDefine::form_period, {range.startRank, range.endRank})
          : MessageMasterAccessor::GetFormatMessage(MessageDefine::form_period, {std::string(), range.endRank});
  label->SetText(MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {period}));
}

// Aims one row above the player's first own row: index 7 jumps to 6, and index 0 stays at 0. The
// cast to int comes before the subtraction, as an unsigned 0 minus 1 would wrap to a huge number.
// Without an own row the list does not jump.
void PvrRankingComponent::JumpToMyRankIndex() {
  for (std::size_t i = 0; i < _renderDataList.size(); ++i) {
    const auto* row = dynamic_cast<const EventPersonalRankItemData*>(_renderDataList[i].get());
    if (!row || !row->IsMyRank) continue;
    if (Engine::RecyclingListView* list = Scroller()) list->JumpToDataIndex(std::max(0, static_cast<int>(i) - 1));
    return;
  }
}

void PvrRankingComponent::OnClickFilterRankingRange() { OpenFilterPopup(0); }

// The popup receives the current filter and the ranges to offer, and hands its pick back through
// the handle, which may outlive the list.
void PvrRankingComponent::OpenFilterPopup(std::int32_t metaId) {
  App::EventPvrRankingFilterPopupParam param;
  param.IsTeamFilter = false;
  param.EventId = ComponentParam().eventId;
  param.CurrentFilter = _currentFilter;
  param.MetaId = metaId;
  const Engine::Handle<PvrRankingComponent> self(this);
  param.FilterAction = [self](std::int32_t filter) {
    if (PvrRankingComponent* list = self.get()) list->FilterAction(filter);
  };
  App::OpenEventPvrRankingFilterPopup(std::move(param));
}

// The filter is stored before the request because the empty text and the label read it when the
// answer comes. The popup is closed only if one is still open.
void PvrRankingComponent::FilterAction(std::int32_t filter) {
  _currentFilter = filter;
  FilterRankingApiCall(filter);
  if (UI::PopupManager::exists() && UI::PopupManager::instance().currentPopup()) UI::PopupManager::instance().Pop();
}

// Rows that are not personal ranks count as having no emblems.
bool PvrRankingComponent::HasEmblems(const EventRankSceneItemDataBase& row) const {
  const auto* personal = dynamic_cast<const EventPersonalRankItemData*>(&row);
  return personal && !personal->EventRankingUserData.userEmblems.User.Emblem.empty();
}

int PvrRankingComponent::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_renderDataList.size());
}

// Uses the same HasEmblems test as GetCellView; if the two differed, a cell would be given the
// height meant for the other layout. An index out of range gets the normal size.
float PvrRankingComponent::GetCellViewSize(Engine::RecyclingListView&, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_renderDataList.size())) return _rankingCellSize;
  return HasEmblems(*_renderDataList[static_cast<std::size_t>(dataIndex)]) ? _emblemRankingCellSize : _rankingCellSize;
}

Engine::ListViewCell* PvrRankingComponent::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_renderDataList.size())) return nullptr;
  const EventRankSceneItemDataBase& row = *_renderDataList[static_cast<std::size_t>(dataIndex)];
  const EventRankingItemBase* prototype = HasEmblems(row) ? _emblemRankingObject.get() : _normalRankingObject.get();
  // An emblem row is drawn with the normal prototype if the layout has no emblem one, though its
  // height remains the emblem size.
  if (!prototype) prototype = _normalRankingObject.get();
  if (!prototype) return nullptr;
  auto* cell = dynamic_cast<EventRankingItemBase*>(list.GetCellView(*prototype));
  if (cell) cell->Initiate(row);
  return cell;
}

}  // namespace Velmo::Pages::Event
