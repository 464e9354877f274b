/*
 * Checks which clips the music, effect and voice channels hold, where they are in playback and
 * when a new clip replaces them. The fixture registers short generated waves under the built-in
 * paths and then installs the manager, so a play call has its clip at hand. The harness moves time
 * by hand, and the tests read the outcome through DescribeAll, which lists what is sounding, and
 * Held, which also shows clips that are held but silent. No downloads are served here, so the
 * switch to them is followed just as far as names and clips already held.
 */
#include "app/sound/appli_sound_manager.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/ui_dump.h"
#include "masterdata/event/event_services.h"
#include "tests/engine/media/wave_bytes.h"
#include "ui/ui_settings.h"

namespace Velmo::App {
namespace {

using Strings = std::vector<std::string>;

class AppliSoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* path : {"audio/bgm/mypage", "audio/bgm/lesson", "audio/bgm/tutorial_mypage", "audio/se/se_ok",
                             "audio/se/se_cancel", "audio/se/se_main", "audio/se/se_mark", "audio/voice/jp/05_001"}) {
      // 16 frames at 8 a second make a clip of 2 seconds, longer than the tests step, so a clip
      // that falls silent was stopped and did not run out.
      Engine::Resources::RegisterBytes(path, Engine::Testing::Wave(8, 1, 16));
    }
    AppliSoundManager::Install();
    manager = &AppliSoundManager::instance();
  }
  void TearDown() override {
    AppliSoundManager::Uninstall();
    Engine::Resources::Clear();
  }
  // Names come out in the pool's order, so an entry's position tells its slot: index 0 is the
  // source under key 1. A slot without a clip gives an empty string.
  Strings Held(const AppliSoundBaseController& channel) const {
    Strings out;
    for (const auto& [key, source] : channel.soundSourcePool()) out.push_back(source->bundleName);
    return out;
  }

  // An eighth of a second has an exact binary value, so stepped times add up without rounding:
  // three steps give 0.375.
  Engine::Testing::FrameHarness harness{0.125};
  AppliSoundManager* manager = nullptr;
};

