// Fixture of the app download tests: fresh app folders and runtime, the
// local game server and asset store on 127.0.0.1 started by each test (one
// test CA trusts both), the app as its start-up builds it (AppBoot over the
// content set's share folder), master tables read from a folder (the
// content set's texts and a music table), and the flow's app services
// recording what the flow asked of the navigator and the login.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/download/appli_download_asset_manager.h"
#include "engine/core/testing/frame_harness.h"
#include "server/asset_store.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/network_frames.h"
#include "tools/asset_store_fixture.h"
#include "ui/message_popup.h"

namespace Velmo::AppDownloadTests {

// A plain bundle of about 3 kB.
Tools::FixtureBundle PlainBundle(const std::string& name);

// The initial group holds the master package and `initialPages` pages; the
// partial group one story and a music bundle per name.
Tools::AssetStoreFixture FlowStore(int initialPages, const std::vector<std::string>& music);

class DownloadFlowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The music table, written before anything reads it ("id,name" rows).
  void WriteMusicTable(const std::string& csvRows);
  // Writes the store, starts it, fetches the settings file, applies the
  // resource version and prepares both groups.
  void ServeAndPrepare(const Tools::AssetStoreFixture& fixture);
  void RegisterAndLogin();

  bool RunUntil(const std::function<bool()>& done, int maxFrames = 900);
  void StepFrames(int frames);
  // Whether the game server or the store holds back the answer on a
  // connection (the frames need not wait for it).
  ::Velmo::Testing::AnswerHeld HeldByServers();

  // The popup on top, once its open animation has ended; null when none.
  UI::MessagePopup* WaitForPopup();
  std::string PopupText(UI::MessagePopup* popup) const;
  bool TapPopupButton(const std::string& button);  // "Positive" or "Negative"

  std::string CacheFileOf(const std::string& group, const std::string& fullName) const;
  std::vector<Server::RequestRecord> LogFor(const std::string& path) const;

  static AppDownload::AppliDownloadAssetManager& downloads() {
    return AppDownload::AppliDownloadAssetManager::instance();
  }

  Testing::TempFolder dir;
  std::filesystem::path masterFolder;
  Tools::WrittenAssetStore written;
  std::unique_ptr<Server::GameServer> server;
  std::unique_ptr<Server::AssetStore> store;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;

  // What the flow asked of the rest of the app.
  int backTopPages = 0;
  int historyBacks = 0;
  int logins = 0;
  std::vector<std::string> addedPages;
  std::vector<int> shownCharas;
  std::vector<int> voices;
  bool booted = false;
};

}  // namespace Velmo::AppDownloadTests
