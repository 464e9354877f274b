// The headless skeletal runtime: the skeleton file reader and the atlas
// text, the pose, and the animation state on the frame loop's game time
// (tracks, once and looped, queue, empty track, time scale, events and
// completions, draw order).
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/core/time.h"
#include "tests/engine/anim/skeleton_fixture.h"

namespace Velmo::Engine {
namespace {

using Strings = std::vector<std::string>;
constexpr double kFrame = 0.125;  // exact in binary

TEST(SkeletonFileTest, ReadsAGoodFileAndRefusesEveryFaultWithItsReason) {
  auto good = ReadSkeletonFile(Testing::kCharacterSkeleton);
  ASSERT_TRUE(good) << good.message();
  // Parents come first whatever the file's order; keys and events sorted.
  EXPECT_EQ(good->bones[0].name, "root");
  EXPECT_EQ(good->bones[1].name, "body");
  EXPECT_EQ(good->bones[2].name, "head");
  EXPECT_EQ(good->animations[1].timelines[0].keys[0].time, 0);
  EXPECT_EQ(good->animations[1].events[0].time, 0.25);
  EXPECT_EQ(good->animations[1].events[0].value, "se_default");  // the declared value

  // A correct bone list shared by the later cases, so that the fault added after it is the one the
  // reader meets.
  const std::string bones = R"("bones": [{"name": "root"}])";
  std::string manyBones = "\"bones\": [";
  // The names run from b0 to b599 without a repeat, so the number of bones is the reason for the
  // refusal and not a name used twice.
  for (int i = 0; i < 600; ++i) manyBones += (i ? "," : "") + std::string("{\"name\": \"b") + std::to_string(i) + "\"}";
  manyBones += "]";
  // One faulty text with the error kind and a part of the message it must give. The label "what"
  // is printed on a failure instead of the text, since one text is longer than the size limit.
  struct Case {
    const char* what;
    std::string text;
    SkeletonError error;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{\"bones\": [", SkeletonError::Malformed, ""},
      {"a number as a text", R"({"bones": [{"name": "root", "x": "left"}]})", SkeletonError::Malformed, "x"},
      {"no bones", R"({"bones": []})", SkeletonError::Invalid, "needs a bone"},
      {"a bone without a name", R"({"bones": [{"x": 1}]})", SkeletonError::Invalid, "without a name"},
      {"a bone named twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})", SkeletonError::Invalid, "named twice"},
      {"a missing parent", R"({"bones": [{"name": "a", "parent": "z"}]})", SkeletonError::Invalid, "no parent"},
      {"a cycle", R"({"bones": [{"name": "r"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
       SkeletonError::Invalid, "cycle"},
      {"a bone its own parent", R"({"bones": [{"name": "a", "parent": "a"}]})", SkeletonError::Invalid, "cycle"},
      {"a slot on no bone", "{" + bones + R"(, "slots": [{"name": "s", "bone": "x"}]})", SkeletonError::Invalid,
       "no bone"},
      {"a negative duration", "{" + bones + R"(, "animations": [{"name": "a", "duration": -1}]})",
       SkeletonError::Invalid, "duration"},
      {"a huge duration", "{" + bones + R"(, "animations": [{"name": "a", "duration": 1e300}]})",
       SkeletonError::Invalid, "duration"},
      {"a key past the end",
       "{" + bones +
           R"(, "animations": [{"name": "a", "duration": 1, "timelines": [{"bone": "root", "property": "x", "keys": [{"time": 2}]}]}]})",
       SkeletonError::Invalid, "outside"},
      {"an unknown property",
       "{" + bones +
           R"(, "animations": [{"name": "a", "duration": 1, "timelines": [{"bone": "root", "property": "skew", "keys": [{"time": 0}]}]}]})",
       SkeletonError::Invalid, "unknown bone property"},
      {"an undeclared event",
       "{" + bones + R"(, "animations": [{"name": "a", "duration": 1, "events": [{"time": 0, "name": "boom"}]}]})",
       SkeletonError::Invalid, "no event"},
      {"a draw order missing a slot",
       "{" + bones +
           R"(, "slots": [{"name": "s", "bone": "root"}, {"name": "t", "bone": "root"}], "animations": [{"name": "a", "duration": 1, "drawOrder": [{"time": 0, "order": ["s", "s"]}]}]})",
       SkeletonError::Invalid, "every slot"},
      {"too many bones", "{" + manyBones + "}", SkeletonError::Invalid, "too many bones"},
      {"a text beyond the size limit", std::string(SkeletonLimits::kMaxTextBytes + 1, ' '), SkeletonError::Invalid,
       "too large"},
  };
  for (const Case& c : cases) {
    auto read = ReadSkeletonFile(c.text);
    // Stops the test at the first text that is accepted, because the checks below read an error
    // that would not be there.
    ASSERT_FALSE(read) << c.what;
    EXPECT_EQ(read.error(), c.error) << c.what << ": " << read.message();
    EXPECT_NE(read.message().find(c.says), std::string::npos) << c.what << ": " << read.message();
  }
}

TEST(SkeletonFileTest, RefusesTooManyKeysAcrossAnimations) {
  std::string keys;
  // Half the limit plus one: with a limit of 100 that is 51 keys in each animation, allowed alone,
  // but 102 together. The refusal thus shows that keys are counted over the whole file.
  for (std::size_t i = 0; i < SkeletonLimits::kMaxKeys / 2 + 1; ++i) keys += (i ? "," : "") + std::string("{}");
  const std::string animation =
      R"({"name": "A", "duration": 1, "timelines": [{"bone": "root", "property": "x", "keys": [)" + keys + "]}]}";
  std::string two = animation;
  // Renames the copy, replacing the three characters of the quoted A, so that a repeated animation
  // name cannot be the cause of the refusal.
  two.replace(two.find("\"A\""), 3, "\"B\"");
  auto read = ReadSkeletonFile(R"({"bones": [{"name": "root"}], "animations": [)" + animation + "," + two + "]}");
  ASSERT_FALSE(read);
  EXPECT_NE(read.message().find("too many keys"), std::string::npos) << read.message();
}

// The matching material is second in the list, so binding by position would pick "common" and fail
// here.
TEST(SkeletonAtlasTest, BindsItsPageToTheTextureOfItsNameAndRefusesBadTexts) {
  auto atlas = SkeletonAtlas::Create(Testing::kCharacterAtlas,
                                     {Testing::PageMaterial("common"), Testing::PageMaterial("chara")});
  ASSERT_TRUE(atlas) << atlas.message();
  EXPECT_EQ((*atlas)->pageName(), "chara");
  EXPECT_EQ((*atlas)->material()->GetTexture(SkeletonAtlas::kMainTexture), "chara");
  ASSERT_NE((*atlas)->FindRegion("face"), nullptr);
  EXPECT_EQ((*atlas)->FindRegion("face")->x, 32);

  // Each text is paired with a part of the expected message. In the "outside" case the region
  // starts at 40 and is 32 wide, so it ends at 72 on a page of 64. The last text is well formed
  // and fails only because no material given has a texture named "lesson".
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"", "needed"},
      {"chara\nsize: 64\n", "size"},
      {"chara\nsize: 0, 64\n", "out of range"},
      {"chara\nsize: 64, 64\nface\n", "bounds"},
      {"chara\nsize: 64, 64\nface\n bounds: 40, 0, 32, 32\n", "outside"},
      {"chara\nsize: 64, 64\nface\n bounds: 0, 0, 8, 8\nface\n bounds: 0, 0, 8, 8\n", "twice"},
      {"lesson\nsize: 64, 64\n", "no texture named \"lesson\""},
  };
  for (const auto& [text, says] : bad) {
    auto read = SkeletonAtlas::Create(text, {Testing::PageMaterial("chara")});
    ASSERT_FALSE(read) << text;
    EXPECT_NE(read.message().find(says), std::string::npos) << read.message();
  }
}

