// The tutorial's talk window over the home page of a new player: the table
// a talk reads, the typewriter and the screen taps, the player's name in
// the lines, the end of a talk, and the spotlight that lifts a page element
// above the mask and gives it back.
#include <gtest/gtest.h>

#include "app/tutorial/talk/tutorial_talk_step.h"
#include "engine/anim/tweens.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "player/store/user_data.h"
#include "tests/pages/tutorial/tutorial_talk_session.h"
#include "ui/popup_manager.h"

namespace Velmo::TutorialTests {
namespace {

using Tutorial::TalkIndex;
using Tutorial::TutorialManager;

TEST(TalkIndexTest, AMemberIsAppendedWithAtLeastTwoDigits) {
  const struct {
    int step, chara;
    long long index;
  } cases[] = {{28, 0, 28}, {28, 7, 2807}, {28, 12, 2812}, {28, 123, 28123}, {1, 0, 1}, {31, 1, 3101}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " with " + std::to_string(c.chara));
    EXPECT_EQ(TalkIndex(c.step, c.chara), c.index);
  }
}

TEST_F(TalkSession, TheGachaTalkReadsTheChosenMembersTable) {
  const struct {
    int chara;
    const char* speaker;
    const char* firstPicture;
  } cases[] = {{7, "なつき", "7_1_a"}, {0, "ひかり", "1_1_a"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chara);
    TutorialManager::instance().ShowTalk(28, c.chara);
    ASSERT_NE(Talk(), nullptr);
    ASSERT_TRUE(TutorialManager::instance().isTalkShown());
    EXPECT_EQ(Talk()->rowCount(), 2u);
    EXPECT_EQ(Talk()->currentTalkIndex(), 1u) << "the first row is shown";
    EXPECT_EQ(Shown("TutorialTalk/TalkBackground/NamePlate/Name"), c.speaker);
    // The member picture fills the middle slot once it has loaded.
    ASSERT_TRUE(home.StepUntil([] {
      const auto* image = Engine::UIDriver::Find("TutorialTalk/Charas/Chara3")->GetComponent<Engine::Image>();
      return image->alpha() == 1;
    })) << c.firstPicture;
    EXPECT_EQ(Engine::UIDriver::Find("TutorialTalk/Charas/Chara1")->GetComponent<Engine::Image>()->alpha(), 0);
  }
}

TEST_F(TalkSession, ATapWhileTypingShowsTheRowWholeAndTheNextTapAdvances) {
  TutorialManager::instance().ShowTalk(1, 0);
  ASSERT_TRUE(Talk() && Talk()->isTyping());
  Frames(3);
  const std::string whole = Talk()->isTyping() ? Shown("TutorialTalk/TalkBackground/Message") : "";
  EXPECT_FALSE(Active("TutorialTalk/TalkBackground/NextMark")) << "no next mark while typing";

  ASSERT_TRUE(Tap(kScreen));
  EXPECT_FALSE(Talk()->isTyping());
  EXPECT_EQ(Talk()->currentTalkIndex(), 1u) << "the same row, shown whole";
  const std::string line = Shown("TutorialTalk/TalkBackground/Message");
  EXPECT_EQ(line, "はじめまして！今日からよろしくね、美緒さん。");
  EXPECT_GT(line.size(), whole.size());
  EXPECT_TRUE(Active("TutorialTalk/TalkBackground/NextMark"));

  ASSERT_TRUE(Tap(kScreen));
  EXPECT_EQ(Talk()->currentTalkIndex(), 2u);
  EXPECT_TRUE(Talk()->isTyping());
  // The row's extra picture is filled in; the others stay clear.
  const auto alpha = [](const char* name) {
    return Engine::UIDriver::Find(std::string("TutorialTalk/ExtraImages/") + name)
        ->GetComponent<Engine::Image>()
        ->alpha();
  };
  ASSERT_TRUE(home.StepUntil([&] { return alpha("lesson_point") == 1; }, 120));
  EXPECT_EQ(alpha("gacha_ticket"), 0);
  // Left alone, the row finishes typing by itself.
  ASSERT_TRUE(home.StepUntil([] { return !Talk()->isTyping(); }, 120));
  EXPECT_EQ(Shown("TutorialTalk/TalkBackground/Message"), "まずはレッスンでわたしたちを鍛えてね。");
  EXPECT_EQ(moves, 0);
}

TEST_F(TalkSession, EveryFirstNameInALineIsThePlayersName) {
  TutorialManager::instance().ShowTalk(37, 0);
  ASSERT_TRUE(Tap(kScreen));  // whole
  ASSERT_TRUE(Tap(kScreen));  // next row
  ASSERT_TRUE(Tap(kScreen));  // whole
  EXPECT_EQ(Shown("TutorialTalk/TalkBackground/Message"), "美緒さん、これからよろしくね！美緒さんならきっと大丈夫。");
}

TEST_F(TalkSession, WhenTheRowsRunOutTheWindowGoesAndTheTutorialMovesOnOnce) {
  TutorialManager& tutorial = TutorialManager::instance();
  tutorial.ShowTalk(31, 0);
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_EQ(moves, 0);
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_FALSE(tutorial.isTalkShown());
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(Engine::UIDriver::Tap(kScreen)) << "nothing left to tap";
  EXPECT_EQ(moves, 1);

  // The window is reused by the next talk; a talk without a table ends at once.
  Tutorial::TutorialTalk* window = Talk();
  tutorial.ShowTalk(2, 0);
  EXPECT_EQ(Talk(), window);
  EXPECT_TRUE(tutorial.isTalkShown());
  tutorial.ShowTalk(99, 0);
  EXPECT_FALSE(tutorial.isTalkShown());
  EXPECT_EQ(moves, 2);
}

TEST_F(TalkSession, TheProgressDisplayLightsTheReachedStagesAndMovesToTheCorner) {
  using Tutorial::TutorialProgress;
  using Tutorial::TutorialProgressStep;
  TutorialManager& tutorial = TutorialManager::instance();
  tutorial.ShowProgress(TutorialProgressStep::Prologue);
  ASSERT_TRUE(tutorial.isProgressShown());
  EXPECT_TRUE(Active("TutorialProgress/CenterSteps/Step1/On"));
  EXPECT_FALSE(Active("TutorialProgress/CenterSteps/Step2/On"));
  EXPECT_FALSE(Active("TutorialProgress/CornerSteps"));
  EXPECT_TRUE(Active("TutorialProgress/Background"));

  tutorial.ShowProgress(TutorialProgressStep::Lesson);
  EXPECT_FALSE(Active("TutorialProgress/CenterSteps"));
  EXPECT_TRUE(Active("TutorialProgress/CornerSteps/Step2/On"));
  EXPECT_FALSE(Active("TutorialProgress/CornerSteps/Step3/On"));
  EXPECT_FALSE(Active("TutorialProgress/Background"));
  const auto* gauge = Engine::UIDriver::Find("TutorialProgress/Gauge")->GetComponent<Engine::Slider>();
  EXPECT_FLOAT_EQ(gauge->value(), 0.4f);

  tutorial.ShowProgressAtPosition(TutorialProgress::SliderPosition::UpperRight, false);
  EXPECT_FALSE(Active("TutorialProgress/CornerSteps"));
  tutorial.HideProgress();
  EXPECT_FALSE(tutorial.isProgressShown());
  tutorial.DestroyComponents();
  Frames(2);
  EXPECT_EQ(Engine::UIDriver::Find("TutorialProgress"), nullptr) << "gone with the tutorial's screen parts";
}

TEST_F(TalkSession, ADescriptionTalkWithMembersAtBothEndsUsesTheWideLayout) {
  TutorialManager::instance().ShowTalk(34, 0);
  const auto scale = [](const char* slot) {
    return Engine::UIDriver::Find(std::string("TutorialTalk/Charas/") + slot)->transform().localScale.x;
  };
  EXPECT_FLOAT_EQ(scale("Chara1"), 0.9f);
  EXPECT_FLOAT_EQ(scale("Chara5"), 0.9f);
  EXPECT_FLOAT_EQ(scale("Chara2"), 1.0f) << "an empty slot keeps its size";
  EXPECT_TRUE(Active("TutorialTalk/DescriptionPattern2"));
  EXPECT_FALSE(Active("TutorialTalk/Description"));
  EXPECT_EQ(Engine::UIDriver::Find("TutorialTalk/DescriptionPattern2")->GetComponent<Engine::Image>()->sprite,
            "tutorial_description_game_story");

  // The second row has no text and no members: the plain layout, and the
  // screen button still offered, as in every description talk.
  ASSERT_TRUE(Tap(kScreen));
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_FALSE(Active("TutorialTalk/TalkBackground"));
  EXPECT_TRUE(Active(kScreen));
  EXPECT_TRUE(Active("TutorialTalk/Description"));
  EXPECT_FALSE(Active("TutorialTalk/DescriptionPattern2"));
  EXPECT_FLOAT_EQ(scale("Chara1"), 1.0f);
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_FALSE(TutorialManager::instance().isTalkShown());
  EXPECT_EQ(moves, 1);
}

// A row with neither a text nor an element to lift would leave nothing to
// tap: the screen button stays, so the talk still ends.
TEST_F(TalkSession, ARowWithNothingToTapKeepsTheScreenButton) {
  AddTalkTable(9001, "1,,,,,,,,,\n2,,,,,,,,no_such_tag,\n");
  TutorialManager::instance().ShowTalk(9001, 0);
  EXPECT_FALSE(Active("TutorialTalk/TalkBackground"));
  EXPECT_EQ(Talk()->target(), nullptr);
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_EQ(Talk()->currentTalkIndex(), 2u);
  EXPECT_EQ(Talk()->target(), nullptr) << "no element carries the tag";
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_FALSE(TutorialManager::instance().isTalkShown());
  EXPECT_EQ(moves, 1);
}

class SpotlightTest : public TalkSession {
 protected:
  void SetUp() override {
    TalkSession::SetUp();
    if (HasFatalFailure()) return;
    Engine::GameObject* root = Engine::UIDriver::Find("AppliSceneManager/MainContent");
    ASSERT_NE(root, nullptr);
    parent = Engine::GameObject::Create("SpotlightRow", root);
    parent->transform().localPosition = {100, -50, 0};
    element = Engine::GameObject::Create("Lifted", parent);
    element->transform().localPosition = {40, 20, 0};
    element->AddComponent<Engine::RectTransform>()->SetSize(200, 80);
    button = element->AddComponent<UI::ButtonBase>();
    element->AddComponent<Tutorial::TutorialFocusTarget>()->SetTag("test_focus");
    Engine::GameObject::Create("After", parent);
    clicks = 0;
    button->onClick.AddListener([this] { ++clicks; });
  }
  void WaitForMask() { Frames(40); }

