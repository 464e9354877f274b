/*
 * Fills the lesson's pause popup and its list of dropped jewels, and opens both through the shared
 * popup manager. An opener asks the manager's factory for the popup with its argument, wires the
 * button callbacks and then pushes it, so the popup is complete before it goes on the stack. The
 * pause popup also holds a resume action that runs when it closes; the retire confirmation takes
 * that action away for as long as it is open. Callbacks reach the manager and the popup through
 * handles and test them before use.
 */
#include "pages/lesson/lesson/lesson_popups.h"

#include <exception>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

using ::DTO::Accessor::MessageMasterAccessor;

void LessonPausePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonPausePopup>("LessonPausePopup")
      .Field("_stageSyncroTalk", &LessonPausePopup::_stageSyncroTalk)
      .Field("_missionListItemList", &LessonPausePopup::_missionListItemList);
}

// The base class remaps its own references first. The handles registered as layout fields are the
// ones remapped here, so a new handle field needs an entry in both methods.
void LessonPausePopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<Logic::Stage*>::RemapReferences(map);
  _stageSyncroTalk.Remap(map);
  for (auto& row : _missionListItemList) row.Remap(map);
}

void LessonPausePopup::Initialize(Logic::Stage* stage) {
  if (!stage) return;
  if (App::LessonSynchroTalk* talk = _stageSyncroTalk.get()) talk->SetData(*stage);
  std::vector<Logic::Mission>& missions = stage->Missions();
  // Missions and rows are paired by position and the shorter list ends the loop: with 3 missions
  // and 5 rows, the last 2 rows keep what the layout gave them.
  for (std::size_t i = 0; i < missions.size() && i < _missionListItemList.size(); ++i) {
    if (App::MissionListItem* row = _missionListItemList[i].get()) {
      const auto index = static_cast<std::int32_t>(i);
      row->Initialize(missions[i], stage->MissionClearCount(index), stage->IsClearedMission(index));
    }
  }
}

void LessonPausePopup::OnClose() {
  // The member is emptied before the call, so a second close, even one caused by the action
  // itself, finds nothing left to run.
  if (_resumeAction) std::exchange(_resumeAction, nullptr)();
}

void LessonDropItemPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonDropItemPopupItem>("LessonDropItemPopupItem")
      .Field("_icon", &LessonDropItemPopupItem::_icon)
      .Field("_count", &LessonDropItemPopupItem::_count);
}

void LessonDropItemPopupItem::RemapReferences(const Engine::ReferenceMap& map) {
  _icon.Remap(map);
  _count.Remap(map);
}

// Id and number are stored before the widgets are looked at, so itemId() and number() answer even
// for a row without icon or text.
void LessonDropItemPopupItem::Initialize(std::int32_t id, std::int32_t num) {
  _id = id;
  _num = num;
  if (Engine::Image* icon = _icon.get()) icon->sprite = UI::IconMaker::GetImageName(::EnumList::RewardType::Item, id);
  if (Engine::Text* count = _count.get())
    count->text = MessageMasterAccessor::GetFormatMessage("lesson_drop_count", {num});
}

void LessonDropItemPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonDropItemPopup>("LessonDropItemPopup")
      .Field("_itemContainer", &LessonDropItemPopup::_itemContainer)
      .Field("_itemTemplate", &LessonDropItemPopup::_itemTemplate);
}

void LessonDropItemPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<const std::vector<App::LessonDroppedItem>*>::RemapReferences(map);
  _itemContainer.Remap(map);
  _itemTemplate.Remap(map);
}

// A null list counts as no drops and gives rows showing 0. The list is read during this call and
// not kept; the rows hold the sums.
void LessonDropItemPopup::Initialize(const std::vector<App::LessonDroppedItem>* items) {
  Engine::GameObject* container = _itemContainer.get();
  Engine::GameObject* proto = _itemTemplate.get();
  if (!container || !proto) return;
  // Every jewel kind is listed, also those not dropped.
  for (const ::DTO::DTOItem& jewel : MasterData::Lookups::Item::FindAllJewel()) {
    // Entries with the same id are added up: 2 and 3 of one jewel show as 5. Drops that are not
    // jewels match no row and are left out.
    std::int32_t number = 0;
    if (items) {
      for (const App::LessonDroppedItem& item : *items) {
        if (item.itemId == jewel.id) number += item.number;
      }
    }
    Engine::GameObject* row = Engine::Runtime::Current().Instantiate(*proto, container);
    // Rows() skips inactive children, so a copy has to be active to be counted.
    row->SetActive(true);
    if (auto* item = row->GetComponent<LessonDropItemPopupItem>()) item->Initialize(jewel.id, number);
  }
}

