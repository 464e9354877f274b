/*
 * Builds the sample asset trees and runs the environment in which the asset tests load them. SetUp
 * gives fresh folders, config and download manager; ServeStore then writes a fixture to disk,
 * starts the HTTPS store on it and makes the client trust the store's CA. From there a test
 * advances only through RunUntil and StepFrames, which wait for socket activity and then step the
 * harness. The bundle lookups read the record that ServeStore filled, so they need it to have run.
 */
#include "tests/assets/assets_fixture.h"

#include "assets/download/download_manager.h"
#include "engine/core/device.h"
#include "engine/io/app_folders.h"
#include "engine/io/bundle_asset.h"
#include "engine/net/http_client.h"
#include "framework/config/game_config.h"
#include "net/networking_config.h"

namespace Velmo::AssetsTests {

namespace {

std::vector<uint8_t> Filler(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  // Byte i is seed + 31 * i modulo 256: seed 3 gives 3, 34, 65 and so on. As 31 is odd, all 256
  // values occur before the pattern repeats, and the result is the same on each run.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 31);
  return bytes;
}

Tools::FixtureBundle Plain(std::string name, std::vector<std::string> deps, std::string variant = "") {
  Tools::FixtureBundle bundle;
  bundle.name = std::move(name);
  bundle.variant = std::move(variant);
  bundle.dependencies = std::move(deps);
  // Asset paths use the name without the variant, so jp and kr hold assets of equal names and
  // differ in their text. The name is read from the bundle because the parameter was moved from
  // above.
  bundle.assets.push_back({"Assets/AssetBundle/" + bundle.name + "/text.txt",
                           Engine::AssetType::Text,
                           Testing::Bytes("text of " + bundle.fullName()),
                           {}});
  bundle.assets.push_back({"Assets/AssetBundle/" + bundle.name + "/blob.bytes",
                           Engine::AssetType::Bytes,
                           Filler(3000, static_cast<uint8_t>(bundle.fullName().size())),
                           {}});
  return bundle;
}

}  // namespace

Tools::FixtureBundle SpriteBundle(const std::string& bundle, const std::vector<std::string>& sprites) {
  Tools::FixtureBundle b;
  b.name = bundle;
  // Only the PNG signature and three filler bytes; the size of 40 x 60 is given to Encode and not
  // read from them.
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 7, 7, 7};
  for (const std::string& sprite : sprites)
    b.assets.push_back({sprite, Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(40, 60, png), {}});
  return b;
}

Tools::AssetStoreFixture SampleStore() {
  Tools::AssetStoreFixture fixture;
  // Read at call time, so GameConfig must be reset before this function is called.
  fixture.xorKey = Game::GameConfig::XorKey();
  fixture.xorLengthMax = Game::GameConfig::XorLengthMax();
  Tools::FixtureGroup initial{"initial", {}};
  initial.bundles.push_back(Tools::MasterBundle({{"card", "id,name\n1,Mio\n2,Rin\n"}, {"chara", "id\n7\n"}}));
  initial.bundles.push_back(Plain("initial/page/common", {}));
  initial.bundles.push_back(Plain("initial/page/mypage/index", {"initial/page/common"}));
  initial.bundles.push_back(Plain("initial/audio/voice/title", {}, "jp"));
  initial.bundles.push_back(Plain("initial/audio/voice/title", {}, "kr"));
  Tools::FixtureBundle raw;
  raw.name = "raw/movie/opening";
  raw.bundleType = "raw";
  raw.rawBytes = Filler(5000, 3);
  initial.bundles.push_back(raw);
  for (int i = 0; i < 8; ++i) initial.bundles.push_back(Plain("initial/image/card/" + std::to_string(i), {}));
  Tools::FixtureGroup partial{"partial", {}};
  partial.bundles.push_back(Plain("partial/story/1", {"initial/page/mypage/index"}));
  // The initial group must stay first: other fixtures add bundles to it by index 0.
  fixture.groups = {initial, partial};
  fixture.settingsFiles.push_back({"1.0.0", R"({"resourceUrl":"https://127.0.0.1/resources","isCrypto":1})"});
  return fixture;
}

void AssetsTest::SetUp() {
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
  Game::GameConfig::Reset();
  Game::DownloadManager::ResetForTests();
  harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 30.0);
}

void AssetsTest::TearDown() {
  // Null when a test did not serve a store.
  if (store) store->Stop();
  Game::DownloadManager::ResetForTests();
  harness.reset();
  Networking::NetworkingConfig::ResetSettings();
  Game::GameConfig::Reset();
  Engine::AppFolders::Reset();
}

void AssetsTest::ServeStore(const Tools::AssetStoreFixture& fixture) {
  std::string error;
  ASSERT_TRUE(Tools::WriteAssetStore(fixture, dir.path() + "/store", written, error)) << error;
  store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(dir.path() + "/store"));
  ASSERT_TRUE(store->Start(&error)) << error;
  Networking::NetworkingSettings settings;
  settings.caFile = store->CaFile();
  Networking::NetworkingConfig::SetSettings(settings);
}

// The condition is tested before each step and once more after the last, so an outcome in the
// final frame still counts. The default of 900 frames is 30 seconds of harness time at 1/30 per
// frame.
bool AssetsTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Engine::HttpClient::Default().WaitForActivity(50, HeldByStore());
    harness->Step();
  }
  return done();
}

::Velmo::Testing::AnswerHeld AssetsTest::HeldByStore() {
  // The store is looked up when the callback is called, so a missing store simply holds nothing.
  return [this](int port) { return store && store->Faults().HoldsAnswerTo(port); };
}

void AssetsTest::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    Engine::HttpClient::Default().WaitForActivity(20, HeldByStore());
    harness->Step();
  }
}

const Tools::WrittenBundle& AssetsTest::Bundle(const std::string& group, const std::string& fullName) const {
  const Tools::WrittenBundle* bundle = written.Find(group, fullName);
  if (bundle == nullptr) {
    ADD_FAILURE() << "no bundle " << fullName;
    // Static because a reference is returned. The failure is recorded without stopping the test,
    // and the caller goes on with an empty record.
    static const Tools::WrittenBundle kNone;
    return kNone;
  }
  return *bundle;
}

std::string AssetsTest::BundlePath(const std::string& group, const std::string& fullName) const {
  return Bundle(group, fullName).relativePath;
}

std::string AssetsTest::BundleUrl(const std::string& group, const std::string& fullName) const {
  return store->UrlOf(BundlePath(group, fullName));
}

}  // namespace Velmo::AssetsTests
