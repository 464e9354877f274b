/*
 * Serves the term tabs from one shared request and shows each tab its own term. With filter 0 a
 * tab calls the wrapper's Init, which sends the request once, queues the callbacks and splits the
 * answer into rows per schedule id. Finish then runs the queue, and each tab reads its rows
 * through GetRenderDataList. Any other filter skips the wrapper and sends a request for that tab's
 * term alone.
 */
#include "pages/event/ranking/ssp_personal_ranking_component.h"

#include "app/shell/date_time_util.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_ranking_story_requests.h"

namespace Velmo::Pages::Event {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;

// Gives GetRenderDataList something lasting to refer to when a term has no entry.
const RankRows kNoRows;

}  // namespace

// The wrapper ------------------------------------------------------------------

void SspMineRankApiDataWrapper::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SspMineRankApiDataWrapper>("SspMineRankApiDataWrapper");
}

void SspMineRankApiDataWrapper::Init(std::int32_t eventId, std::function<void(bool answered)> done) {
  // Once the request is settled, the callback runs at once, inside this call, with the stored
  // outcome; a failure is not followed by a second request.
  if (_finishedInit || _failed) {
    if (done) done(_finishedInit);
    return;
  }
  // Queued before the _inited check, so callers during a running request are kept too. If three
  // tabs call in a row, the first sends and all three callbacks run on the one answer.
  if (done) _waiting.push_back(std::move(done));
  if (_inited) return;
  _inited = true;
  _eventId = eventId;
  auto request = API::EventAPIFactory::CreateRequest<API::EventRankingContentMineRequest>(eventId);
  // With no request to send, the queued callbacks still run, with false and before Init returns.
  if (!request) return Finish(false);
  API::EventBarePost post;
  post.eventId = eventId;
  request->SetData(post);
  // The page's own handle, not the app-wide host: an answer after the page
  // has gone finds no wrapper and is dropped.
  const Engine::Handle<SspMineRankApiDataWrapper> self(this);
  request->Send(
      [self](const std::shared_ptr<API::EventBareResponse>& response) {
        SspMineRankApiDataWrapper* wrapper = self.get();
        if (!wrapper) return;
        // Set before Finish, so a callback that calls Init again is answered directly instead of
        // joining the queue.
        wrapper->_finishedInit = true;
        // An answer without event data still counts as answered; the rows are then built from an
        // empty event.
        const Logic::Event event = response && response->Event ? *response->Event : Logic::Event();
        // All terms are stored before Finish runs, because the callbacks read their rows straight
        // away.
        for (const auto& term : MasterDataAccessor::eventManager().ScheduleAll(wrapper->_eventId)) {
          wrapper->CreateRankingList(event, term.id);
        }
        wrapper->Finish(true);
      },
      [self](IAPIRequest&, const APIErrorResponseData&) {
        if (SspMineRankApiDataWrapper* wrapper = self.get()) wrapper->Finish(false);
      });
}

void SspMineRankApiDataWrapper::Finish(bool answered) {
  // Marked before the callbacks run, so that a repeated Init from one of them sees the failure and
  // does not wait.
  if (!answered) _failed = true;
  // Copied: a tab's callback may ask again.
  const std::vector<std::function<void(bool)>> waiting = std::move(_waiting);
  _waiting.clear();
  for (const auto& done : waiting) done(answered);
}

void SspMineRankApiDataWrapper::CreateRankingList(const Logic::Event& event, std::int32_t scheduleId) {
  _rankData[scheduleId] = PersonalRankRows(event, _eventId, scheduleId);
}

// Looks up with find rather than operator[], so asking for an unknown term adds no entry to the
// map.
const RankRows& SspMineRankApiDataWrapper::GetRenderDataList(std::int32_t scheduleId) {
  const auto found = _rankData.find(scheduleId);
  return found != _rankData.end() ? found->second : kNoRows;
}

// A term's tab ----------------------------------------------------------------

void SspPersonalRankingComponent::RegisterLayoutType() {
  using T = SspPersonalRankingComponent;
  auto type = Engine::ComponentRegistry::Register<T>("SspPersonalRankingComponent");
  AddRankingFields(type)
      .Field("_scheduleId", &T::_scheduleId)
      .Field("_tabBtn", &T::_tabBtn)
      .Field("_mineRankingApiDataWrapper", &T::_mineRankingApiDataWrapper);
}

void SspPersonalRankingComponent::RemapReferences(const Engine::ReferenceMap& map) {
  PvrRankingComponent::RemapReferences(map);
  _tabBtn.Remap(map);
  _mineRankingApiDataWrapper.Remap(map);
}

// SetRankingText reaches this through the virtual call, so the shared text code shows the score of
// this term.
Logic::EventRankingScore SspPersonalRankingComponent::EventRankingScore() const {
  return Snapshot().myRanking.MyselfScore(_scheduleId);
}

// The base goes first; the tab button is then labelled with the name of the schedule row whose id
// matches _scheduleId.
void SspPersonalRankingComponent::Initialize(const RankingComponentParam& param) {
  PvrRankingComponent::Initialize(param);
  auto& events = MasterDataAccessor::eventManager();
  ::DTO::DTOEventDvrSchedule term;
  for (const auto& row : events.ScheduleAll(param.eventId)) {
    if (row.id == _scheduleId) term = row;
  }
  if (App::TabToggleButtonBase* tab = _tabBtn.get()) {
    tab->SetToggleText(MessageMasterAccessor::GetFormatMessage(
        "event_ranking_title_term", {events.GetMessage(param.eventId, std::string(term.name))}));
    tab->SetEnableToggle(App::DateTimeUtil::IsInTerm(term.startAt, ""), true);
  }
}

void SspPersonalRankingComponent::FilterRankingApiCall(std::int32_t filter) {
  // Filter 0 stands for the stretch around the player's own rank, which the wrapper holds for all
  // terms; other values are asked for per term.
  if (filter != 0) return SendRankingRequest(filter, _scheduleId);
  SspMineRankApiDataWrapper* wrapper = _mineRankingApiDataWrapper.get();
  if (!wrapper) return OnListFailed();
  // The callback may run much later, so it holds a handle and does nothing if the tab has gone by
  // then.
  const Engine::Handle<SspPersonalRankingComponent> self(this);
  wrapper->Init(ComponentParam().eventId, [self](bool answered) {
    if (SspPersonalRankingComponent* tab = self.get()) tab->ShowMineRows(answered);
  });
}

void SspPersonalRankingComponent::ShowMineRows(bool answered) {
  SspMineRankApiDataWrapper* wrapper = _mineRankingApiDataWrapper.get();
  // The wrapper is looked up again, since it may have gone since the request; that case is treated
  // like a failed answer.
  if (!answered || !wrapper) return OnListFailed();
  _hasFinishAsyncProcess = true;
  // Each tab keeps its own copy of the rows.
  ShowRankRows(wrapper->GetRenderDataList(_scheduleId), _scheduleId);
}

// Builds the rows from the event passed in and leaves the wrapper's stored rows as they are.
void SspPersonalRankingComponent::CreateRankingList(const Logic::Event& event) {
  ShowRankRows(PersonalRankRows(event, ComponentParam().eventId, _scheduleId), _scheduleId);
}

void SspPersonalRankingComponent::OnClickFilterRankingRange() { OpenFilterPopup(_scheduleId); }

}  // namespace Velmo::Pages::Event
