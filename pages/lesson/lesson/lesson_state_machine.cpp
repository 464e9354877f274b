/*
 * Steps a lesson from state to state and decides which object serves each one. A frame first runs
 * the current state or moves on to the pending one, then counts the timer down, so a timer that
 * reaches zero takes effect on the next frame. State objects come from the kind's own factory
 * first and the common one second, and they steer the machine by setting its next state or timer
 * through the controller.
 */
#include "pages/lesson/lesson/lesson_state_machine.h"

#include <algorithm>
#include <stdexcept>

#include "pages/lesson/lesson/lesson_common_states.h"
#include "pages/lesson/lesson/lesson_kind_states.h"

namespace Velmo::Pages::Lesson {

namespace {

// Indexed by the numeric value of State, so the order must match the enum from 0 to 16.
constexpr const char* kStateNames[] = {
    "None",           "StartRequest",     "RestartRequest",  "SkipRequest", "LoadAssets", "StartStage",
    "SelectCard",     "BeforePlayTalk",   "BeforePlaySkill", "PlayTalk",    "PlaySkill",  "AfterPlay",
    "GetEventTicket", "SynchroAnimation", "EndTurn",         "EndStage",    "EndRequest",
};

[[noreturn]] void Unknown(State state) { throw std::logic_error("Unknown lesson state: " + StateName(state)); }

template <class Kind>
class KindMachine : public LessonBaseStateMachine {
 protected:
  std::unique_ptr<ILessonState> CreateKindState(State state) const override { return Kind::Create(state); }
  bool HasTicketState() const override { return Kind::kTickets; }
  bool HasSkipState() const override { return Kind::kSkip; }
};

}  // namespace

std::string StateName(State state) {
  // A negative value becomes a huge index here, so it fails the bound check and prints as its
  // number, as 17 would.
  const auto index = static_cast<std::size_t>(state);
  return index < std::size(kStateNames) ? kStateNames[index] : std::to_string(static_cast<int>(state));
}

std::unique_ptr<LessonBaseStateMachine> LessonBaseStateMachine::ForKind(::EnumList::LessonType kind) {
  switch (kind) {
    case ::EnumList::LessonType::MAIN: return std::make_unique<KindMachine<MainKindStates>>();
    case ::EnumList::LessonType::DAILY: return std::make_unique<KindMachine<DailyKindStates>>();
    case ::EnumList::LessonType::EVENT: return std::make_unique<KindMachine<EventKindStates>>();
    case ::EnumList::LessonType::TUTORIAL: return std::make_unique<KindMachine<TutorialKindStates>>();
    default: return nullptr;
  }
}

std::unique_ptr<ILessonState> LessonBaseStateMachine::CreateState(State state) const {
  if (state == State::None || (state == State::GetEventTicket && !HasTicketState()) ||
      (state == State::SkipRequest && !HasSkipState())) {
    Unknown(state);
  }
  // The kind's object wins over the common one, so a kind can replace a single state and share the
  // rest.
  if (std::unique_ptr<ILessonState> own = CreateKindState(state)) return own;
  if (std::unique_ptr<ILessonState> common = CreateCommonState(state)) return common;
  Unknown(state);
}

double LessonBaseStateMachine::GetStateTime(State state) const {
  switch (state) {
    case State::StartStage:
    case State::AfterPlay: return 3.0;
    case State::BeforePlayTalk: return 2.0;
    case State::SynchroAnimation:
    case State::EndStage: return 5.0;
    case State::EndTurn: return 1.0;
    case State::GetEventTicket:
      if (!HasTicketState()) Unknown(state);
      return -1;
    default: return -1;
  }
}

void LessonBaseStateMachine::Update(LessonController& ctrl, double scaledFrameTime) {
  UpdateState(ctrl, 0);
  UpdateTimer(scaledFrameTime);
}

void LessonBaseStateMachine::UpdateState(LessonController& ctrl, int depth) {
  for (; depth <= kMaxDepth; ++depth) {
    if (!state_) {
      if (next_ == State::None) return;
    } else if (next_ == State::None && timer_ != 0) {
      state_->Update(ctrl);
      return;
    } else {
      // Complete runs before next_ is read again below, so a state can choose its successor there.
      if (timer_ == 0) state_->Complete(ctrl);
      state_->Exit(ctrl);
    }
    if (next_ != State::None) {
      const State entering = next_;
      // The new object is made before the old one goes, so a throw leaves
      // the machine as it was.
      std::unique_ptr<ILessonState> made = CreateState(entering);
      timer_ = GetStateTime(entering);
      prev_ = current_;
      current_ = entering;
      next_ = State::None;
      state_ = std::move(made);
      state_->Enter(ctrl);
    }
    // Only a timer of exactly 0 goes round again in this step. With -1 or a positive time, a next
    // state set during Enter waits for the following frame.
    if (timer_ != 0) return;
  }
}

void LessonBaseStateMachine::UpdateTimer(double scaledFrameTime) {
  // Clamping to exactly 0 is what lets the == 0 tests work, and -1 is never counted down. For
  // example, 1.0 with frames of 0.4 goes to about 0.6, 0.2 and then 0.
  if (timer_ > 0) timer_ = std::max(0.0, timer_ - scaledFrameTime);
}

}  // namespace Velmo::Pages::Lesson
