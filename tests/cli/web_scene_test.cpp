// The browser view's drawing of the live UI: where each widget lands on
// the screen (anchors, pivots, sizes, scales, offsets, the canvas scaler),
// the order it is drawn in, the alpha of its canvas groups and which
// widgets are controls.
#include <gtest/gtest.h>

#include "cli/play/web_scene.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_layers.h"

namespace Velmo::Cli::Play {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Builds small widget trees in code and checks their drawing against numbers worked out for a 1136
// x 640 screen. GoogleTest makes a new fixture for each test, so each gets its own harness.
class WebSceneTest : public ::testing::Test {
 protected:
  // The screen size is set through a static call and so outlives the fixture. The scaler test
  // changes it, and without this the rects of later tests would come out at its scale.
  void TearDown() override { Engine::Device::SetScreenSize(1136, 640); }

  // A root canvas scaled from the design size, as the app's layouts have it.
  GameObject* Canvas(const char* name = "Canvas", int sortingOrder = 0) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<Engine::CanvasScaler>();
    root->AddComponent<RectTransform>();
    return root;
  }

  // The defaults anchor and pivot the widget at the middle of its parent, so `at` is then the
  // offset of its centre from the parent's centre, with y pointing up.
  static RectTransform* Rect(GameObject* o, Vector2 size, Vector2 at = {}, Vector2 aMin = {0.5f, 0.5f},
                             Vector2 aMax = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f}) {
    auto* rt = o->AddComponent<RectTransform>();
    // This is the size itself only where the two anchors coincide. Between spread anchors it is
    // added to their distance: -40 across a 1136 wide parent leaves 1096.
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    rt->anchorMin = aMin;
    rt->anchorMax = aMax;
    rt->pivot = pivot;
    return rt;
  }

  static void ExpectRect(const GameObject* o, WebRect expected) {
    const std::optional<WebRect> got = ScreenRectOf(o);
    // A fatal failure returns from this helper only, before the empty optional is read; the
    // calling test goes on with its next check.
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(got->x, expected.x, 0.01f);
    EXPECT_NEAR(got->y, expected.y, 0.01f);
    EXPECT_NEAR(got->width, expected.width, 0.01f);
    EXPECT_NEAR(got->height, expected.height, 0.01f);
  }

  Engine::Testing::FrameHarness harness;
};

TEST_F(WebSceneTest, RectsFollowAnchorsPivotsSizesScalesAndOffsets) {
  struct Case {
    const char* name;
    Vector2 size, at, aMin, aMax, pivot;
    WebRect expected;  // x, y from the top left, width, height
  };
  // Layout y runs up and screen y down. In the second case the parent's centre (568, 320) moves
  // 100 right and 50 up to (668, 270); taking off half of 200 x 80 gives the corner (568, 230).
  const Case cases[] = {
      {"centred", {200, 80}, {}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {468, 280, 200, 80}},
      {"moved up and right", {200, 80}, {100, 50}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {568, 230, 200, 80}},
      {"pinned to the top left", {100, 40}, {10, -10}, {0, 1}, {0, 1}, {0, 1}, {10, 10, 100, 40}},
      {"pinned to the bottom right", {100, 40}, {}, {1, 0}, {1, 0}, {1, 0}, {1036, 600, 100, 40}},
      {"stretched with margins", {-40, -20}, {}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 10, 1096, 620}},
      {"a bar along the top", {0, 60}, {}, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0, 1136, 60}},
  };
  GameObject* root = Canvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The widgets pile up under one root, but each is placed against the root alone, so earlier
    // cases do not move later ones.
    GameObject* o = GameObject::Create(c.name, root);
    Rect(o, c.size, c.at, c.aMin, c.aMax, c.pivot);
    ExpectRect(o, c.expected);
  }
}

TEST_F(WebSceneTest, ChildrenSitInTheirParentsRectAndScale) {
  GameObject* root = Canvas();
  GameObject* panel = GameObject::Create("Panel", root);
  Rect(panel, {400, 200}, {-100, 0});
  panel->transform().localScale = {2, 2, 1};
  GameObject* corner = GameObject::Create("Corner", panel);
  // Pinned to the panel's top right corner, which is at (868, 120) once scaled; the doubled 50 x
  // 20 reaches 100 left and 40 down from there.
  Rect(corner, {50, 20}, {}, {1, 1}, {1, 1}, {1, 1});
  GameObject* moved = GameObject::Create("Moved", panel);
  Rect(moved, {10, 10});
  // The offset is added to the anchored position and scaled with the panel: 20 becomes 40, the
  // centre lands on (508, 320), and the doubled 10 x 10 starts at (498, 310).
  moved->transform().localPosition = {20, 0, 0};  // a tween's offset

  // The panel grows about its pivot: 800 x 400 around (468, 320).
  ExpectRect(panel, {68, 120, 800, 400});
  ExpectRect(corner, {768, 120, 100, 40});
  ExpectRect(moved, {498, 310, 20, 20});
}

TEST_F(WebSceneTest, TheCanvasScalerFitsTheDesignSizeToTheScreen) {
  // Twice the design size in both directions, so the scale is 2 and 200 x 80 becomes 400 x 160.
  Engine::Device::SetScreenSize(2272, 1280);
  GameObject* root = Canvas();
  GameObject* o = GameObject::Create("Button", root);
  Rect(o, {200, 80}, {0, 0}, {0, 1}, {0, 1}, {0, 1});
  ExpectRect(o, {0, 0, 400, 160});
  const WebScene scene = ReadWebScene("", "");
  // The scene gives its size in screen pixels, not in design units.
  EXPECT_EQ(scene.width, 2272);
  EXPECT_EQ(scene.height, 1280);
}

