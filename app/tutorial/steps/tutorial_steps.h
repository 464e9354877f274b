// The ten tutorial stages, in the order the factory serves them (the stage
// after server step N is the class of row N + 1). Each is a table of its
// states (tutorial_stages_*.cpp): what the state waits for, what MoveNext
// does there and the state after it.
#pragma once

#include <cstdint>

#include "app/tutorial/steps/table_stage.h"
#include "app/tutorial/talk/tutorial_talk_step.h"

namespace Velmo::Tutorial {

// The classes below share this shape: a State enum for the numbers and a constructor that passes
// the table on. They add no behaviour of their own, so a change to what a stage does belongs in
// its table.
class TutorialStepPrologue : public TableStage {
 public:
  // The numbers count from 0 in the order written, here 0, 1 and 2. A state put in the middle
  // shifts the ones after it, End included.
  enum class State : std::int32_t { Story, SendStep, End };
  TutorialStepPrologue();
};

class TutorialStepBeforeLesson : public TableStage {
 public:
  enum class State : std::int32_t {
    ToMypage,
    ShowProgress,
    TalkAboutLesson,
    ToLessonList1,
    TalkAboutLessonChapter,
    WaitListAnimation1,
    TalkAboutLessonStage1,
    Story,
    ToLessonList2,
    WaitListAnimation2,
    TalkAboutLessonStage2,
    ToLessonDetail,
    TalkAboutLessonDetail,
    SendStep,
    End,
  };
  TutorialStepBeforeLesson();
};

class TutorialStepLesson : public TableStage {
 public:
  enum class State : std::int32_t {
    ToLesson,
    StartAnimation,
    TalkAboutLesson1,
    Lesson1,
    ToLessonResult,
    ToLessonList,
    WaitListAnimation,
    TalkAboutLessonStage,
    Story,
    End,
  };
  TutorialStepLesson();
};

class TutorialStepBeforeWork : public TableStage {
 public:
  enum class State : std::int32_t {
    ToMypage,
    TalkAboutWork,
    ToWorkList,
    TalkAboutWorkChapter,
    ToWorkDetail,
    TalkAboutWorkStart,
    SendStep,
    End,
  };
  TutorialStepBeforeWork();
};

class TutorialStepWork : public TableStage {
 public:
  enum class State : std::int32_t {
    ToWork,
    PlayAppealChanceSkill,
    TalkAboutWork1,
    WaitTurnAnimation,
    TalkAboutWork2,
    ToWorkResult,
    End,
  };
  TutorialStepWork();
};

// The path through the table is 0, 1, 4, 5, 6, 7.
class TutorialStepMemory : public TableStage {
 public:
  enum class State : std::int32_t {
    ToMypage,
    TalkAboutMemory1,
    ToMemoryTop,
    TalkAboutMemory2,
    ToMemoryMember,
    TalkAboutMemory3,
    CardStory,
    End,
  };
  TutorialStepMemory();
};

// SelectChara is left on a hook, not on a page or a talk.
class TutorialStepCharaSelection : public TableStage {
 public:
  enum class State : std::int32_t { ToMypage, TalkAboutCharaSelection, ToCharaSelection, SelectChara, End };
  TutorialStepCharaSelection();
};

// One move ends this stage: SendStep is state 0 and its success leads to End, with no page or talk
// between.
class TutorialStepCard : public TableStage {
 public:
  enum class State : std::int32_t { SendStep, End };
  TutorialStepCard();
};

// There is no SendStep here: the opening of the result page leads to End.
class TutorialStepGacha : public TableStage {
 public:
  enum class State : std::int32_t {
    ToMypage,
    TalkAboutGacha1,
    ToGacha,
    TalkAboutGacha2,
    ToGachaAnimation,
    ToGachaResult,
    End
  };
  TutorialStepGacha();
};

class TutorialStepConclusion : public TableStage {
 public:
  enum class State : std::int32_t {
    ToMypage,
    // Number 1, yet entered after ShowMemoryDescription (5) and just before SendStep (6). The
    // table's next-state column sets the order of play, not these numbers.
    TalkAboutConclusion,
    ShowGameStoryDescription,
    ShowMainStoryDescription,
    ShowMemberStoryDescription,
    ShowMemoryDescription,
    SendStep,
    End,
  };
  TutorialStepConclusion();
};

}  // namespace Velmo::Tutorial
