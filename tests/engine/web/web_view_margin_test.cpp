// The web view is laid over the screen rectangle of its own layout element:
// its margins to the screen's edges follow from where the element's canvas
// puts it on the screen, not from its world coordinates read as pixels.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/camera.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/web/velmo_web_view.h"

namespace Velmo::Engine {

void PrintTo(const ScreenMargins& m, std::ostream* out) {
  *out << m.left << "/" << m.top << "/" << m.right << "/" << m.bottom;
}

namespace {

using Game::VelmoWebView;

struct Placement {
  const char* name;
  int screenWidth, screenHeight;
  RenderMode mode;
  float scaleFactor;
  Vector3 canvasPosition;
  Vector2 size;
  Vector2 pivot;
  Vector3 viewOffset;      // from the canvas object
  ScreenMargins expected;  // left, top, right, bottom
};

TEST(WebViewMarginTest, MarginsFollowTheCanvasPlacement) {
  const Vector2 centre{0.5f, 0.5f};
  const Placement placements[] = {
      {"a 960x400 view centred",
       1136,
       640,
       RenderMode::ScreenSpaceOverlay,
       1,
       {},
       {960, 400},
       centre,
       {},
       {88, 120, 88, 120}},
      {"the whole screen", 1136, 640, RenderMode::ScreenSpaceOverlay, 1, {}, {1136, 640}, centre, {}, {0, 0, 0, 0}},
      {"moved right and down",
       1136,
       640,
       RenderMode::ScreenSpaceOverlay,
       1,
       {},
       {960, 400},
       centre,
       {40, -20, 0},
       {128, 140, 48, 100}},
      {"pinned to the top left corner",
       1136,
       640,
       RenderMode::ScreenSpaceOverlay,
       1,
       {},
       {400, 200},
       {0, 1},
       {-568, 320, 0},
       {0, 0, 736, 440}},
      {"a canvas object placed away from the origin",
       1136,
       640,
       RenderMode::ScreenSpaceOverlay,
       1,
       {1000, -300, 0},
       {960, 400},
       centre,
       {},
       {88, 120, 88, 120}},
      {"a canvas drawn through a camera",
       1136,
       640,
       RenderMode::ScreenSpaceCamera,
       1,
       {},
       {960, 400},
       centre,
       {},
       {88, 120, 88, 120}},
      {"a screen twice the design size",
       2272,
       1280,
       RenderMode::ScreenSpaceOverlay,
       2,
       {},
       {960, 400},
       centre,
       {},
       {176, 240, 176, 240}},
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.name);
    Testing::FrameHarness h;
    Device::SetScreenSize(p.screenWidth, p.screenHeight);
    GameObject* root = GameObject::Create("Canvas");
    root->SetPosition(p.canvasPosition);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = p.mode;
    canvas->scaleFactor = p.scaleFactor;
    if (p.mode == RenderMode::ScreenSpaceCamera) {
      // The camera is not where the canvas is: it shows the canvas fitted
      // to the screen wherever it stands.
      GameObject* eye = GameObject::Create("PopupCamera");
      eye->SetPosition({3, 7, -10});
      canvas->worldCamera = eye->AddComponent<Camera>();
    }
    GameObject* view = GameObject::Create("WebView", root);
    view->transform().localPosition = p.viewOffset;
    auto* rect = view->AddComponent<RectTransform>();
    rect->sizeDelta = p.size;
    rect->pivot = p.pivot;
    EXPECT_EQ(VelmoWebView::CalculateScreenMargin(rect), p.expected);
  }
}

// A world-space canvas is seen through its camera: orthographic size 3.2
// shows 6.4 units over the 640 pixels of the screen's height.
TEST(WebViewMarginTest, AWorldSpaceCanvasIsSeenThroughItsCamera) {
  Testing::FrameHarness h;
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->SetPosition({1, 2, -10});
  eye->AddComponent<Camera>()->orthographicSize = 3.2f;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  GameObject* view = GameObject::Create("WebView", root);
  view->transform().localScale = {0.01f, 0.01f, 1};
  view->transform().localPosition = {1, 2, 0};
  auto* rect = view->AddComponent<RectTransform>();
  rect->sizeDelta = {960, 400};
  EXPECT_EQ(VelmoWebView::CalculateScreenMargin(rect), (ScreenMargins{88, 120, 88, 120}));
}

// The margins reach the platform view when the wrapper first loads.
TEST(WebViewMarginTest, TheFirstLoadPlacesThePlatformView) {
  Testing::FrameHarness h;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  GameObject* view = GameObject::Create("WebView", root);
  view->AddComponent<RectTransform>()->sizeDelta = {960, 400};
  auto* web = view->AddComponent<VelmoWebView>();
  web->LoadHTML("<html></html>", "http://127.0.0.1/");
  ASSERT_NE(web->GetRawObj(), nullptr);
  EXPECT_EQ(web->GetRawObj()->margins(), (ScreenMargins{88, 120, 88, 120}));
}

}  // namespace
}  // namespace Velmo::Engine
