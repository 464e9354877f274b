/*
 * Fills a fixed set of row slots with an event's works and decides for each row which button shows
 * and whether it can be pressed. The popup hides its slots, picks one of its two lists by event
 * type and hands each work to a row. A row combines the passes held with the progress of its own
 * work and of the event's other works, so the order of its enable calls matters. Pressing either
 * button leads to the work's detail page with the ids the row keeps.
 */
#include "app/popups/event_work_list_popup.h"

#include <memory>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/work_param.h"
#include "app/popups/event_popup_support.h"
#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "ui/icon_maker.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using ::EnumList::EventType;
using ::EnumList::RewardType;

constexpr const char* kWorkDetailPage = "work/detail/index";

// A work without a score counts as not in progress.
bool IsInProgress(std::int32_t workId, std::int32_t eventId) {
  const Logic::BaseWorkScore* score = Logic::GetWorkScore(workId, eventId, false);
  return score && score->IsProgressing();
}

bool AnyWorkInProgress(std::int32_t eventId) {
  // The module stays in a local so that it lives as long as the loop over its scores.
  const Logic::EventModule module = Player::UserData::Event().GetModule(eventId);
  for (const Logic::BaseWorkScore* score : module.User.Work.ScoreList())
    if (score->IsProgressing()) return true;
  return false;
}

void Show(Engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

// Row ----------------------------------------------------------------------------

void EventPvrWorkListPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrWorkListPopupItem>("EventPvrWorkListPopupItem")
      .Field("_levelText", &EventPvrWorkListPopupItem::_levelText)
      .Field("_titleText", &EventPvrWorkListPopupItem::_titleText)
      .Field("_ticketPossessionText", &EventPvrWorkListPopupItem::_ticketPossessionText)
      .Field("_ticketImage", &EventPvrWorkListPopupItem::_ticketImage)
      .Field("_ticketObject", &EventPvrWorkListPopupItem::_ticketObject)
      .Field("_startButton", &EventPvrWorkListPopupItem::_startButton)
      .Field("_inProgressButton", &EventPvrWorkListPopupItem::_inProgressButton);
}

void EventPvrWorkListPopupItem::RemapReferences(const Engine::ReferenceMap& map) {
  _levelText.Remap(map);
  _titleText.Remap(map);
  _ticketPossessionText.Remap(map);
  _ticketImage.Remap(map);
  _ticketObject.Remap(map);
  _startButton.Remap(map);
  _inProgressButton.Remap(map);
}

// Called on each Initialize but adds the listeners once; without the flag, a row filled twice
// would change the page twice per click. Both buttons share OnClickedStart, which reads the ids at
// click time, so a refilled row opens its current work.
void EventPvrWorkListPopupItem::ConnectButtons() {
  if (_connected) return;
  _connected = true;
  const Engine::Handle<EventPvrWorkListPopupItem> self(this);
  for (UI::ButtonBase* button : {_startButton.get(), _inProgressButton.get()}) {
    if (!button) continue;
    button->onClick.AddListener([self] {
      if (auto* row = self.get()) row->OnClickedStart();
    });
  }
}

