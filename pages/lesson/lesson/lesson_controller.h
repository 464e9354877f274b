// The lesson page's root logic: it plays one lesson stage turn by turn. The
// server has fixed every turn in advance; the player (or the automatic
// mode) picks one deck card per turn, the turn's talk or skill plays, the
// gauge fills and jewels drop. After every turn the progress is saved in
// the settings record, so a lesson cut off by a crash, a suspension or a
// closed app goes on at its next turn; after the last turn the played
// turns are posted and the result page "lesson_result" opens.
//
//   LessonController ctrl(views);
//   ctrl.Create(param);          // chooses start, restart or skip
//   each frame: ctrl.Update();   // steps the machine unless paused
//
// A resume takes the saved progress only when it is of the lesson the
// server reports running (same lesson, deck, kind and event); any other
// saved record is dropped and the lesson goes on from its first turn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/lesson_param.h"
#include "pages/lesson/lesson/lesson_state_machine.h"
#include "pages/lesson/lesson/lesson_views.h"
#include "player/logic/lesson_stage.h"
#include "player/logic/lesson_turn_rules.h"
#include "player/records/deck.h"
#include "player/records/lesson_turns.h"

namespace Velmo::App {
struct LessonStatus;
}

namespace Velmo::Pages::Lesson {

class LessonResultParam;

class LessonController {
 public:
  static constexpr float kTimeScaleDefault = 1.0F;
  static constexpr float kTimeScale1 = 1.5F;
  static constexpr float kTimeScale2 = 2.0F;
  static constexpr float kTimeScale3 = 2.5F;
  // Longest real time the lesson waits for the stage's skeletons or a skill
  // cut-in before it goes on without them.
  static constexpr double kLoadWaitLimit = 10.0;
  static constexpr double kSkillWaitLimit = 15.0;

  explicit LessonController(LessonViews& views);
  ~LessonController();
  LessonController(const LessonController&) = delete;
  LessonController& operator=(const LessonController&) = delete;

  void Create(const LessonParam& param);
  // One frame: the machine's step and its timer, unless paused.
  void Update();
  // The page goes away: the global time scale returns to 1.
  void OnDestroyScene();

  // Handlers of the page's buttons and the back key.
  void OnClickedDeckCard(std::int32_t index);
  void OnClickedPausePopup();
  void OnClickedFastForwardButton();
  void OnClickedAutoButton();
  void OnNativeBackButton();

  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  void Retire();
  void Suspend();
  void SetTimeScale(float scale);
  void SetAuto(bool on);
  void SetNextState(State state) { machine_->SetNextState(state); }

  // Called by the start and restart exchanges with the server's turns.
  void SetData(Logic::Lesson turns);
  void SetStatus(const App::LessonStatus& status);
  // Adds the current turn to the saved progress and writes the record.
  void SaveData();
  void OnLoadedAssets();
  // Held weakly by exchange and view callbacks, which outlive the page.
  std::weak_ptr<int> AliveToken() const { return alive_; }

  // State and queries the states read.
  Logic::Stage& Stage() { return stage_; }
  std::int32_t DeckNo() const { return deckNo_; }
  const Logic::Lesson& Data() const { return data_; }
  bool IsPaused() const { return paused_; }
  bool IsRetried() const { return retried_; }
  bool IsLoaded() const { return loaded_; }
  bool Skip() const { return skip_; }
  float TimeScale() const { return timeScale_; }
  bool IsAuto() const { return auto_; }
  LessonViews& Views() { return views_; }
  LessonBaseStateMachine& StateMachine() { return *machine_; }
  const std::vector<LessonCharacterData>& PartnerList() const { return partners_; }
  std::int32_t SelectedUserCardId() const { return selectedUserCardId_; }
  Logic::LessonTurn::SynchroGauge& Gauge() { return gauge_; }
  std::int32_t CurrentTurn() const { return currentTurn_; }
  std::int32_t MaxTurn() const { return maxTurn_; }
  void CountTurn();
  bool IsTutorial() const;

  // The deck played (the tutorial's dummy deck during a tutorial step).
  Player::LessonDeck Deck() const;
  std::int32_t CurrentPartnerIndex() const;
  const LessonCharacterData* CurrentPartner() const;
  const LessonCharacterData* SelectedCharacter() const;
  // The rarity of the selected card's master; 0 without one.
  std::int32_t SelectedRarity() const;
  std::int32_t DecidePrioritizeDeckCardIndex() const;

  // The turn rules of the current turn.
  bool IsSkillTurn() const;
  bool IsAttributeBonusTurn() const;
  bool IsColorfulModeTurn() const;
  std::int32_t GetColorAddPoint() const;
  std::int32_t CardExp() const;
  std::int32_t CharaExp() const;
  std::int64_t EventPoint() const;
  std::vector<Logic::LessonTurn::Drop> GetDropItems() const;
  std::vector<Logic::LessonLotteryReward> CurrentLotteryRewards() const;

  // The result parameter with the standing before the exchange.
  std::shared_ptr<LessonResultParam> MakeResultParam(bool skip);
  // After a successful end or skip: clears the saved progress and opens the
  // result page.
  void FinishWithResult(const std::shared_ptr<LessonResultParam>& param, bool outing);

 private:
  void PrepareProgress(const LessonParam& param, bool running);

  LessonViews& views_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::unique_ptr<LessonBaseStateMachine> machine_;
  mutable Logic::Stage stage_;  // looks its rows up on first use
  std::int32_t deckNo_ = 0;
  bool skip_ = false;
  Logic::Lesson data_;
  bool paused_ = false;
  bool retried_ = false;
  bool loaded_ = false;
  std::vector<LessonCharacterData> partners_;
  std::vector<LessonCharacterData> characters_;
  std::int32_t selectedUserCardId_ = 0;
  float timeScale_ = kTimeScale1;
  bool auto_ = false;
  Logic::LessonTurn::Constants constants_;
  Logic::LessonTurn::SynchroGauge gauge_;
  std::int32_t currentTurn_ = 1;
  std::int32_t maxTurn_ = 0;
};

}  // namespace Velmo::Pages::Lesson
