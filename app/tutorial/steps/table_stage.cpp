/*
 * Runs a stage as a walk over its rows: the queries tell what the current state waits for, and
 * MoveNext acts and goes to the next state. MoveNext checks no wait itself, so a caller has to ask
 * the matching query first.
 */
#include "app/tutorial/steps/table_stage.h"

namespace Velmo::Tutorial {

TableStage::TableStage(std::span<const StageRow> rows, std::int32_t end, void (*start)())
    : _rows(rows), _end(end), _start(start) {}

const StageRow* TableStage::CurrentRow() const {
  for (const StageRow& row : _rows)
    if (row.state == _state) return &row;
  return nullptr;
}

bool TableStage::NeedUpdateIfSceneChanged() const {
  const StageRow* row = CurrentRow();
  return row != nullptr && row->wait == StageWait::Page;
}

std::string_view TableStage::AwaitedPage() const {
  const StageRow* row = CurrentRow();
  return row != nullptr && row->wait == StageWait::Page ? row->page : std::string_view{};
}

bool TableStage::AwaitsHook(TutorialHook hook) const {
  const StageRow* row = CurrentRow();
  return row != nullptr && row->wait == StageWait::Hook && row->hook == hook;
}

bool TableStage::AwaitsTrigger(TutorialTrigger trigger) const {
  const StageRow* row = CurrentRow();
  if (row == nullptr) return false;
  switch (trigger) {
    case TutorialTrigger::Talk: return row->wait == StageWait::Talk;
    case TutorialTrigger::Report: return row->wait == StageWait::Report;
    case TutorialTrigger::Story: return row->wait == StageWait::Story;
    case TutorialTrigger::Delay: return row->wait == StageWait::Delay;
  }
  return false;
}

void TableStage::Start() {
  if (_start != nullptr) _start();
}

bool TableStage::MoveNext() {
  const StageRow* row = CurrentRow();
  // The end state normally has no row and gives false; another state without a row gives true and
  // stays.
  if (row == nullptr) return _state != _end;
  _state = row->next;
  // Worked out before the action, which may call MoveNext again and change `_state`; the result
  // speaks for this row's move only.
  const bool goesOn = _state != _end;
  if (row->action != nullptr) row->action();
  return goesOn;
}

}  // namespace Velmo::Tutorial
