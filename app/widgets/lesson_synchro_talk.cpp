/*
 * Shows which synchro talks a stage has and which of them are unlocked. The panel copies the stage
 * it is given, fills its icons and progress number from it, and on a click hands that copy to the
 * popup. The popup keeps a copy of its own and builds one list of rows per partner slot from the
 * stage's talk titles. A row works out its lock from the player's record once, when it is
 * initialized. Partner slots count from 1 in the stage, while the lists and tabs count from 0.
 */
#include "app/widgets/lesson_synchro_talk.h"

#include <exception>

#include "app/navigation/tutorial_seams.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "player/event/event_master_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// Pads the id to at least two digits: 7 gives "common_icon_member_07", 12 gives
// "common_icon_member_12", and a longer id is kept whole.
std::string SynchroTalkIcon(int charaId) {
  std::string digits = std::to_string(charaId);
  if (digits.size() < 2) digits = "0" + digits;
  return "common_icon_member_" + digits;
}

}  // namespace

// The event id matters only for an event lesson; the other kinds look the name up by itself.
std::string LessonTalkMessage(::EnumList::LessonType kind, std::int32_t eventId, const std::string& name) {
  using ::EnumList::LessonType;
  switch (kind) {
    case LessonType::MAIN: return MasterData::Lookups::LessonMainTalkMessage::GetMessage(name);
    case LessonType::DAILY: return MasterData::Lookups::LessonDailyTalkMessage::GetMessage(name);
    case LessonType::TUTORIAL: return MasterData::Lookups::TutorialMessage::GetMessage(name);
    case LessonType::EVENT: return Logic::EventMasterRules::Get().GetMessage(eventId, name);
    default: return name;
  }
}

// Panel.

void LessonSynchroTalk::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSynchroTalk>("LessonSynchroTalk")
      .Field("_syncroTalkProgressText", &LessonSynchroTalk::_syncroTalkProgressText)
      .Field("_iconList", &LessonSynchroTalk::_iconList)
      .Field("_detailButton", &LessonSynchroTalk::_detailButton);
}

void LessonSynchroTalk::RemapReferences(const Engine::ReferenceMap& map) {
  _syncroTalkProgressText.Remap(map);
  for (auto& icon : _iconList) icon.Remap(map);
  _detailButton.Remap(map);
}

// Runs from the engine and again from each SetData, so the flag keeps the button to one listener;
// a second one would open the popup twice per click. With no button bound it returns before the
// flag is set, so a later call can still connect.
void LessonSynchroTalk::Start() {
  if (_connected || !_detailButton.get()) return;
  _connected = true;
  // The listener holds a handle and not the raw pointer, so a click after the panel is gone does
  // nothing.
  const Engine::Handle<LessonSynchroTalk> self(this);
  _detailButton->onClick.AddListener([self] {
    if (LessonSynchroTalk* panel = self.get()) panel->ShowSynchroPopup();
  });
}

// Keeps its own copy of the stage, because a later click opens the popup from it. It may be called
// again to show another stage.
void LessonSynchroTalk::SetData(const Logic::Stage& stage) {
  _stage = stage;
  for (std::size_t i = 0; i < _iconList.size(); ++i) {
    Engine::Image* icon = _iconList[i].get();
    if (!icon) continue;
    // Icon 0 shows partner slot 1, icon 1 slot 2, and so on. A slot whose id is below 1 has its
    // icon hidden and its sprite left as it was.
    const std::int32_t charaId = _stage.GetPartnerCharaId(static_cast<std::int32_t>(i) + 1);
    icon->gameObject()->SetActive(charaId >= 1);
    if (charaId >= 1) icon->sprite = SynchroTalkIcon(charaId);
  }
  if (Engine::Text* text = _syncroTalkProgressText.get()) text->text = std::to_string(_stage.CalcSyncroTalkProgress());
  // Read at this moment only: the button does not change by itself when the tutorial state does,
  // until the next SetData.
  if (UI::ButtonBase* button = _detailButton.get()) button->SetEnable(!Game::TutorialSeams::HasAnyStep());
  Start();
}

