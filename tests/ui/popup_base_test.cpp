/*
 * Records the order in which a popup's open and close hooks run, then checks the tab row, the
 * scene-change masks and the wait with a time-out. The hook popup appends a word per hook to a
 * string owned by the fixture, so one comparison covers both the order and the number of calls. A
 * child named PopupBody decides whether opening is animated, and the harness steps time forward
 * for the animated cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/popup_head_tab.h"
#include "ui/scene_change_param.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::GameObject;
using Velmo::Engine::Handle;
using namespace Velmo::UI;

// Records the order of its hooks.
class HookPopup : public Velmo::Engine::ComponentBase<HookPopup, PlainPopupBase> {
 public:
  using PlainPopupBase::Initialize;
  // Declaring this override would hide the base's other Initialize overloads; the
  // using-declaration above keeps them callable.
  void Initialize() override {}
  // Not owned. The hooks write through it without a null check, so it must be set before the popup
  // is opened or closed.
  std::string* log = nullptr;
  int starts = 0;

 protected:
  // Counts first activations. The call to the base has to stay, because the base does its own
  // set-up in Start.
  void Start() override {
    ++starts;
    PopupBaseCore::Start();
  }
  void OnOpen() override { *log += "open "; }
  void OnDelayOpen() override { *log += "delay "; }
  // The base call goes first because it runs the action given to Open; logging before it would
  // swap "action" and "opened".
  void OnOpened() override {
    PopupBaseCore::OnOpened();
    *log += "opened ";
  }
  void OnClose() override { *log += "close "; }
  void OnClosed() override {
    PopupBaseCore::OnClosed();
    *log += "closed ";
  }
};

class PopupBaseTest : public Testing::UITest {
 protected:
  // The body is created before the component is added, so it is there whenever the component looks
  // for it. The log is set before the popup is handed out.
  HookPopup* Make(bool withBody) {
    GameObject* o = GameObject::Create("Hook");
    if (withBody) GameObject::Create("PopupBody", o);
    auto* p = o->AddComponent<HookPopup>();
    p->log = &log;
    return p;
  }
  std::string log;
};

TEST_F(PopupBaseTest, DelayedOpenComesBeforeTheEndOfTheOpenAnimation) {
  HookPopup* p = Make(true);
  EXPECT_FALSE(p->gameObject()->activeSelf()) << "hidden from its creation";
  p->Open([&] { log += "action "; });
  harness.StepSeconds(0.4);
  EXPECT_EQ(log, "open delay action opened ") << "the base runs the action, then the override goes on";
}

TEST_F(PopupBaseTest, HiddenReopenKeepsStateAndSkipsTheFirstActivationHook) {
  HookPopup* p = Make(true);
  p->Open(nullptr);
  harness.StepSeconds(0.4);
  // Passing false hides the popup at the end of the close and keeps the object, which is what
  // allows the second Open below.
  p->Close(false, nullptr);
  harness.StepSeconds(0.1);
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "still shrinking";
  harness.StepSeconds(0.2);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  log.clear();
  p->Open(nullptr);
  harness.StepSeconds(0.4);
  EXPECT_EQ(log, "open delay opened ");
  EXPECT_EQ(p->starts, 1);
}

TEST_F(PopupBaseTest, ClosingAHiddenPopupWithDestructionIsImmediate) {
  HookPopup* p = Make(true);
  // The handle turns false once its object is marked for destruction, which a raw pointer could
  // not show.
  Handle<HookPopup> h(p);
  bool closed = false;
  p->Close(true, [&] { closed = true; });
  EXPECT_EQ(log, "close closed ");
  EXPECT_TRUE(closed);
  EXPECT_FALSE(h) << "marked for destruction in the same frame";
}

TEST_F(PopupBaseTest, PopupWithoutBodyOpensAndClosesAtOnce) {
  HookPopup* p = Make(false);
  p->Open(nullptr);
  // With no body there is nothing to animate: both hooks run inside Open and the delayed one is
  // left out.
  EXPECT_EQ(log, "open opened ");
  EXPECT_FALSE(p->isDoingAnimation());
  EXPECT_FALSE(p->InvokeNegativeButton()) << "no button row";
  EXPECT_FALSE(p->InvokePositiveButton());
}

TEST_F(PopupBaseTest, HeadTabSelectsAndRaisesOnce) {
  GameObject* row = GameObject::Create("Tabs");
  auto* tab = row->AddComponent<PopupHeadTab>();
  tab->_options = {{"a"}, {"b"}, {"c"}};
  std::vector<PopupHeadTabButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    GameObject* b = GameObject::Create("Tab" + std::to_string(i), row);
    auto* button = b->AddComponent<PopupHeadTabButton>();
    button->_disabledText = GameObject::Create("Off", b)->AddComponent<Velmo::Engine::Text>();
    button->_enabledText = GameObject::Create("On", b)->AddComponent<Velmo::Engine::Text>();
    button->_frame = GameObject::Create("Frame", b)->AddComponent<Velmo::Engine::Image>();
    buttons.push_back(button);
  }
  int raised = 0;
  tab->_onClickedButton.AddListener([&] { ++raised; });
  tab->Initialize(2);
  EXPECT_EQ(tab->Index(), 2);
  // The selected tab is the disabled one, with its frame shown, so it cannot be chosen again; the
  // others stay enabled.
  EXPECT_FALSE(buttons[2]->IsEnable());
  EXPECT_TRUE(buttons[2]->_frame->gameObject()->activeSelf());
  EXPECT_TRUE(buttons[0]->IsEnable());
  EXPECT_FALSE(buttons[0]->_frame->gameObject()->activeSelf());
  // Restarts the count, so that it covers the tap alone, whatever Initialize(2) raised.
  raised = 0;
  Velmo::Engine::UIDriver::Tap("Tabs/Tab0");
  EXPECT_EQ(tab->Index(), 0);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(buttons[0]->IsEnable());
  EXPECT_TRUE(buttons[2]->IsEnable());
}

TEST(SceneChangeParamTest, MaskNamesAndTheTimeOutWait) {
  using Mask = SceneChangeParam::Mask;
  struct Case {
    const char* name;
    Mask mask;
  };
  // Names are matched by case: "none" gives Transparent, but "NONE" is unknown and falls back to
  // Basic. "card" and "work" share one mask.
  for (const Case& c :
       {Case{"normal", Mask::Basic}, Case{"not_change", Mask::NotChange}, Case{"none", Mask::Transparent},
        Case{"NONE", Mask::Basic}, Case{"capture", Mask::Capture}, Case{"card", Mask::Card}, Case{"work", Mask::Card},
        Case{"white", Mask::White}, Case{"", Mask::Basic}}) {
    SCOPED_TRACE(c.name);
    SceneChangeParam p;
    p.changeSceneMask = c.name;
    EXPECT_EQ(SceneChangeParam::MaskFor(&p), c.mask);
  }
  EXPECT_EQ(SceneChangeParam::MaskFor(nullptr), Mask::Basic);
  SceneChangeParam card;
  card.changeSceneMask = "card";
  card.ignoreChangeSceneMaskInCaseOfBackScene = true;
  // With the ignore flag set, going back drops the "card" mask, and the lookup ends at Basic.
  card.PrepareForBackScene();
  EXPECT_EQ(SceneChangeParam::MaskFor(&card), Mask::Basic);

  // At 0.5 s a call the sums are 0.5, 1.0, 1.5 and 2.0, and exactly 2.0 still waits. The fifth
  // call reaches 2.5 and stops, leaving four counted frames.
  WaitTaskWithTimeOut never([] { return false; }, 2.0f);
  int frames = 0;
  while (never.keepWaiting(0.5f)) ++frames;
  EXPECT_EQ(frames, 4) << "stops on the first frame past 2 s";
  // A condition that already holds ends the wait on the first call, long before the time-out.
  WaitTaskWithTimeOut done([] { return true; }, 2.0f);
  EXPECT_FALSE(done.keepWaiting(0.5f));
}

}  // namespace
