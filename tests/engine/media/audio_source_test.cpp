/*
 * Plays short generated clips on an audio source and checks its place, loops, volume and
 * description as frames pass. MakeSource supplies a source with a clip, Play starts it, and the
 * fixture's harness moves the clock by one eighth of a second a step. Values are checked between
 * steps, so the step counts in each test are part of its arithmetic.
 */
#include "engine/media/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/core/time.h"
#include "tests/engine/media/wave_bytes.h"

namespace Velmo::Engine {
namespace {

// Frames of 1/8 s keep the clock exact.
constexpr double kFrame = 0.125;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource* MakeSource(double seconds, bool loop) {
    auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->channel = "music";
    // At 8 samples a second one sample lasts one frame of the harness. The cast drops fractions,
    // so seconds should be a multiple of 1/8.
    auto clip = ReadWaveClip("tune", Testing::Wave(8, 1, static_cast<std::uint32_t>(seconds * 8)));
    EXPECT_TRUE(clip) << clip.message();
    source->clip = *clip;
    source->loop = loop;
    return source;
  }
  Testing::FrameHarness harness{kFrame};
};

TEST_F(AudioSourceTest, AClipStopsAtItsEndAndALoopWraps) {
  AudioSource* once = MakeSource(1.0, false);
  AudioSource* looping = MakeSource(1.0, true);
  once->Play();
  looping->Play();
  harness.Step(7);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_DOUBLE_EQ(once->time(), 0.875);
  harness.Step();
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
  EXPECT_EQ(looping->loopCount(), 1);
  // 18 steps in all make 2.25 s: two full turns of the 1 s clip and 0.25 s into the third.
  harness.Step(10);
  EXPECT_EQ(looping->loopCount(), 2);
  EXPECT_DOUBLE_EQ(looping->time(), 0.25);
  EXPECT_EQ(AudioSource::DescribeAll(), std::vector<std::string>{"music: tune, looping"});
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndGameTimeScalesIt) {
  AudioSource* source = MakeSource(2.0, false);
  source->Play();
  harness.Step(4);
  source->Pause();
  harness.Step(20);
  EXPECT_TRUE(source->isPaused());
  EXPECT_DOUBLE_EQ(source->time(), 0.5);
  EXPECT_EQ(source->Describe(), "tune, paused");
  source->UnPause();
  Time::SetTimeScale(0.5);
  // At half speed four steps add 0.25 s instead of 0.5, which takes the place from 0.5 to 0.75.
  harness.Step(4);
  EXPECT_DOUBLE_EQ(source->time(), 0.75);
  // Play on a source that is already playing starts again from zero, unlike UnPause, which goes on
  // from the held place.
  source->Play();
  EXPECT_DOUBLE_EQ(source->time(), 0.0);
  source->Stop();
  EXPECT_EQ(source->Describe(), "");
  EXPECT_TRUE(AudioSource::DescribeAll().empty());
}

TEST_F(AudioSourceTest, AFadeMovesTheVolumeOverGameTime) {
  AudioSource* source = MakeSource(10.0, true);
  source->volume = 1.0f;
  source->Play();
  source->FadeTo(0.0f, 1.0, /*stopAtEnd=*/true);
  harness.Step(4);
  EXPECT_TRUE(source->isFading());
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  // Seven of the eight steps of the fade are done, so one eighth of the volume is left. The next
  // step reaches zero and also stops the source.
  harness.Step(3);
  EXPECT_FLOAT_EQ(source->volume, 0.125f);
  harness.Step();
  EXPECT_FLOAT_EQ(source->volume, 0.0f);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->FadeTo(0.8f, 0.5);
  // The fade needs four steps. The other four show that the volume stays at its target and that
  // the source plays on without stopAtEnd.
  harness.Step(8);
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
  EXPECT_TRUE(source->isPlaying());
  // A fade of no duration takes effect at once, with no step in between.
  source->FadeTo(0.3f, 0);
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
  auto* empty = GameObject::Create("empty")->AddComponent<AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  AudioSource* source = MakeSource(1.0, true);
  source->Play();
  // No step follows, so the source must stop as soon as its object is inactive.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace Velmo::Engine
