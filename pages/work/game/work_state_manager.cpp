/*
 * Drives one work play from its saved record to the result page. Each state has an enter function
 * that works on the shared _workData and then either moves on at once or gives a view a callback
 * that moves on when the view is done. The opening states lead into a loop of pick, running view
 * and end of turn, which turnCount brings to its end. The callbacks hold a plain pointer to the
 * manager, so it must outlive any view that can still report.
 */
#include "pages/work/game/work_state_manager.h"

#include <algorithm>
#include <utility>

#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "pages/work/game/work_end_request.h"
#include "pages/work/game/work_pick_rules.h"
#include "player/event/event_master_rules.h"
#include "player/logic/work_logic.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Work {

namespace {

using State = App::WorkState;
using Logic::WorkLogic;

std::shared_ptr<App::WorkPlayData> SavedPlay(std::int32_t eventId) {
  // With nothing saved a fresh record is used, so _workData is never null; the code below relies
  // on that without testing.
  std::shared_ptr<App::WorkPlayData> data = App::AppliSaveData::GetWorkPlayData(eventId);
  return data ? data : std::make_shared<App::WorkPlayData>();
}

}  // namespace

// The saved play is looked up through _param, since `param` has been moved from by then. This
// works because _param is declared before _workData in the class.
WorkStateManager::WorkStateManager(WorkStartParam param, IWorkGameViews& views, EndSender sendEnd)
    : _param(std::move(param)),
      _views(views),
      _sendEnd(sendEnd ? std::move(sendEnd)
                       : EndSender(
                             [](const WorkStartParam& played, const std::shared_ptr<App::WorkPlayData>& data,
                                std::function<void()> onSuccess) { SendWorkEnd(played, data, std::move(onSuccess)); })),
      _workData(SavedPlay(_param.eventId)),
      _stateMachine({}) {
  // Each enter function is wrapped so that the state is written to the play before it runs. Enter
  // functions save and change state themselves; a write after them would come too late for those
  // saves and could put an older state over a newer one.
  const auto add = [this](State state, void (WorkStateManager::*enter)()) {
    _stateMachine.AddState(state, Util::StateFunction({}, [this, state, enter] {
                             _workData->state = state;
                             (this->*enter)();
                           }));
  };
  // None has no enter function and leaves the state in the play as it is.
  _stateMachine.AddState(State::None, Util::StateFunction());
  add(State::Create, &WorkStateManager::EnterCreate);
  add(State::Ready, &WorkStateManager::EnterReady);
  add(State::Skip, &WorkStateManager::EnterSkip);
  add(State::InitTurn, &WorkStateManager::EnterInitTurn);
  add(State::PassiveSkill, &WorkStateManager::EnterPassiveSkill);
  add(State::SpecialEffectCard, &WorkStateManager::EnterSpecialEffectCard);
  add(State::AppealChance, &WorkStateManager::EnterAppealChance);
  add(State::SelectAppealMember, &WorkStateManager::EnterSelectAppealMember);
  add(State::Running, &WorkStateManager::EnterRunning);
  add(State::ActiveSkill, &WorkStateManager::EnterActiveSkill);
  add(State::EndTurn, &WorkStateManager::EnterEndTurn);
  add(State::Finish, &WorkStateManager::EnterFinish);
  add(State::Destroy, &WorkStateManager::EnterDestroy);
}

void WorkStateManager::Create() {
  const State saved = _workData->state;
  // This relies on the order of the enum: a play saved before AppealChance has no dealt cards yet
  // and starts from the beginning.
  if (saved < State::AppealChance) {
    ChangeState(State::Create);
  } else if (saved == State::AppealChance || _workData->turnCount < 4) {
    // A play saved at AppealChance already holds its dealt cards, so they are not dealt again. For
    // later states turnCount decides: 3 means two turns are done and the third is offered, 4 means
    // all three are done.
    ChangeState(State::SelectAppealMember);
  } else {
    ChangeState(State::Finish);
  }
}

bool WorkStateManager::Tutorial() const { return Velmo::Tutorial::TutorialManager::HasAnyStep(); }

bool WorkStateManager::SkipAppealChance() const {
  return Logic::EventMasterRules::Get().IsSkipAppealChance(_param.eventId);
}

