/*
 * Turns script text into a list of steps and plays them one at a time. LoadStoryFromPage reads the
 * script and starts Initalize, which rewrites the rows, builds the steps and prepares their
 * resources. After onLoaded, StartStory launches ProgressStory, the loop that waits for each
 * step's finish callback. Choices and the back button only leave a row id in _moveToStoryId, which
 * the loop acts on when a row ends.
 */
#include "story/play/story_manager.h"

#include "engine/core/runtime.h"
#include "story/play/story_builder.h"
#include "story/play/story_text_controllers.h"
#include "story/script/story_script_reader.h"

namespace Velmo::Game::Story {

bool StoryManager::LoadStoryFromPage(const std::string& title, std::string_view scriptText, StoryRoot* root,
                                     std::function<void()> onLoaded, ErrorCallback onError) {
  const ErrorCallback report = PrefixErrors("[StoryManager.LoadStory]", std::move(onError));
  StoryScript script = ReadStoryScript(scriptText);
  if (!script.ok()) {
    report(script.ErrorText());
    return false;
  }
  if (!root) {
    report("no story screen to play on");
    return false;
  }
  // InitializeRoot creates the controllers and the row rewriter that Initalize asks the root for,
  // so it must come first.
  if (!root->initialized()) root->InitializeRoot();
  StartRoutine(Initalize(title, std::move(script.rows), root, std::move(onLoaded), report));
  return true;
}

Engine::Routine StoryManager::Initalize(std::string title, std::vector<DTODefaultStory> rows, StoryRoot* root,
                                        std::function<void()> onFinish, ErrorCallback onError) {
  const ErrorCallback report = PrefixErrors("[StoryManager.Initialize]", std::move(onError));
  _idToActionIndex.clear();
  _moveToStoryId.reset();
  nowPlayStoryTitle = std::move(title);
  _readyController = root;
  // Rewriting precedes the build because controllers take the paths of their assets from the rows
  // while making steps.
  for (CustomStoryDTOController* replacer : root->dtoReplacer()) {
    for (DTODefaultStory& row : rows) {
      DTODefaultStory out;
      replacer->ReworkDTO(row, out);
      row = std::move(out);
    }
  }
  StoryBuilder builder(root->controllerBases());
  StoryBuild build = builder.CreateActionList(rows);
  if (!build.error.empty()) {
    // The reader refuses such scripts; kept so that a story never waits on
    // a step list it could not build.
    report(build.error);
    build.steps.clear();
  }
  _actionList = std::move(build.steps);
  _idToActionIndex = std::move(build.idToActionIndex);
  co_await builder.ResourceWorkers(report);
  if (onFinish) onFinish();
}

bool StoryManager::StartStory(std::function<void()> onEnd) {
  if (!_readyController) return false;
  Play(std::move(onEnd));
  return true;
}

void StoryManager::Play(std::function<void()> onEnd) {
  isAutoNow = false;
  isBackNow = false;
  autoSpeed = kAutoSpeed;
  _onFinish = std::move(onEnd);
  StartRoutine(ProgressStory());
}

Engine::Routine StoryManager::ProgressStory() {
  _playing = true;
  _finished = false;
  _playStoryStack.clear();
  if (_actionList.empty()) {
    _playing = false;
    _finished = true;
    // Calls a copy, so the callable stays alive even if it replaces _onFinish or releases this
    // manager.
    if (auto onFinish = _onFinish) onFinish();
    co_return;
  }
  _playStoryStack.push_back(_actionList.front()->storyId());
  _lineCounter = 0;
  bool rowEnded = false;
  for (std::size_t index = 0; index < _actionList.size(); ++index) {
    IStoryAction* step = _actionList[index].get();
    if (step->countsAsLine()) ++_lineCounter;
    // rowEnded still describes the previous step here, so this records a row at its first step;
    // the opening row was pushed before the loop.
    if (rowEnded) _playStoryStack.push_back(step->storyId());
    // Each run of a step has its own mark: a late or repeated finish of an
    // earlier run changes nothing.
    auto running = std::make_shared<bool>(true);
    StartRoutine(step->Action([running] { *running = false; }));
    while (*running) co_await Engine::NextFrame();
    rowEnded = index + 1 == _actionList.size() || _actionList[index + 1]->storyId() != step->storyId();
    if (rowEnded && _moveToStoryId) {
      // A target the map lacks stays pending.
      auto target = _idToActionIndex.find(*_moveToStoryId);
      if (target != _idToActionIndex.end() && target->second < static_cast<int>(_actionList.size())) {
        index = static_cast<std::size_t>(target->second) - 1;  // wraps to the first step after ++index
        // Without this reset the same jump would be taken again at the end of each following row.
        _moveToStoryId.reset();
        isBackNow = false;
      }
    }
  }
  _playing = false;
  _finished = true;
  // The steps stay until the story is released: a step's routine may still
  // be showing its last frame (the closing line) and reads its parameter.
  if (auto onFinish = _onFinish) onFinish();
}

// The top of the stack is the current row, so count 0 replays it and 1 goes one row back. With
// rows 3, 4, 5 and count 1, 5 and 4 are popped and 4 is the target; ProgressStory pushes it again
// when it plays. A count beyond the stack stops at the oldest row.
void StoryManager::BackToPrevID(int count) {
  std::optional<int> target;
  for (int i = 0; i <= count && !_playStoryStack.empty(); ++i) {
    target = _playStoryStack.back();
    _playStoryStack.pop_back();
  }
  if (!target) return;
  _moveToStoryId = target;
  isBackNow = true;
}

// The current row is popped untested, then older rows are popped until the condition accepts one.
// With rows 1, 2, 3, 4 and a condition that accepts 2, the target is 2 and only 1 stays on the
// stack. If no row is accepted, the oldest becomes the target.
void StoryManager::BackToTargetID(const std::function<bool(int)>& condition) {
  if (!condition || _playStoryStack.empty()) return;
  isBackNow = true;
  int target = _playStoryStack.back();
  _playStoryStack.pop_back();
  while (!_playStoryStack.empty()) {
    target = _playStoryStack.back();
    _playStoryStack.pop_back();
    if (condition(target)) break;
  }
  _moveToStoryId = target;
}

void StoryManager::OnClickSkip() {
  if (StoryRoot* root = _readyController.get()) root->OnClickSkip();
}

void StoryManager::ReleaseStoryController() {
  if (StoryRoot* root = _readyController.get()) {
    if (root->services().stopBGM) root->services().stopBGM();
    _readyController = nullptr;
  }
  // Comes last, since it destroys the object this method runs on.
  DestroyInstance();
}

}  // namespace Velmo::Game::Story
