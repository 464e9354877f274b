// The lesson skill cut-in in the app as `velmo play` runs it, after the
// first-run script reached the home page: a member's cut-in layout from the
// components bundle and its skill character from the local asset store play
// to the motion's finish; the per-member event reactions; and every wait
// that ends without the finish: no layout, no character, a motion without
// its member's clip (the layout's time limit).
#include "app/widgets/skill_cut_in.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/widgets/skill_cut_in_widgets.h"
#include "assets/download_asset_manager.h"
#include "cli/play/app_session.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/ui/layout_reader.h"
#include "story/skeleton/skeleton_factories.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::App {
namespace {

namespace DA = Networking::DownloadAsset;
using Engine::GameObject;

// Caps a wait at 600 steps, so a cut-in that stalls makes RunUntil return false and fail the test
// instead of looping for ever.
constexpr int kMaxFrames = 30 * 20;

// The trigger is pending, or its transition has been taken.
bool Triggered(const Engine::Animator* animator, const char* trigger) {
  // A trigger that has been used up no longer reads as set, so the current state is tried as well;
  // that works because the states looked at here bear the same name as their trigger. A null
  // animator counts as not triggered.
  return animator && (animator->IsTriggerSet(trigger) || animator->GetCurrentAnimatorStateInfo().IsName(trigger));
}

class SkillCutInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session is moved into the fixture before the status is asserted: TearDown runs even when
    // SetUp fails, and it then has the session to release.
    CliTests::PlayedSession played =
        CliTests::PlayScriptOnce(dir.path() + "/data", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
  }
  // The session is released first, so its destructor still runs with the client state and app
  // folders it was started with; only then are those process-wide settings reset for the next
  // test.
  void TearDown() override {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  // Bundle loads, skeleton builds and motions move forward as the session steps, so the tests wait
  // for them here rather than by the clock.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = kMaxFrames) {
    return CliTests::StepUntil(*session, done, maxFrames);
  }
  // Searches afresh on each call, so a null result also serves as the proof that a cut-in has been
  // destroyed. A pointer kept from an earlier call is good only until the cut-in finishes.
  static SkillSkeletonMotion* Motion() { return Engine::Runtime::Current().FindObjectOfType<SkillSkeletonMotion>(); }
  // The member's cut-in layout, instantiated by hand.
  GameObject* Instantiate(int memberId) {
    // Stays empty unless the bundle, its text asset and the parse all succeed, so one check after
    // the wait covers the three failures. Unlike SkillCutIn::Play, this route hands back the
    // layout before playback starts, which lets a test alter the member or the time limit first.
    Engine::Prototype layout;
    bool answered = false;
    DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
        SkillCutIn::kBundle,
        [&](const DA::LoadBundleData& data) {
          // Set before the early return below: a bundle without the member's template then ends
          // the wait at once with an empty layout, rather than using up the 600 steps.
          answered = true;
          auto text = data.assetBundleLoader()->LoadAsset<Engine::TextAsset>(SkillCutIn::TemplateName(memberId));
          if (!text) return;
          Engine::LayoutReadResult read = Engine::LayoutReader::Read(text->text());
          if (read) layout = Engine::Prototype(std::move(read.root));
        },
        DA::TextErrorCallback([&](const std::string&) { answered = true; }));
    if (!RunUntil([&] { return answered; }) || !layout) return nullptr;
    return Engine::Runtime::Current().Instantiate(*layout, nullptr);
  }
  // Returns null both when the factory reports an error and when the steps run out. The failure
  // flag ends the wait early on an error, as the pointer alone would look the same as a build
  // still under way.
  Engine::SkeletonAnimation* BuildCharacter(int memberId) {
    ApplicationSkeleton::SkillSkeletonFactory factory(memberId);
    GameObject* built = nullptr;
    bool failed = false;
    factory.CreateSkeleton([&](GameObject* o) { built = o; },
                           [&](const ApplicationSkeleton::SplineBuildError&) { failed = true; });
    if (!RunUntil([&] { return built != nullptr || failed; }) || !built) return nullptr;
    return built->GetComponent<Engine::SkeletonAnimation>();
  }

  Velmo::Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_F(SkillCutInTest, AMembersCutInPlaysToTheMotionsFinish) {
  int finished = 0;
  // The callback counts instead of setting a flag, so that a second call would show up in the
  // final check.
  SkillCutIn::Play(3, nullptr, [&] { ++finished; });
  // The motion is found as soon as the layout exists, but the lines below dereference its
  // skeleton, so the wait is for both.
  ASSERT_TRUE(RunUntil([] { return Motion() && Motion()->skeleton(); }));
  SkillSkeletonMotion* motion = Motion();
  GameObject* character = motion->skeleton()->gameObject();
  EXPECT_EQ(motion->startPosition(), motion->rightPosition->position()) << "model_walk enters from the right";
  EXPECT_FLOAT_EQ(character->transform().localScale.x, 100.0f);
  EXPECT_EQ(motion->skeleton()->sortingOrder, 40);
  EXPECT_EQ(motion->skeleton()->sortingLayerName, "UI");
  EXPECT_TRUE(character->IsChildOf(motion->centerPosition.get()));

  // The time line: background first, the walk in, then the skill motion.
  ASSERT_TRUE(RunUntil([&] { return character->activeSelf(); }));
  EXPECT_TRUE(motion->event0Obj->activeSelf());
  // Asserted, not expected, because the next line dereferences the track entry.
  ASSERT_NE(motion->skeleton()->state()->GetCurrent(0), nullptr);
  EXPECT_EQ(motion->skeleton()->state()->GetCurrent(0)->animationName(), "s03_in");
  // The background turning active marks the hand-over on track 0 from "s03_in" to "s03".
  ASSERT_TRUE(RunUntil([&] { return motion->bgObj->activeSelf(); })) << "the skill motion starts";
  ASSERT_NE(motion->skeleton()->state()->GetCurrent(0), nullptr);
  EXPECT_EQ(motion->skeleton()->state()->GetCurrent(0)->animationName(), "s03");
  ASSERT_TRUE(RunUntil([&] { return motion->event1Obj->activeSelf(); })) << "event1 shows the bubbles";
  auto* bubbles = motion->event1Obj->GetComponent<SkillBgAnimation>();
  ASSERT_TRUE(RunUntil([&] { return motion->event2Obj->activeSelf(); }));
  EXPECT_EQ(motion->bgObj->transform().localScale, (Engine::Vector3{0, 0, 0}));
  EXPECT_TRUE(motion->event3Obj->activeSelf());
  // The last bubble started is index 1 and index 0 has been attacked too, so both have run by the
  // time event2 shows, while the duck is left alone for member 3.
  EXPECT_EQ(bubbles->lastTriggered(), bubbles->Bubbles[1]->GetComponent<Engine::Animator>());
  EXPECT_TRUE(Triggered(bubbles->Bubbles[0]->GetComponent<Engine::Animator>(), "attack"));
  EXPECT_FALSE(Triggered(bubbles->duck->GetComponent<Engine::Animator>(), "attack"));

  ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
  // Sixty further steps give a repeated callback the chance to appear and let the destruction take
  // effect. The motion and character pointers taken earlier must not be used from here on.
  for (int i = 0; i < 60; ++i) session->Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Motion(), nullptr) << "the cut-in and its character are gone";
}