TEST_F(WebSceneTest, ItemsComeInDrawOrderWithTheirGroupsAlpha) {
  // Made first but sorted at 10, so the expected order has to come from sortingOrder and not from
  // the order of creation.
  GameObject* top = Canvas("Top", 10);
  GameObject* page = Canvas("Page", 0);
  GameObject* popup = GameObject::Create("Popup", top);
  Rect(popup, {300, 200});
  // Alphas of nested groups multiply: 0.5 here and 0.5 on Inner make 0.25 for the image. The popup
  // itself has no graphic and yields no item.
  popup->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = GameObject::Create("Inner", popup);
  Rect(inner, {100, 100});
  inner->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
  inner->AddComponent<Engine::Image>()->sprite = "frame";
  GameObject* label = GameObject::Create("Label", page);
  Rect(label, {100, 40});
  auto* text = label->AddComponent<Engine::Text>();
  text->text = "Hello";
  text->fontSize = 20;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  GameObject* hidden = GameObject::Create("Hidden", page);
  Rect(hidden, {10, 10});
  hidden->AddComponent<Engine::Image>();
  // An inactive object is left out although it has an image, hence two items and not three.
  hidden->SetActive(false);

  const WebScene scene = ReadWebScene(Engine::UIDump::Dump(), "");
  ASSERT_EQ(scene.items.size(), 2u);
  EXPECT_EQ(scene.items[0].path, "Page/Label");
  EXPECT_TRUE(scene.items[0].text);
  EXPECT_EQ(scene.items[0].content, "Hello");
  EXPECT_FLOAT_EQ(scene.items[0].fontSize, 20);
  EXPECT_EQ(scene.items[1].path, "Top/Popup/Inner");
  EXPECT_TRUE(scene.items[1].image);
  EXPECT_EQ(scene.items[1].sprite, "frame");
  EXPECT_FLOAT_EQ(scene.items[1].groupAlpha, 0.25f);
}

TEST_F(WebSceneTest, PopupsDrawOverThePageAndHighCanvasesOverPopups) {
  // The popup root comes first in the scene, as the popup kit's is made
  // before any page; its popups are on the popup layer.
  GameObject* popups = GameObject::Create("PopupManager");
  GameObject* popup = GameObject::Create("Popup", popups);
  Rect(popup, {300, 200});
  popup->AddComponent<Engine::Image>();
  // The layer is what lifts the popup over Page: neither root has a Canvas to sort by, and the
  // popup was made first.
  popup->SetLayer(Engine::UILayers::Popup);
  GameObject* page = GameObject::Create("Page");
  Rect(page, {1136, 640});
  page->AddComponent<Engine::Image>();
  GameObject* indicator = Canvas("Indicator", 950);
  GameObject* circle = GameObject::Create("Circle", indicator);
  Rect(circle, {96, 96});
  circle->AddComponent<Engine::Image>();

  const WebScene scene = ReadWebScene(Engine::UIDump::Dump(), "");
  std::vector<std::string> order;
  for (const WebItem& item : scene.items) order.push_back(item.path);
  // Comparing whole lists also shows that PopupManager and Indicator, which have no graphic of
  // their own, add no items.
  EXPECT_EQ(order, (std::vector<std::string>{"Page", "PopupManager/Popup", "Indicator/Circle"}));
}

TEST_F(WebSceneTest, ButtonsAreControlsEnabledOnlyInsideTheTapScope) {
  GameObject* root = Canvas();
  GameObject* page = GameObject::Create("PageButton", root);
  Rect(page, {100, 40});
  page->AddComponent<Engine::Image>();
  page->AddComponent<Engine::Button>();
  // Has neither a graphic nor a control, so it is no item itself; it serves as the tap scope.
  GameObject* popup = GameObject::Create("Popup", root);
  Rect(popup, {300, 200});
  GameObject* ok = GameObject::Create("Ok", popup);
  Rect(ok, {100, 40});
  ok->AddComponent<Engine::Button>();
  GameObject* off = GameObject::Create("Off", popup);
  Rect(off, {100, 40});
  off->AddComponent<Engine::Button>()->interactable = false;

  GameObject* agree = GameObject::Create("Agree", popup);
  Rect(agree, {40, 40});
  agree->AddComponent<Engine::Toggle>()->isOn = true;

  // The second argument is the path of the tap scope: controls under it can be enabled, while
  // PageButton outside it stays listed but disabled.
  const WebScene scene = ReadWebScene(Engine::UIDump::Dump(), "Canvas/Popup");
  ASSERT_EQ(scene.items.size(), 4u);
  for (const WebItem& item : scene.items) EXPECT_EQ(item.control, WebControl::Tap) << item.path;
  EXPECT_FALSE(scene.items[0].enabled);  // under the popup's blocker
  EXPECT_TRUE(scene.items[1].enabled);
  EXPECT_FALSE(scene.items[2].enabled);  // not interactable
  EXPECT_TRUE(scene.items[3].enabled);
  EXPECT_TRUE(scene.items[3].toggle);
  EXPECT_EQ(scene.items[3].value, 1);
  EXPECT_FALSE(scene.items[1].toggle);
}

TEST_F(WebSceneTest, TheDumpWithRectsAddsEachWidgetsRect) {
  GameObject* root = Canvas();
  GameObject* ok = GameObject::Create("Ok", root);
  Rect(ok, {100, 40}, {0, 0}, {0, 1}, {0, 1}, {0, 1});
  ok->AddComponent<Engine::Button>();
  const std::string dump = DumpWithRects(Engine::UIDump::Dump());
  // The rect ends the widget's line, which the line break in the searched text pins down.
  EXPECT_NE(dump.find("Canvas/Ok  button  rect 0,0,100,40\n"), std::string::npos) << dump;
}

}  // namespace
}  // namespace Velmo::Cli::Play