void WorkStateManager::Save() {
  if (Tutorial()) return;
  App::AppliSaveData::SetWorkPlayData(_param.eventId, _workData);
}

void WorkStateManager::Write() {
  if (Tutorial()) return;
  App::AppliSaveData::Save();
}

void WorkStateManager::EnterCreate() { ChangeState(_param.skip ? State::Skip : State::Ready); }

void WorkStateManager::EnterSkip() { ChangeState(State::Finish); }

void WorkStateManager::EnterReady() {
  Save();
  _views.ShowReady(WorkLogic::GetWorkDeck(_param.deckNo, _param.eventId), [this] { ChangeState(State::InitTurn); });
}

void WorkStateManager::EnterInitTurn() {
  // A tutorial starts on the last turn and so plays a single one: its pick raises the counter past
  // MAX_TURN, and EnterEndTurn goes to Finish.
  _workData->turnCount = Tutorial() ? WorkConfig::MAX_TURN : 1;
  // Tested before the passive skill, so a special work neither shows that view nor adds its score
  // to the total.
  if (Logic::EventMasterRules::Get().IsSpecialWork(_param.eventId)) {
    ChangeState(State::SpecialEffectCard);
  } else if (!Tutorial() && WorkLogic::IsPassiveSkill(_param.workId, _param.eventId, _param.isEncore, _param.deckNo)) {
    ChangeState(State::PassiveSkill);
  } else {
    AfterOpening();
  }
}

void WorkStateManager::AfterOpening() { ChangeState(SkipAppealChance() ? State::Finish : State::AppealChance); }

void WorkStateManager::EnterPassiveSkill() {
  // Built before the score is known, because the call below fills input.memberIds besides
  // returning the score.
  PassiveSkillInput input{_param.workId, _param.eventId, _param.isEncore, {}, 0};
  input.score = WorkLogic::GetPassiveSkillScoreAndMember(_param.workId, _param.eventId, _param.isEncore, _param.deckNo,
                                                         static_cast<Player::AttributeType>(_param.attribute),
                                                         _param.boost, input.memberIds);
  _workData->passiveSkillScore = input.score;
  _workData->totalScore += input.score;
  _views.ShowPassiveSkill(input, [this] { AfterOpening(); });
}

void WorkStateManager::EnterSpecialEffectCard() {
  const std::shared_ptr<Player::WorkDeck> deck = WorkLogic::GetWorkDeck(_param.deckNo, _param.eventId);
  SpecialEffectInput input;
  const std::vector<const Player::Card*> special = deck->SpecialCardList();
  // Starts at 1 because the first special card is the center one, which is shown by itself. Null
  // entries are dropped, so the view counts real cards only: four entries with one of the last
  // three null give two cards and ask for the pattern of two.
  for (std::size_t i = 1; i < special.size(); ++i) {
    if (special[i]) input.specialCards.push_back(*special[i]);
  }
  if (const Player::Card* first = deck->GetFirstCard()) input.centerCard = *first;
  input.eventCenterCharaId = Player::UserData::Event().GetCenterChara(_param.eventId).charaId;
  input.specialScore = deck->GetSpecialWorkPower();
  _views.ShowSpecialEffectCard(input, [this] { AfterOpening(); });
}

void WorkStateManager::EnterAppealChance() {
  if (SkipAppealChance()) {
    ChangeState(State::Finish);
    return;
  }
  // Dealt and saved before the view opens, with the state already at AppealChance, so a play cut
  // off during the view resumes with these cards.
  _workData->appealCards = WorkLogic::GetRandomAppealCardsFromDeck(_param.deckNo, _param.eventId);
  Save();
  // A team without a top line has nothing to deal: the play ends at once
  // rather than waiting on a selection that offers nothing.
  if (_workData->appealCards.empty()) {
    ChangeState(State::Finish);
    return;
  }
  _views.ShowAppealChance(_workData->appealCards, [this] { ChangeState(State::SelectAppealMember); });
}

