// Choices on the story screen: the panel with one button a choice (the
// app's choice button, its background by its place), the tap that jumps to
// the choice's row at the end of the current row, one choice taken without
// asking, none and back; the choice button's background clamped into its
// list; and the report of the last choice's reward through the root.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "story/play/story_choice_controllers.h"
#include "tests/story/story_player_fixture.h"

namespace Velmo::Game::Story {
namespace {

constexpr const char* kLines =
    "id,message\n"
    "1,\n"
    "2,a\n"
    "3,b\n"
    "4,c\n"
    "5,d\n";

class StoryChoiceTest : public StoryPlayerTest {
 protected:
  void SetUp() override {
    StoryPlayerTest::SetUp();
    // The panel, the parent of the buttons and the button template.
    Engine::GameObject* board = root->gameObject();
    Engine::GameObject* panel = Engine::GameObject::Create("Choices", board);
    Engine::GameObject* group = Engine::GameObject::Create("Group", panel);
    Engine::GameObject* button = Engine::GameObject::Create("ChoiceTemplate", panel);
    button->AddComponent<Engine::Image>();
    auto* click = button->AddComponent<Engine::Button>();
    Engine::GameObject* label = Engine::GameObject::Create("Label", button);
    auto* text = label->AddComponent<Engine::Text>();
    auto* choice = button->AddComponent<AppStoryChoice>();
    choice->choiceStr = Engine::Handle<Engine::Text>(text);
    choice->choiceBtn = Engine::Handle<Engine::Button>(click);
    choice->patterns = {"choice_bg_1", "choice_bg_2"};
    button->SetActive(false);
    root->_selectRoot = Engine::Handle<Engine::GameObject>(panel);
    root->_choiceGroup = Engine::Handle<Engine::GameObject>(group);
    root->_selectPrefab = Engine::Handle<Engine::GameObject>(button);
  }

  // Plays to the first line and waits there.
  void ToFirstLine() {
    ASSERT_TRUE(Load(kLines));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(PassTitle());
    ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 1; }));
  }
  // Ends the line on screen (the first tap completes its reveal).
  void EndLine() {
    root->OnClickMessageNext();
    root->OnClickMessageNext();
  }
  void Choose(const std::vector<StoryChoiceParam>& choices) {
    root->StartRoutine(root->choiceController()->Action(choices, [this] { ++choiceEnds; }));
  }
  Engine::GameObject* panel() { return root->_selectRoot.get(); }
  Engine::GameObject* group() { return root->_choiceGroup.get(); }

  int choiceEnds = 0;
};

TEST_F(StoryChoiceTest, TwoChoicesShowAButtonEachAndTheTapJumpsToItsRow) {
  ToFirstLine();
  EXPECT_FALSE(panel()->activeSelf());
  Choose({{"to d", 5}, {"to c", 4}, {"to b", 3}});
  ASSERT_TRUE(panel()->activeSelf());
  EXPECT_TRUE(root->screen().messageArea);
  const auto& buttons = root->choiceController()->buttons();
  ASSERT_EQ(buttons.size(), 3u);
  ASSERT_EQ(group()->childCount(), 3u);
  struct Shown {
    std::string label;
    std::string sprite;
  };
  // The third button's place lies past the backgrounds: it takes the last.
  const std::vector<Shown> shown = {{"to d", "choice_bg_1"}, {"to c", "choice_bg_2"}, {"to b", "choice_bg_2"}};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    StoryChoice* choice = buttons[i].get();
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(dynamic_cast<AppStoryChoice*>(choice), nullptr);
    EXPECT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_EQ(choice->gameObject()->parent(), group());
    EXPECT_EQ(choice->choiceStr->text, shown[i].label);
    EXPECT_EQ(choice->GetComponent<Engine::Image>()->sprite, shown[i].sprite);
  }
  StepFrames(10);
  EXPECT_EQ(choiceEnds, 0);
  // The second choice: the panel goes, the buttons go, the step ends.
  buttons[1]->choiceBtn->onClick.Invoke();
  EXPECT_EQ(manager().lastChoice, 1);
  EXPECT_FALSE(panel()->activeSelf());
  EXPECT_FALSE(root->screen().messageArea);
  ASSERT_TRUE(RunUntil([&] { return choiceEnds == 1; }));
  StepFrames(1);
  EXPECT_EQ(group()->childCount(), 0u);
  EXPECT_TRUE(root->choiceController()->buttons().empty());
  // The jump is taken at the end of the row on screen: row 4 follows.
  EndLine();
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 2; }));
  EXPECT_EQ(root->screen().log[1].serif, "c");
}