  Engine::GameObject* parent = nullptr;
  Engine::GameObject* element = nullptr;
  UI::ButtonBase* button = nullptr;
  int clicks = 0;
};

TEST_F(SpotlightTest, TheElementIsLiftedInPlaceStaysForTheSameTagAndReturnsLast) {
  AddTalkTable(9002,
               "1,,tutorial_line_1_1,,,,,,test_focus,\n"
               "2,,tutorial_line_1_2,,,,,,test_focus,\n"
               "3,,tutorial_line_1_3,,,,,,,\n");
  const Engine::Vector3 onScreen = element->position();
  TutorialManager::instance().ShowTalk(9002, 0);
  Engine::GameObject* container = Engine::UIDriver::Find("TutorialTalk/TargetContainer");
  EXPECT_EQ(element->parent(), container);
  EXPECT_EQ(element->position(), onScreen) << "the element keeps its place on screen";
  EXPECT_FALSE(button->isEnable) << "disabled while the mask moves";
  EXPECT_TRUE(Active("TutorialTalk/Mask/Window"));
  WaitForMask();
  EXPECT_TRUE(button->isEnable);
  EXPECT_TRUE(Active("TutorialTalk/Mask/Window/Effect"));
  const Engine::Vector3 window = Engine::UIDriver::Find("TutorialTalk/Mask/Window")->transform().localPosition;
  EXPECT_EQ(window.x, element->transform().localPosition.x);
  EXPECT_EQ(window.y, element->transform().localPosition.y);

  ASSERT_TRUE(Tap(kScreen));
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_EQ(Talk()->currentTalkIndex(), 2u);
  EXPECT_EQ(element->parent(), container) << "the same tag keeps it lifted";
  EXPECT_TRUE(button->isEnable) << "the mask did not move again";
  EXPECT_TRUE(Active("TutorialTalk/Mask/Window/Effect"));

  ASSERT_TRUE(Tap(kScreen));
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_EQ(element->parent(), parent);
  EXPECT_EQ(parent->GetChild(parent->childCount() - 1), element) << "given back as the last child";
  EXPECT_EQ(element->position(), onScreen);
  EXPECT_FALSE(Active("TutorialTalk/Mask/Window"));
  EXPECT_EQ(clicks, 0);
}

// Tapping the lifted element does its own work and shows the next row;
// lifted again by a later talk it still moves the talk by one row only.
TEST_F(SpotlightTest, TheLiftedButtonAdvancesTheTalkByOneRowEachTime) {
  AddTalkTable(9003, "1,,,,,,,,test_focus,\n2,,tutorial_line_1_2,,,,,,,\n3,,tutorial_line_1_3,,,,,,,\n");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TutorialManager::instance().ShowTalk(9003, 0);
    EXPECT_FALSE(Active(kScreen)) << "only the lifted element can be tapped";
    WaitForMask();
    ASSERT_TRUE(Engine::UIDriver::Tap(element));
    Frames(2);
    EXPECT_EQ(clicks, round + 1);
    EXPECT_EQ(Talk()->currentTalkIndex(), 2u);
    EXPECT_EQ(element->parent(), parent);
    ASSERT_TRUE(Tap(kScreen));
    ASSERT_TRUE(Tap(kScreen));
    ASSERT_TRUE(Tap(kScreen));
    ASSERT_TRUE(Tap(kScreen));
    EXPECT_FALSE(TutorialManager::instance().isTalkShown());
    EXPECT_EQ(moves, round + 1);
  }
  // Not lifted, the element lies under the talk: it takes no tap and the
  // talk stays where it is.
  TutorialManager::instance().ShowTalk(31, 0);
  EXPECT_FALSE(Engine::UIDriver::Tap(element));
  Frames(2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Talk()->currentTalkIndex(), 1u);
}

