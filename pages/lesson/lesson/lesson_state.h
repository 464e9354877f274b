// The states of the lesson page and the interface every state object has.
// A state object is made anew on each entry and keeps only what that visit
// needs.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Pages::Lesson {

class LessonController;

enum class State : std::int32_t {
  None = 0,
  StartRequest = 1,
  RestartRequest = 2,
  SkipRequest = 3,
  LoadAssets = 4,
  StartStage = 5,
  SelectCard = 6,
  BeforePlayTalk = 7,
  BeforePlaySkill = 8,
  PlayTalk = 9,
  PlaySkill = 10,
  AfterPlay = 11,
  GetEventTicket = 12,
  SynchroAnimation = 13,
  EndTurn = 14,
  EndStage = 15,
  EndRequest = 16,
};

std::string StateName(State state);

class ILessonState {
 public:
  virtual ~ILessonState() = default;
  virtual void Enter(LessonController& /*ctrl*/) {}
  virtual void Update(LessonController& /*ctrl*/) {}
  virtual void Complete(LessonController& /*ctrl*/) {}
  virtual void Exit(LessonController& /*ctrl*/) {}
};

}  // namespace Velmo::Pages::Lesson
