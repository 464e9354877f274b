/*
 * Pushes, pops, swaps and clears popups through the manager and follows which one is visible,
 * which takes taps and when the "all closed" report comes. One popup shows at a time: a covered
 * popup closes but keeps its place in the stack, and reopens when the one above it goes. Because
 * opening and closing are animated, most tests step frames until a popup has settled before they
 * act on it. The later tests cover the answers to the back key, the button callbacks, and popups
 * that are gone or cannot be created.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/ui/selectable.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::UIDriver;
using Velmo::Engine::UIDump;
using Velmo::UI::MessagePopup;
using Velmo::UI::PopupBaseCore;
using Velmo::UI::PopupManager;

class PopupStackTest : public Velmo::UI::Testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The hook is static while its lambda refers to this fixture object. The framework builds a
    // new fixture for each test, so every set-up has to install it again.
    PopupManager::SetOnClosedAllPopups([this] { ++closedAll; });
  }

  // The popup comes back hidden and outside the stack; the caller decides when to push it. With no
  // button titles it shows the positive button alone.
  MessagePopup* Make(const std::string& title) {
    return Popups().CreateMessagePopup(MessagePopup::Size::Small, MessagePopup::Param{title, "text", "", "", ""});
  }
  // Stays true during the close animation, so it cannot tell an open popup from one on its way
  // out.
  static bool Shown(PopupBaseCore* p) { return p && p->gameObject()->activeSelf(); }
  // The usual wait condition, as Shown alone is already true when the opening starts. A null
  // pointer gives false, so a failed cast ends in a time-out and not in a crash.
  static bool Settled(PopupBaseCore* p) { return Shown(p) && !p->isDoingAnimation(); }

  int closedAll = 0;
};

TEST_F(PopupStackTest, DumpShowsTheOpenMessagePopupAndATapByPathCloses) {
  Popups().OpenMessagePopup("Notice", "Saved.");
  auto* popup = dynamic_cast<PopupBaseCore*>(PopupManager::instance().currentPopup());
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(popup); }, 10));

  const std::string dump = UIDump::Dump();
  const std::string body = UIDriver::PathOf(popup->gameObject()) + "/PopupBody/";
  EXPECT_NE(dump.find("== popups ==\nPopupManager/MessageSmallPopup  open"), std::string::npos) << dump;
  EXPECT_NE(dump.find(body + "Title  text \"Notice\""), std::string::npos) << dump;
  EXPECT_NE(dump.find(body + "Message  text \"Saved.\""), std::string::npos) << dump;
  // No language saved on a Japanese device: the Japanese layout's label.
  EXPECT_NE(dump.find(body + "ButtonRoot/Positive  button \"OK\" enabled"), std::string::npos) << dump;
  EXPECT_EQ(dump.find(body + "ButtonRoot/Negative "), std::string::npos) << "hidden buttons are not listed";

  ASSERT_TRUE(UIDriver::Tap(body + "ButtonRoot/Positive"));
  ASSERT_TRUE(harness.RunUntil([&] { return closedAll == 1; }, 10));
  // The report comes when the close ends; one more frame lets the destroyed object leave the
  // hierarchy before the path is looked up.
  harness.Step(1);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
  EXPECT_EQ(UIDriver::Find("PopupManager/MessageSmallPopup"), nullptr) << "destroyed after its close";
  EXPECT_EQ(closedAll, 1);
}

TEST_F(PopupStackTest, WhileAPopupIsOpenOnlyItsWidgetsTakeTaps) {
  // A page button beneath the popup, and a second popup pushed over the first.
  Velmo::Engine::GameObject* page = Velmo::Engine::GameObject::Create("Page");
  Velmo::Engine::GameObject* under = Velmo::Engine::GameObject::Create("Under", page);
  int underTaps = 0;
  under->AddComponent<Velmo::Engine::Button>()->onClick.AddListener([&] { ++underTaps; });
  // Shows that the button works with no popup open, so the refusals further down can be put down
  // to the popup.
  ASSERT_TRUE(UIDriver::Tap("Page/Under"));
  EXPECT_EQ(underTaps, 1);

  MessagePopup* first = Make("First");
  Popups().Push(first);
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(first); }, 10));
  const std::string firstBody = UIDriver::PathOf(first->gameObject()) + "/PopupBody/ButtonRoot/Positive";
  EXPECT_EQ(UIDriver::ModalRoot(), first->gameObject());
  EXPECT_FALSE(UIDriver::Tap("Page/Under")) << "the popup covers the page";
  EXPECT_FALSE(UIDriver::PointerDown("Page/Under"));
  EXPECT_EQ(underTaps, 1);

  MessagePopup* second = Make("Second");
  Popups().Push(second);
  // Allows more time than a single opening needs, since the first popup must finish closing before
  // this one starts.
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(second); }, 20));
  EXPECT_EQ(UIDriver::ModalRoot(), second->gameObject());
  EXPECT_FALSE(UIDriver::IsReachable(first->gameObject())) << "only the top popup takes taps";

  // Closing both gives the page its taps back.
  ASSERT_TRUE(UIDriver::Tap(UIDriver::PathOf(second->gameObject()) + "/PopupBody/ButtonRoot/Positive"));
  // Closing the second popup reopens the first, which has to settle again before its button
  // reacts.
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(first); }, 20));
  ASSERT_TRUE(UIDriver::Tap(firstBody));
  ASSERT_TRUE(harness.RunUntil([&] { return closedAll == 1; }, 20));
  harness.Step(1);
  EXPECT_EQ(UIDriver::ModalRoot(), nullptr);
  EXPECT_TRUE(UIDriver::Tap("Page/Under"));
  EXPECT_EQ(underTaps, 2);
}

TEST_F(PopupStackTest, PushOpensOnlyAfterThePreviousPopupHasClosed) {
  MessagePopup* a = Make("A");
  Popups().Push(a);
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(a); }, 10));
  MessagePopup* b = Make("B");
  MessagePopup* c = Make("C");
  Popups().Push(b);
  EXPECT_TRUE(Shown(a)) << "A is still closing";
  EXPECT_FALSE(Shown(b));
  // C goes on while A is still closing: B, hidden and never opened, closes
  // at once and opens C; A's close end then finds C on top and does nothing.
  Popups().Push(c);
  EXPECT_TRUE(Shown(c));
  bool bShown = false;
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        // Gathers the result over every step, as a B that flashed up for one frame would be missed
        // by a check at the end.
        bShown |= Shown(b);
        return Settled(c) && !Shown(a);
      },
      20));
  EXPECT_FALSE(bShown) << "B is never shown";
  // Covered popups are hidden, not removed, so A and B still count beneath C.
  EXPECT_EQ(Popups().OpenedPopupCount(), 3);
  EXPECT_EQ(Popups().currentPopup(), c);
}

TEST_F(PopupStackTest, PopUncoversTheLowerPopupAndReportsOnlyWhenEmpty) {
  MessagePopup* a = Make("A");
  MessagePopup* b = Make("B");
  Popups().Push(a);
  Popups().Push(b);
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(b); }, 20));
  Popups().Pop();
  EXPECT_TRUE(Shown(b)) << "closing, not gone yet";
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(a); }, 20));
  // No report yet: A was uncovered, so the stack is not empty.
  EXPECT_EQ(closedAll, 0);
  Popups().Pop();
  ASSERT_TRUE(harness.RunUntil([&] { return closedAll == 1; }, 20));
  Popups().Pop();  // empty: nothing happens
  Popups().Clear();
  harness.Step(3);
  // The extra Pop and the Clear met an empty stack, and neither adds a second report.
  EXPECT_EQ(closedAll, 1);
}

TEST_F(PopupStackTest, SwapReplacesTheTopAfterItsCloseAnimation) {
  MessagePopup* a = Make("A");
  Popups().Push(a);
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(a); }, 10));
  // A handle, because the swap destroys A and the raw pointer must not be used after that.
  Velmo::Engine::Handle<MessagePopup> oldOne(a);
  MessagePopup* b = Make("B");
  Popups().Swap(b);
  EXPECT_FALSE(Shown(b));
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(b); }, 20));
  EXPECT_FALSE(oldOne) << "the old popup is destroyed";
  // Swap gives the new popup the old one's place, so the count stays at 1, where a push would have
  // made it 2.
  EXPECT_EQ(Popups().OpenedPopupCount(), 1);
}

TEST_F(PopupStackTest, ClearReportsOncePerPopup) {
  for (const char* t : {"A", "B", "C"}) Popups().Push(Make(t));
  harness.Step(5);
  Popups().Clear();
  // Three entries give three reports here, whereas popping them one by one would report once, at
  // the last. Code hooked to this report must cope with being called repeatedly by one Clear.
  ASSERT_TRUE(harness.RunUntil([&] { return closedAll == 3; }, 20));
  EXPECT_EQ(Popups().OpenedPopupCount(), 0);
}

TEST_F(PopupStackTest, PressesDuringTheOpenAnimationAreDropped) {
  int positive = 0;
  Popups().OpenMessagePopup("T", "M", [&] { ++positive; });
  auto* popup = dynamic_cast<PopupBaseCore*>(Popups().currentPopup());
  harness.Step(1);  // Start wired the row; the body is still growing
  ASSERT_TRUE(popup->isDoingAnimation());
  // The driver's result is not checked, because what matters is that the callback stays unused.
  UIDriver::Tap(TopPath("ButtonRoot/Positive"));
  EXPECT_EQ(positive, 0);
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(popup); }, 10));
  harness.StepSeconds(0.3);  // the button's own guards
  UIDriver::Tap(TopPath("ButtonRoot/Positive"));
  EXPECT_EQ(positive, 1);
  EXPECT_TRUE(Settled(popup)) << "the positive action does not close the popup by itself";
}

TEST_F(PopupStackTest, ConfirmationNegativeReadsCancelAndCloses) {
  // Set before the popup is opened, because the default button label is chosen by the language in
  // force then.
  Velmo::UI::UISettings::SetUILanguage(2);
  // Passing a callback makes this a confirmation: the callback belongs to the positive button, and
  // a negative button with a default label is added that just closes.
  Popups().OpenMessagePopup("T", "M", [] {});
  auto* popup = dynamic_cast<PopupBaseCore*>(Popups().currentPopup());
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(popup); }, 10));
  EXPECT_NE(UIDump::Dump().find("ButtonRoot/Negative  button \"취소\""), std::string::npos);
  UIDriver::Tap(TopPath("ButtonRoot/Negative"));
  ASSERT_TRUE(harness.RunUntil([&] { return closedAll == 1; }, 10));
}

TEST_F(PopupStackTest, BackKeyAnswers) {
  struct Case {
    const char* name;
    MessagePopup::Param param;
    // True uses the SetCallback form with one function for whichever button answers; false gives
    // the negative and the positive button one each.
    bool anyCallback;
    bool negativeAnswer;
    bool positiveAnswer;
    const char* ran;
  };
  const Case cases[] = {
      {"two buttons, any-button callback", {"t", "m", "no", "yes", ""}, true, true, true, "any"},
      {"two buttons, own callbacks", {"t", "m", "no", "yes", ""}, false, true, true, "negative"},
      {"only positive shown, own callbacks", {"t", "m", "", "", ""}, false, false, true, "positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ran;
    MessagePopup* popup = Popups().CreateMessagePopup(MessagePopup::Size::Small, c.param);
    if (c.anyCallback)
      popup->SetCallback([&] { ran += "any"; });
    else
      popup->SetCallback([&] { ran += "negative"; }, [&] { ran += "positive"; });
    Popups().Push(popup);
    // One frame will do, although the popup is still opening: unlike taps, the Invoke calls are
    // not dropped during the animation.
    harness.Step(1);
    // Negative is asked first, and positive only if that returns false. In the third row no
    // negative button is shown, so the call declines and the positive callback runs.
    const bool neg = popup->InvokeNegativeButton();
    EXPECT_EQ(neg, c.negativeAnswer);
    if (!neg) {
      EXPECT_EQ(popup->InvokePositiveButton(), c.positiveAnswer);
    }
    // Comparing the whole string also catches a callback that ran twice, which would read
    // "anyany".
    EXPECT_EQ(ran, c.ran);
    // Empties the stack and gives the close time to finish, so the next row starts with nothing
    // open.
    Popups().Clear();
    harness.Step(5);
  }
  // A shown negative button without callbacks still answers.
  MessagePopup* bare = Popups().CreateMessagePopup(MessagePopup::Size::Small, {"t", "m", "no", "yes", ""});
  bare->gameObject()->SetActive(true);
  EXPECT_TRUE(bare->InvokeNegativeButton());
  MessagePopup* onlyPositive = Popups().CreateMessagePopup(MessagePopup::Size::Small, {"t", "m", "", "", ""});
  onlyPositive->gameObject()->SetActive(true);
  // The positive button differs from the negative one here: visible but without a callback, it
  // declines, so the caller learns that nothing was done.
  EXPECT_FALSE(onlyPositive->InvokePositiveButton());
}

TEST_F(PopupStackTest, MiddleButtonIsRecognisedByPosition) {
  std::string ran;
  // The two orders differ: the titles go negative, positive, middle, but the callbacks go
  // negative, middle, positive. Swapping the last two would give "NPM".
  Popups().OpenMessagePopup(
      MessagePopup::Param{"t", "m", "no", "yes", "maybe"}, [&] { ran += "N"; }, [&] { ran += "M"; },
      [&] { ran += "P"; });
  auto* popup = dynamic_cast<PopupBaseCore*>(Popups().currentPopup());
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(popup); }, 10));
  for (const char* b : {"Negative", "Middle", "Positive"}) {
    UIDriver::Tap(TopPath(std::string("ButtonRoot/") + b));
    // Lets the button guards run out between taps. The popup stays open throughout, since a button
    // with its own callback does not close it.
    harness.StepSeconds(0.3);
  }
  EXPECT_EQ(ran, "NMP");
}

TEST_F(PopupStackTest, PopupThatDestroysItselfLeavesTheStackSafe) {
  MessagePopup* lower = Make("lower");
  Popups().Push(lower);
  harness.Step(3);
  MessagePopup* popup = Popups().CreateMessagePopup(MessagePopup::Size::Small, {"t", "m", "no", "yes", ""});
  // With a null negative callback, a tap on that button makes the popup destroy itself without
  // going through Pop, so its entry stays behind in the stack.
  popup->SetCallback(nullptr, [] {});  // nothing for the negative button
  Popups().Push(popup);
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(popup); }, 20));
  UIDriver::Tap(TopPath("ButtonRoot/Negative"));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().currentPopup(), nullptr) << "its entry reads as gone";
  Popups().Pop();  // must not touch the destroyed popup; uncovers the lower one
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(lower); }, 10));
  // Pop took off the dead entry and left the lower popup, so the count goes from two to one.
  EXPECT_EQ(Popups().OpenedPopupCount(), 1);
}

TEST_F(PopupStackTest, CreatorsCheckSizesAndReadiness) {
  // Goes to the manager directly, because Popups() makes the built-in templates ready; these
  // checks therefore have to come before its first use in this test.
  EXPECT_EQ(PopupManager::instance().CreateMessagePopup(MessagePopup::Param{}), nullptr) << "built-ins not loaded";
  PopupManager::instance().OpenMessagePopup("t", "m");
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0) << "openers do nothing before the factory is ready";
  MessagePopup* middle = Popups().CreateMessagePopup(MessagePopup::Param{"t", "m", "", "", ""});
  ASSERT_NE(middle, nullptr);
  // Leaving out the size selects the middle layout.
  EXPECT_EQ(middle->gameObject()->name(), "MessageMiddlePopup");
  // A size that has no web view layout is reported by an exception, unlike a factory that is not
  // ready, which gives null.
  EXPECT_THROW(Popups().CreateWebViewPopup(Velmo::UI::WebViewPopup::Size::Middle, "t", "u"), std::out_of_range);
}

}  // namespace
