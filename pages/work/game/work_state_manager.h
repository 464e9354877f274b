// The state machine of one work play: fourteen states from Create to
// Destroy, one view per state, the rules of each step and the saved play
// written at its save points, so that a play cut off at any of them
// resumes where it stood and never plays a turn twice:
//
//   Create -> Ready -> InitTurn -> PassiveSkill | SpecialEffectCard
//          -> AppealChance -> (SelectAppealMember -> Running [-> ActiveSkill]
//          -> EndTurn) x 3 -> Finish -> Destroy
//   Create -> Skip -> Finish -> Destroy                 (a skipped work)
//
// The turn counter moves on with the pick itself and is saved in the same
// write as the Running state, for every combo: a play cut off while the
// running or combo view shows resumes at the next turn. Nothing is saved
// while a tutorial step runs. The views come from the page; the end
// request is sent through `EndSender` (the real requests by default).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/work_start_param.h"
#include "app/settings/saved_play_records.h"
#include "framework/util/state_machine.h"
#include "pages/work/game/work_game_views.h"

namespace Velmo::Pages::Work {

class WorkStateManager {
 public:
  using State = App::WorkState;
  using EndSender =
      std::function<void(const WorkStartParam&, std::shared_ptr<App::WorkPlayData>, std::function<void()>)>;

  // `data` is the saved play of the parameter's kind (a new one when none
  // is saved).
  WorkStateManager(WorkStartParam param, IWorkGameViews& views, EndSender sendEnd = {});

  // Enters the first state by the saved play (Create for a play not yet
  // dealt, the selection for one cut off in its turns, Finish after the
  // third turn).
  void Create();
  State Current() const { return _stateMachine.Current(); }
  const App::WorkPlayData& data() const { return *_workData; }

 private:
  void ChangeState(State state) { _stateMachine.ChangeState(state); }
  bool Tutorial() const;
  bool SkipAppealChance() const;
  // To save: store the play in the settings record and write it; to write:
  // write the record alone. Both store nothing during the tutorial.
  void Save();
  void Write();

  void EnterCreate();
  void EnterSkip();
  void EnterReady();
  void EnterInitTurn();
  void EnterPassiveSkill();
  void EnterSpecialEffectCard();
  void EnterAppealChance();
  void EnterSelectAppealMember();
  void EnterRunning();
  void EnterActiveSkill();
  void EnterEndTurn();
  void EnterFinish();
  void EnterDestroy();
  void OnPicked(const Logic::AppealCardSet& first, const Logic::AppealCardSet& second,
                const Logic::AppealCardSet& third);
  void AfterOpening();
  RunningInput TurnInput() const;

  WorkStartParam _param;
  IWorkGameViews& _views;
  EndSender _sendEnd;
  std::shared_ptr<App::WorkPlayData> _workData;
  Util::StateMachine<State> _stateMachine;
  // The turn of the last pick (the counter has moved past it).
  std::int32_t _pickedTurn = 0;
  bool _endSent = false;
};

}  // namespace Velmo::Pages::Work
