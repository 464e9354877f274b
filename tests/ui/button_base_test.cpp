/*
 * Presses a button through UIDriver and checks clicks, long taps, sounds, scale and colours, then
 * the label text, text colours and line spacing of TextBase. The fixture wires one button to
 * counters, and the harness moves time in frames of 0.1 s. Two separate limits can refuse a tap:
 * the 0.2 s touch limit and the double-click guard. Tests that tap twice therefore step time or
 * reset the guard in between, depending on which limit they mean to exercise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "masterdata/message_master_accessor.h"
#include "ui/button_base.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::Color;
using Velmo::Engine::GameObject;
using Velmo::Engine::UIDriver;
using Velmo::UI::ButtonBase;
using Velmo::UI::TextBase;
using Velmo::UI::UISettings;

// Holds one button with listeners that count into the fixture, so each test starts from zero
// counts and an empty sound list.
class ButtonBaseTest : public Velmo::UI::Testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GameObject* o = GameObject::Create("Button");
    image = o->AddComponent<Velmo::Engine::Image>();
    // The three channels differ, so a colour test notices a channel that is scaled or restored
    // from the wrong one.
    image->color = {1, 0.8f, 0.6f, 1};
    button = o->AddComponent<ButtonBase>();
    button->onClick.AddListener([this] { ++clicks; });
    button->onLongTap.AddListener([this] { ++longTaps; });
    UISettings::SetSEPlayer([this](int se) { sounds.push_back(se); });
  }

  Velmo::Engine::Image* image = nullptr;
  ButtonBase* button = nullptr;
  int clicks = 0;
  int longTaps = 0;
  std::vector<int> sounds;
};

// The press only shrinks the button to 0.9; the click and its sound belong to the release. With no
// sound chosen the OK sound is played, otherwise the number in se.
TEST_F(ButtonBaseTest, ClicksOnReleaseAndPlaysOkForNoSound) {
  ASSERT_TRUE(UIDriver::PointerDown("Button"));
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(button->gameObject()->transform().localScale.x, 0.9f);
  ASSERT_TRUE(UIDriver::PointerUp("Button"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, std::vector<int>{ButtonBase::kSeOk});
  EXPECT_FLOAT_EQ(button->gameObject()->transform().localScale.x, 1.0f);

  button->se = 2;
  // Half a second lets both the touch limit and the default guard run out, so the second tap
  // counts.
  harness.StepSeconds(0.5);
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sounds.back(), 2);
}

// The taps come at 0, 0.1 and 0.3 s. Measured against the 0.2 s limit, the second is refused and
// the third accepted.
TEST_F(ButtonBaseTest, SecondPressWithinTheTouchLimitIsIgnored) {
  UIDriver::Tap("Button");
  button->ResetDoubleClickPrevention();  // only the touch limit is left
  harness.Step(1);                       // 0.1 s
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 1);
  harness.Step(2);  // past 0.2 s
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 2);
}

// Setting the duration does not block by itself: the first tap passes and starts the guard. Taps
// then follow at 0.5 s, refused, and at 1.1 s, accepted.
TEST_F(ButtonBaseTest, GuardBlocksClicksUntilItsTimeHasPassed) {
  button->ResetDoubleClickPreventionWithDuration(1.0f);
  UIDriver::Tap("Button");
  harness.StepSeconds(0.5);
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 1) << "the guard is still on after 0.5 s";
  harness.StepSeconds(0.6);
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonBaseTest, GuardRunsOnRealTimeNotGameTime) {
  button->ResetDoubleClickPreventionWithDuration(1.0f);
  UIDriver::Tap("Button");
  // Two real seconds outlast the 1 s guard. The frame that follows runs with a time scale of 0, so
  // a guard that counted game time would still be closed.
  harness.runtime().AdvanceRealTime(2.0);  // the game clock stands still
  harness.runtime().time().timeScale = 0;
  harness.Step(1);
  EXPECT_TRUE(button->guard().CanHit);
}

// Without an end time, waiting 5 s does not reopen the button; only the reset does. The first tap
// still passes, because the guard closes with a hit.
TEST_F(ButtonBaseTest, InfiniteGuardPassesOneClickUntilReset) {
  button->TurnOnDoubleHitPreventionWithInfinityTime();
  UIDriver::Tap("Button");
  harness.StepSeconds(5);
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 1);
  button->ResetDoubleClickPrevention();
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 2);
}

// With 0.1 s frames the hold has lasted 0.2 s at the first check and 0.4 s at the second, so the
// long tap falls between them. The release after it must not also count as a click or make a
// sound.
TEST_F(ButtonBaseTest, HoldingRaisesOneLongTapAndNoClick) {
  UIDriver::PointerDown("Button");
  harness.Step(2);
  EXPECT_EQ(longTaps, 0);
  harness.Step(2);
  EXPECT_EQ(longTaps, 1);
  UIDriver::PointerUp("Button");
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonBaseTest, NoLongTapNorClickWhileATutorialStepRuns) {
  UISettings::SetTutorialProbe([] { return true; });
  UIDriver::PointerDown("Button");
  // Longer than the 0.4 s that is enough for a long tap in the test above, so only the tutorial
  // probe can hold it back.
  harness.StepSeconds(0.5);
  UIDriver::PointerUp("Button");
  EXPECT_EQ(longTaps, 0);
  EXPECT_EQ(clicks, 0);
}

// The release lands on the same button, yet leaving it has already cancelled the press. The waits
// keep the touch limit out of play, and the last tap shows that a cancelled press does not leave
// the button stuck.
TEST_F(ButtonBaseTest, PressThatLeavesOrDragsGivesNoClick) {
  UIDriver::PointerDown("Button");
  UIDriver::PointerExit("Button");
  UIDriver::PointerUp("Button");
  EXPECT_EQ(clicks, 0);
  harness.StepSeconds(0.5);
  UIDriver::Drag("Button", {0, 40});
  EXPECT_EQ(clicks, 0);
  harness.StepSeconds(0.5);
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonBaseTest, SecondFingerAndDisabledButtonAreIgnored) {
  Velmo::Engine::EventSystem::SetTouchCount(2);
  Velmo::Engine::PointerEventData data;
  // The handler is called directly so that the press flag can be read straight after it.
  button->OnPointerDown(data);
  EXPECT_FALSE(button->isTouchStart);
  button->SetEnable(false);
  UIDriver::Tap("Button");
  EXPECT_EQ(clicks, 0);
}

// Grey is half of each channel, so red goes from 1 to 0.5. A second disable must not halve again
// to 0.25, and enabling must give back the exact starting values.
TEST_F(ButtonBaseTest, DisablingTwiceGreysOnceAndEnablingRestores) {
  const Color original = image->color;
  button->SetEnable(false);
  button->SetEnable(false);
  EXPECT_FLOAT_EQ(image->color.r, original.r * 0.5f);
  EXPECT_FLOAT_EQ(image->color.g, original.g * 0.5f);
  button->SetEnable(true);
  EXPECT_FLOAT_EQ(image->color.r, original.r);
  EXPECT_FLOAT_EQ(image->color.b, original.b);
}

// A button that was never disabled has nothing to undo. Undoing the grey by doubling would turn
// 0.4 into 0.8 here.
TEST_F(ButtonBaseTest, EnablingAFreshButtonChangesNoColour) {
  GameObject* o = GameObject::Create("Other");
  auto* img = o->AddComponent<Velmo::Engine::Image>();
  img->color = {0.4f, 0.4f, 0.4f, 1};
  auto* other = o->AddComponent<ButtonBase>();
  other->SetEnable(true);
  EXPECT_FLOAT_EQ(img->color.r, 0.4f);
}

// An empty text is no change. A real text also clears the message key; a key left in place would
// be applied again on the first frame and replace "Go".
TEST_F(ButtonBaseTest, LabelKeepsItsTextForAnEmptySetText) {
  GameObject* labelObject = GameObject::Create("Label", button->gameObject());
  labelObject->AddComponent<Velmo::Engine::Text>()->text = "layout";
  auto* label = labelObject->AddComponent<TextBase>();
  label->_messageId = "message_ok";
  button->textObject = label;
  button->SetText("");
  EXPECT_EQ(label->textComponent()->text, "layout");
  button->SetText("Go");
  EXPECT_EQ(label->textComponent()->text, "Go");
  EXPECT_TRUE(label->messageId().empty());
}

// The first frame applies the layout's message key again; a key too long to
// sit inside the string itself must not be read after it was replaced.
TEST_F(ButtonBaseTest, ALongMessageKeyOfTheLayoutIsAppliedOnTheFirstFrame) {
  GameObject* labelObject = GameObject::Create("LongKey");
  labelObject->AddComponent<Velmo::Engine::Text>();
  auto* label = labelObject->AddComponent<TextBase>();
  label->_messageId = "friend_require_input";
  harness.Step(1);
  const std::string expected =
      ::DTO::Accessor::MessageMasterAccessor::GetMessage(std::string_view("friend_require_input"), "");
  // Without this check a missing message would make both sides empty and the comparison below
  // would pass for nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(label->textComponent()->text, expected);
  EXPECT_EQ(label->messageId(), "friend_require_input");
}

// Channels are bytes divided by 255: 0x2E is 46, or 0.180, and 0x7A is 122, or 0.478. Six digits
// mean an opaque colour; in the eight-digit number the last byte, 0x80, is the alpha of 0.502.
// Text that cannot be read as a colour gives black.
TEST(TextBaseColorTest, ColoursFromNumbersAndHtml) {
  struct Case {
    uint32_t value;
    float r, g, b, a;
  };
  const Case cases[] = {
      {0xFF2E7A, 1, 0.180f, 0.478f, 1}, {0xFF2E7A80, 1, 0.180f, 0.478f, 0.502f}, {0x000000, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Color got = TextBase::GetColorRGBA(c.value);
    EXPECT_NEAR(got.r, c.r, 0.001);
    EXPECT_NEAR(got.g, c.g, 0.001);
    EXPECT_NEAR(got.b, c.b, 0.001);
    EXPECT_NEAR(got.a, c.a, 0.001);
  }
  EXPECT_EQ(TextBase::GetColorRGBA(std::string_view("#FF2E7A")), TextBase::GetColorRGBA(0xFF2E7Au));
  EXPECT_EQ(TextBase::GetColorRGBA(std::string_view("#000000FF")), Color::Black());
  EXPECT_EQ(TextBase::GetColorRGBA(std::string_view("red")), (Color{1, 0, 0, 1}));
  EXPECT_EQ(TextBase::GetColorRGBA(std::string_view("#12")), Color::Black());
  EXPECT_EQ(TextBase::GetColorRGBA(std::string_view("nonsense")), Color::Black());
}

// Both ratios are set to 1.25, but under language 1 the spacing stays 1. The spacing is worked out
// when the font size is set, so SetFontSize is called again after the language changes.
TEST_F(ButtonBaseTest, LineSpacingByLanguage) {
  GameObject* o = GameObject::Create("Text");
  auto* text = o->AddComponent<Velmo::Engine::Text>();
  auto* base = o->AddComponent<TextBase>();
  base->_lineSpaceRatioJp = 1.25f;
  base->_lineSpaceRatioKr = 1.25f;
  UISettings::SetUILanguage(1);
  base->SetFontSize(20);
  EXPECT_FLOAT_EQ(text->lineSpacing, 1.0f);
  EXPECT_EQ(text->fontSize, 20);
  UISettings::SetUILanguage(2);
  base->SetFontSize(20);
  EXPECT_FLOAT_EQ(text->lineSpacing, 1.25f);
}

}  // namespace
