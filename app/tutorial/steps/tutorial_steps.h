// The ten tutorial stages, in the order the factory serves them (the stage
// after server step N is the class of row N + 1). Each is a table of its
// states (tutorial_stages_*.cpp): what the state waits for, what MoveNext
// does there and the state after it.
#pragma once

#include <cstdint>

#include "app/tutorial/steps/table_stage.h"

namespace Velmo::Tutorial {

// The talk tables the stages show, by their index.
enum class TutorialTalkStep : std::int32_t {
  BeforeLesson1 = 1,
  BeforeLesson2 = 2,
  BeforeLesson4 = 3,
  BeforeLesson5 = 4,
  Lesson1 = 5,
  BeforeWork1 = 13,
  BeforeWork2 = 14,
  BeforeWork3 = 15,
  Work1 = 16,
  Work2 = 17,
  Memory1 = 18,
  Memory3 = 20,
  CharaSelection = 22,
  Gacha1 = 28,
  Gacha2 = 29,
  Conclusion = 31,
  BeforeLesson3 = 32,
  Lesson5 = 33,
  ShowGameStoryDescription = 34,
  ShowMainStoryDescription = 35,
  ShowMemberStoryDescription = 36,
  ShowMemoryDescription = 37,
};

class TutorialStepPrologue : public TableStage {
 public:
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

class TutorialStepCharaSelection : public TableStage {
 public:
  enum class State : std::int32_t { ToMypage, TalkAboutCharaSelection, ToCharaSelection, SelectChara, End };
  TutorialStepCharaSelection();
};

class TutorialStepCard : public TableStage {
 public:
  enum class State : std::int32_t { SendStep, End };
  TutorialStepCard();
};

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
