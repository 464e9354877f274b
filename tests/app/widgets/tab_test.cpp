// Tab rows driven by taps: one tab on at a time with its grow, frame and
// label colour, no click on the tab that is on, one page callback however
// often it is given, tabs made from the group's template, and plain tabs
// that keep their look while hidden.
#include <gtest/gtest.h>

#include "app/popups/shell_widgets.h"
#include "app/widgets/tab_button.h"
#include "app/widgets/tab_group.h"
#include "app/widgets/tab_toggle_button_base.h"
#include "app/widgets/webview_tab_button.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_reader.h"
#include "tests/boot/booted_app.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;
using Engine::UIDriver;

// Builds tabs from JSON written in the tests, drives them by taps and setters, and reads back
// toggle state, scale, frame and label colour. Tab() writes one tab, and MakeGroup() places three
// of them and a hidden template under a root with a ToggleGroup and a TabGroup. The static helpers
// then look tabs up by their path from that root. A tap turns one toggle on, the group turns the
// previous one off, and look and page callbacks follow from the toggle changes. The colours D and
// C here must match those that Tab() writes.
constexpr std::uint32_t kOn = static_cast<std::uint32_t>(Config::ColorType::D);
constexpr std::uint32_t kOff = static_cast<std::uint32_t>(Config::ColorType::C);

// The references are written as name/Label, name/Frame and "." for the group, so they resolve from
// the layout's root and not from the tab. A tab made here must therefore be a direct child of the
// root, with a name of its own. The frame starts inactive, so a shown frame proves that the tab
// turned it on.
std::string Tab(const std::string& name, bool on, bool grouped = true) {
  return R"({"name": ")" + name + R"(", "components": [
      {"type": "Toggle", "isOn": )" +
         (on ? "true" : "false") + (grouped ? R"(, "group": ".")" : "") + R"(},
      {"type": "ButtonBase"},
      {"type": "TabToggleButtonBase", "_toggleTextBase": ")" +
         name + R"(/Label", "_selectedFrame": ")" + name +
         R"(/Frame", "_selectedColor": "D", "_unselectedColor": "C"}],
    "children": [{"name": "Label", "components": [{"type": "Text"}, {"type": "TextBase"}]},
                 {"name": "Frame", "active": false}]})";
}

class TabTest : public ::Velmo::Testing::BootedUITest {
 protected:
  GameObject* Make(const std::string& json) {
    auto read = Engine::LayoutReader::Read(json);
    EXPECT_TRUE(read) << read.error;
    // Instantiated without a parent, so the root's own name opens the paths given to UIDriver, as
    // in Tabs/All.
    return read ? harness.runtime().Instantiate(*read.root, nullptr) : nullptr;
  }
  // A group of three tabs, the first on, and a template tab kept hidden.
  TabGroup* MakeGroup(float groupOffset = 0.2f) {
    // The template's Toggle names no group and its tab has no label or frame; a tab made from it
    // gets its group from CreateTabToggleButton. The offset is added to a scale of 1, so the
    // default 0.2 gives 1.2.
    GameObject* root = Make(R"({"name": "Tabs", "components": [{"type": "ToggleGroup"},
        {"type": "TabGroup", "_toggleGroup": ".", "_tabToggleBtnTemplate": "Template",
         "_groupToggleButtonScaleOffset": )" +
                            std::to_string(groupOffset) + R"(}],
        "children": [)" + Tab("All", true) +
                            "," + Tab("Update", false) + "," + Tab("Bug", false) + R"(,
          {"name": "Template", "active": false, "components": [{"type": "Toggle"}, {"type": "ButtonBase"},
            {"type": "TabToggleButtonBase"}]}]})");
    return root ? root->GetComponent<TabGroup>() : nullptr;
  }
  // Gives null for a missing object or component, but the helpers below use the result directly:
  // they need a path that exists, and FrameShown also needs a tab with a frame.
  static TabToggleButtonBase* TabAt(const std::string& path) {
    GameObject* o = UIDriver::Find(path);
    return o ? o->GetComponent<TabToggleButtonBase>() : nullptr;
  }
  static bool On(const std::string& path) { return TabAt(path)->TabToggle()->isOn; }
  static bool FrameShown(const std::string& tab) { return TabAt(tab)->_selectedFrame->activeSelf(); }
  static float ScaleOf(const std::string& path) { return UIDriver::Find(path)->transform().localScale.x; }
  static std::uint32_t LabelColor(const std::string& path) { return TabAt(path)->ToggleTextBase()->colorType; }
};

