// The app as a player runs it, for the tests of the app and its pages: the
// app's own start-up (AppBoot) with the content set's share folder, as the
// velmo program starts it, pointed at the local servers a test started on
// 127.0.0.1. The texts are the content set's (its built-in copies until a
// master package is on the device), so a test sees the popups a player
// gets. A test may replace a service the start-up installed (the popup
// bundles from a folder, the master tables read from the share folder), but
// never adds one the start-up lacks.
#pragma once

#include <filesystem>

#include "boot/app_boot.h"
#include "server/asset_store.h"
#include "server/game_server.h"
#include "tests/ui/ui_test_support.h"

namespace Velmo::Testing {

// The share folder the build makes of the content set (built-in layouts
// under resources/, master tables under master/).
std::filesystem::path ShareFolder();

// The start-up's options as the velmo program gives them: the share
// folder's built-in layouts and, for each server given, its address, its
// mask key and its CA (the store's settings file).
App::AppBootOptions BootOptions(const Server::GameServer* server = nullptr, const Server::AssetStore* store = nullptr);

// AppBoot::Start with those options, inside the test's runtime.
bool BootApp(const Server::GameServer* server = nullptr, const Server::AssetStore* store = nullptr);

// The master tables from the share folder, as the downloaded package holds
// them (in place of the package the start-up reads through the asset
// facade), for a test that has not downloaded one.
void UseContentMasterTables();

// Takes back what the start-up installed (AppBoot::Stop), then the state
// of the process a run leaves behind that a new app process would not
// have. Called while the test's runtime is still alive.
void StopApp();

// The process state alone (also before a first start).
void ForgetTheApp();

// The UI tests' frames and folder over the app as its start-up builds it,
// with the app's folders under the test's folder (root/app).
class BootedUITest : public UI::Testing::UITest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Master tables read from root/package, which starts with the content
  // set's message table, in place of a downloaded package; a test writes
  // the other tables it needs there.
  void UsePackageFolder();

  bool booted = false;
};

}  // namespace Velmo::Testing