void LessonSynchroTalk::ShowSynchroPopup() {
  if (UI::PopupManager::exists()) App::OpenLessonSynchroTalkPopup(_stage);
}

// Popup rows.

void LessonSynchroTalkPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSynchroTalkPopupItem>("LessonSynchroTalkPopupItem")
      .Field("_partnerIcon", &LessonSynchroTalkPopupItem::_partnerIcon)
      .Field("_lessonIcon", &LessonSynchroTalkPopupItem::_lessonIcon)
      .Field("_title", &LessonSynchroTalkPopupItem::_title)
      .Field("_lock", &LessonSynchroTalkPopupItem::_lock);
}

void LessonSynchroTalkPopupItem::RemapReferences(const Engine::ReferenceMap& map) {
  _partnerIcon.Remap(map);
  _lessonIcon.Remap(map);
  _title.Remap(map);
  _lock.Remap(map);
}

// Fills one row; the stage supplies both the player's unlock record and the table the title text
// comes from.
void LessonSynchroTalkPopupItem::Initialize(int partnerId, const ::DTO::DTOLessonMainTalkTitle& talkTitle,
                                            Logic::Stage& stage) {
  if (Engine::Image* icon = _partnerIcon.get()) icon->sprite = SynchroTalkIcon(partnerId);
  if (Engine::Image* icon = _lessonIcon.get()) icon->sprite = SynchroTalkIcon(talkTitle.TalkCharaId());
  const std::optional<Player::UserLessonMainTalk> record = stage.GetLessonTalk();
  // Title ids start at bit 0: id 1 gives bit 0, id 64 gives bit 63, and id 65 comes round to bit
  // 0. Adding 64 before the second remainder keeps the shift in range for ids below 1 too: id 0
  // gives -1, then 63.
  const int bit = ((talkTitle.id - 1) % 64 + 64) % 64;
  // The cast makes the shift bring in zeros even when bit 63 is set. A player with no record for
  // the stage sees the row locked.
  const bool unlocked = record.has_value() && ((static_cast<std::uint64_t>(record->unlockedTalkTitleIds) >> bit) & 1U);
  if (Engine::GameObject* lock = _lock.get()) lock->SetActive(!unlocked);
  // For a stage of kind NONE the title keeps the text the layout gave it.
  if (Engine::Text* title = _title.get(); title && stage.lessonType != ::EnumList::LessonType::NONE) {
    title->text = LessonTalkMessage(stage.lessonType, stage.eventId, std::string(talkTitle.title));
  }
}

// The lock object's own active flag is the only record of the state, so the answer holds once
// Initialize has run. A row without a lock object counts as unlocked.
bool LessonSynchroTalkPopupItem::IsLocked() const {
  Engine::GameObject* lock = _lock.get();
  return lock != nullptr && lock->activeSelf();
}

// Popup.

void LessonSynchroTalkPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSynchroTalkPopup>("LessonSynchroTalkPopup")
      .Field("_tabButtons", &LessonSynchroTalkPopup::_tabButtons)
      .Field("_tabTitles", &LessonSynchroTalkPopup::_tabTitles)
      .Field("_scrollViewList", &LessonSynchroTalkPopup::_scrollViewList)
      .Field("_itemTemplate", &LessonSynchroTalkPopup::_itemTemplate);
}

void LessonSynchroTalkPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<Logic::Stage*>::RemapReferences(map);
  for (auto& b : _tabButtons) b.Remap(map);
  for (auto& t : _tabTitles) t.Remap(map);
  for (auto& v : _scrollViewList) v.Remap(map);
  _itemTemplate.Remap(map);
}