void EventPvrWorkListPopupItem::Initialize(std::int32_t eventId, const ::DTO::DTOWork& data,
                                           std::int32_t encountPassId) {
  ConnectButtons();
  _workId = data.id;
  _eventId = eventId;
  auto& events = Game::MasterDataAccessor::eventManager();
  if (Engine::Text* level = _levelText.get())
    level->text = std::to_string(Player::UserData::GetNextWorkLevel(_workId, eventId, false));
  if (Engine::Text* title = _titleText.get()) title->text = events.GetEncountPassMessage(eventId, _workId);
  if (Engine::GameObject* ticket = _ticketObject.get()) ticket->SetActive(encountPassId > 0);

  bool playable = true;
  if (events.NeedEncounterPass(eventId, _workId)) {
    // Stays 0 when no item of the event has the pass id. With 2 passes held and a limit of 5, the
    // text is built from 2 and 5.
    std::int32_t upperLimit = 0;
    for (const ::DTO::DTOItem& item : events.ItemAll(eventId))
      if (item.id == encountPassId) upperLimit = item.upperLimit;
    const std::int32_t held = Player::UserData::Event().GetItem(eventId, encountPassId).number;
    if (Engine::Text* possession = _ticketPossessionText.get())
      possession->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {held, upperLimit});
    if (Engine::Image* image = _ticketImage.get())
      SpriteUtils::SetSprite(::EnumList::SpriteType::Item, UI::IconMaker::GetImageName(RewardType::Item, encountPassId),
                             image, nullptr);
    // A work that needs a pass is playable with at least one held; a work that needs none keeps
    // the true set above.
    playable = held > 0;
  }
  UI::ButtonBase* start = _startButton.get();
  UI::ButtonBase* inProgress = _inProgressButton.get();
  if (start) start->SetEnable(playable);
  if (inProgress) inProgress->SetEnable(playable);

  // Just one of the two buttons shows, chosen by this work's own progress.
  const bool progressing = IsInProgress(_workId, eventId);
  Show(inProgress, progressing);
  Show(start, !progressing);
  gameObject()->SetActive(true);
  // The work in progress can always be gone back to, tickets or none.
  if (inProgress) inProgress->SetEnable(progressing);
  // Has to follow the enabling by passes, which it overrides: while work A runs, the start button
  // of work B is disabled even with 2 passes held.
  if (start && !progressing && AnyWorkInProgress(eventId)) start->SetEnable(false);
}

void EventPvrWorkListPopupItem::OnClickedStart() {
  auto param = std::make_shared<Pages::Work::WorkParam>();
  param->workId = _workId;
  param->eventId = _eventId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kWorkDetailPage, param);
}

// Popup --------------------------------------------------------------------------

void EventPvrWorkListPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrWorkListPopup>("EventPvrWorkListPopup")
      .Field("_items", &EventPvrWorkListPopup::_items)
      .Field("_bdsItems", &EventPvrWorkListPopup::_bdsItems);
}

void EventPvrWorkListPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<std::int32_t>::RemapReferences(map);
  for (auto& item : _items) item.Remap(map);
  for (auto& item : _bdsItems) item.Remap(map);
}

void EventPvrWorkListPopup::Initialize(std::int32_t eventId) {
  // Both lists are hidden, since a row shows itself only when it gets a work; a slot from an
  // earlier fill, or one of the other event type, would otherwise stay visible.
  for (const auto* list : {&_items, &_bdsItems})
    for (const auto& item : *list) Show(item.get(), false);
  auto& events = Game::MasterDataAccessor::eventManager();
  const auto& slots = events.Equals(eventId, EventType::Bds) ? _bdsItems : _items;
  std::size_t n = 0;
  for (const ::DTO::DTOWork& work : events.WorkAll(eventId, false)) {
    // Works beyond the slots are left out: with 3 slots, 5 works fill 3 rows, and 2 works leave
    // the third hidden.
    if (n >= slots.size()) break;
    if (EventPvrWorkListPopupItem* row = slots[n++].get())
      row->Initialize(eventId, work, events.GetEncountPassItemId(eventId, work.id));
  }
}

// Opener -------------------------------------------------------------------------

void OpenEventPvrWorkListPopup(std::int32_t eventId) {
  EventPopups::OpenClosedByItsButton<EventPvrWorkListPopup>("EventPvrWorkListPopup", eventId);
}

void RegisterEventWorkListPopupTypes() {
  // Repeated calls return early, so the two types are registered once per run of the program.
  static bool done = false;
  if (done) return;
  done = true;
  EventPvrWorkListPopupItem::RegisterLayoutType();
  EventPvrWorkListPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