TEST(SkeletonDataTest, ScalesOffsetsAndRefusesAnAttachmentNoAtlasHas) {
  SkeletonDataRef data = Testing::CharacterData(0.01);
  ASSERT_TRUE(data);
  Skeleton pose(data);
  // Body stands at 100 times 0.01, so 1.0. Head's height adds its parent's: 40 plus 60, times
  // 0.01, is 1.0 as well.
  EXPECT_DOUBLE_EQ(pose.FindBone("body")->worldX, 1.0);
  EXPECT_DOUBLE_EQ(pose.FindBone("head")->worldY, 1.0);
  EXPECT_EQ(pose.DrawOrderNames(), (Strings{"body", "head", "shadow"}));

  // The skeleton's slots name torso and face, and without an atlas there is no region to resolve
  // them to.
  auto noAtlas = SkeletonData::Create(Testing::kCharacterSkeleton, {}, 1);
  ASSERT_FALSE(noAtlas);
  EXPECT_EQ(noAtlas.error(), SkeletonError::MissingRegion);
}

// A character on the frame loop whose events and completions are written
// down with the game time they came at.
struct Stage {
  // The harness is built in the initializer list, before the body creates the object that its
  // frames will move. The data must be set before Initialize, and the state is fetched only after
  // it.
  explicit Stage(double scale = 1) : harness(kFrame) {
    object = GameObject::Create("chara");
    renderer = object->AddComponent<SkeletonAnimation>();
    renderer->skeletonData = Testing::CharacterData(scale);
    renderer->Initialize(false);
    state = renderer->state();
    // Both listeners hold a pointer to this stage, so it must stay where it was built; a copy or a
    // move would leave them writing to the old one.
    state->AddEventListener([this](TrackEntry&, const SkeletonEvent& e) {
      log.push_back(e.name + ":" + e.stringValue + "@" + std::to_string(Time::time()));
    });
    state->AddCompleteListener([this](TrackEntry& entry) {
      log.push_back("complete " + entry.animationName() + "@" + std::to_string(Time::time()));
    });
  }
  Testing::FrameHarness harness;
  GameObject* object = nullptr;
  SkeletonAnimation* renderer = nullptr;
  // Borrowed from the renderer, which holds the state; the stage does not free it.
  AnimationState* state = nullptr;
  Strings log;
};

