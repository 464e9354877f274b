/*
 * Drives a lesson stage through its shared states, which show and hide view parts and name their
 * successor through SetNextState. A turn starts in SelectCard, runs through the talk or the skill
 * states to AfterPlay, and EndTurn leads back to SelectCard; the last turn leaves through EndStage
 * for EndRequest. The controller keeps what outlives a state, such as the gauge, the turn number
 * and the chosen card, while wait counters and the talk queue live in the state object.
 */
#include "pages/lesson/lesson/lesson_common_states.h"

#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/time.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "pages/lesson/lesson/lesson_controller.h"

namespace Velmo::Pages::Lesson {

namespace {

double RealFrameTime() { return Engine::Time::unscaledDeltaTime(); }

void ShowAll(LessonViews& views, std::initializer_list<LessonPart> parts, bool shown) {
  for (LessonPart part : parts) views.Show(part, shown);
}

// Waits for the views to load what SetData gave them. Any status other than Loading ends the wait.
// Exit calls OnLoadedAssets after a timeout too, so the back button works from then on.
class LoadAssets : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override { ctrl.Views().StartLoading(); }
  void Update(LessonController& ctrl) override {
    // A skeleton that never loads (a missing template) must not hold the
    // stage: the wait has a real-time bound.
    waited_ += RealFrameTime();
    if (ctrl.Views().UpdateLoading() != LoadStatus::Loading || waited_ >= LessonController::kLoadWaitLimit) {
      ctrl.SetNextState(State::StartStage);
    }
  }
  void Exit(LessonController& ctrl) override { ctrl.OnLoadedAssets(); }

 private:
  double waited_ = 0;
};

class StartStage : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override {
    LessonViews& views = ctrl.Views();
    views.SetBackground(ctrl.Stage().Master().bg);
    views.Show(LessonPart::StartComponent, true);
    views.PlayStart(ctrl.Stage().GetPlaceName(), ctrl.Stage().GetTitle());
    views.PlayMusic();
  }
  void Complete(LessonController& ctrl) override { ctrl.SetNextState(State::SelectCard); }
  void Exit(LessonController& ctrl) override { ctrl.Views().Show(LessonPart::StartComponent, false); }
};

class BeforePlayTalk : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override {
    ctrl.Views().OnStage(false, ctrl.SelectedUserCardId(), ctrl.Gauge().IsColorfulMode());
  }
  void Complete(LessonController& ctrl) override { ctrl.SetNextState(State::PlayTalk); }
};

class BeforePlaySkill : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override {
    LessonViews& views = ctrl.Views();
    ShowAll(views, {LessonPart::CurrentPartner, LessonPart::Menu, LessonPart::EventTicketContainer}, false);
    views.Show(LessonPart::FadeImage, true);
    // The callback holds only a weak reference, so a report that comes after this state object is
    // gone does nothing. Its bool argument is ignored: any report counts as shown.
    std::weak_ptr<bool> shown = shown_;
    views.ShowSkillCutIn(ctrl.SelectedUserCardId(), [shown](bool) {
      if (auto flag = shown.lock()) *flag = true;
    });
  }
  void Update(LessonController& ctrl) override {
    waited_ += RealFrameTime();
    if (!*shown_ && waited_ < LessonController::kSkillWaitLimit) return;
    ctrl.Views().Show(LessonPart::FadeImage, false);
    ctrl.SetNextState(State::PlaySkill);
  }

 private:
  std::shared_ptr<bool> shown_ = std::make_shared<bool>(false);
  double waited_ = 0;
};

class PlaySkill : public ILessonState {
 public:
  void Update(LessonController& ctrl) override {
    waited_ += RealFrameTime();
    // The limit ends the state even while the cut-in still plays.
    if (!ctrl.Views().IsSkillCutInPlaying() || waited_ >= LessonController::kSkillWaitLimit) {
      ctrl.SetNextState(State::AfterPlay);
    }
  }

 private:
  double waited_ = 0;
};

class SynchroAnimation : public ILessonState {
 public:
  // The state's own timer bounds the wait: an animation that never reports
  // its end is cut off when the state leaves.
  void Enter(LessonController& ctrl) override { ctrl.Views().Show(LessonPart::SynchroAnimation, true); }
  // The turn is not counted yet, so CurrentTurn is the one just played: turn 3 of 5 goes to
  // EndTurn, turn 5 of 5 to EndStage.
  void Complete(LessonController& ctrl) override {
    ctrl.SetNextState(ctrl.CurrentTurn() >= ctrl.MaxTurn() ? State::EndStage : State::EndTurn);
  }
  void Exit(LessonController& ctrl) override { ctrl.Views().Show(LessonPart::SynchroAnimation, false); }
};

