// The chain's popup waits: the close action ends the wait; a popup closed
// without it (the stack emptied) ends it too; an opener that opened nothing
// ends it at the bound and not before.
#include <gtest/gtest.h>

#include "pages/home/mypage/popup_waits.h"
#include "tests/ui/ui_test_support.h"

namespace Velmo::HomeTests {
namespace {

class Waiter : public Engine::ComponentBase<Waiter> {};

class PopupWaits : public UI::Testing::UITest {
 protected:
  Engine::RoutineHandle Start(std::shared_ptr<bool> closed, double bound) {
    auto* waiter = Engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    return waiter->StartRoutine(Pages::Home::WaitPopupClosed(std::move(closed), bound));
  }
};

TEST_F(PopupWaits, AnOpenerThatOpenedNothingEndsTheWaitAtTheBound) {
  auto closed = std::make_shared<bool>(false);
  Engine::RoutineHandle wait = Start(closed, 2.0);
  harness.StepSeconds(1.5);
  EXPECT_TRUE(wait.IsRunning()) << "a bundle popup may still come";
  harness.StepSeconds(1.0);
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(PopupWaits, ThePopupsOwnCloseActionOrAnEmptiedStackEndsTheWait) {
  for (bool byAction : {true, false}) {
    SCOPED_TRACE(byAction ? "close action" : "closed without it");
    auto closed = std::make_shared<bool>(false);
    Popups().OpenMessagePopup("t", "m", [] {});
    Engine::RoutineHandle wait = Start(closed, 2.0);
    harness.StepSeconds(5.0);
    ASSERT_TRUE(wait.IsRunning()) << "the open popup holds the wait past the bound";
    if (byAction) {
      *closed = true;
    } else {
      Popups().Clear();
    }
    harness.StepSeconds(1.0);
    EXPECT_FALSE(wait.IsRunning());
    Popups().Clear();
    harness.StepSeconds(1.0);
  }
}

}  // namespace
}  // namespace Velmo::HomeTests
