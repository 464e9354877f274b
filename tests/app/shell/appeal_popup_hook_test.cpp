// The home page's appeal popup hook with the animator stepped frame by
// frame: leaving a state tagged "open" or "close" reports it once, other
// states and states it is not attached to report nothing.
#include "app/shell/my_page_appeal_popup_animation_smb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/shell_widgets.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/layout_reader.h"

namespace Velmo::App {
namespace {

constexpr const char* kPopupController = R"({
  "defaultState": "hidden",
  "states": [
    {"name": "hidden", "length": 0},
    {"name": "open", "length": 0.3, "next": "idle", "tags": ["open"]},
    {"name": "idle", "length": 0},
    {"name": "close", "length": 0.3, "next": "hidden", "tags": ["close"]},
    {"name": "wave", "length": 0.2, "next": "idle", "tags": ["open"]}
  ],
  "transitions": [{"trigger": "open", "to": "open"}, {"trigger": "close", "to": "close"},
                  {"trigger": "wave", "to": "wave"}]
})";

TEST(AppealPopupHookTest, LeavingAnOpenOrCloseStateReportsItOnce) {
  Engine::Testing::FrameHarness harness(0.1);
  RegisterShellWidgetTypes();
  auto read = Engine::LayoutReader::Read(R"({"name": "AppealPopup", "components": [
      {"type": "Animator"}, {"type": "MyPageAppealPopupAnimationSmb", "_states": ["open", "close"]}]})");
  ASSERT_TRUE(read) << read.error;
  auto controller = Engine::AnimatorController::Read(kPopupController);
  ASSERT_TRUE(controller);
  read.root->GetComponent<Engine::Animator>()->SetController(*controller);
  Engine::GameObject* popup = harness.runtime().Instantiate(*read.root, nullptr);
  auto* animator = popup->GetComponent<Engine::Animator>();
  auto* hook = popup->GetComponent<MyPageAppealPopupAnimationSmb>();
  std::vector<std::string> heard;
  hook->OnOpenedPopupCallback = [&] { heard.emplace_back("opened"); };
  harness.Step(1);

  animator->SetTrigger("open");
  harness.StepSeconds(0.2);
  EXPECT_TRUE(heard.empty()) << "reported when the state is left, not entered";
  harness.StepSeconds(0.3);
  EXPECT_EQ(heard, std::vector<std::string>{"opened"});

  // Closing without a close callback is skipped; then with one.
  animator->SetTrigger("close");
  harness.StepSeconds(0.5);
  EXPECT_EQ(heard, std::vector<std::string>{"opened"});
  hook->OnClosedPopupCallback = [&] { heard.emplace_back("closed"); };
  animator->SetTrigger("open");
  harness.StepSeconds(0.5);
  animator->SetTrigger("close");
  harness.StepSeconds(0.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "opened", "closed"}));

  // A tagged state the hook is not attached to reports nothing.
  animator->SetTrigger("wave");
  harness.StepSeconds(0.5);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

}  // namespace
}  // namespace Velmo::App
