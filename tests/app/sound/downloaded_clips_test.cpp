// The channels after the switch to downloaded clips, with the sound
// bundles served by the local asset store on 127.0.0.1.
#include <gtest/gtest.h>

#include "app/sound/appli_sound_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "tests/assets/assets_fixture.h"
#include "tests/engine/media/wave_bytes.h"

namespace Velmo::App {
namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using Strings = std::vector<std::string>;

// The asset is named after the last part of the bundle's path, so initial/audio/se/se_ok holds
// se_ok. A name without a slash would be used whole, since npos plus one wraps to zero. The clip
// lasts frames / 8 seconds.
Tools::FixtureBundle ClipBundle(const std::string& name, std::uint32_t frames) {
  Tools::FixtureBundle bundle;
  bundle.name = name;
  bundle.assets.push_back(
      {name.substr(name.find_last_of('/') + 1), Engine::AssetType::Bytes, Engine::Testing::Wave(8, 1, frames), ""});
  return bundle;
}

// Serves a store with three sound bundles and has the download manager ready before a test starts.
// The order matters: the store must be up before its address is handed over, and Prepare finishes
// over later frames, so SetUp runs until its callback fires.
class DownloadedClipsTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    fixture.groups[0].bundles.push_back(ClipBundle("initial/audio/se/se_ok", 4));
    fixture.groups[0].bundles.push_back(ClipBundle("initial/audio/voice/05_001", 8));
    fixture.groups[1].bundles.push_back(ClipBundle("partial/audio/bgm/mypage", 16));
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool ready = false;
    // A failure leaves ready false, so it shows up as the assertion below failing.
    DownloadAssetManager::instance().Prepare([&] { ready = true; }, [](auto) {});
    ASSERT_TRUE(RunUntil([&] { return ready; }));
    // The built-in clip has 32 frames, 4 seconds, against the bundle's 16, 2 seconds. Both are
    // described as mypage, so the length tells them apart.
    Engine::Resources::RegisterBytes("audio/bgm/mypage", Engine::Testing::Wave(8, 1, 32));
    AppliSoundManager::Install();
  }
  void TearDown() override {
    AppliSoundManager::Uninstall();
    Engine::Resources::Clear();
    DownloadAssetManager::ResetForTests();
    AssetsTest::TearDown();
  }
  // Music is listed first when it sounds; the empty check keeps front() off an empty list.
  static std::string Music() {
    Strings all = Engine::AudioSource::DescribeAll();
    return all.empty() ? std::string() : all.front();
  }
};

TEST_F(DownloadedClipsTest, AfterTheSwitchClipsLoadFromTheirBundles) {
  AppliSoundManager& sound = AppliSoundManager::instance();
  sound.PlayBGM(EnumList::BGM::Mypage);
  ASSERT_EQ(sound.bgmController().soundSourcePool().at(1)->audioSource->clip->length, 4.0);
  sound.ChangeAssetBundleMode();
  // The built-in music sounds on until a page asks for music; then the
  // downloaded clip, a different name, is loaded and replaces it.
  EXPECT_EQ(Music(), "music: mypage, looping");
  sound.PlayBGM(EnumList::BGM::Mypage);
  auto* source = sound.bgmController().soundSourcePool().at(1);
  // The play call returns before the clip has arrived, so the slot's bundle name is watched until
  // it changes.
  ASSERT_TRUE(RunUntil([&] { return source->bundleName == "partial/audio/bgm/mypage"; }));
  EXPECT_EQ(source->audioSource->clip->length, 2.0);
  EXPECT_TRUE(source->IsPlaying());

  sound.PlaySE(EnumList::SE::Ok);
  sound.PlayVoice(5, EnumList::Voice::Title);
  // The effect lasts just half a second, 4 frames at 8 a second, so the list is compared as soon
  // as all three sound together.
  ASSERT_TRUE(RunUntil([&] { return Engine::AudioSource::DescribeAll().size() == 3; }));
  EXPECT_EQ(Engine::AudioSource::DescribeAll(),
            (Strings{"music: mypage, looping", "se: se_ok, playing", "voice: 05_001, playing"}));

  // A sound no catalog lists is silently not played.
  sound.PlaySE("se_missing");
  // There is no event to wait for when nothing plays, so a fixed number of frames gives a load the
  // time to show up in slot 2.
  StepFrames(10);
  EXPECT_EQ(sound.seController().soundSourcePool().at(2)->bundleName, "");
}

}  // namespace
}  // namespace Velmo::App