TEST_F(AppliSoundManagerTest, CueNames) {
  // Inner capitals become underscores and digits stay with their word, so LessonSkill01 ends in
  // skill01. Effects gain the se_ prefix and music has none. Voice cues pad the first number to
  // two digits and the second to three.
  struct {
    std::string got, want;
  } cases[] = {
      {AppliSoundManager::GetBGMCue(EnumList::BGM::StoryPiano), "story_piano"},
      {AppliSoundManager::GetBGMCue(EnumList::BGM::MypageVampire), "mypage_vampire"},
      {AppliSoundManager::GetSECue(EnumList::SE::Ok), "se_ok"},
      {AppliSoundManager::GetSECue(EnumList::SE::CardLevelUp), "se_card_level_up"},
      {AppliSoundManager::GetSECue(EnumList::SE::LessonSkill01), "se_lesson_skill01"},
      {AppliSoundManager::GetSECue(EnumList::SE::WorkAppealchoice), "se_work_appealchoice"},
      {AppliSoundManager::GetVoiceCue(5, 1), "05_001"},
      {AppliSoundManager::GetVoiceCue(12, 59), "12_059"},
      {AppliSoundManager::GetVoiceCue(3, 0), "03_000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(AppliSoundManagerTest, BundleNamesFollowTheMode) {
  EXPECT_EQ(manager->bgmController().GetBundleName("Mypage"), "audio/bgm/mypage");
  EXPECT_EQ(manager->seController().GetBundleName("se_ok"), "audio/se/se_ok");
  EXPECT_EQ(manager->voiceController().GetBundleName("05_001"), "audio/voice/jp/05_001");
  // Beyond the new prefixes, the voice name also loses its jp folder, so the two modes' names
  // differ by more than a prefix.
  manager->ChangeAssetBundleMode();
  EXPECT_EQ(manager->bgmController().GetBundleName("Mypage"), "partial/audio/bgm/mypage");
  EXPECT_EQ(manager->seController().GetBundleName("se_ok"), "initial/audio/se/se_ok");
  EXPECT_EQ(manager->voiceController().GetBundleName("05_001"), "initial/audio/voice/05_001");
}

TEST_F(AppliSoundManagerTest, TheSameMusicKeepsPlayingUntilStopped) {
  manager->PlayBGM(EnumList::BGM::Mypage);
  EXPECT_EQ(Engine::AudioSource::DescribeAll(), Strings{"music: mypage, looping"});
  harness.Step(3);
  Engine::AudioSource* source = manager->bgmController().soundSourcePool().at(1)->audioSource;
  EXPECT_DOUBLE_EQ(source->time(), 0.375);
  // The string and the enum value lead to the same clip, so this counts as the music already
  // playing and its position stays.
  manager->PlayBGM("mypage");
  EXPECT_DOUBLE_EQ(source->time(), 0.375);  // not restarted
  EXPECT_EQ(manager->GetPlayBGMId(), 1);
  manager->StopBGM();
  EXPECT_FALSE(source->isPlaying());
  // The clip is still held after the stop, but playing it again starts from zero on the same
  // source.
  manager->PlayBGM(EnumList::BGM::Mypage);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0.0);
  manager->PlayBGM(EnumList::BGM::Lesson);
  EXPECT_EQ(Held(manager->bgmController()), Strings{"audio/bgm/lesson"});
  // Neither a None value nor a name without registered bytes disturbs the music already held.
  manager->PlayBGM(EnumList::BGM::None);
  manager->PlayBGM("nothing_built_in");
  EXPECT_EQ(Held(manager->bgmController()), Strings{"audio/bgm/lesson"});
}

// With three sources, se_mark takes slot 1 from se_ok, whose replay did not renew its age. By then
// all three clips were loaded at the same instant, so load order has to break the tie: the last
// se_ok goes to slot 2, where se_cancel came first, and not to slot 1.
TEST_F(AppliSoundManagerTest, ANewClipTakesTheSourceLoadedLongestAgo) {
  AppliSoundSEController se(3);
  se.Create(true, nullptr);
  se.Play("se_ok");
  harness.Step();
  se.Play("se_cancel");
  se.Play("se_main");  // same instant as the one before: still after it
  se.Play("se_ok");    // replayed last, but loaded first
  se.Play("se_mark");
  EXPECT_EQ(Held(se), (Strings{"audio/se/se_mark", "audio/se/se_cancel", "audio/se/se_main"}));
  se.Play("se_ok");
  EXPECT_EQ(Held(se), (Strings{"audio/se/se_mark", "audio/se/se_ok", "audio/se/se_main"}));
}

TEST_F(AppliSoundManagerTest, TheSwitchToDownloadedClips) {
  manager->PlayBGM(EnumList::BGM::Mypage);
  manager->PlayVoice(5, EnumList::Voice::Title);
  manager->PlaySE(EnumList::SE::Ok);
  // The list is grouped by channel, not by play order: the voice was started before the effect yet
  // comes last.
  EXPECT_EQ(Engine::AudioSource::DescribeAll(),
            (Strings{"music: mypage, looping", "se: se_ok, playing", "voice: 05_001, playing"}));
  // At 0.25 seconds the clips are still sounding, so the silence and the music's zero position
  // below come from the switch itself.
  harness.Step(2);
  manager->ChangeAssetBundleMode();
  // The built-in music sounds on from its start; the voices are cleared and
  // the sound effects keep their clips, silent.
  Engine::AudioSource* music = manager->bgmController().soundSourcePool().at(1)->audioSource;
  EXPECT_TRUE(music->isPlaying());
  EXPECT_DOUBLE_EQ(music->time(), 0.0);
  EXPECT_EQ(Engine::AudioSource::DescribeAll(), Strings{"music: mypage, looping"});
  EXPECT_EQ(Held(manager->voiceController())[0], "");
  EXPECT_EQ(Held(manager->seController())[0], "audio/se/se_ok");
  EXPECT_FALSE(manager->bgmController().isResourceMode());
  manager->ChangeAssetBundleMode();  // a second switch changes nothing
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AppliSoundManagerTest, RandomWorkMusicWithoutAWorkRowPlaysNothing) {
  manager->PlayRandomWorkBGM();  // no music table: the range would be empty
  EXPECT_TRUE(Engine::AudioSource::DescribeAll().empty());
}

TEST_F(AppliSoundManagerTest, VolumesComeFromTheSettingsAndReachHeldClips) {
  EXPECT_FLOAT_EQ(manager->GetBGMVolume(), 0.4f);
  EXPECT_FLOAT_EQ(manager->GetSEVolume(), 0.4f);
  EXPECT_FLOAT_EQ(manager->GetVoiceVoluem(), 0.7f);
  manager->PlayBGM(EnumList::BGM::Mypage);
  Engine::AudioSource* music = manager->bgmController().soundSourcePool().at(1)->audioSource;
  EXPECT_FLOAT_EQ(music->volume, 0.4f);
  // The new volume must reach the source that is already sounding, without another play call.
  manager->SetBGMVolume(0.9f);
  EXPECT_FLOAT_EQ(music->volume, 0.9f);
}

// Nothing here goes through the manager to start a sound: Install in SetUp has connected these two
// outside entry points to it. The dump is matched as one run of text, so the music and effect
// lines must directly follow the sound heading.
TEST_F(AppliSoundManagerTest, TheStartUpHandsOverTheSoundCalls) {
  UI::UISettings::PlaySE(static_cast<int>(EnumList::SE::Cancel));
  MasterData::EventServices::PlayHomeMusic();
  const std::string dump = Engine::UIDump::Dump();
  EXPECT_NE(dump.find("== sound ==\nmusic: mypage, looping\nse: se_cancel, playing\n"), std::string::npos) << dump;
  MasterData::EventServices::PlayBgm("lesson");
  EXPECT_EQ(Held(manager->bgmController()), Strings{"audio/bgm/lesson"});
}

}  // namespace
}  // namespace Velmo::App
