/*
 * Covers the registry of scene objects, the global canvas and the set-up a canvas gets when it is
 * instantiated. The registry tests follow objects through registration, destruction and
 * AutoRelease. The canvas tests set the screen size, cameras and flags first and instantiate a
 * prototype last, because the results are read straight afterwards without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/game/canvas_initializer.h"
#include "framework/game/global_canvas.h"
#include "framework/game/scene_object_manager.h"

namespace Velmo::Game {
namespace {

using Engine::GameObject;

class SceneObjectsTest : public ::testing::Test {
 protected:
  // The harness is a member, so it exists before this reset and is still there for the one in
  // TearDown.
  void SetUp() override { SceneObjectManager::ResetForTests(); }
  void TearDown() override { SceneObjectManager::ResetForTests(); }
  Engine::Testing::FrameHarness h;
};

TEST_F(SceneObjectsTest, GeneratedIdentifiersAndTheCollisionAfterARelease) {
  auto& m = SceneObjectManager::instance();
  GameObject* a = m.Create("a", true);
  GameObject* b = m.Create("b", false);
  GameObject* c = m.Create("c", false);
  EXPECT_EQ(m.Find("0"), a);
  EXPECT_EQ(m.Find("1"), b);
  EXPECT_EQ(m.Find("2"), c);
  m.AutoRelease();  // "0" was marked
  EXPECT_EQ(m.Find("0"), nullptr);
  GameObject* d = GameObject::Create("d");
  // A generated identifier is the current number of entries. Three objects got "0" to "2"; with
  // "0" released two remain, so d is given "2". The entry already there wins, and the count stays
  // at 2.
  m.Register(d, false);  // takes "2", which is still registered
  EXPECT_EQ(m.Find("2"), c);
  EXPECT_EQ(m.Count(), 2u);
}

TEST_F(SceneObjectsTest, AutoReleaseDropsDeadEntriesDestroysMarkedKeepsOthers) {
  auto& m = SceneObjectManager::instance();
  GameObject* dead = m.Create("dead", false, "dead");
  GameObject* marked = m.Create("marked", true, "marked");
  GameObject* kept = m.Create("kept", false, "kept");
  // A handle turns false once its object is destroyed, which a raw pointer could not show.
  Engine::Handle<GameObject> markedHandle(marked);
  h.runtime().Destroy(dead);
  // A destroyed object is no longer found by name, even before AutoRelease has dropped its entry.
  EXPECT_EQ(m.FindByName("dead"), nullptr);
  m.AutoRelease();
  EXPECT_FALSE(markedHandle);
  EXPECT_EQ(m.Find("dead"), nullptr);
  EXPECT_EQ(m.Find("marked"), nullptr);
  EXPECT_EQ(m.Find("kept"), kept);
  EXPECT_EQ(m.FindByName("kept"), kept);
  EXPECT_EQ(m.Find("nothing"), nullptr);
}

TEST_F(SceneObjectsTest, GlobalCanvasReusesAChildCanvasOrBuildsItsLayout) {
  Engine::Canvas* made = GlobalCanvas::instance().canvas();
  ASSERT_NE(made, nullptr);
  // A second call returns the same canvas and does not build another.
  EXPECT_EQ(GlobalCanvas::instance().canvas(), made);
  GameObject* overlay = GameObject::Create("overlay");
  GlobalCanvas::instance().Attach(overlay);
  EXPECT_EQ(overlay->parent(), made->gameObject());
  // Attaching also moves the object into the surviving scene, along with its new parent.
  EXPECT_EQ(overlay->scene(), &h.runtime().SurvivingScene());
}

TEST_F(SceneObjectsTest, GlobalCanvasPrefersACanvasItAlreadyHolds) {
  // Clearing first keeps a layout loaded earlier from upsetting the Contains check at the end.
  Engine::Resources::Clear();
  GlobalCanvas& g = GlobalCanvas::instance();
  // The child must have its canvas before the first canvas() call, which would otherwise build the
  // layout.
  GameObject* child = GameObject::Create("existing", g.gameObject());
  Engine::Canvas* existing = child->AddComponent<Engine::Canvas>();
  EXPECT_EQ(g.canvas(), existing);
  EXPECT_FALSE(Engine::Resources::Contains(GlobalCanvas::kLayoutPath));  // nothing loaded
}

struct BalanceCase {
  int w, h;
  bool flip;
  float expected;
};

// The balance depends on width divided by height: 2340x1080 (about 2.17) gives 1, while 2048x1536
// (1.33) and 1136x640 (1.775) give 0. The flip flag swaps the two results.
TEST_F(SceneObjectsTest, CanvasBalanceRule) {
  for (const BalanceCase& c :
       {BalanceCase{2340, 1080, false, 1}, BalanceCase{2048, 1536, false, 0}, BalanceCase{2340, 1080, true, 0},
        BalanceCase{2048, 1536, true, 1}, BalanceCase{1136, 640, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.flip ? " flipped" : ""));
    Engine::Device::SetScreenSize(c.w, c.h);
    auto proto = GameObject::CreatePrototype("Canvas");
    proto->AddComponent<Engine::Canvas>();
    // Set on the prototype, since the balance is already decided when Instantiate returns.
    proto->AddComponent<Other::CanvasInitializer>()->_flip = c.flip;
    GameObject* made = h.runtime().Instantiate(*proto);
    EXPECT_FLOAT_EQ(made->GetComponent<Engine::CanvasScaler>()->matchWidthOrHeight, c.expected);
  }
}

TEST_F(SceneObjectsTest, CanvasCameraChoiceAndScaleAtCreate) {
  GameObject* main = GameObject::Create("Main Camera");
  main->SetTag("MainCamera");
  Engine::Camera* mainCam = main->AddComponent<Engine::Camera>();
  GameObject* popup = GameObject::Create("Popup Camera");
  popup->SetTag("PopupCamera");
  Engine::Camera* popupCam = popup->AddComponent<Engine::Camera>();
  // Both sides are twice those of 1136x640, in line with the scale factor of 2 expected below.
  Engine::Device::SetScreenSize(2272, 1280);

  auto proto = GameObject::CreatePrototype("Canvas");
  proto->AddComponent<Engine::Canvas>();
  auto* init = proto->AddComponent<Other::CanvasInitializer>();
  init->_usePopupCamera = true;
  init->_manualUpdateScaleAtCreate = true;
  GameObject* made = h.runtime().Instantiate(*proto);
  auto* canvas = made->GetComponent<Engine::Canvas>();
  EXPECT_EQ(canvas->worldCamera.get(), popupCam);  // popup wins when both are set
  EXPECT_EQ(canvas->renderMode, Engine::RenderMode::ScreenSpaceCamera);
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.0f);
  // SetCamera can still switch an existing canvas to the main camera, in spite of the popup flag
  // it was created with.
  made->GetComponent<Other::CanvasInitializer>()->SetCamera(true);
  EXPECT_EQ(canvas->worldCamera.get(), mainCam);
}

}  // namespace
}  // namespace Velmo::Game
