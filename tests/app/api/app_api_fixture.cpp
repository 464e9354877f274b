/*
 * Runs the real client against a game server in the same process and lets a test drive it frame by
 * frame. SetUp points the app folders at the test's own directory, starts the server and then
 * boots the client, which needs both. Tests act through requests and taps, step frames until a
 * condition holds, and read the outcome from the popup on top, the UI dump and the server's
 * request log. Much of the client's state is process-wide, so it is reset before each start and
 * after each stop.
 */
#include "tests/app/api/app_api_fixture.h"

#include <filesystem>

#include "app/navigation/appli_scene_manager.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "boot/page_types.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/io/app_folders.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "tests/boot/booted_app.h"
#include "tests/net/network_frames.h"
#include "tests/ui/ui_test_support.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"

namespace Velmo::AppApiTests {

using App::AppliAPIManager;
using UI::MessagePopup;
using UI::PopupManager;

namespace {

// Local time moves one second with every frame, so two sends of one request
// in different frames carry different request ids (the id hashes the
// local time to the second).
class WallClockTicker : public Engine::ComponentBase<WallClockTicker> {
 protected:
  // A frame is 0.1 s on the harness but a full second here, so 20 frames are 2 s of frame time and
  // 20 s of local time.
  void Update() override { Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(1)); }
};

}  // namespace

void ResetAppState() {
  ::Velmo::Testing::ForgetTheApp();
  Networking::DownloadAsset::DownloadAssetManager::ResetForTests();
}

void AppApiTest::SetUp() {
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
  ResetAppState();

  server = std::make_unique<Server::GameServer>(Server::GameServerOptions::WithFixturePlayer().Seeded(1));
  std::string error;
  // A failure here skips the test body, but googletest still calls TearDown, which therefore copes
  // with a client that was never started.
  ASSERT_TRUE(server->Start(&error)) << error;
  StartClient(dir.path());
}

void AppApiTest::StartClient(const std::filesystem::path& root) {
  // Frames of 0.1 s: a stalled exchange times out after 100 frames.
  harness = std::make_unique<Engine::Testing::FrameHarness>(0.1);
  // SwitchInstall arrives here with the clock still pinned, since only TearDown resets it, so the
  // second client carries on from the first one's time.
  Engine::WallClock::Pin(Engine::WallClock::LocalNow());
  Engine::GameObject::Create("WallClockTicker")->AddComponent<WallClockTicker>();

  // The app as a player starts it, with the bundle popups read from the
  // repository's layouts in place of an asset store's.
  ::Velmo::Testing::BootApp(server.get());
  booted = true;
  UI::PopupFactory::SetLoader(
      std::make_shared<UI::Testing::StandInBundles>(root / "bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
}

// The old client must be stopped before the roots move, or it could write into the new install's
// folders. The server, its log and `completed` carry on, so counts span both installs.
void AppApiTest::SwitchInstall(const std::filesystem::path& root) {
  StopClient();
  std::filesystem::create_directories(root);
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(root.string()));
  StartClient(root);
}

// The flag keeps AppBoot::Stop to clients that were booted, and a second call does not stop the
// app twice. The harness goes last, so the shutdown still has its runtime.
void AppApiTest::StopClient() {
  if (booted) App::AppBoot::Stop();
  booted = false;
  ResetAppState();
  harness.reset();
}

void AppApiTest::TearDown() {
  // Stalled handlers are let go first, so the server stops at once.
  if (server) server->Stop();
  StopClient();
  // The clock and folders are given back only after the client that uses them has stopped.
  Engine::WallClock::Reset();
  Engine::AppFolders::Reset();
}

// The default of 600 frames is 60 s of frame time, well past the 100 frames after which a stalled
// exchange times out.
bool AppApiTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return ::Velmo::Testing::RunNetworkFramesUntil(*harness, done, maxFrames, 20, HeldByServer());
}

void AppApiTest::StepFrames(int frames) { ::Velmo::Testing::StepNetworkFrames(*harness, frames, 5, HeldByServer()); }

::Velmo::Testing::AnswerHeld AppApiTest::HeldByServer() {
  // Reads `server` at each call, so it also answers false when there is none. The callable holds
  // `this` and must not outlive the fixture.
  return [this](int port) { return server && server->Faults().HoldsAnswerTo(port); };
}