// While a talk shows, the page beneath takes no tap but the element the
// row lifts (the gacha button drew nothing during the first talk); a popup
// opened over the talk takes the taps; once the talk ends the page is the
// player's again.
TEST_F(SpotlightTest, TheTalkCoversThePageButTheLiftedElement) {
  constexpr const char* kGacha = "AppliSceneManager/MainContent/GachaButton";
  ASSERT_TRUE(Engine::UIDriver::IsReachable(Engine::UIDriver::Find(kGacha)));
  AddTalkTable(9007, "1,,tutorial_line_1_1,,,,,,,\n2,,,,,,,,test_focus,\n");
  TutorialManager::instance().ShowTalk(9007, 0);
  EXPECT_FALSE(Engine::UIDriver::Tap(kGacha)) << "the talk covers the page";
  EXPECT_FALSE(Engine::UIDriver::Tap(element)) << "not lifted yet";
  EXPECT_EQ(clicks, 0);
  Frames(2);
  EXPECT_EQ(home.session->CurrentPage(), "mypage");

  UI::PopupManager::instance().OpenMessagePopup("title", "message");
  ASSERT_TRUE(home.StepUntil([] { return Engine::UIDriver::ModalRoot() != Talk()->gameObject(); }));
  EXPECT_FALSE(Engine::UIDriver::Tap(kScreen)) << "the popup is above the talk";
  CloseAllPopups();
  EXPECT_EQ(Engine::UIDriver::ModalRoot(), Talk()->gameObject());

  ASSERT_TRUE(Tap(kScreen));
  ASSERT_TRUE(Tap(kScreen));
  ASSERT_EQ(element->parent(), Engine::UIDriver::Find("TutorialTalk/TargetContainer"));
  EXPECT_FALSE(Engine::UIDriver::Tap(kGacha));
  WaitForMask();
  ASSERT_TRUE(Engine::UIDriver::Tap(element));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(TutorialManager::instance().isTalkShown());
  EXPECT_EQ(Engine::UIDriver::ModalRoot(), nullptr);
  EXPECT_TRUE(Engine::UIDriver::IsReachable(Engine::UIDriver::Find(kGacha)));
}