// Reads the rows back from the container's direct children, so the result follows what is there
// now. Inactive or dead children and those without the row component are left out. The pointers
// belong to the scene, not to the caller.
std::vector<LessonDropItemPopupItem*> LessonDropItemPopup::Rows() const {
  std::vector<LessonDropItemPopupItem*> rows;
  Engine::GameObject* container = _itemContainer.get();
  if (!container) return rows;
  for (std::size_t i = 0; i < container->childCount(); ++i) {
    Engine::GameObject* child = container->GetChild(i);
    if (!child->IsAlive() || !child->activeSelf()) continue;
    if (auto* item = child->GetComponent<LessonDropItemPopupItem>()) rows.push_back(item);
  }
  return rows;
}

void RegisterLessonPopupTypes() {
  LessonPausePopup::RegisterLayoutType();
  LessonDropItemPopupItem::RegisterLayoutType();
  LessonDropItemPopup::RegisterLayoutType();
}

using UI::Action;
using UI::PopupFactory;
using UI::PopupManager;

namespace {

// Turns a failed creation into a logged error and null, so an opener can give up quietly.
// Exceptions not derived from std::exception still pass through.
template <class T, class Arg>
T* CreateLessonPopup(const PopupFactory& factory, std::string_view name, Engine::GameObject* parent, Arg arg) {
  try {
    return factory.Create<T>(name, parent, arg);
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("lesson popup not opened: ") + e.what());
    return nullptr;
  }
}

}  // namespace

// Returns true only after the push; on false none of the three actions has been kept or run.
bool OpenLessonPausePopup(Logic::Stage& stage, Action onClickedCancel, Action onClickedRetire, Action onClickedAbort) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return false;
  auto* popup = CreateLessonPopup<Pages::Lesson::LessonPausePopup>(popupManager.factory(), "LessonPausePopup",
                                                                   popupManager.gameObject(), &stage);
  if (!popup) return false;
  const Engine::Handle<PopupManager> self(&popupManager);
  const Engine::Handle<Pages::Lesson::LessonPausePopup> pause(popup);
  const auto run = [](const Action& action) {
    if (action) action();
  };
  popup->SetCallback(
      [self, run, onClickedCancel] {
        if (PopupManager* m = self.get()) m->Pop();
        run(onClickedCancel);
      },
      [self, pause, onClickedCancel, onClickedRetire = std::move(onClickedRetire)] {
        PopupManager* m = self.get();
        if (!m) return;
        // The confirmation covers the pause popup: the lesson stays paused
        // under it, and a cancel gives the pause popup its resume back.
        if (Pages::Lesson::LessonPausePopup* p = pause.get()) p->SetResumeAction(nullptr);
        // The resume action had to go before this call, because being covered by another popup
        // would run it and the lesson would go on behind the question.
        m->OpenMessagePopup(
            MessageMasterAccessor::GetMessage("lesson_retire_title"),
            MessageMasterAccessor::GetMessage("lesson_retire_confirm"),
            [self, pause, onClickedCancel] {
              if (PopupManager* mm = self.get()) mm->Pop();
              if (Pages::Lesson::LessonPausePopup* p = pause.get()) p->SetResumeAction(onClickedCancel);
            },
            [self, onClickedRetire] {
              // The pause popup's resume action is still null here, so taking down the popups does
              // not resume the lesson before the retire runs.
              if (PopupManager* mm = self.get()) mm->Clear();
              if (onClickedRetire) onClickedRetire();
            });
      },
      [self, run, onClickedAbort = std::move(onClickedAbort)] {
        if (PopupManager* m = self.get()) m->Pop();
        run(onClickedAbort);
      });
  // The callbacks above captured their copies of onClickedCancel already, so it can be moved from
  // now. This has to stay after SetCallback, or those copies would be empty.
  popup->SetResumeAction(std::move(onClickedCancel));
  popupManager.Push(popup);
  return true;
}

// Gives up without telling the caller when the manager is not ready or the popup cannot be
// created.
void OpenLessonDropItemPopup(const std::vector<App::LessonDroppedItem>& items) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = CreateLessonPopup<Pages::Lesson::LessonDropItemPopup>(popupManager.factory(), "LessonDropItemPopup",
                                                                      popupManager.gameObject(), &items);
  if (!popup) return;
  popup->SetCallback(popupManager.PopAction());
  popupManager.Push(popup);
}

}  // namespace Velmo::Pages::Lesson
