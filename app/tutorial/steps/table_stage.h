// The shape every tutorial stage shares: a table of states, each with what
// it waits for, the action MoveNext performs there and the state after it.
// A stage class is its table, its end state and the page it starts on.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/settings/tutorial_step.h"

namespace Velmo::Tutorial {

// What a state waits for before MoveNext is called in it.
enum class StageWait : std::uint8_t {
  Page,    // a page finished appearing (`page`, or any when empty)
  Talk,    // the talk window ran out of rows
  Report,  // the stage's tutorial request succeeded
  Story,   // the story page ended a tutorial story
  Delay,   // the stage's own delayed call
  Hook,    // a page's tutorial event (`hook`)
};

struct StageRow {
  std::int32_t state = 0;
  StageWait wait = StageWait::Talk;
  std::string_view page;
  TutorialHook hook = TutorialHook::LessonStageListShown;
  void (*action)() = nullptr;
  std::int32_t next = 0;
};

class TableStage : public ITutorialStep {
 public:
  TableStage(std::span<const StageRow> rows, std::int32_t end, void (*start)());

  bool NeedUpdateIfSceneChanged() const override;
  std::string_view AwaitedPage() const override;
  bool AwaitsHook(TutorialHook hook) const override;
  bool AwaitsTrigger(TutorialTrigger trigger) const override;
  void Start() override;
  // Stores the next state first, then acts (the action may move the stage
  // on again from inside); false when the stored state is the end. A state
  // without a row does nothing and stays.
  bool MoveNext() override;

  std::int32_t state() const { return _state; }
  const StageRow* CurrentRow() const;

 private:
  std::span<const StageRow> _rows;
  std::int32_t _end;
  void (*_start)();
  std::int32_t _state = 0;
};

}  // namespace Velmo::Tutorial