TEST_F(SkillCutInTest, EveryWaitEndsWithoutTheFinish) {
  struct Case {
    const char* name;
    int memberId;
  };
  const Case cases[] = {
      {"no layout for the member", 5},
      {"a layout without its character's bundles", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int finished = 0;
    SkillCutIn::Play(c.memberId, nullptr, [&] { ++finished; });
    // The callback has to come within 90 steps even though nothing can be played, since a caller
    // waiting on it would otherwise hang.
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 90));
    for (int i = 0; i < 30; ++i) session->Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Motion(), nullptr);
  }

  // A motion whose member has no clip never finishes: the time limit ends it.
  GameObject* root = Instantiate(3);
  ASSERT_NE(root, nullptr);
  auto* action = root->GetComponent<SkillAction>();
  // Clip names carry the member number, as "s03" does for member 3, so member 2 finds no clip in
  // the character built for member 3.
  action->_skillSkeleton->memberId = 2;
  action->_timeLimit = 3;
  Engine::SkeletonAnimation* character = BuildCharacter(3);
  ASSERT_NE(character, nullptr);
  int finished = 0;
  action->Initialize(character, [&] { ++finished; });
  ASSERT_TRUE(action->isPlaying());
  // Allows 150 steps for a limit of 3; the elapsed check that follows shows that the limit ended
  // the wait and not an earlier failure.
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 30 * 5));
  EXPECT_GE(action->elapsed(), 3.0);
  for (int i = 0; i < 30; ++i) session->Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(action->isPlaying());
}