TEST_F(TabTest, TurningATabOnTurnsThePreviousOneOffWithItsLook) {
  TabGroup* group = MakeGroup();
  ASSERT_NE(group, nullptr);
  // The two tests that read the scale run three frames before doing so; the others run one frame
  // after building their tabs.
  harness.Step(3);
  EXPECT_FLOAT_EQ(ScaleOf("Tabs/All"), 1.2f) << "the group's grow replaces the tab's own";
  EXPECT_TRUE(FrameShown("Tabs/All"));
  EXPECT_EQ(LabelColor("Tabs/All"), kOn);
  EXPECT_EQ(LabelColor("Tabs/Update"), kOff);
  EXPECT_EQ(group->GetNowTabButton(), TabAt("Tabs/All"));

  // No tab is switched off by hand: the group reacts to this one tap by turning All off, and the
  // look of both tabs has to follow.
  ASSERT_TRUE(UIDriver::Tap("Tabs/Update"));
  harness.Step(3);
  EXPECT_TRUE(On("Tabs/Update"));
  EXPECT_FALSE(On("Tabs/All"));
  EXPECT_FLOAT_EQ(ScaleOf("Tabs/All"), 1.0f) << "scaled back";
  EXPECT_FLOAT_EQ(ScaleOf("Tabs/Update"), 1.2f);
  EXPECT_FALSE(FrameShown("Tabs/All"));
  EXPECT_TRUE(FrameShown("Tabs/Update"));
  EXPECT_EQ(LabelColor("Tabs/All"), kOff);
  EXPECT_EQ(LabelColor("Tabs/Update"), kOn);
  EXPECT_EQ(group->GetNowTabButton(), TabAt("Tabs/Update"));

  // The tab that is on takes no click; the others do.
  EXPECT_FALSE(TabAt("Tabs/Update")->TabToggle()->interactable);
  EXPECT_TRUE(TabAt("Tabs/All")->TabToggle()->interactable);
  // The result of the tap is ignored on purpose. What counts is that the tab stays on, since a
  // click that got through would ask the toggle to flip.
  UIDriver::Tap("Tabs/Update");
  EXPECT_TRUE(On("Tabs/Update"));
}

TEST_F(TabTest, ThePageCallbackIsRegisteredOnceAndMayRunAtOnce) {
  ASSERT_NE(MakeGroup(), nullptr);
  harness.Step(1);
  std::vector<std::string> heard;
  // The name is copied into the returned callback, while the list is shared by reference so that
  // calls from different tabs land in one order.
  auto listen = [&](const char* name) {
    return [&heard, name](bool on) { heard.push_back(std::string(name) + (on ? " on" : " off")); };
  };
  // With false the callback is just registered. The next call gives the same callback again with
  // true, which runs it at once with the current state, so the list holds exactly one entry.
  TabAt("Tabs/All")->UpdateOnOffCallback(listen("all"), false);
  TabAt("Tabs/All")->UpdateOnOffCallback(listen("all"), true);
  EXPECT_EQ(heard, std::vector<std::string>{"all on"}) << "immediate run with the state";
  TabAt("Tabs/Bug")->UpdateOnOffCallback(listen("bug"), false);
  heard.clear();
  ASSERT_TRUE(UIDriver::Tap("Tabs/Bug"));
  // "all off" appears once although the callback was given twice. The tab going off is heard
  // before the one coming on, so a page can close before the next one opens.
  EXPECT_EQ(heard, (std::vector<std::string>{"all off", "bug on"}));
}

TEST_F(TabTest, AllowingClicksWhileOnAndDisablingTheToggle) {
  ASSERT_NE(MakeGroup(), nullptr);
  harness.Step(1);
  TabToggleButtonBase* all = TabAt("Tabs/All");
  // Leaving All and coming back turns it on afresh, which is the moment when a tab that is on
  // would otherwise stop taking clicks.
  all->SetCanClickWhileToggleOn(true);
  ASSERT_TRUE(UIDriver::Tap("Tabs/Update"));
  ASSERT_TRUE(UIDriver::Tap("Tabs/All"));
  EXPECT_TRUE(all->TabToggle()->interactable) << "no blocking listener any more";
  // Disabling has to reach both parts of the tab, the toggle and the button.
  all->SetEnableToggle(false, true);
  EXPECT_FALSE(all->TabToggle()->interactable);
  EXPECT_FALSE(all->Button()->IsEnable());
}

TEST_F(TabTest, TheGroupMakesTabsFromItsTemplateAndRemovesThem) {
  TabGroup* group = MakeGroup();
  ASSERT_NE(group, nullptr);
  harness.Step(1);
  // The new tab is asked to start on. The checks follow without a frame, so it must be
  // initialised, grouped and on when the call returns.
  TabToggleButtonBase* made = group->CreateTabToggleButton(true);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isInit());
  EXPECT_EQ(made->Group(), group);
  EXPECT_TRUE(made->TabToggle()->isOn);
  EXPECT_FALSE(On("Tabs/All")) << "the group keeps one on";
  EXPECT_EQ(group->GetNowTabButton(), made);
  EXPECT_FALSE(group->_tabToggleBtnTemplate->gameObject()->activeSelf()) << "the template stays hidden";

  // Taken before the removal, because the tab component goes away and must not be used afterwards.
  // The object and its Toggle remain, the latter without a group.
  GameObject* object = made->gameObject();
  group->RemoveTabToggle(made);
  harness.Step(1);
  EXPECT_EQ(object->GetComponent<TabToggleButtonBase>(), nullptr);
  EXPECT_EQ(object->GetComponent<Engine::Toggle>()->group.get(), nullptr);
  // The removed tab was the one that was on, and no other tab is turned on in its place, so the
  // group has no current tab.
  EXPECT_EQ(group->GetNowTabButton(), nullptr) << "the removed toggle is no longer of the group";
}

