/*
 * Shows the challenge event's notes and opens the pages behind its buttons. Initialize connects
 * the two list buttons, lets the base class set itself up, and calls ShowNotes both straight away
 * and from the base's callback. ShowNotes only sets texts and visibility from the current state,
 * so running it twice, in either order, gives the same screen. The click handlers each build a
 * parameter object and open their page through the scene manager's history call.
 */
#include "pages/event/shared/event_mcp_top_container.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_mcp_challenge_board_param.h"
#include "app/navigation/page_params.h"
#include "app/navigation/work_list_param.h"
#include "app/shell/config.h"
#include "engine/core/date_time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Event {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
namespace PageSceneName = App::Config::PageSceneName;

// The deadline note of the challenges, with the end written "M/d HH:mm".
constexpr std::int32_t kChallengeDeadlineMessage = 1913;

void ShowWhen(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

// A button the layout does not have counts as not off, so the note that belongs to it stays
// hidden.
bool IsOff(const Engine::Handle<UI::ButtonBase>& button) {
  const UI::ButtonBase* b = button.get();
  return b != nullptr && !b->IsEnable();
}

}  // namespace

void EventMcpTopContainer::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventMcpTopContainer>("EventMcpTopContainer");
  RegisterBaseFields(registration)
      .Field("_challengeExpiredText", &EventMcpTopContainer::_challengeExpiredText)
      .Field("_shopExpiredText", &EventMcpTopContainer::_shopExpiredText)
      .Field("_gachaExpiedText", &EventMcpTopContainer::_gachaExpiedText)
      .Field("_challengeAttentionObject", &EventMcpTopContainer::_challengeAttentionObject)
      .Field("_challengeAttentionText", &EventMcpTopContainer::_challengeAttentionText)
      .Field("_lessonButton", &EventMcpTopContainer::_lessonButton)
      .Field("_workButton", &EventMcpTopContainer::_workButton);
}

void EventMcpTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  // The base remaps its own handles, among them the challenge, shop and gacha buttons that
  // ShowNotes reads; the lines below cover just the fields added here.
  EventTopContainer::RemapReferences(map);
  _challengeExpiredText.Remap(map);
  _shopExpiredText.Remap(map);
  _gachaExpiedText.Remap(map);
  _challengeAttentionObject.Remap(map);
  _challengeAttentionText.Remap(map);
  _lessonButton.Remap(map);
  _workButton.Remap(map);
}

std::string EventMcpTopContainer::DeadlineText(const std::string& endAt) {
  const std::optional<Engine::DateTime> end = Engine::DateTime::Parse(endAt);
  // Each part has its own fallback, so a failed parse still gives a complete text, "1/1 00:00".
  // Month and day are written without padding, hour and minute with two digits: month 3, day 5, at
  // 7:09 gives "3/5 07:09".
  const int month = end ? end->Month() : 1;
  const int day = end ? end->Day() : 1;
  const int hour = end ? end->Hour() : 0;
  const int minute = end ? end->Minute() : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d %02d:%02d", month, day, hour, minute);
  return text;
}

void EventMcpTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  // These are the two buttons this class adds. They are connected before the base is initialized,
  // so they do not depend on its callback.
  Connect(this, _lessonButton, &EventMcpTopContainer::OnClickedLesson);
  Connect(this, _workButton, &EventMcpTopContainer::OnClickedWork);
  const Engine::Handle<EventMcpTopContainer> self(this);
  EventTopContainer::Initialize(eventId, [self, done] {
    EventMcpTopContainer* content = self.get();
    // The callback may come after the page has gone; then neither the notes nor `done` are run.
    if (!content) return;
    content->ShowNotes();
    if (done) done();
  });
  // The notes do not wait for the pictures: the page shows them as soon as
  // it is ready, and a picture that never loads leaves them right.
  ShowNotes();
}

// Reads `_eventData` and the on or off state of the base's buttons, so it has to run after the
// base's Initialize has set them. A button switched later does not change its note until this is
// called again.
void EventMcpTopContainer::ShowNotes() {
  ShowWhen(_challengeAttentionObject, Game::MasterDataAccessor::eventManager().CanPlay(_eventData.id));
  if (Engine::Text* text = _challengeAttentionText.get())
    text->text = MessageMasterAccessor::GetFormatMessage(kChallengeDeadlineMessage, {DeadlineText(_eventData.endAt)});
  ShowWhen(_challengeExpiredText, IsOff(_challengeButton));
  ShowWhen(_shopExpiredText, IsOff(_shopButton));
  ShowWhen(_gachaExpiedText, IsOff(_gachaButton));
}

// Overrides the base's handler and passes the event id, so that the board page knows which event's
// challenges to open.
void EventMcpTopContainer::OnClickedChallenge() {
  auto param = std::make_shared<App::EventMcpChallengeBoardParam>();
  param->eventId = _eventData.id;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(std::string(PageSceneName::EVENT_CHALLENGE_BOARD), param);
}

// The parameter names no event, unlike the challenge button's: it only asks the list to show its
// last chapter.
void EventMcpTopContainer::OnClickedLesson() {
  auto param = std::make_shared<App::LessonListParam>();
  param->showLastChapter = true;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(std::string(PageSceneName::LESSON_LIST), param);
}

void EventMcpTopContainer::OnClickedWork() {
  auto param = std::make_shared<Work::WorkListParam>();
  param->showLast = true;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(std::string(PageSceneName::WORK_LIST), param);
}

}  // namespace Velmo::Pages::Event
