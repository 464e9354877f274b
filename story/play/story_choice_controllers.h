// Choices on the story screen: the choice button (`StoryChoice`, and the
// app's `AppStoryChoice`, which adds nothing), the controller that shows a
// row's choices and jumps to the one picked, and the controller that
// reports the reward of the last choice made. No script row yields a choice
// step in this app: both controllers make no step from a row, and their
// steps are played only where a caller hands them a list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "story/play/story_action.h"

namespace Velmo::Game::Story {

struct StoryChoiceParam {
  std::string choiceText;
  int destination = 0;  // the row id the choice jumps to
};

struct StoryChoiceResultParam {
  int storyRowID = 0;
  int rewardType = 0;
  int rewardAmount = 0;
};

// One choice button: its label, its button, and a background picture from
// `patterns` by its `pattern`.
class StoryChoice : public Engine::ComponentBase<StoryChoice> {
 public:
  Engine::Handle<Engine::Text> choiceStr;
  Engine::Handle<Engine::Button> choiceBtn;
  std::vector<std::string> patterns;  // background sprites
  Engine::Handle<Engine::Image> imageSource;

  virtual int pattern() const { return _pattern; }
  virtual void set_pattern(int value) { _pattern = value; }
  // Shows the background of `pattern` (clamped into the list) and adds
  // onClick to the button.
  virtual void SetButtonAction(std::function<void()> onClick);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    choiceStr.Remap(map);
    choiceBtn.Remap(map);
    imageSource.Remap(map);
  }
  static void RegisterLayoutType();

 private:
  int _pattern = 0;
};

class AppStoryChoice : public Engine::ComponentBase<AppStoryChoice, StoryChoice> {};

class StoryChoiceController : public CustomActionController<std::vector<StoryChoiceParam>> {
 public:
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory&) override { return nullptr; }
  void Initialize(StoryRoot& root) override;
  Engine::Routine Action(const std::vector<StoryChoiceParam>& choices, FinishCallback onFinish) override;

  bool isSelected() const { return _isSelected; }
  // The buttons on show, in choice order.
  const std::vector<Engine::Handle<StoryChoice>>& buttons() const { return _buttons; }

 private:
  Engine::Routine WaitForChoice(FinishCallback onFinish);
  StoryRoot* _root = nullptr;
  bool _isSelected = false;
  std::vector<Engine::Handle<StoryChoice>> _buttons;
};

class AppStoryChoiceController : public StoryChoiceController {};

class StoryChoiceResultController : public CustomActionController<std::vector<StoryChoiceResultParam>> {
 public:
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory&) override { return nullptr; }
  void Initialize(StoryRoot& root) override { _root = &root; }
  Engine::Routine Action(const std::vector<StoryChoiceResultParam>& results, FinishCallback onFinish) override;

 private:
  StoryRoot* _root = nullptr;
};

}  // namespace Velmo::Game::Story