TEST_F(TabTest, ATabOutsideAGroupGrowsByItsOwnOffset) {
  // The last argument leaves the group out of the JSON, so no group offset applies and 1.1 is the
  // tab's own grow.
  GameObject* root = Make(R"({"name": "Row", "children": [)" + Tab("Solo", true, false) + "]}");
  ASSERT_NE(root, nullptr);
  harness.Step(3);
  EXPECT_FLOAT_EQ(ScaleOf("Row/Solo"), 1.1f);
  EXPECT_EQ(TabAt("Row/Solo")->Group(), nullptr);
}

TEST_F(TabTest, TheNewsTabOutlinesItsLabelWhileOn) {
  // B gives no isOn and starts off. These tabs name their own label colours, G while on and B
  // while off, instead of the D and C used by Tab().
  GameObject* root = Make(R"({"name": "News", "components": [{"type": "ToggleGroup"},
      {"type": "TabGroup", "_toggleGroup": "."}], "children": [
      {"name": "A", "components": [{"type": "Toggle", "isOn": true, "group": "."}, {"type": "ButtonBase"},
        {"type": "WebviewTabButton", "_toggleTextBase": "A/Label", "_onLabelColor": "G", "_offLabelColor": "B"}],
       "children": [{"name": "Label", "components": [{"type": "Text"}, {"type": "TextBase"}]}]},
      {"name": "B", "components": [{"type": "Toggle", "group": "."}, {"type": "ButtonBase"},
        {"type": "WebviewTabButton", "_toggleTextBase": "B/Label", "_onLabelColor": "G", "_offLabelColor": "B"}],
       "children": [{"name": "Label", "components": [{"type": "Text"}, {"type": "TextBase"}]}]}]})");
  ASSERT_NE(root, nullptr);
  harness.Step(1);
  // The outline is checked by the presence of the component on the label, not by a flag, so
  // turning a tab off has to take the component away.
  auto outlined = [](const char* path) {
    GameObject* label = UIDriver::Find(path);
    return label && label->GetComponent<Engine::CircleOutline>() != nullptr;
  };
  EXPECT_TRUE(outlined("News/A/Label"));
  EXPECT_FALSE(outlined("News/B/Label"));
  EXPECT_EQ(LabelColor("News/A"), static_cast<std::uint32_t>(Config::ColorType::G));
  ASSERT_TRUE(UIDriver::Tap("News/B"));
  EXPECT_FALSE(outlined("News/A/Label"));
  EXPECT_TRUE(outlined("News/B/Label"));
  EXPECT_EQ(LabelColor("News/A"), static_cast<std::uint32_t>(Config::ColorType::B));
}

TEST_F(TabTest, APlainTabKeepsItsLookWhileHidden) {
  // The second tab leaves out the frame and the unselected sprite, to show that selecting it does
  // not depend on a frame.
  GameObject* root = Make(R"({"name": "Plain", "children": [{"name": "Tab", "components": [{"type": "Image"},
      {"type": "ButtonBase"}, {"type": "TabButton", "_button": "Tab", "_selectedSprite": "tab_on",
       "_unselectedSprite": "tab_off", "_frameObj": "Tab/Frame"}], "children": [{"name": "Frame", "active": false}]},
      {"name": "NoFrame", "components": [{"type": "Image"}, {"type": "ButtonBase"},
       {"type": "TabButton", "_button": "NoFrame", "_selectedSprite": "tab_on"}]}]})");
  ASSERT_NE(root, nullptr);
  harness.Step(1);
  auto* tab = UIDriver::Find("Plain/Tab")->GetComponent<TabButton>();
  tab->SetIsSelected(true);
  EXPECT_EQ(tab->Button()->image()->sprite, "tab_on");
  EXPECT_TRUE(tab->_frameObj->activeSelf());

  tab->gameObject()->SetActive(false);
  // While the object is inactive the state changes at once but the sprite does not, so the two
  // differ until the next call on an active tab.
  tab->SetIsSelected(false);
  EXPECT_FALSE(tab->IsSelected());
  EXPECT_EQ(tab->Button()->image()->sprite, "tab_on") << "hidden: the look waits for the next setting";
  tab->gameObject()->SetActive(true);
  // The value is already false, yet the call must still apply the look; returning early on an
  // unchanged state would leave the old sprite and frame in place.
  tab->SetIsSelected(false);
  EXPECT_EQ(tab->Button()->image()->sprite, "tab_off");
  EXPECT_FALSE(tab->_frameObj->activeSelf());

  auto* bare = UIDriver::Find("Plain/NoFrame")->GetComponent<TabButton>();
  bare->SetIsSelected(true);
  EXPECT_EQ(bare->Button()->image()->sprite, "tab_on") << "a tab without a frame is fine";
}

}  // namespace
}  // namespace Velmo::App
