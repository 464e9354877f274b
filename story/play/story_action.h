// The contract of the story's row controllers: each turns a script row into
// at most one step, names the assets its steps need, and plays a step. A
// step is done when it calls its finish callback; calling it again later, or
// after the player has moved on, changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/routine.h"
#include "story/script/dto_default_story.h"

namespace Velmo::Game::Story {

class StoryRoot;

using FinishCallback = std::function<void()>;
using ErrorCallback = std::function<void(const std::string&)>;

// Wraps an error callback so that every text it hears gets the prefix.
inline ErrorCallback PrefixErrors(std::string prefix, ErrorCallback next) {
  return [prefix = std::move(prefix), next = std::move(next)](const std::string& text) {
    if (next) next(prefix + text);
  };
}

// One playable step.
class IStoryAction {
 public:
  virtual ~IStoryAction() = default;
  int storyId() const { return _storyId; }
  void set_storyId(int id) { _storyId = id; }
  // True for the member step: the player counts these as the story's lines.
  bool countsAsLine() const { return _countsAsLine; }
  void set_countsAsLine(bool value) { _countsAsLine = value; }
  virtual Engine::Routine Action(FinishCallback onFinish) = 0;

 private:
  int _storyId = 0;
  bool _countsAsLine = false;
};

class IActionController {
 public:
  virtual ~IActionController() = default;
  virtual std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) = 0;
  virtual void Initialize(StoryRoot& root) { (void)root; }
  // Ends when the assets the steps need have loaded or failed.
  virtual Engine::Routine PrefareResources(ErrorCallback onError);
};

template <class P>
class CustomActionController;

// The only kind of step: the controller that made it and its parameter.
template <class P>
class StoryActionBase final : public IStoryAction {
 public:
  StoryActionBase(CustomActionController<P>* owner, P param) : _owner(owner), _param(std::move(param)) {}
  Engine::Routine Action(FinishCallback onFinish) override { return _owner->Action(_param, std::move(onFinish)); }
  const P& param() const { return _param; }

 private:
  CustomActionController<P>* _owner;
  P _param;
};

template <class P>
class CustomActionController : public IActionController {
 public:
  virtual Engine::Routine Action(const P& param, FinishCallback onFinish) = 0;

 protected:
  std::unique_ptr<IStoryAction> MakeStep(P param) {
    return std::make_unique<StoryActionBase<P>>(this, std::move(param));
  }
};

// A routine that has already ended (a step or preparation with nothing to
// wait for).
Engine::Routine FinishedRoutine();

}  // namespace Velmo::Game::Story
