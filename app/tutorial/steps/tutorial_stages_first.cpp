// The stages up to the first work: the prologue, the lesson list and the
// tutorial lesson, the work list and the tutorial work.
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "app/tutorial/steps/stage_rows.h"
#include "app/tutorial/steps/tutorial_steps.h"

namespace Velmo::Tutorial {

namespace {

using namespace StageActions;
using namespace StageRows;
using Hook = TutorialHook;
using Progress = TutorialProgressStep;
using Talks = TutorialTalkStep;

// Takes the talk by name and leaves the character at Talk's default of 0.
void Say(Talks talk) { Talk(static_cast<std::int32_t>(talk)); }
// For rows where the arrival of the awaited event only moves the state on.
void Nothing() {}

namespace Prologue {
using S = TutorialStepPrologue::State;
// The home page opens only after the report has succeeded, so the prologue is reported before the
// player leaves it. The stage keeps a span over this table, not a copy; like the other tables it
// lives at namespace scope and outlasts the stage.
constexpr StageRow kRows[] = {
    On(
        S::Story, kStory, +[] { Report(TutorialStep::Prologue); }, S::SendStep),
    On(
        S::SendStep, kReport, +[] { OpenHome(); }, S::End),
};
void Start() { OpenPage(kStoryPage, PrologueStoryParam()); }
}  // namespace Prologue

namespace BeforeLesson {
using S = TutorialStepBeforeLesson::State;
// The path is home, lesson list, a story, the list again, the lesson detail, then the report and
// the lesson itself. The list page is awaited twice under two states, because a state has one row
// and each arrival has its own talk.
constexpr StageRow kRows[] = {
    OnPage(
        S::ToMypage, kHomePage,
        +[] {
          // Qualified because the alias `Progress` above names the enumeration and hides the
          // function.
          StageActions::Progress(Progress::Prologue);
          // The state is already ShowProgress when this runs, so the Delay trigger sent 2 seconds
          // later finds the row that waits for it.
          UpdateAfter(kFirstHomeDelaySeconds, TutorialTrigger::Delay);
        },
        S::ShowProgress),
    On(
        S::ShowProgress, kDelay,
        +[] {
          // The progress row leaves the middle before the talk starts.
          ProgressToCorner();
          Say(Talks::BeforeLesson1);
        },
        S::TalkAboutLesson),
    On(
        S::TalkAboutLesson, kTalk, +[] { StageActions::Progress(Progress::Lesson); }, S::ToLessonList1),
    OnPage(
        S::ToLessonList1, kLessonListPage, +[] { Say(Talks::BeforeLesson2); }, S::TalkAboutLessonChapter),
    On(S::TalkAboutLessonChapter, kTalk, Nothing, S::WaitListAnimation1),
    OnHook(
        S::WaitListAnimation1, Hook::LessonStageListShown, +[] { Say(Talks::BeforeLesson3); },
        S::TalkAboutLessonStage1),
    On(S::TalkAboutLessonStage1, kTalk, Nothing, S::Story),
    On(
        S::Story, kStory, +[] { OpenPageWithHistory(kLessonListPage, TutorialLessonListParam()); }, S::ToLessonList2),
    // The list opens on the stages: they are shown before the page's own
    // entry ends, so the page's arrival says the talk.
    OnPage(
        S::ToLessonList2, kLessonListPage, +[] { Say(Talks::BeforeLesson4); }, S::TalkAboutLessonStage2),
    On(S::TalkAboutLessonStage2, kTalk, Nothing, S::ToLessonDetail),
    OnPage(
        S::ToLessonDetail, kLessonDetailPage, +[] { Say(Talks::BeforeLesson5); }, S::TalkAboutLessonDetail),
    On(
        S::TalkAboutLessonDetail, kTalk, +[] { Report(TutorialStep::BeforeLesson); }, S::SendStep),
    On(
        S::SendStep, kReport, +[] { OpenPage(kLessonPage, TutorialLessonParam()); }, S::End),
};
}  // namespace BeforeLesson

namespace Lesson {
using S = TutorialStepLesson::State;
// The deck, experience and result are waited for one by one, and rows with no action still matter:
// they stop a later event from being taken early. LessonStageListShown, for example, is awaited
// only after LessonResultEnded. The stage has no report row; the end of the story leads home.
constexpr StageRow kRows[] = {
    OnPage(S::ToLesson, kLessonPage, Nothing, S::StartAnimation),
    OnHook(
        S::StartAnimation, Hook::LessonDeckCardsShown,
        +[] {
          Say(Talks::Lesson1);
          StageActions::Progress(Progress::Lesson);
        },
        S::TalkAboutLesson1),
    On(S::TalkAboutLesson1, kTalk, Nothing, S::Lesson1),
    OnHook(S::Lesson1, Hook::LessonExpShown, Nothing, S::ToLessonResult),
    OnPage(S::ToLessonResult, kLessonResultPage, Nothing, S::ToLessonList),
    // The result's end comes before the list it opens.
    OnHook(S::ToLessonList, Hook::LessonResultEnded, Nothing, S::WaitListAnimation),
    OnHook(
        S::WaitListAnimation, Hook::LessonStageListShown, +[] { Say(Talks::Lesson5); }, S::TalkAboutLessonStage),
    On(S::TalkAboutLessonStage, kTalk, Nothing, S::Story),
    On(
        S::Story, kStory, +[] { OpenHome(); }, S::End),
};
// The same page and parameters as the last action of BeforeLesson, so a start here also meets the
// first row's wait for the lesson page.
void Start() { OpenPage(kLessonPage, TutorialLessonParam()); }
}  // namespace Lesson

namespace BeforeWork {
using S = TutorialStepBeforeWork::State;
// Runs once the BeforeWork report has succeeded. The stage data is stored before the page change
// is asked for, so the saved play already describes the tutorial work by then.
void StartFirstWork() {
  auto param = FirstRunWorkParam();
  // The saved play keeps what it holds; only its stage is the tutorial's.
  std::shared_ptr<App::WorkPlayData> saved = App::AppliSaveData::GetWorkPlayData(0);
  // With no saved play in slot 0, an empty one takes the stage data.
  if (!saved) saved = std::make_shared<App::WorkPlayData>();
  Pages::Work::SetStageInfo(*saved, *param);
  App::AppliSaveData::SetWorkPlayData(0, saved);
  OpenPageWithHistory(kWorkGamePage, param);
}
// Each page arrival starts a talk and the talk's end moves on to the next page wait, without
// opening that page. Only the last row opens one, after the report.
constexpr StageRow kRows[] = {
    OnPage(
        S::ToMypage, kHomePage,
        +[] {
          StageActions::Progress(Progress::Work);
          Say(Talks::BeforeWork1);
        },
        S::TalkAboutWork),
    On(S::TalkAboutWork, kTalk, Nothing, S::ToWorkList),
    OnPage(
        S::ToWorkList, kWorkListPage, +[] { Say(Talks::BeforeWork2); }, S::TalkAboutWorkChapter),
    On(S::TalkAboutWorkChapter, kTalk, Nothing, S::ToWorkDetail),
    OnPage(
        S::ToWorkDetail, kWorkDetailPage, +[] { Say(Talks::BeforeWork3); }, S::TalkAboutWorkStart),
    On(
        S::TalkAboutWorkStart, kTalk, +[] { Report(TutorialStep::BeforeWork); }, S::SendStep),
    On(S::SendStep, kReport, StartFirstWork, S::End),
};
}  // namespace BeforeWork

namespace Work {
using S = TutorialStepWork::State;
// Follows the play by its events: the appeal chance, then the choice being opened, each with a
// talk. The arrival of the result page ends the stage with no action and no report.
constexpr StageRow kRows[] = {
    OnPage(S::ToWork, kWorkGamePage, Nothing, S::PlayAppealChanceSkill),
    OnHook(
        S::PlayAppealChanceSkill, Hook::WorkAppealChanceShown,
        +[] {
          Say(Talks::Work1);
          StageActions::Progress(Progress::Work);
        },
        S::TalkAboutWork1),
    On(S::TalkAboutWork1, kTalk, Nothing, S::WaitTurnAnimation),
    OnHook(
        S::WaitTurnAnimation, Hook::WorkAppealChoiceOpened, +[] { Say(Talks::Work2); }, S::TalkAboutWork2),
    On(S::TalkAboutWork2, kTalk, Nothing, S::ToWorkResult),
    OnPage(S::ToWorkResult, kWorkResultPage, Nothing, S::End),
};
void Start() {
  // A login that resumes here plays the work afresh.
  std::shared_ptr<App::WorkPlayData> saved = App::AppliSaveData::GetWorkPlayData(0);
  if (saved) {
    // Cleared in place, unlike in StartFirstWork, which keeps what the saved play holds.
    saved->Clear();
  } else {
    saved = std::make_shared<App::WorkPlayData>();
  }
  auto param = ResumedWorkParam();
  // Has to come after Clear, which could otherwise wipe the stage data just set.
  Pages::Work::SetStageInfo(*saved, *param);
  App::AppliSaveData::SetWorkPlayData(0, saved);
  OpenPage(kWorkGamePage, param);
}
}  // namespace Work

}  // namespace

// No table has a row for End, so a finished stage awaits no page, hook or trigger.
TutorialStepPrologue::TutorialStepPrologue() : TableStage(Prologue::kRows, N(State::End), Prologue::Start) {}
// Starts by opening home because the first row waits for the home page; BeforeWork does the same.
TutorialStepBeforeLesson::TutorialStepBeforeLesson() : TableStage(BeforeLesson::kRows, N(State::End), OpenHome) {}
TutorialStepLesson::TutorialStepLesson() : TableStage(Lesson::kRows, N(State::End), Lesson::Start) {}
TutorialStepBeforeWork::TutorialStepBeforeWork() : TableStage(BeforeWork::kRows, N(State::End), OpenHome) {}
// Start is for entering the stage directly; it resets the saved play, so it is not a substitute
// for StartFirstWork.
TutorialStepWork::TutorialStepWork() : TableStage(Work::kRows, N(State::End), Work::Start) {}

}  // namespace Velmo::Tutorial
