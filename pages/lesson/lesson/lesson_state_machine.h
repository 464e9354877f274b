// The lesson's state machine: one current state, a pending next state and
// the current state's timer, stepped once per frame by the controller. The
// four lesson kinds differ only in the state objects they make (and the
// event kind in its ticket state).
//
// A state with a timer is left through Complete when the timer runs out; a
// state that sets the next state before is left without Complete. At most
// kMaxDepth + 1 state entries happen in one step.
#pragma once

#include <memory>

#include "pages/lesson/lesson/lesson_state.h"
#include "player/logic/lesson_type.h"

namespace Velmo::Pages::Lesson {

class LessonBaseStateMachine {
 public:
  static constexpr int kMaxDepth = 5;

  virtual ~LessonBaseStateMachine() = default;

  // The machine of a lesson kind; none for NONE.
  static std::unique_ptr<LessonBaseStateMachine> ForKind(::EnumList::LessonType kind);

  void Update(LessonController& ctrl, double frameTime);
  void UpdateState(LessonController& ctrl, int depth);
  // Counts the timer down by the frame time at the lesson's speed.
  void UpdateTimer(double scaledFrameTime);

  State CurrentState() const { return current_; }
  State NextState() const { return next_; }
  State PrevState() const { return prev_; }
  double Timer() const { return timer_; }
  bool IsExpired() const { return timer_ == 0; }
  void SetNextState(State state) { next_ = state; }
  void SetTimer(double time) { timer_ = time; }

  // The state object of a state; throws "Unknown lesson state: <name>" for
  // a state the kind does not have.
  virtual std::unique_ptr<ILessonState> CreateState(State state) const;
  // The seconds a state lasts at speed 1; -1 when the state ends itself.
  virtual double GetStateTime(State state) const;

 protected:
  // The kind's own state object; null to take the common one.
  virtual std::unique_ptr<ILessonState> CreateKindState(State state) const = 0;
  // The kind has the event ticket state.
  virtual bool HasTicketState() const { return false; }
  virtual bool HasSkipState() const { return true; }

 private:
  std::unique_ptr<ILessonState> state_;
  State current_ = State::None;
  State next_ = State::None;
  State prev_ = State::None;
  double timer_ = -1;
};

}  // namespace Velmo::Pages::Lesson