class EndTurn : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override { ctrl.Views().Show(LessonPart::FadeImage, true); }
  void Complete(LessonController& ctrl) override { ctrl.SetNextState(State::SelectCard); }
  void Exit(LessonController& ctrl) override {
    LessonViews& views = ctrl.Views();
    // IsSkillTurn compares the chosen character with the current turn's partner, so it must be
    // asked before CountTurn moves on to the next turn.
    if (ctrl.IsSkillTurn()) views.ReleaseSkillCutIn();
    ShowAll(views, {LessonPart::SelectedCharacter, LessonPart::CurrentPartner, LessonPart::FadeImage}, false);
    ctrl.CountTurn();
  }
};

class EndStage : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override { ctrl.Views().Show(LessonPart::EndComponent, true); }
  void Complete(LessonController& ctrl) override { ctrl.SetNextState(State::EndRequest); }
  void Exit(LessonController& ctrl) override { ctrl.Views().Show(LessonPart::EndComponent, false); }
};

class CommonSelectCard : public LessonBaseStateSelectCard {};

}  // namespace

// Each call makes a new object. waited_, shown_ and the talk queue are not reset on Enter, so a
// state entered again needs a fresh object to start from zero.
std::unique_ptr<ILessonState> CreateCommonState(State state) {
  switch (state) {
    case State::RestartRequest: return std::make_unique<LessonBaseStateRestartRequest>();
    case State::LoadAssets: return std::make_unique<LoadAssets>();
    case State::StartStage: return std::make_unique<StartStage>();
    case State::SelectCard: return std::make_unique<CommonSelectCard>();
    case State::BeforePlayTalk: return std::make_unique<BeforePlayTalk>();
    case State::BeforePlaySkill: return std::make_unique<BeforePlaySkill>();
    case State::PlaySkill: return std::make_unique<PlaySkill>();
    case State::SynchroAnimation: return std::make_unique<SynchroAnimation>();
    case State::EndTurn: return std::make_unique<EndTurn>();
    case State::EndStage: return std::make_unique<EndStage>();
    default: return nullptr;
  }
}

void LessonBaseStateRestartRequest::Enter(LessonController& ctrl) {
  auto request = App::AppliAPIManager::CreateRequest<API::LessonRestartRequest>();
  if (!request) return;
  // The answer can arrive after the controller is gone, so the token is checked before self is
  // touched.
  std::weak_ptr<int> alive = ctrl.AliveToken();
  LessonController* self = &ctrl;
  request->Send(
      [alive, self](const std::shared_ptr<API::Lesson::RestartResponse>& response) {
        if (alive.expired() || !response) return;
        // SetData passes the characters to the views, so it must run before LoadAssets starts
        // loading them.
        self->SetData(response->Lesson);
        self->SetNextState(State::LoadAssets);
      },
      nullptr);
}

// The parameter is built before SendRequest runs, so it holds the player's state from before the
// exchange.
void LessonBaseStateResultRequest::Enter(LessonController& ctrl) { SendRequest(ctrl, ctrl.MakeResultParam(skip_)); }

void LessonBaseStateSelectCard::Enter(LessonController& ctrl) {
  LessonViews& views = ctrl.Views();
  ShowAll(views,
          {LessonPart::DeckCardRoot, LessonPart::GuideText, LessonPart::SynchroGauge, LessonPart::SynchroIconList,
           LessonPart::MemberSelectEffect, LessonPart::JewelBoard, LessonPart::TurnCounter},
          true);
  views.SetBackground(ctrl.Stage().Master().bg);
  const LessonCharacterData* partner = ctrl.CurrentPartner();
  views.OnStage(true, ctrl.CurrentPartnerIndex(), ctrl.Gauge().IsColorfulMode());
  if (CanShowMenu()) views.Show(LessonPart::Menu, true);
  if (CanShowEventTicketContainer()) views.Show(LessonPart::EventTicketContainer, true);
  ctrl.SetTimeScale(App::AppliSaveData::lessonTimeScale());
  ctrl.SetAuto(App::AppliSaveData::lessonAuto());
  // Without a partner both values fall back to 0. The card id is still the previous choice, as
  // this turn's card is not chosen yet.
  views.SetDeckUI(partner != nullptr ? partner->attribute : 0, partner != nullptr ? partner->charaId : 0,
                  ctrl.SelectedUserCardId());
  deckShown_ = true;
  if (Velmo::Tutorial::TutorialManager::HasAnyStep())
    Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::LessonDeckCardsShown);
}

void LessonBaseStateSelectCard::Update(LessonController& ctrl) {
  // A pick sets the successor, so the NextState check keeps auto from picking twice. If
  // OnClickedDeckCard refuses the index, no successor is set and the next frame tries again.
  if (ctrl.IsAuto() && deckShown_ && ctrl.StateMachine().NextState() == State::None) {
    ctrl.OnClickedDeckCard(ctrl.DecidePrioritizeDeckCardIndex());
  }
}