// Writes the time as the listeners do, so 0.25 gives "@0.250000" on both sides. Texts compare well
// here because event times are multiples of the 1/8 s frame and the sums are exact.
std::string At(double t) { return "@" + std::to_string(t); }

TEST(AnimationStateTest, ALoopTellsItsEventsEachPassAndCompletesAtEveryEnd) {
  Stage s;
  TrackEntryRef entry = s.state->SetAnimation(0, "c01_r", true);
  ASSERT_TRUE(entry);
  // Sixteen frames make two passes of the one-second loop. The second pass repeats the events one
  // second later, and the pass ending exactly at 2.0 already counts as complete.
  s.harness.StepSeconds(2.0);
  EXPECT_EQ(s.log, (Strings{"playse:se_default" + At(0.25), "playse:se_step" + At(0.5), "complete c01_r" + At(1.0),
                            "playse:se_default" + At(1.25), "playse:se_step" + At(1.5), "complete c01_r" + At(2.0)}));
  EXPECT_TRUE(entry->IsComplete());
  // IsComplete holds once the first pass has ended, even for a loop; the count tells how many
  // passes there were.
  EXPECT_EQ(entry->completions(), 2);
}

TEST(AnimationStateTest, TimeScaleTwoTakesHalfTheGameTime) {
  // Runs the same case twice on a fresh stage, since the factor can sit on the whole state or on
  // one entry. Either way the one-second animation ends after 4 frames, at 0.5 s.
  for (const bool stateWide : {true, false}) {
    Stage s;
    TrackEntryRef entry = s.state->SetAnimation(0, "c01_r", false);
    if (stateWide)
      s.state->timeScale = 2;
    else
      entry->timeScale = 2;
    s.harness.RunUntil([&] { return entry->IsComplete(); }, 100);
    EXPECT_DOUBLE_EQ(Time::time(), 0.5) << stateWide;
    EXPECT_EQ(s.log.back(), "complete c01_r" + At(0.5));
  }
}