TEST_F(StoryChoiceTest, OneChoiceIsTakenWithoutAskingAndNoneEndsAtOnce) {
  ToFirstLine();
  Choose({});
  EXPECT_EQ(choiceEnds, 1);
  Choose({{"to d", 5}});
  EXPECT_EQ(choiceEnds, 2);
  EXPECT_TRUE(root->choiceController()->isSelected());
  EXPECT_FALSE(panel()->activeSelf());
  EXPECT_EQ(group()->childCount(), 0u);
  EndLine();
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 2; }));
  EXPECT_EQ(root->screen().log[1].serif, "d");
}

TEST_F(StoryChoiceTest, OneChoiceDuringBackDoesNotJump) {
  ToFirstLine();
  EndLine();
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 2; }));
  root->OnClickBack();
  ASSERT_TRUE(manager().isBackNow);
  Choose({{"to d", 5}});
  EXPECT_EQ(choiceEnds, 1);
  EXPECT_FALSE(root->choiceController()->isSelected());
  // Back goes on to the first line, not to the choice's row.
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 3; }));
  EXPECT_EQ(root->screen().log[2].serif, "a");
}

TEST_F(StoryChoiceTest, TheButtonsBackgroundIsClampedIntoItsList) {
  struct Case {
    int pattern;
    std::vector<std::string> patterns;
    std::string sprite;
  };
  const Case cases[] = {
      {-3, {"x", "y"}, "x"},
      {0, {"x", "y"}, "x"},
      {1, {"x", "y"}, "y"},
      {7, {"x", "y"}, "y"},
      // No backgrounds: the picture keeps its own.
      {1, {}, "own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Engine::GameObject* object = Engine::GameObject::Create("Choice");
    auto* image = object->AddComponent<Engine::Image>();
    image->sprite = "own";
    auto* button = object->AddComponent<Engine::Button>();
    auto* choice = object->AddComponent<AppStoryChoice>();
    choice->choiceBtn = Engine::Handle<Engine::Button>(button);
    choice->patterns = c.patterns;
    choice->set_pattern(c.pattern);
    int clicks = 0;
    choice->SetButtonAction([&] { ++clicks; });
    // The picture is found on the button's own object.
    EXPECT_EQ(choice->imageSource.get(), image);
    EXPECT_EQ(image->sprite, c.sprite);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    Engine::Runtime::Current().Destroy(object);
  }
}

TEST_F(StoryChoiceTest, TheLastChoicesRewardIsReportedThroughTheRoot) {
  ToFirstLine();
  StoryChoiceResultController* results = root->choiceResultController();
  ASSERT_NE(results, nullptr);
  const std::vector<StoryChoiceResultParam> rewards = {{2, 1, 100}, {3, 5, 20}};
  int finished = 0;
  const auto play = [&] { root->StartRoutine(results->Action(rewards, [&] { ++finished; })); };
  // No hook: the step ends at once.
  manager().lastChoice = 1;
  play();
  EXPECT_EQ(finished, 1);
  // With a hook: it hears the reward of the last choice and ends the step.
  std::vector<std::pair<int, int>> heard;
  root->_OnChoiceSelected = [&](int type, int amount, const std::function<void()>& done) {
    heard.emplace_back(type, amount);
    done();
  };
  play();
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{5, 20}}));
  EXPECT_EQ(finished, 2);
  // A last choice with no result reports nothing.
  manager().lastChoice = 2;
  play();
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace Velmo::Game::Story
