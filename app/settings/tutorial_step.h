// The tutorial's vocabulary: the stages as the server counts them (the last
// one completed), the marks of the progress display, and what the step
// machine asks of a stage object.
#pragma once

#include <cstdint>
#include <string_view>

namespace Velmo::Tutorial {

// The last stage the server recorded as completed; None before the first.
enum class TutorialStep : std::int32_t {
  None = 0,
  Prologue = 1,
  BeforeLesson = 2,
  Lesson = 3,
  BeforeWork = 4,
  Work = 5,
  Memory = 6,
  CharaSelection = 7,
  Card = 8,
  Gacha = 9,
  Conclusion = 10,
};

// What the progress display shows; its fill is the step over the last one.
enum class TutorialProgressStep : std::int32_t {
  None = 0,
  Prologue = 1,
  Lesson = 2,
  Work = 3,
  CharaSelection = 4,
  Gacha = 5,
};
inline constexpr int kTutorialProgressStepCount = 6;

// The events of pages that a stage may wait for besides a page appearing.
// A page reports its event with UpdateStep(hook); only a stage whose state
// waits for that event moves on.
enum class TutorialHook : std::int32_t {
  LessonStageListShown,
  LessonDeckCardsShown,
  LessonExpShown,
  LessonResultEnded,
  WorkAppealChanceShown,
  WorkAppealChoiceOpened,
  CardListPicturesLoaded,
  CardFavouriteSet,
  CharaChosen,
};

// The other things that move a stage on: a talk that ran out of rows, the
// success of a stage's tutorial request, the end of a story opened by the
// tutorial, the stage's own delayed call. Each reports itself with
// UpdateStep(trigger); only a stage whose state waits for it moves on.
enum class TutorialTrigger : std::int32_t {
  Talk,
  Report,
  Story,
  Delay,
};

// One stage of the tutorial: a small state machine of its own that the
// controller moves on one state per UpdateStep.
class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;
  // True while the stage waits for a page to finish appearing.
  virtual bool NeedUpdateIfSceneChanged() const = 0;
  // The page the waiting state expects; empty when any page will do.
  virtual std::string_view AwaitedPage() const { return {}; }
  // True when the current state waits for the page event `hook`, or for
  // `trigger`. A stage that does not say what it waits for takes them all.
  virtual bool AwaitsHook(TutorialHook hook) const {
    static_cast<void>(hook);
    return true;
  }
  virtual bool AwaitsTrigger(TutorialTrigger trigger) const {
    static_cast<void>(trigger);
    return true;
  }
  // Opens the stage's entry page; only for the stage a login resumes at.
  virtual void Start() = 0;
  // Acts in the current state and moves to the next; false once the stage
  // has reached its end.
  virtual bool MoveNext() = 0;
};

}  // namespace Velmo::Tutorial