TEST(AnimationStateTest, TheFramesGlobalTimeScaleMovesTheCharacter) {
  Stage s;
  Time::SetTimeScale(0.5);
  TrackEntryRef entry = s.state->SetAnimation(0, "s03", false);
  // StepSeconds counts frames at their unscaled length: these 4 frames move the animation only
  // 0.25 s of its 0.5 s, and the next 4 bring it to the end.
  s.harness.StepSeconds(0.5);
  EXPECT_FALSE(entry->IsComplete());
  s.harness.StepSeconds(0.5);
  EXPECT_TRUE(entry->IsComplete());
}

TEST(AnimationStateTest, AOneShotHoldsItsEndAndChangesTheDrawOrderOnTime) {
  Stage s;
  TrackEntryRef entry = s.state->SetAnimation(0, "s03", false);
  // The draw order key lies at 0.25 s, so the first frame (0.125 s) still shows the setup order
  // and the second one changes it.
  s.harness.Step(1);
  EXPECT_EQ(s.renderer->skeleton()->DrawOrderNames(), (Strings{"body", "head", "shadow"}));
  s.harness.Step(1);
  EXPECT_EQ(s.renderer->skeleton()->DrawOrderNames(), (Strings{"head", "shadow", "body"}));
  s.harness.StepSeconds(1.0);
  // At 1.25 s the entry is far past its end, yet each line appears once, the event before the
  // completion. "finish" has no value, so nothing stands after its colon.
  EXPECT_EQ(s.log, (Strings{"finish:" + At(0.5), "complete s03" + At(0.5)}));
  // A one-shot stays the current entry after completion until something replaces it or clears the
  // track.
  EXPECT_EQ(s.state->GetCurrent(0), entry);
  // Replaced by another animation, the setup order comes back.
  s.state->SetAnimation(0, "c00_f", false);
  s.harness.Step(1);
  EXPECT_EQ(s.renderer->skeleton()->DrawOrderNames(), (Strings{"body", "head", "shadow"}));
}

TEST(AnimationStateTest, PosesTheBonesAlongTheKeys) {
  Stage s;
  s.state->SetAnimation(0, "c01_r", true);
  s.harness.Step(2);  // 0.25 s
  // Rotation goes in a straight line from 0 at 0 s to 20 at 1 s, so a quarter of the way gives 5.
  EXPECT_DOUBLE_EQ(s.renderer->skeleton()->FindBone("head")->rotation, 5.0);
  s.harness.StepSeconds(1.0);  // 1.25 s: the second pass
  // In the loop 1.25 s is 0.25 s into the second pass, again 5. The world rotation is the same
  // because neither parent of head is turned.
  EXPECT_DOUBLE_EQ(s.renderer->skeleton()->FindBone("head")->worldRotation, 5.0);
}

TEST(AnimationStateTest, QueuedEntriesFollowAndTheEmptyTrackEndsAfterItsMix) {
  Stage s;
  s.state->SetAnimation(0, "s03", false);
  TrackEntryRef next = s.state->AddAnimation(0, "c01_r", false);
  ASSERT_TRUE(next);
  s.harness.StepSeconds(0.5);
  // The queued entry takes over in the very frame in which the one-shot ends, at 0.5 s. Its own
  // second then ends at 1.5 s, with no frame lost between them.
  EXPECT_EQ(s.state->GetCurrent(0), next);
  s.harness.StepSeconds(1.0);
  EXPECT_EQ(s.log.back(), "complete c01_r" + At(1.5));

  // A mix of 0.25 s takes two frames: after the first the track still has an entry, after the
  // second it has none.
  s.state->SetEmptyAnimation(0, 0.25);
  s.harness.Step(1);
  EXPECT_TRUE(s.state->GetCurrent(0));
  s.harness.Step(1);
  EXPECT_FALSE(s.state->GetCurrent(0));
  s.state->SetAnimation(1, "c01_r", true);
  // With a mix of 0 the track is empty at once, without a step.
  s.state->SetEmptyAnimation(1, 0);
  EXPECT_FALSE(s.state->GetCurrent(1));
}

