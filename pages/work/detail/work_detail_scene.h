// The work detail page "work/detail/index": one work, event work or encore
// prepared and started. It shows the work's banner and level, the time left
// of its run, a carousel of work teams, the boost row of activity points
// and the power gauge of the chosen team, and starts the work after the
// start checks: the start (or, with the skip switch on, the skip) request
// of the work's kind, then the work game page "work/game/index". A start
// under way blocks a second start, the back key and the reload at the end
// of the countdown; a failed request ends it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/navigation/work_param.h"
#include "app/widgets/count_down_time_text.h"
#include "app/widgets/work_deck_select_scroller.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "masterdata/records/work.h"
#include "pages/work/detail/work_start_checks.h"
#include "pages/work/shared/work_list_item.h"
#include "pages/work/shared/work_power_gauge.h"
#include "player/records/work.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Work {

// One button of the boost row; its activity points are a layout value.
class WorkDetailBoostButton : public Engine::ComponentBase<WorkDetailBoostButton> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::GameObject> _unselectedArea;
  Engine::Handle<Engine::GameObject> _selectedArea;
  Engine::Handle<Engine::GameObject> _frameImage;
  std::int32_t _activityPoint = 1;

  static void RegisterLayoutType();

  std::int32_t ActivityPoint() const { return _activityPoint; }
  bool IsSelected() const { return _isSelected; }
  void SetSelected(bool selected);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _button.Remap(map);
    _unselectedArea.Remap(map);
    _selectedArea.Remap(map);
    _frameImage.Remap(map);
  }

 private:
  bool _isSelected = false;
};

class WorkDetailScene : public Engine::ComponentBase<WorkDetailScene, Game::PageSceneRoot<WorkParam>>,
                        public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "work/detail/index";
  static constexpr const char* kGamePageName = "work/game/index";
  static constexpr const char* kTipsKey = "WorkDetail";
  static constexpr const char* kSpecialWorkTipsKey = "EventSpecialWork";
  static constexpr const char* kLoopEncoreTipsKey = "EventChallengeEncore";
  // The text of the start check for a team that fails the start-team rule.
  static constexpr std::int32_t kTeamRuleText = 63030001;

  // Set by the layout.
  Engine::Handle<Engine::Image> _backGround;
  Engine::Handle<Engine::Text> _deckNumber;
  Engine::Handle<Engine::Text> _deckName;
  Engine::Handle<Engine::Text> _deckPowerNum;
  Engine::Handle<WorkListItem> _workItem;
  Engine::Handle<WorkPowerGauge> _workPowerGauge;
  Engine::Handle<App::WorkDeckSelectScroller> _deckSelectScroller;
  std::vector<Engine::Handle<WorkDetailBoostButton>> _boostButtons;
  Engine::Handle<App::CountDownTimeText> _remainingTimeText;
  Engine::Handle<Engine::GameObject> _skipImage;
  Engine::Handle<Engine::GameObject> _encoreGiveUpButton;
  Engine::Handle<UI::ButtonBase> _startButton;
  Engine::Handle<UI::ButtonBase> _skipButton;
  Engine::Handle<UI::ButtonBase> _deckEditButton;
  Engine::Handle<UI::ButtonBase> _rewardListButton;
  Engine::Handle<UI::ButtonBase> _retireButton;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<WorkParam>::Create;
  void Create(std::shared_ptr<WorkParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  void OnClickBoostButton(int index);
  void OnClickStartButton();
  void OnClickSkipButton();
  void OnClickDeckEdit();
  void OnClickWorkRewardListPopup();
  void OnClickedRetireButton();
  void OnNativeBackButton();

  // What a tap on start would meet now.
  StartCheck RunStartChecks() const;
  std::int32_t SelectedAp() const;
  std::int32_t level() const { return _level; }
  bool isStartedWork() const { return _isStartedWork; }
  const std::shared_ptr<WorkParam>& param() const { return _param; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void ConnectButtons();
  void SetUp();
  void Build();
  void SetHeader();
  void OnChangeDeck();
  void RefreshBoostButtons();
  void RefreshGauge();
  void ShowCheckPopup(StartCheck check);
  void SendStart(bool skip);
  void StartWork(bool skip);
  void OnCountdownEnd();
  void SendRetire();
  std::shared_ptr<Player::WorkDeck> CurrentDeck() const;
  bool IsEncoreStageValid() const;
  static Engine::Routine EntryPopups();

  std::shared_ptr<WorkParam> _param;
  std::int32_t _workScore = 0;     // the score of the current run
  std::string _workScoreExpireAt;  // when it runs out
  std::string _encoreEndAt;        // an encore record's end; empty for a work
  bool _isEncoreStage = false;
  ::DTO::DTOWork _dtoWork;
  ::DTO::DTOWorkStage _dtoWorkStage;
  double _remainingSeconds = 0;
  int _currentBoostButtonIndex = 0;
  bool _isStartedWork = false;
  bool _firstView = true;
  std::int32_t _level = 0;
  bool _built = false;
};

}  // namespace Velmo::Pages::Work
