// A lesson stage's synchro talks: the panel with the partners' icons and
// the share of talks unlocked (lesson detail, pause popup, result page),
// and the popup its detail button opens, one tab per partner listing that
// partner's talk titles with a lock on those the player has not unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/logic/lesson_stage.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::App {

// The text a talk message name gives in the lesson kind's talk table (the
// event's message table for an event lesson); the name itself when the
// table has no such row or the kind has no table.
std::string LessonTalkMessage(::EnumList::LessonType kind, std::int32_t eventId, const std::string& name);

class LessonSynchroTalk : public Engine::ComponentBase<LessonSynchroTalk> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void SetData(const Logic::Stage& stage);
  // Bound to the detail button.
  void ShowSynchroPopup();

 protected:
  void Start() override;

 private:
  Engine::Handle<Engine::Text> _syncroTalkProgressText;
  std::vector<Engine::Handle<Engine::Image>> _iconList;
  Engine::Handle<UI::ButtonBase> _detailButton;
  Logic::Stage _stage;
  bool _connected = false;
};

class LessonSynchroTalkPopupItem : public Engine::ComponentBase<LessonSynchroTalkPopupItem> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(int partnerId, const ::DTO::DTOLessonMainTalkTitle& talkTitle, Logic::Stage& stage);
  bool IsLocked() const;

 private:
  Engine::Handle<Engine::Image> _partnerIcon;
  Engine::Handle<Engine::Image> _lessonIcon;
  Engine::Handle<Engine::Text> _title;
  Engine::Handle<Engine::GameObject> _lock;
};

class LessonSynchroTalkPopup : public Engine::ComponentBase<LessonSynchroTalkPopup, UI::PopupBase<Logic::Stage*>> {
 public:
  static constexpr int MAX_PARTNERS = 3;
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(Logic::Stage* stage) override;
  // Bound to the tab buttons: shows the list of partner tab `index` (0..2).
  void OnClickedTab(int index);
  int selectedTab() const { return _index; }
  // The rows of partner slot k (1 to 3).
  std::vector<LessonSynchroTalkPopupItem*> Rows(int slot) const;

 private:
  std::vector<Engine::Handle<UI::ButtonBase>> _tabButtons;
  std::vector<Engine::Handle<Engine::Text>> _tabTitles;
  std::vector<Engine::Handle<Engine::GameObject>> _scrollViewList;
  Engine::Handle<Engine::GameObject> _itemTemplate;
  Logic::Stage _stage;
  int _index = 0;
};

void RegisterLessonSynchroTalkTypes();

// The synchro talk list of a stage (a bundle popup).
void OpenLessonSynchroTalkPopup(const Logic::Stage& stage);

}  // namespace Velmo::App