TEST(AnimationStateTest, TracksRunSideBySideAndUnknownNamesChangeNothing) {
  Stage s;
  s.state->SetAnimation(0, "c01_r", true);
  s.state->SetAnimation(2, "s03", false);
  // A refused call returns an empty entry and leaves the track as it was.
  EXPECT_FALSE(s.state->SetAnimation(0, "nothing", false));
  // Tracks count from 0, so kMaxTracks is the first index out of range.
  EXPECT_FALSE(s.state->SetAnimation(AnimationState::kMaxTracks, "s03", false));
  EXPECT_EQ(s.state->GetCurrent(0)->animationName(), "c01_r");
  s.harness.StepSeconds(0.5);
  // At 0.5 s both tracks have something to tell, and track 0 reports before track 2. The loop on
  // track 0 is only half through, so it has no completion yet.
  EXPECT_EQ(s.log, (Strings{"playse:se_default" + At(0.25), "playse:se_step" + At(0.5), "finish:" + At(0.5),
                            "complete s03" + At(0.5)}));
  s.state->ClearTrack(0);
  EXPECT_FALSE(s.state->GetCurrent(0));
  s.state->ClearTracks();
  EXPECT_FALSE(s.state->GetCurrent(2));
}

TEST(AnimationStateTest, AListenerMayReplaceTheEntryAndRemoveItself) {
  Stage s;
  // The listener captures id by reference because its value is known only after the listener has
  // been added.
  int id = 0;
  id = s.state->AddCompleteListener([&](TrackEntry&) {
    // Without the removal the end of s03 would call this again and start s03 anew each time.
    s.state->RemoveListener(id);
    s.state->SetAnimation(0, "s03", false);
  });
  s.state->SetAnimation(0, "c01_r", true);
  // The loop is replaced at 1.0 s, so its event due at 1.25 s must not come, and the one-shot ends
  // half a second later, at 1.5 s.
  s.harness.StepSeconds(2.0);
  // One completion of the loop, then the one-shot that replaced it.
  EXPECT_EQ(s.log, (Strings{"playse:se_default" + At(0.25), "playse:se_step" + At(0.5), "complete c01_r" + At(1.0),
                            "finish:" + At(1.5), "complete s03" + At(1.5)}));
}

TEST(AnimationStateTest, AVeryLateFrameTakesABoundedNumberOfPasses) {
  Stage s;
  s.state->SetAnimation(0, "c01_r", true);
  s.harness.SetFrameTime(1e9);
  s.harness.Step(1);
  // One pass writes at most three lines, two events and a completion. The bound allows for the
  // capped passes and one more begun, where uncapped time would mean a billion passes.
  EXPECT_LE(s.log.size(), 3u * (AnimationState::kMaxLoopsPerUpdate + 1));
}

TEST(AnimationStateTest, AnInactiveCharacterDoesNotMove) {
  Stage s;
  TrackEntryRef entry = s.state->SetAnimation(0, "s03", false);
  s.object->SetActive(false);
  s.harness.StepSeconds(1.0);
  // The second spent inactive is twice the length of the animation, so any movement would have
  // completed it.
  EXPECT_FALSE(entry->IsComplete());
  s.object->SetActive(true);
  // The entry was kept and still at its start, so exactly its full 0.5 s completes it.
  s.harness.StepSeconds(0.5);
  EXPECT_TRUE(entry->IsComplete());
}

}  // namespace
}  // namespace Velmo::Engine
