// The lesson detail page "lesson_detail": one stage before it is played,
// with its title, place, background, missions and cost, and a carousel of
// the player's lesson decks. The deck can be edited (the deck editor
// opens with the deck in use, which the page keeps in its own parameter),
// its skills shown, the missions and their rewards listed, and the lesson
// started after the checks of lesson_start_checks.h; the start opens the
// lesson page "lesson". An invalid parameter sends the player home.
#pragma once

#include <memory>
#include <vector>

#include "app/navigation/lesson_detail_param.h"
#include "app/widgets/lesson_deck_select_scroller.h"
#include "app/widgets/mission_list_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/lesson/lesson_detail/lesson_start_checks.h"
#include "player/logic/lesson_stage.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Lesson {

class LessonDetailController
    : public Engine::ComponentBase<LessonDetailController, Game::PageSceneRoot<LessonDetailParam>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "lesson_detail";
  static constexpr const char* kLessonPage = "lesson";
  static constexpr const char* kHomePage = "mypage";
  static constexpr const char* kCostumePage = "change_costume";
  static constexpr const char* kTipsKey = "LessonChapterList";
  static constexpr const char* kPointType = "Lesson";

  // Set by the layout.
  Engine::Handle<Engine::Image> _background;
  Engine::Handle<Engine::Text> _placeName;
  Engine::Handle<Engine::Text> _stageTitle;
  Engine::Handle<Engine::Text> _deckNumberText;
  Engine::Handle<Engine::Text> _deckNameText;
  Engine::Handle<UI::ButtonBase> _deckSkillButton;
  Engine::Handle<UI::ButtonBase> _deckEditButton;
  Engine::Handle<App::LessonDeckSelectScroller> _deckSelectScroller;
  Engine::Handle<Engine::Text> _costText;
  Engine::Handle<UI::ButtonBase> _startButton;
  Engine::Handle<Engine::GameObject> _costumeBadge;
  Engine::Handle<Engine::GameObject> _deckArea;
  std::vector<Engine::Handle<App::MissionIcon>> _missionIcons;
  Engine::Handle<Engine::GameObject> _specialBonusBalloon;
  Engine::Handle<Engine::Toggle> _skipToggle;
  Engine::Handle<Engine::GameObject> _skipBalloon;
  Engine::Handle<UI::ButtonBase> _missionDetailButton;
  Engine::Handle<UI::ButtonBase> _changeCostumeButton;
  Engine::Handle<UI::ButtonBase> _skipButton;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<LessonDetailParam>::Create;
  void Create(std::shared_ptr<LessonDetailParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  void OnClickedMissionDetail();
  void OnClickedChangeCostume();
  void OnClickedSkip();
  void OnClickedDeckSkill();
  void OnClickedDeckEdit();
  void OnClickedStart();
  void ShowCurrentDeckInfo(const Player::LessonDeck& deck);

  // The start checks on the page's state of the moment.
  StartState CurrentStartState();
  UI::ButtonBase* StartStageButon() const { return _startButton.get(); }
  Engine::GameObject* TeamArea() const { return _deckArea.get(); }
  Logic::Stage& stage() { return _stage; }
  const std::shared_ptr<LessonDetailParam>& param() const { return _param; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void LoadBackground();
  bool SkipOn() const;

  std::shared_ptr<LessonDetailParam> _param;
  Logic::Stage _stage;
  bool _isFirstView = true;
};

}  // namespace Velmo::Pages::Lesson
