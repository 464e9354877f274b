/*
 * Lets the player pick the row a story continues with and reports the reward tied to that pick.
 * The choice controller copies a button template for each entry; a click stores the entry's index
 * in StoryManager::lastChoice, queues the jump and hides the panel. A routine polls for that click
 * once a frame, then destroys the buttons and ends the step. The result controller applies the
 * stored index to its own list, so its step belongs after the choice it reports on.
 */
#include "story/play/story_choice_controllers.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "story/play/story_manager.h"
#include "story/play/story_root.h"

namespace Velmo::Game::Story {

void StoryChoice::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StoryChoice>("StoryChoice")
      .Field("choiceStr", &StoryChoice::choiceStr)
      .Field("choiceBtn", &StoryChoice::choiceBtn)
      .Field("patterns", &StoryChoice::patterns)
      .Field("imageSource", &StoryChoice::imageSource);
  Engine::ComponentRegistry::Register<AppStoryChoice>("AppStoryChoice")
      .Field("choiceStr", &AppStoryChoice::choiceStr)
      .Field("choiceBtn", &AppStoryChoice::choiceBtn)
      .Field("patterns", &AppStoryChoice::patterns)
      .Field("imageSource", &AppStoryChoice::imageSource);
}

// The clamp happens here, not in set_pattern: with three backgrounds, pattern 5 becomes 2, so
// extra choices share the last picture. With no backgrounds the pattern becomes 0 and the sprite
// stays as it is. onClick joins the button's listeners, so a second call adds a second action.
void StoryChoice::SetButtonAction(std::function<void()> onClick) {
  if (!imageSource) imageSource = Engine::Handle<Engine::Image>(GetComponent<Engine::Image>());
  const int last = static_cast<int>(patterns.size()) - 1;
  set_pattern(last < 0 ? 0 : std::clamp(pattern(), 0, last));
  if (Engine::Image* image = imageSource.get(); image && last >= 0) {
    image->sprite = patterns[static_cast<std::size_t>(pattern())];
  }
  if (Engine::Button* button = choiceBtn.get(); button && onClick) button->onClick.AddListener(std::move(onClick));
}

void StoryChoiceController::Initialize(StoryRoot& root) {
  _root = &root;
  if (Engine::GameObject* select = root.choiceSelectRoot()) select->SetActive(false);
}

Engine::Routine StoryChoiceController::Action(const std::vector<StoryChoiceParam>& choices, FinishCallback onFinish) {
  StoryManager& manager = StoryManager::instance();
  if (choices.size() == 1) {
    // While a back jump is in progress, its target must not be overwritten by this one.
    if (!manager.isBackNow) {
      manager.MoveToStoryID(choices.front().destination);
      _isSelected = true;
    }
  }
  Engine::GameObject* select = _root->choiceSelectRoot();
  Engine::GameObject* prefab = _root->choicePrefab();
  Engine::GameObject* group = _root->choiceGroup();
  if (choices.size() < 2 || !select || !prefab || !group) {
    if (onFinish) onFinish();
    return FinishedRoutine();
  }
  _root->screen().messageArea = true;
  // Cleared before waiting: a value left true by an earlier choice would end WaitForChoice at
  // once.
  _isSelected = false;
  select->SetActive(true);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*prefab, group);
    auto* choice = copy ? copy->GetComponent<StoryChoice>() : nullptr;
    if (!choice) continue;
    copy->SetActive(true);
    choice->set_pattern(static_cast<int>(i));
    if (Engine::Text* label = choice->choiceStr.get()) label->text = choices[i].choiceText;
    const int destination = choices[i].destination;
    const int index = static_cast<int>(i);
    choice->SetButtonAction([this, index, destination] {
      // The buttons exist until WaitForChoice resumes, so a second click may still arrive before
      // then; the first one wins.
      if (_isSelected) return;
      _isSelected = true;
      StoryManager& story = StoryManager::instance();
      story.lastChoice = index;
      _root->screen().messageArea = false;
      story.MoveToStoryID(destination);
      if (Engine::GameObject* shown = _root->choiceSelectRoot()) shown->SetActive(false);
    });
    _buttons.emplace_back(choice);
  }
  return WaitForChoice(std::move(onFinish));
}

// The buttons are destroyed here rather than in the click handler, so none is destroyed while its
// own listener runs.
Engine::Routine StoryChoiceController::WaitForChoice(FinishCallback onFinish) {
  while (!_isSelected) co_await Engine::NextFrame();
  for (const Engine::Handle<StoryChoice>& button : _buttons) {
    if (StoryChoice* choice = button.get()) Engine::Runtime::Current().Destroy(choice->gameObject());
  }
  _buttons.clear();
  if (onFinish) onFinish();
}

Engine::Routine StoryChoiceResultController::Action(const std::vector<StoryChoiceResultParam>& results,
                                                    FinishCallback onFinish) {
  const int at = StoryManager::instance().lastChoice;
  // With two results, index 1 reports the second one, while index 2 finishes the step without a
  // report.
  if (at < 0 || static_cast<std::size_t>(at) >= results.size()) {
    // No result for that choice: nothing to report.
    if (onFinish) onFinish();
    return FinishedRoutine();
  }
  _root->OnChoiceSelected(results[static_cast<std::size_t>(at)].rewardType,
                          results[static_cast<std::size_t>(at)].rewardAmount, std::move(onFinish));
  return FinishedRoutine();
}

}  // namespace Velmo::Game::Story