// A null stage leaves the stored one in place, and the tabs are then built from that. Each call
// adds listeners and rows without clearing earlier ones, so it is meant to run once per popup.
void LessonSynchroTalkPopup::Initialize(Logic::Stage* stage) {
  if (stage) _stage = *stage;
  const Engine::Handle<LessonSynchroTalkPopup> self(this);
  for (int k = 1; k <= MAX_PARTNERS; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // The layout may bind fewer tabs or lists than MAX_PARTNERS; a missing entry is treated like
    // an unbound one.
    UI::ButtonBase* tab = i < _tabButtons.size() ? _tabButtons[i].get() : nullptr;
    Engine::GameObject* list = i < _scrollViewList.size() ? _scrollViewList[i].get() : nullptr;
    const std::int32_t charaId = _stage.GetPartnerCharaId(k);
    if (tab) {
      tab->gameObject()->SetActive(charaId != 0);
      tab->onClick.AddListener([self, k] {
        if (LessonSynchroTalkPopup* popup = self.get()) popup->OnClickedTab(k - 1);
      });
    }
    // The tab has been hidden or connected by now; only the title and rows need a partner, a list
    // and the template.
    if (charaId == 0 || !list || !_itemTemplate.get()) continue;
    if (i < _tabTitles.size() && _tabTitles[i].get()) {
      _tabTitles[i]->text =
          MessageMasterAccessor::GetMessage(std::string_view(Game::MasterDataAccessor::chara().Find(charaId).name));
    }
    for (const ::DTO::DTOLessonMainTalkTitle& title : _stage.TalkTitleMasterList()) {
      // A title is tested against each slot separately, so one that belongs to two partners gets a
      // row in both lists.
      if (!title.IsTalkOfPartner(k)) continue;
      Engine::GameObject* row = Engine::Runtime::Current().Instantiate(*_itemTemplate.get(), list);
      // Made active whatever state the template is in, since Rows passes over inactive children.
      row->SetActive(true);
      if (auto* item = row->GetComponent<LessonSynchroTalkPopupItem>()) item->Initialize(charaId, title, _stage);
    }
  }
  // Done after the lists are filled, so the popup opens with the first partner's list showing and
  // the others hidden.
  OnClickedTab(0);
}

// The index counts from 0, one less than the slot number. One that matches no list hides them all.
void LessonSynchroTalkPopup::OnClickedTab(int index) {
  _index = index;
  for (std::size_t i = 0; i < _scrollViewList.size(); ++i) {
    if (Engine::GameObject* list = _scrollViewList[i].get()) list->SetActive(static_cast<int>(i) == index);
  }
}

std::vector<LessonSynchroTalkPopupItem*> LessonSynchroTalkPopup::Rows(int slot) const {
  std::vector<LessonSynchroTalkPopupItem*> rows;
  // Slot 0 turns into the largest size_t value here, so the bounds check below rejects it and the
  // result is empty.
  const auto i = static_cast<std::size_t>(slot - 1);
  Engine::GameObject* list = i < _scrollViewList.size() ? _scrollViewList[i].get() : nullptr;
  if (!list) return rows;
  for (std::size_t c = 0; c < list->childCount(); ++c) {
    Engine::GameObject* child = list->GetChild(c);
    // The test reads the child's own flag, not its list's, so the rows of a tab that is not
    // selected are returned as well.
    if (!child->IsAlive() || !child->activeSelf()) continue;
    if (auto* item = child->GetComponent<LessonSynchroTalkPopupItem>()) rows.push_back(item);
  }
  return rows;
}

void RegisterLessonSynchroTalkTypes() {
  LessonSynchroTalk::RegisterLayoutType();
  LessonSynchroTalkPopupItem::RegisterLayoutType();
  LessonSynchroTalkPopup::RegisterLayoutType();
}

void OpenLessonSynchroTalkPopup(const Logic::Stage& stage) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  // The popup takes a pointer to a non-const stage, so it gets this local copy; its Initialize
  // copies the stage again and keeps no pointer to it.
  Logic::Stage copy = stage;
  App::LessonSynchroTalkPopup* popup = nullptr;
  // A popup that cannot be created is logged and nothing is pushed, so the page below stays as it
  // was.
  try {
    popup = popupManager.factory().Create<App::LessonSynchroTalkPopup>("LessonSynchroTalkPopup",
                                                                       popupManager.gameObject(), &copy);
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("synchro talk popup not opened: ") + e.what());
    return;
  }
  popup->SetCallback(popupManager.PopAction());
  popupManager.Push(popup);
}

}  // namespace Velmo::App
