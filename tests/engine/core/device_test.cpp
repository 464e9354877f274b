/*
 * Checks three pieces of host state seen by game code: device values that a test can override and
 * reset, the back key, and the choice of the main camera. Each test builds a frame harness before
 * it touches any object or input, and steps it only where frames matter.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/testing/frame_harness.h"

namespace Velmo::Engine {
namespace {

TEST(Device, ValuesAreSettableAndResetToTheHost) {
  Testing::FrameHarness h;
  EXPECT_FALSE(Device::deviceModel().empty());
  EXPECT_EQ(Device::sleepTimeout(), kSleepSystemSetting);
  Device::state().systemLanguage = SystemLanguage::Korean;
  Device::state().reachability = NetworkReachability::NotReachable;
  Device::SetScreenSize(2340, 1080);
  EXPECT_EQ(SystemLanguageName(Device::systemLanguage()), "Korean");
  EXPECT_FALSE(Device::isReachable());
  EXPECT_EQ(Device::screenWidth(), 2340);
  Device::Reset();
  EXPECT_TRUE(Device::isReachable());
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
}

class BackKeyReader : public Component {
 public:
  int seen = 0;

 protected:
  void Update() override { seen += Input::GetKeyUp(KeyCode::Escape); }
};

TEST(Device, BackKeyIsReleasedForExactlyOneFrame) {
  Testing::FrameHarness h;
  auto* r = GameObject::Create("r")->AddComponent<BackKeyReader>();
  h.Step();
  // One press and no explicit release: GetKeyUp must then hold in one of the next three frames, so
  // seen goes from 0 to 1 and stays there.
  Input::PressKey(KeyCode::Escape);
  h.Step(3);
  EXPECT_EQ(r->seen, 1);
}

TEST(Device, MainCameraIsTheTaggedOne) {
  Testing::FrameHarness h;
  GameObject* popup = GameObject::Create("popup");
  popup->SetTag("PopupCamera");
  popup->AddComponent<Camera>();
  // A camera exists by now, but under another tag, so the lookup gives null instead of falling
  // back on it.
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* main = GameObject::Create("main");
  main->SetTag("MainCamera");
  Camera* cam = main->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
}

}  // namespace
}  // namespace Velmo::Engine