TEST_F(SkillCutInTest, TheEventsSwitchTheEffectsOfEachMember) {
  // One row feeds its events in order within a single frame, then compares the active flags. For
  // member 4, event1 shows its object and event2 attacks the duck, leaving the event2 object
  // hidden; for member 7 the three events change nothing.
  struct Case {
    int memberId;
    std::vector<const char*> events;
    bool bg, event1, event2, event3;
    bool duckAttacked;
  };
  // Event 3 starts shown in member 3's layout; the background hidden.
  const Case cases[] = {
      {3, {"event1"}, false, true, false, true, false},
      {9, {"event1"}, false, true, false, true, false},
      {7, {"event1", "event2", "event3"}, false, false, false, true, false},
      {12, {"event1"}, false, true, false, true, false},
      {12, {"event2"}, true, false, true, true, false},
      {4, {"event1", "event2"}, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("member " + std::to_string(c.memberId));
    GameObject* root = Instantiate(3);
    ASSERT_NE(root, nullptr);
    SkillSkeletonMotion* motion = root->GetComponent<SkillAction>()->_skillSkeleton.get();
    motion->memberId = c.memberId;
    int finished = 0;
    // No character is passed, so no clip raises events of its own and the row's list is the sole
    // source.
    motion->Initialize(nullptr, [&] { ++finished; });
    // Shown beforehand so that member 12's event1 can be seen to hide it; in the event2 row it
    // stays shown.
    if (c.memberId == 12) motion->bgObj->SetActive(true);
    session->Step();
    Engine::TrackEntry entry;
    for (const char* name : c.events) motion->OnEvent(entry, Engine::SkeletonEvent{name, "", 0});
    session->Step();
    EXPECT_EQ(motion->bgObj->activeSelf(), c.bg);
    EXPECT_EQ(motion->event1Obj->activeSelf(), c.event1);
    EXPECT_EQ(motion->event2Obj->activeSelf(), c.event2);
    EXPECT_EQ(motion->event3Obj->activeSelf(), c.event3);
    auto* background = motion->event1Obj->GetComponent<SkillBgAnimation>();
    // Only the duck may have been triggered in these rows: event1 shows the bubbles' object
    // without yet attacking a bubble.
    EXPECT_EQ(background->lastTriggered() != nullptr, c.duckAttacked);
    EXPECT_EQ(Triggered(background->duck->GetComponent<Engine::Animator>(), "attack"), c.duckAttacked);
    // The callback runs inside OnEvent, so the count is right without another step.
    motion->OnEvent(entry, Engine::SkeletonEvent{"finish", "", 0});
    EXPECT_EQ(finished, 1);
    Engine::Runtime::Current().Destroy(root);
  }
}

TEST_F(SkillCutInTest, Member8BreaksItsBackgroundInsteadOfShowingEvent1) {
  GameObject* root = Instantiate(8);
  ASSERT_NE(root, nullptr);
  SkillSkeletonMotion* motion = root->GetComponent<SkillAction>()->_skillSkeleton.get();
  motion->Initialize(nullptr, nullptr);
  // Switched on by hand, so that the hiding checked below is a real change.
  motion->event3Obj->SetActive(true);
  motion->BgObjFirst();
  motion->SkillMotionStart();
  EXPECT_FALSE(motion->event3Obj->activeSelf()) << "member 8 hides event 3 when the motion starts";
  EXPECT_TRUE(motion->bgObj->activeSelf());
  session->Step();
  Engine::TrackEntry entry;
  // Member 8 answers event1 by setting "break" on the event0 object's animator, and the event1
  // object stays hidden.
  motion->OnEvent(entry, Engine::SkeletonEvent{"event1", "", 0});
  EXPECT_FALSE(motion->event1Obj->activeSelf());
  EXPECT_TRUE(Triggered(motion->event0Obj->GetComponent<Engine::Animator>(), "break"));
}

TEST_F(SkillCutInTest, ThePreviewStageTakesTheMembersColour) {
  Engine::Prototype layout = Engine::Resources::Load("components/widgets/SkillAnimationSample");
  ASSERT_TRUE(layout);
  GameObject* root = Engine::Runtime::Current().Instantiate(*layout, nullptr);
  auto* sample = root->GetComponent<SkillAnimationSample>();
  ASSERT_NE(sample, nullptr);
  int shown = 0;
  sample->showCard = [&](int card) { shown = card; };
  // 101 is the card handed on to showCard; the colour follows _memberId, which still has the
  // layout's value here.
  sample->StartAnimation(101);
  const Engine::Color colour = sample->_colors[2];
  EXPECT_EQ(sample->_bg_color->color, colour);
  for (const auto& spot : sample->_spot_group) EXPECT_EQ(spot->color, colour);
  EXPECT_TRUE(sample->_cutin->activeSelf());
  EXPECT_EQ(shown, 101);
  EXPECT_FALSE(sample->_bg_once->activeSelf());
  // The one-shot background waits for this named event, and the true result tells that the name
  // was handled.
  EXPECT_TRUE(sample->OnAnimationEvent("bganim", ""));
  EXPECT_TRUE(sample->_bg_once->activeSelf());

  // A member past the colour list keeps the colours it has.
  sample->_memberId = 12;
  // White is put in first, so that leaving the colour alone can be told from writing the earlier
  // member's colour again.
  sample->_bg_color->color = Engine::Color::White();
  sample->StartAnimation(102);
  EXPECT_EQ(sample->_bg_color->color, Engine::Color::White());
}

}  // namespace
}  // namespace Velmo::App
