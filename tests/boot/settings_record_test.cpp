// The settings file's record lives in the app settings record once the
// app's start-up ran: a real request after the fetch goes to the fetched
// API address (not the empty one the record held before), and so does one
// after a restart that fetches nothing, since the record was saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/api/appli_api_manager.h"
#include "app/navigation/navigation_seams.h"
#include "app/settings/appli_save_data.h"
#include "assets/download_asset_manager.h"
#include "assets/settings/settings_file.h"
#include "boot/app_boot.h"
#include "engine/core/device.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "server/asset_store.h"
#include "server/game_server.h"
#include "tests/boot/booted_app.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/network_frames.h"
#include "ui/popup_manager.h"

namespace Velmo::AppBootTests {
namespace {

namespace DA = Networking::DownloadAsset;
using App::AppliAPIManager;

class SettingsRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    ::Velmo::Testing::ForgetTheApp();
    server = std::make_unique<Server::GameServer>(Server::GameServerOptions::WithFixturePlayer().Seeded(1));
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    // The asset store serves the settings file; one test CA trusts both.
    const std::string storeRoot = dir.path() + "/store";
    std::filesystem::create_directories(storeRoot + "/settings");
    store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(storeRoot));
    ASSERT_TRUE(store->Start(&error)) << error;
    ASSERT_TRUE(
        Engine::FileSystem::WriteAtomic(storeRoot + "/settings/" + Engine::Device::appVersion() + ".json",
                                        Testing::Bytes(R"({"apiServerUrl":")" + server->BaseUrl() +
                                                       R"(","resourceUrl":")" + store->UrlOf("resources") + R"("})")));
    Boot();
  }
  void TearDown() override {
    if (store) store->Stop();
    if (server) server->Stop();
    Stop();
    harness.reset();
    Engine::AppFolders::Reset();
  }

  // The app's start-up over the folders as they are, as the velmo program
  // starts it but without an API address: that comes from the store's
  // settings file, as on a phone.
  void Boot() {
    harness = std::make_unique<Engine::Testing::FrameHarness>(0.1);
    App::AppBootOptions options = ::Velmo::Testing::BootOptions(server.get(), store.get());
    options.apiServerUrl.clear();
    App::AppBoot::Start(options);
    booted = true;
  }
  void Stop() {
    if (booted) App::AppBoot::Stop();
    booted = false;
    ::Velmo::Testing::ForgetTheApp();
  }
  // The process ends and starts again: nothing in memory survives.
  void Restart() {
    Stop();
    harness.reset();
    Boot();
  }

  bool RunUntil(const std::function<bool()>& done) {
    return ::Velmo::Testing::RunNetworkFramesUntil(*harness, done, 600, 20);
  }
  void FetchSettings() {
    bool fetched = false;
    std::string failure;
    DA::SettingsFile::DownloadSettingFile([&] { fetched = true; },
                                          [&](const std::string& text) {
                                            failure = text.empty() ? "error" : text;
                                            fetched = true;
                                          });
    ASSERT_TRUE(RunUntil([&] { return fetched; }));
    ASSERT_EQ(failure, "");
  }
  // A registration through the app layer, which sets the API address from
  // the settings record before it creates the request.
  bool Register() {
    auto registration = AppliAPIManager::CreateRegisterRequest();
    if (!registration) return false;
    API::UserRegisterPost post;
    post.nickName = "Mio";
    post.gender = 2;  // the server registers male (1) or female (2) only
    registration->SetData(post);
    bool registered = false;
    registration->Send([&](const auto&) { registered = true; }, nullptr);
    return RunUntil([&] { return registered; });
  }
  std::size_t Registrations() const {
    std::size_t count = 0;
    for (const auto& record : server->Log().Entries()) count += record.path == "user/register" ? 1 : 0;
    return count;
  }

  Testing::TempFolder dir;
  std::unique_ptr<Server::GameServer> server;
  std::unique_ptr<Server::AssetStore> store;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  bool booted = false;
};

TEST_F(SettingsRecordTest, RequestsGoToTheFetchedAddressAlsoAfterARestart) {
  ASSERT_EQ(App::AppliSaveData::Url().apiServerUrl, "") << "a fresh install knows no address";
  FetchSettings();
  EXPECT_EQ(App::AppliSaveData::Url().apiServerUrl, server->BaseUrl());
  EXPECT_EQ(App::AppliSaveData::Url().resourceUrl, store->UrlOf("resources"));
  ASSERT_TRUE(Register()) << "the request did not reach the fetched address";
  EXPECT_EQ(Registrations(), 1u);

  // The record is written by a later frame; then the app starts again and
  // fetches no settings file.
  harness->Step(2);
  Restart();
  EXPECT_EQ(DA::SettingsFile::stored().apiServerUrl, server->BaseUrl());
  ASSERT_TRUE(Register()) << "the restarted app lost the fetched address";
  EXPECT_EQ(Registrations(), 2u);
}

}  // namespace
}  // namespace Velmo::AppBootTests