void WorkStateManager::EnterSelectAppealMember() {
  // Tested here too because Create can enter this state directly, without passing through
  // AfterOpening.
  if (SkipAppealChance()) {
    ChangeState(State::Finish);
    return;
  }
  // Sets are asked for only while fewer than APPEAL_CARDSET_COUNT are held, and the held ones are
  // passed in. A resumed turn whose sets were saved in full offers the same sets again.
  if (_workData->appealCardSet.size() <= static_cast<std::size_t>(WorkConfig::APPEAL_CARDSET_COUNT - 1)) {
    _workData->appealCardSet =
        WorkLogic::GetAppealCardSet(_param.deckNo, _workData->appealCards, _workData->appealCardSet);
    Save();
  }
  if (_workData->appealCardSet.size() < static_cast<std::size_t>(WorkConfig::APPEAL_CARD_COUNT)) {
    ChangeState(State::Finish);
    return;
  }
  _views.ShowSelectAppealMember(_workData->turnCount, _workData->appealCardSet,
                                [this](const Logic::AppealCardSet& first, const Logic::AppealCardSet& second,
                                       const Logic::AppealCardSet& third) { OnPicked(first, second, third); });
}

void WorkStateManager::OnPicked(const Logic::AppealCardSet& first, const Logic::AppealCardSet& second,
                                const Logic::AppealCardSet& third) {
  if (Current() != State::SelectAppealMember) return;  // one pick per turn
  ResolvePick(*_workData, _param, first, second, third);
  // The counter moves with the pick, in the same write as the Running
  // state, so a resume never replays the turn.
  _pickedTurn = _workData->turnCount;
  _workData->turnCount += 1;
  // Set by hand because Save comes before ChangeState, whose wrapper would write the state too
  // late for this save.
  _workData->state = State::Running;
  Save();
  ChangeState(State::Running);
}

RunningInput WorkStateManager::TurnInput() const {
  // The last turn is told by _pickedTurn, as turnCount is already one ahead. With a MAX_TURN of 3,
  // turnCount reads 3 after the second pick and would mark that turn as the last.
  return RunningInput{_pickedTurn == WorkConfig::MAX_TURN, _workData->combo, _workData->comboBonus, _param.eventId};
}

void WorkStateManager::EnterRunning() {
  _views.ShowRunning(TurnInput(), [this] {
    // The selection view stays open until the running view is done, and is closed before either
    // follow-up state begins.
    _views.CloseSelectAppealMember();
    ChangeState(_workData->combo == WorkConfig::AppealChanceType::Normal ? State::EndTurn : State::ActiveSkill);
  });
}

void WorkStateManager::EnterActiveSkill() {
  const std::shared_ptr<Player::WorkDeck> deck = WorkLogic::GetWorkDeck(_param.deckNo, _param.eventId);
  ActiveSkillInput input{TurnInput(), _workData->flushType, {}};
  const std::vector<const Player::Card*> cards = deck->CardList();
  // The ids are looked up in pick order, so the view gets the cards in that order. An id that is
  // not in the deck is passed over, which can leave fewer than three cards.
  for (std::int32_t id : {_workData->selectUserCardId1, _workData->selectUserCardId2, _workData->selectUserCardId3}) {
    auto found = std::find_if(cards.begin(), cards.end(), [id](const Player::Card* c) { return c && c->id == id; });
    if (found != cards.end()) input.cards.push_back(**found);
  }
  Save();
  _views.ShowActiveSkill(input, [this] { ChangeState(State::EndTurn); });
}

void WorkStateManager::EnterEndTurn() {
  // The pick has already moved the counter on: after the third pick it is 4, which is above 3, and
  // the play finishes.
  const State next = _workData->turnCount > WorkConfig::MAX_TURN ? State::Finish : State::SelectAppealMember;
  _workData->state = next;
  Write();
  ChangeState(next);
}

void WorkStateManager::EnterFinish() {
  _views.ShowFinish([this] {
    // A skipped work goes straight to the result; no end request is sent from here.
    if (_param.skip) {
      ChangeState(State::Destroy);
      return;
    }
    // Should the view report again, the flag keeps a second end request from going out. Destroy is
    // entered only from the request's success callback.
    if (_endSent) return;
    _endSent = true;
    _sendEnd(_param, _workData, [this] { ChangeState(State::Destroy); });
  });
}

void WorkStateManager::EnterDestroy() { _views.OpenResult(); }

}  // namespace Velmo::Pages::Work