// A return to the title takes the window away; a lifted element goes back
// to its page instead of going with it.
TEST_F(SpotlightTest, TheWindowsEndGivesTheLiftedElementBack) {
  AddTalkTable(9005, "1,,tutorial_line_1_1,,,,,,test_focus,\n");
  TutorialManager::instance().ShowTalk(9005, 0);
  ASSERT_NE(element->parent(), parent);
  const Engine::Handle<Engine::GameObject> lifted(element);
  TutorialManager::instance().DestroyComponents();
  Frames(2);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(element->parent(), parent);
  EXPECT_EQ(Engine::UIDriver::Find("TutorialTalk"), nullptr);
}

// The focus moves on before the mask has arrived: the button it lifted is
// not left disabled on its page.
TEST_F(SpotlightTest, AButtonReleasedDuringTheMaskMoveIsEnabledAgain) {
  AddTalkTable(9006, "1,,tutorial_line_1_1,,,,,,test_focus,\n2,,tutorial_line_1_2,,,,,,,\n");
  TutorialManager::instance().ShowTalk(9006, 0);
  ASSERT_FALSE(button->isEnable);
  ASSERT_TRUE(Tap(kScreen));
  ASSERT_TRUE(Tap(kScreen));
  EXPECT_EQ(element->parent(), parent);
  EXPECT_TRUE(button->isEnable);
  WaitForMask();
  EXPECT_FALSE(Active("TutorialTalk/Mask/Window/Effect")) << "the cleared mask's move ended with it";
}

// The page goes while its element is lifted: the element goes with the
// talk instead of staying over the next page.
TEST_F(SpotlightTest, AnElementWhosePageWentIsRemovedWhenTheFocusMoves) {
  AddTalkTable(9004, "1,,tutorial_line_1_1,,,,,,test_focus,\n2,,tutorial_line_1_2,,,,,,,\n");
  TutorialManager::instance().ShowTalk(9004, 0);
  const Engine::Handle<Engine::GameObject> lifted(element);
  Engine::Runtime::Current().Destroy(parent);
  Frames(2);
  ASSERT_TRUE(lifted) << "lifted, it outlives its page";
  ASSERT_TRUE(Tap(kScreen));
  ASSERT_TRUE(Tap(kScreen));
  Frames(2);
  EXPECT_FALSE(lifted);
}

}  // namespace
}  // namespace Velmo::TutorialTests