// A failed ASSERT returns from this helper only; the calling test runs on, already marked as
// failed.
void AppApiTest::Register() {
  auto registration = AppliAPIManager::CreateRegisterRequest();
  ASSERT_TRUE(registration);
  API::UserRegisterPost post;
  post.nickName = "Mio";
  post.gender = 2;  // the server registers male (1) or female (2) only
  registration->SetData(post);
  bool registered = false;
  registration->Send([&](const auto&) { registered = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return registered; })) << "registration did not succeed";
}

void AppApiTest::StartLogin() {
  AppliAPIManager::instance().UserLogin([this] { ++completed; });
}

// Also waits for the request queue to empty, so a test's own next request starts from an idle
// client.
void AppApiTest::LoginToMyPage() {
  Register();
  StartLogin();
  ASSERT_TRUE(RunUntil([&] { return AtMyPage(); })) << Engine::UIDump::Dump();
  // The behaviour log goes out behind the page change.
  ASSERT_TRUE(RunUntil([] { return Game::APIManager::instance().QueuedCount() == 0; }));
}

bool AppApiTest::AtMyPage() const {
  return Game::AppliSceneManager::exists() && Game::AppliSceneManager::instance().pageName() == "mypage";
}

// Matches the dump's exact text, two spaces included, so a change to its format makes this false
// on every page.
bool AppApiTest::AtTitle() const {
  return Engine::UIDump::Dump().find("MainContent/Title  text \"Velmo\"") != std::string::npos;
}

MessagePopup* AppApiTest::WaitTopPopup(int maxFrames) {
  MessagePopup* popup = nullptr;
  RunUntil(
      [&] {
        popup = PopupManager::exists() ? dynamic_cast<MessagePopup*>(PopupManager::instance().currentPopup()) : nullptr;
        return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation();
      },
      maxFrames);
  // Checked again because the frames may run out while a popup is still opening: `popup` is then
  // set, yet the caller must get null.
  return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation() ? popup : nullptr;
}

namespace {

// Null when there is no manager, no popup, or a top popup of another type. Unlike WaitTopPopup, it
// also returns one that is still animating.
MessagePopup* Top() {
  return PopupManager::exists() ? dynamic_cast<MessagePopup*>(PopupManager::instance().currentPopup()) : nullptr;
}

std::string BodyPath(const std::string& below) {
  MessagePopup* top = Top();
  return top ? Engine::UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
}

}  // namespace

std::string AppApiTest::TopTitle() const {
  MessagePopup* top = Top();
  return top && top->_titleText ? top->_titleText->text : std::string();
}

std::string AppApiTest::TopText() const {
  MessagePopup* top = Top();
  return top && top->_messageText ? top->_messageText->text : std::string();
}

std::string AppApiTest::TopButton(const std::string& which) const {
  // The dump lists visible buttons only: "<path>  button "<title>" ...".
  const std::string dump = Engine::UIDump::Dump();
  const std::string key = BodyPath("ButtonRoot/" + which) + "  button \"";
  const size_t at = dump.find(key);
  if (at == std::string::npos) return {};
  // The key ends with the opening quote, so for a line ending in button "OK" the title starts
  // right after it and runs to the next quote, giving OK.
  const size_t start = at + key.size();
  return dump.substr(start, dump.find('"', start) - start);
}

// `which` is the object's name under ButtonRoot, not the title it shows: "Positive", not "OK".
bool AppApiTest::Tap(const std::string& which) { return Engine::UIDriver::Tap(BodyPath("ButtonRoot/" + which)); }

// Copies the records whose path matches exactly, in log order, so after one resend [0] is the
// first entry logged and [1] the second.
std::vector<Server::RequestRecord> AppApiTest::LogFor(const std::string& path) const {
  std::vector<Server::RequestRecord> out;
  for (auto& record : server->Log().Entries()) {
    if (record.path == path) out.push_back(record);
  }
  return out;
}

// Repeats are kept, so a resent request appears twice and tests can compare the whole sequence.
std::vector<std::string> AppApiTest::Paths() const {
  std::vector<std::string> out;
  for (auto& record : server->Log().Entries()) out.push_back(record.path);
  return out;
}

}  // namespace Velmo::AppApiTests
