// The work and encore buttons of the point-event content: while an event
// work or encore still runs on the server (the app was left in its middle),
// a popup offers to resume it, to give it up, or to close; otherwise the
// work list popup or the open encore's detail page opens.
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/work_param.h"
#include "app/popups/event_work_list_popup.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/event/shared/event_pvr_top_container.h"
#include "pages/work/shared/work_resume.h"
#include "player/logic/running_status.h"
#include "player/store/user_data.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

// The first status record of the event's works (or encores) when it runs;
// none otherwise, and none during a tutorial step.
const Logic::BaseWorkStatus* Running(std::int32_t eventId, bool encore) {
  // Asked before the record is fetched, so a status that is not valid for this event counts as not
  // running.
  if (!Logic::IsValidWorkStatus(eventId, encore, 0)) return nullptr;
  const Logic::BaseWorkStatus* status = Logic::GetWorkStatus(eventId, encore);
  // A missing record and a status of 0 both give null; a status of 1 or more gives the record
  // itself. Callers can therefore use the pointer both as the yes or no and as the data.
  return status && status->status >= 1 ? status : nullptr;
}

}  // namespace

// True when either kind runs, since the two buttons share this test before they open anything new.
bool EventPvrTopContainer::IsExistWorkStatus() const {
  return Running(_eventData.id, false) || Running(_eventData.id, true);
}

// The work list opens only when neither a work nor an encore is running; otherwise the resume
// popup takes its place.
void EventPvrTopContainer::OnClickedWork() {
  if (IsExistWorkStatus()) return ShowWorkResumePopup();
  App::OpenEventPvrWorkListPopup(_eventData.id);
}

void EventPvrTopContainer::OnClickedEncore() {
  if (IsExistWorkStatus()) return ShowEncoreResumePopup();
  // Nothing is running here, so the detail page opens on the encore that the player's event data
  // names as the current one. The isEncore flag marks the id as an encore's for that page.
  auto param = std::make_shared<Work::WorkParam>();
  param->workId = Player::UserData::Event().GetModule(_eventData.id).User.Encore.EncoreWorkId();
  param->eventId = _eventData.id;
  param->isEncore = true;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kWorkDetailPage, param);
}

// The work is looked at first, so if both records run, the work is the one offered; the encore's
// popup is tried only when no work runs.
void EventPvrTopContainer::ShowWorkResumePopup() {
  if (const Logic::BaseWorkStatus* work = Running(_eventData.id, false)) return ShowResumePopup(*work, false);
  ShowEncoreResumePopup();
}

void EventPvrTopContainer::ShowEncoreResumePopup() {
  if (const Logic::BaseWorkStatus* encore = Running(_eventData.id, true)) ShowResumePopup(*encore, true);
}

// The record itself is not used: the texts follow the encore flag alone, and the OK button looks
// the status up afresh. The record the popup was opened for may have changed by the time the
// player answers.
void EventPvrTopContainer::ShowResumePopup(const Logic::BaseWorkStatus& /*running*/, bool encore) {
  UI::MessagePopup::Param popup;
  popup.title = Message(encore ? MessageDefine::encore_restart_title : MessageDefine::work_restart_ttle);
  popup.message = Message(encore ? MessageDefine::encore_restart_message : MessageDefine::work_restart_title);
  popup.negativeButtonTitle = Message(MessageDefine::message_close);
  popup.middleButtonTitle = Message(MessageDefine::event_encore_give_up);
  popup.positiveButtonTitle = Message(MessageDefine::message_ok);
  // The popup can outlast the content, so its buttons hold a handle and do nothing to a content
  // that is gone.
  const Engine::Handle<EventPvrTopContainer> self(this);
  // The three callbacks follow the order of the button titles above: close, give up, then OK.
  UI::PopupManager::instance().OpenMessagePopup(
      popup, [] { UI::PopupManager::instance().Clear(); },
      [self, encore] {
        // Cleared before the request is sent, because its answer opens the work list popup, which
        // a later clear would take away again.
        UI::PopupManager::instance().Clear();
        if (EventPvrTopContainer* content = self.get()) content->SendRetire(encore);
      },
      [self, encore] {
        EventPvrTopContainer* content = self.get();
        // Null when the content is gone or the record no longer runs; in both cases nothing is
        // resumed.
        const Logic::BaseWorkStatus* still = content ? Running(content->_eventData.id, encore) : nullptr;
        if (still) content->Resume(*still, encore);
      });
}

void EventPvrTopContainer::SendRetire(bool encore) {
  // Copied out so that the answer can open the work list even after the content is gone.
  const std::int32_t eventId = _eventData.id;
  API::EventBarePost post;
  post.eventId = eventId;
  const Engine::Handle<EventPvrTopContainer> self(this);
  // A generic callback, because the two requests below have different answer types. It runs on
  // success only: with no error callback, a failed request opens no list and leaves the buttons as
  // they were.
  const auto retired = [self, eventId, encore](const auto&) {
    App::OpenEventPvrWorkListPopup(eventId);
    EventPvrTopContainer* content = self.get();
    // Only an encore's retirement redraws the buttons, and only while the content still exists.
    if (encore && content) content->UpdatePvrButtons();
  };
  // The branches differ in nothing but the request type; a change to one usually belongs in the
  // other too.
  if (encore) {
    auto request = API::EventAPIFactory::CreateRequest<API::EventEncoreRetireRequest>(eventId);
    if (!request) return;
    request->SetData(post);
    request->Send(retired, nullptr);
    return;
  }
  auto request = API::EventAPIFactory::CreateRequest<API::EventWorkRetireRequest>(eventId);
  if (!request) return;
  request->SetData(post);
  request->Send(retired, nullptr);
}

void EventPvrTopContainer::Resume(const Logic::BaseWorkStatus& running, bool encore) {
  Work::ResumeWorkPlay(_eventData.id, encore, running, true);
}

}  // namespace Velmo::Pages::Event
