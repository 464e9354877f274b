// What the lesson controller shows and waits for, behind one interface: the
// stage objects (characters, background, skill cut-in), the play widgets
// (deck row, gauge, turn counter, jewel board, menu), the lesson popups and
// the page changes. Every member has a default that shows nothing and
// waits for nothing, so the controller runs headless; the page's stage and
// widgets override what they show.
//
// Waits for assets (the characters' skeletons, a card's skill motion) are
// asked for through `LoadStatus` and `ShowSkillCutIn`; the controller
// bounds each wait, so a missing template never holds the lesson.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/logic/lesson_turn_rules.h"
#include "player/logic/lesson_type.h"
#include "player/records/lesson_turns.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Lesson {

// One character to place on the stage.
struct LessonCharacterData {
  std::int32_t id = 0;  // partner slot 1..3, or the owned card id
  std::int32_t cardId = 0;
  std::int32_t cardExceeded = 0;
  std::int32_t charaId = 0;
  std::int32_t attribute = 0;
  bool isPartner = false;
  bool isOverLayerPartner = false;
  ::EnumList::LessonType lessonType = ::EnumList::LessonType::NONE;
  std::int32_t chapterId = 0;
  std::int32_t eventId = 0;
  std::int32_t stageNo = 0;
};

// The parts of the page the states show and hide.
enum class LessonPart : std::int32_t {
  StartComponent,
  EndComponent,
  TurnCounter,
  FadeImage,
  MemberSelectEffect,
  SynchroTitle,
  SynchroIconList,
  DeckCardRoot,
  GuideText,
  SynchroGauge,
  Exp,
  JewelBoard,
  Menu,
  EventTicketContainer,
  CurrentPartner,
  SelectedCharacter,
  // The burst that follows the turn whose points filled the gauge: shown, it
  // plays once and hides itself at its end; hidden, it ends at once.
  SynchroAnimation,
};

enum class LoadStatus : std::int32_t { Loading, Loaded, Missing };

// The three actions of the pause popup.
struct PauseActions {
  std::function<void()> cancel;
  std::function<void()> retire;
  std::function<void()> abort;
};

class LessonViews {
 public:
  virtual ~LessonViews() = default;

  // Stage objects.
  virtual void SetLoadData(const std::vector<LessonCharacterData>& /*partners*/,
                           const std::vector<LessonCharacterData>& /*characters*/) {}
  virtual void StartLoading() {}
  // Stepped each frame of the loading state until it is no longer Loading.
  virtual LoadStatus UpdateLoading() { return LoadStatus::Loaded; }
  virtual void SetCharacterTimeScale(float /*scale*/) {}
  // A character (partner slot or owned card id) steps onto the stage.
  virtual void OnStage(bool /*partner*/, std::int32_t /*id*/, bool /*colorful*/) {}
  // One talk row acted by the partner or the selected member.
  virtual void StartAction(bool /*partner*/, const std::string& /*message*/, const std::string& /*motion*/,
                           bool /*loop*/, bool /*synchroBuff*/) {}
  // Whether the talk's characters still play a motion.
  virtual bool IsPlayingAnimation() { return false; }
  // Shows the selected card's skill cut-in; `shown` is called with false
  // when the card has no skill motion. A view that never calls it is cut
  // off by the controller's bounded wait.
  virtual void ShowSkillCutIn(std::int32_t /*userCardId*/, const std::function<void(bool shown)>& shown) {
    shown(false);
  }
  virtual bool IsSkillCutInPlaying() { return false; }
  virtual void ReleaseSkillCutIn() {}
  virtual void SetBackground(const std::string& /*bg*/) {}

  // Play widgets.
  virtual void Show(LessonPart /*part*/, bool /*shown*/) {}
  virtual void PlayStart(const std::string& /*place*/, const std::string& /*title*/) {}
  // The lesson's own music, from the stage's start on.
  virtual void PlayMusic() {}
  virtual void SetDeckUI(std::int32_t /*partnerAttribute*/, std::int32_t /*partnerCharaId*/,
                         std::int32_t /*restingUserCardId*/) {}
  virtual void SetGauge(const Logic::LessonTurn::SynchroGauge& /*gauge*/) {}
  virtual void SetTurnCounter(std::int32_t /*current*/, std::int32_t /*max*/) {}
  virtual void ShowSynchroTitle(const std::string& /*text*/) {}
  virtual void ShowExp(std::int32_t /*cardExp*/, std::int32_t /*charaExp*/, std::int64_t /*eventPoint*/) {}
  virtual void DropJewels(const std::vector<Logic::LessonTurn::Drop>& /*drops*/) {}
  virtual void SetFastForwardImage(float /*scale*/) {}
  virtual void SetAuto(bool /*on*/) {}

  // Popups; the pause popup's actions run when the player picks one.
  virtual void OpenPausePopup(const PauseActions& /*actions*/) {}
  virtual bool IsAnyPopupOpen() { return false; }
  // The popup of an event ticket won in the turn; with `autoClose` it
  // closes by itself as soon as it shows.
  virtual void OpenGetTicketPopup(std::int32_t /*itemId*/, std::int32_t /*quantity*/, bool /*autoClose*/) {}

  // Page changes.
  virtual void ChangePage(const std::string& path, std::shared_ptr<UI::SceneChangeParam> param, bool outing);
  // Drops everything and returns to the title page.
  virtual void BackTopPage();
};

}  // namespace Velmo::Pages::Lesson
