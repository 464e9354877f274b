// Fitting to the screen and the picture effects that depend on it: the
// notch anchor and the canvas scaler's match against tables of screens, the
// blur's fade frame by frame, and the alpha mask's matrix against values
// worked out by hand.
#include "ui/screen_fitting.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/material.h"
#include "ui/bg_blur_controller.h"
#include "ui/ui_image_alpha_mask.h"
#include "ui_test_support.h"

namespace Velmo::UI {
namespace {

using Engine::GameObject;

// Screen size and safe area are set through static calls and would otherwise carry over into the
// next test, so they are reset after each one. Tests of components that read the screen should
// derive from this fixture.
class ScreenFittingTest : public Testing::UITest {
 protected:
  void TearDown() override {
    Engine::SafeArea::Reset();
    Engine::Device::Reset();
    UITest::TearDown();
  }
  // Gives null when the layout cannot be loaded, so callers assert the result before they look up
  // children.
  GameObject* Instantiate(const char* layout) {
    const Engine::Prototype prototype = Engine::Resources::Load(layout);
    return prototype ? harness.runtime().Instantiate(*prototype, nullptr) : nullptr;
  }
};

// Insets are given in pixels and expected in design units, scaled by the design width over the
// screen width: 100 px on a screen 2272 wide is 100 * 1136 / 2272 = 50. The left band also grows
// by that amount, from 200 to 250, so that it still reaches the screen's edge. The right inset is
// what the area leaves over: 1136 - (60 + 1016) = 60, expected as -60.
TEST_F(ScreenFittingTest, NotchAnchorMovesByTheInsetInDesignUnits) {
  struct Case {
    const char* label;
    int screenWidth;
    Engine::ScreenRect safe;  // width 0: the whole screen
    float leftX, bandWidth, rightX;
  };
  const Case cases[] = {
      {"no side inset", 1136, {}, 0, 200, 0},
      {"left inset of 100 px", 1136, {100, 0, 1036, 640}, 100, 300, 0},
      {"the same inset on a screen twice as wide", 2272, {100, 0, 2172, 640}, 50, 250, 0},
      {"right inset of 100 px", 1136, {0, 0, 1036, 640}, 0, 200, -100},
      {"insets at both sides", 1136, {60, 0, 1016, 640}, 60, 260, -60},
      {"a screen without pixels", 0, {10, 0, 20, 640}, 0, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The screen is set up before the layout is instantiated, because the positions are read
    // straight afterwards with no frame in between.
    Engine::Device::SetScreenSize(c.screenWidth, 640);
    Engine::SafeArea::Reset();
    // A zero width leaves the area as Reset made it, which stands for a screen without insets.
    if (c.safe.width > 0) Engine::SafeArea::Set(c.safe);
    GameObject* screen = Instantiate("components/screen/ScreenFitting");
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->Find("LeftMenu")->transform().localPosition.x, c.leftX);
    EXPECT_FLOAT_EQ(screen->Find("LeftMenu/Band")->GetComponent<Engine::RectTransform>()->sizeDelta.x, c.bandWidth);
    EXPECT_FLOAT_EQ(screen->Find("RightMenu")->transform().localPosition.x, c.rightX);
    harness.runtime().Destroy(screen);
  }
  // One more frame runs after the last screen is destroyed, so that errors logged during it are
  // counted too.
  harness.Step(1);
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

TEST_F(ScreenFittingTest, TheScalerMatchesHeightOnScreensAtLeastAsWideAsTheDesign) {
  struct Case {
    const char* label;
    int width, height;
    float match;
  };
  const Case cases[] = {
      {"twice as wide as high", 1280, 640, 1},
      {"4:3", 1024, 768, 0},
      {"exactly the design's aspect", 2272, 1280, 1},
      {"a little narrower than the design", 1135, 640, 0},
      {"no height", 1136, 0, 1},
      {"no pixels", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Engine::Device::SetScreenSize(c.width, c.height);
    EXPECT_EQ(AutoCanvasScalerMatchSetter::MatchFor({1136, 640}), c.match);
  }
  // Through its layout: the component sets its own object's scaler once.
  Engine::Device::SetScreenSize(1024, 768);
  GameObject* screen = Instantiate("components/screen/ScreenFitting");
  ASSERT_NE(screen, nullptr);
  auto* scaler = screen->GetComponent<Engine::CanvasScaler>();
  // 0.5 is neither of the two possible results, so the 0 read after the frame must have been
  // written by the component.
  scaler->matchWidthOrHeight = 0.5f;
  harness.Step(1);
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
}

TEST_F(ScreenFittingTest, BlurOffFadesFromOneAndAHalfToZeroAFrameAtATime) {
  GameObject* blur = Instantiate("components/decor/BgBlur");
  ASSERT_NE(blur, nullptr);
  auto* controller = blur->GetComponent<BgBlurController>();
  auto* panel = blur->Find("Panel")->GetComponent<Engine::Image>();
  // A material without the property reads as -1, which no expected size can be confused with.
  const auto size = [&] { return panel->GetMaterialFloat(BgBlurController::kSizeProperty).value_or(-1); };
  controller->blurOn();
  EXPECT_FLOAT_EQ(size(), 3);

  controller->blurOff();
  std::vector<float> seen{size()};
  for (int frame = 0; frame < 40; ++frame) {
    harness.Step(1);
    if (seen.back() != size()) seen.push_back(size());
  }
  ASSERT_EQ(seen.size(), 30u);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 1.45f - 0.05f * static_cast<float>(i), 1e-5f) << i;
  // Compared exactly, unlike the steps above: 0.05 has no exact binary form, so repeated
  // subtraction alone could end slightly off 0.
  EXPECT_EQ(size(), 0) << "it ends at 0, never below";

  // Switched on during a fade: the fade does not pull it back down.
  controller->blurOff();
  harness.Step(3);
  controller->blurOn();
  // The fade needs 29 frames and has had three, so if it were still running these five would bring
  // the size below 3.
  harness.Step(5);
  EXPECT_FLOAT_EQ(size(), 3);
}

// Builds a camera canvas with a mask that holds one active and one inactive picture. SetUp steps
// no frame, so a test can still change the canvas, sprite or screen before the component's first
// update.
class AlphaMaskTest : public ScreenFittingTest {
 protected:
  void SetUp() override {
    ScreenFittingTest::SetUp();
    Engine::Device::SetScreenSize(1136, 640);
    GameObject* eye = GameObject::Create("Camera");
    // Ten units in front of the mask's plane at z = 0, which is where the 10 in the expected depth
    // comes from.
    eye->transform().localPosition = {0, 0, -10};
    camera = eye->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5;
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    mask = GameObject::Create("Mask", canvasObject);
    // Centred at (1, 2) with a size of 2 by 1, so neither the offset nor the scale of the x
    // mapping is trivial to get right by chance.
    mask->transform().localPosition = {1, 2, 0};
    mask->AddComponent<Engine::RectTransform>()->SetSize(2, 1);
    maskImage = mask->AddComponent<Engine::Image>();
    maskImage->sprite = "mask_circle";
    GameObject* picture = GameObject::Create("Picture", mask);
    pictureImage = picture->AddComponent<Engine::Image>();
    GameObject* hidden = GameObject::Create("Hidden", mask);
    hidden->SetActive(false);
    hiddenImage = hidden->AddComponent<Engine::Image>();
    // Added last, when both pictures are already below the mask to be found by it.
    component = mask->AddComponent<UIImageAlphaMask>();
  }

  Engine::Camera* camera = nullptr;
  GameObject* canvasObject = nullptr;
  Engine::Canvas* canvas = nullptr;
  GameObject* mask = nullptr;
  Engine::Image* maskImage = nullptr;
  Engine::Image* pictureImage = nullptr;
  Engine::Image* hiddenImage = nullptr;
  UIImageAlphaMask* component = nullptr;
};

TEST_F(AlphaMaskTest, TheMatrixMapsTheMaskRectangleOntoTheTexture) {
  harness.Step(1);
  const auto& material = component->material();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader(), "Hidden/UI/AlphaMask");
  EXPECT_EQ(material->GetTexture("_MaskTex"), "mask_circle");
  // Both pictures hold the very material the component exposes, so the one matrix checked below
  // applies to both.
  EXPECT_EQ(pictureImage->material, material);
  EXPECT_EQ(hiddenImage->material, material) << "inactive pictures are clipped too";
  EXPECT_EQ(maskImage->material, nullptr) << "not the mask itself";
  const auto matrix = material->GetMatrix("_MaskMatrix");
  ASSERT_TRUE(matrix);

  // The mask covers x 0..2 and y 1.5..2.5 of the world; the camera 10 in
  // front, near 0.3, far 1000. By hand: u = 0.5 x, v = y - 1.5 and the
  // depth (10 - 0.3) / (1000 - 0.3).
  const Engine::Matrix4x4& m = *matrix;
  EXPECT_NEAR(m.m[0][0], 0.5f, 1e-6f);
  EXPECT_NEAR(m.m[0][3], 0.0f, 1e-6f);
  EXPECT_NEAR(m.m[1][1], 1.0f, 1e-6f);
  EXPECT_NEAR(m.m[1][3], -1.5f, 1e-6f);
  struct Case {
    Engine::Vector3 world, texture;
  };
  const float depth = (10.0f - 0.3f) / (1000.0f - 0.3f);
  const Case cases[] = {
      {{0, 1.5f, 0}, {0, 0, depth}},
      {{2, 2.5f, 0}, {1, 1, depth}},
      {{1, 2, 0}, {0.5f, 0.5f, depth}},
      {{3, 1, 0}, {1.5f, -0.5f, depth}},
  };
  // The first two points are opposite corners of the mask and the third is its centre. The last
  // lies outside and gives (1.5, -0.5): the matrix carries on linearly and does not clamp.
  for (const Case& c : cases) {
    const Engine::Vector3 t = m.MultiplyPoint(c.world);
    EXPECT_NEAR(t.x, c.texture.x, 1e-5f);
    EXPECT_NEAR(t.y, c.texture.y, 1e-5f);
    EXPECT_NEAR(t.z, c.texture.z, 1e-5f);
  }

  // Pictures added later are not clipped: the list is taken once.
  GameObject* late = GameObject::Create("Late", mask);
  auto* lateImage = late->AddComponent<Engine::Image>();
  harness.Step(1);
  EXPECT_EQ(lateImage->material, nullptr);
  // The two are the active and the inactive picture; neither the mask's own image nor the late one
  // counts.
  EXPECT_EQ(component->targetCount(), 2u);
}

TEST_F(AlphaMaskTest, NothingHappensWithoutACameraCanvasASpriteOrAScreen) {
  struct Case {
    const char* label;
    Engine::RenderMode mode;
    const char* sprite;
    int width;
  };
  const Case cases[] = {
      {"overlay canvas", Engine::RenderMode::ScreenSpaceOverlay, "mask_circle", 1136},
      {"mask without a sprite", Engine::RenderMode::ScreenSpaceCamera, "", 1136},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case lacks one requirement and has the rest, so a material would show that this one
    // requirement was not checked. The first case must leave no material behind, since both run on
    // the same component.
    canvas->renderMode = c.mode;
    maskImage->sprite = c.sprite;
    Engine::Device::SetScreenSize(c.width, 640);
    harness.Step(2);
    EXPECT_FALSE(component->material());
    EXPECT_EQ(pictureImage->material, nullptr);
  }
  // A screen without pixels or a mask without area gives no matrix rather
  // than a division by zero.
  Engine::RectTransform* rect = mask->GetComponent<Engine::RectTransform>();
  Engine::Device::SetScreenSize(0, 0);
  EXPECT_FALSE(UIImageAlphaMask::CalculateMatrix(*camera, *rect));
  // The screen gets its pixels back first, so that the empty result below can come from the zero
  // width of the mask alone.
  Engine::Device::SetScreenSize(1136, 640);
  rect->SetSize(0, 1);
  EXPECT_FALSE(UIImageAlphaMask::CalculateMatrix(*camera, *rect));
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

}  // namespace
}  // namespace Velmo::UI