void LessonBaseStateSelectCard::Exit(LessonController& ctrl) {
  deckShown_ = false;
  // TurnCounter is left out, so it stays visible during the play; AfterPlay hides it when it shows
  // a synchro title.
  ShowAll(ctrl.Views(),
          {LessonPart::MemberSelectEffect, LessonPart::DeckCardRoot, LessonPart::GuideText, LessonPart::SynchroIconList,
           LessonPart::SynchroTitle, LessonPart::SynchroGauge, LessonPart::JewelBoard},
          false);
}

void LessonBaseStatePlayTalk::Enter(LessonController& ctrl) {
  const LessonCharacterData* selected = ctrl.SelectedCharacter();
  const std::int32_t synchro = ctrl.Gauge().IsColorfulMode() ? 2 : 1;
  for (auto& group : FindTalkData(synchro, ctrl.Stage().Master().stageId, ctrl.CurrentPartnerIndex(),
                                  selected != nullptr ? selected->charaId : 0, ctrl.Stage().eventId)) {
    queue_.push_back(std::move(group));
  }
}

// A group starts when its predecessor's timer has run out and no animation plays. groupTimer_
// begins at -1, so the first group waits for the animation only. If the first row of a group has a
// showTime of 3, all its rows start at once and the next group follows after at least 3 real
// seconds. An empty queue leads to AfterPlay.
void LessonBaseStatePlayTalk::Update(LessonController& ctrl) {
  if (groupTimer_ <= 0 && !ctrl.Views().IsPlayingAnimation()) {
    if (queue_.empty()) {
      ctrl.SetNextState(State::AfterPlay);
      return;
    }
    const std::vector<LessonTalkPartner> group = std::move(queue_.front());
    queue_.pop_front();
    const bool colorful = ctrl.Gauge().IsColorfulMode();
    for (const LessonTalkPartner& row : group) {
      ctrl.Views().StartAction(row.isPartner != 0, row.message, row.animationId, row.showTime > 0, colorful);
    }
    groupTimer_ = group.empty() ? 0 : group.front().showTime;
    return;
  }
  // The talk runs at normal speed whatever the lesson's speed.
  groupTimer_ -= RealFrameTime();
}

// Settles the turn. SaveData must come after the gauge change, since it stores the gauge, and
// before GetDropItems, since the drops depend on the colourful flag of the last saved turn.
void LessonBaseStateAfterPlay::Enter(LessonController& ctrl) {
  LessonViews& views = ctrl.Views();
  Logic::LessonTurn::SynchroGauge& gauge = ctrl.Gauge();
  views.Show(LessonPart::SynchroGauge, true);
  // Asked before the points move: the title belongs to the mode the turn was played in.
  if (!ctrl.IsSkillTurn() && gauge.IsColorfulMode()) {
    views.ShowSynchroTitle(GetSynchroTitle(ctrl));
    views.Show(LessonPart::SynchroTitle, true);
    views.Show(LessonPart::TurnCounter, false);
  }
  if (gauge.IsColorfulMode()) {
    gauge.UsePoint();
    gauge.forSaveColorfulMode = true;
  } else {
    gauge.AddPoint(ctrl.GetColorAddPoint());
    gauge.forSaveColorfulMode = false;
  }
  views.SetGauge(gauge);
  ctrl.SaveData();
  views.ShowExp(ctrl.CardExp(), ctrl.CharaExp(), ctrl.EventPoint());
  views.Show(LessonPart::Exp, true);
  Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::LessonExpShown);
  views.Show(LessonPart::JewelBoard, true);
  views.DropJewels(ctrl.GetDropItems());
}

// Colourful mode with a count of 0 goes through SynchroAnimation, whose Complete then makes the
// same turn check. Turn 2 of 5 with a count of 1 goes to EndTurn; turn 5 of 5 with a count of 0
// goes to SynchroAnimation and then to EndStage.
void ChooseAfterTurn(LessonController& ctrl) {
  if (ctrl.Gauge().IsColorfulMode() && ctrl.Gauge().colorfulCount == 0) {
    ctrl.SetNextState(State::SynchroAnimation);
  } else {
    ctrl.SetNextState(ctrl.CurrentTurn() >= ctrl.MaxTurn() ? State::EndStage : State::EndTurn);
  }
}

void LessonBaseStateAfterPlay::Complete(LessonController& ctrl) {
  if (CanShowGetEventTicketPopup()) {
    // A single reward with a quantity above 0 is enough to put the ticket state before the usual
    // choice.
    for (const auto& reward : ctrl.CurrentLotteryRewards()) {
      if (reward.quantity > 0) {
        ctrl.SetNextState(State::GetEventTicket);
        return;
      }
    }
  }
  ChooseAfterTurn(ctrl);
}

void LessonBaseStateAfterPlay::Exit(LessonController& ctrl) {
  ctrl.Views().Show(LessonPart::Exp, false);
  ctrl.Views().Show(LessonPart::SynchroTitle, false);
}

}  // namespace Velmo::Pages::Lesson
