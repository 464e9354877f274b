/*
 * Gives each test its own seeded server and a client in a known state, then moves both along by
 * stepping frames. SetUp places the app folders before it resets the client, and starts the server
 * before it reads the base URL from it. RunUntil and StepFrames drive the same harness and ask the
 * current server which answers it holds back; RegisterAndLogin sends its two requests through the
 * client and waits with RunUntil. TearDown undoes the process-wide settings, so the next test
 * inherits none of them.
 */
#include "tests/net/net_fixture.h"

#include "tests/net/local_server_client.h"

#include "engine/core/date_time.h"
#include "engine/io/app_folders.h"
#include "engine/net/http_client.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "framework/storage/local_save.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "tests/net/network_frames.h"

namespace Velmo::NetTests {

namespace NetAPI = Networking::API;

bool RecordingHandler::OnAPISuccess(NetAPI::IAPIRequest& request) {
  events.push_back("success " + request.delegator().apiName());
  return skipSuccess;
}

bool RecordingHandler::OnAPIError(NetAPI::IAPIRequest& request, const NetAPI::APIErrorResponseData& error) {
  events.push_back("error " + request.delegator().apiName());
  // Stored as a copy, so tests can read the error after the request that carried it is gone.
  errors.push_back(error);
  return false;
}

void RecordingHandler::OnNotReachable(NetAPI::IAPIRequest& request) {
  events.push_back("notReachable " + request.delegator().apiName());
}

void RecordingHandler::OnPreConnect(NetAPI::IAPIRequest& request) {
  ++preConnects;
  events.push_back("pre " + request.delegator().apiName());
}

void RecordingHandler::OnPostConnect(NetAPI::IAPIRequest& request) {
  events.push_back("post " + request.delegator().apiName());
}

void NetTest::SetUp() {
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
  ResetClientState();

  server = std::make_unique<Server::GameServer>(Server::GameServerOptions::WithFixturePlayer().Seeded(1));
  std::string error;
  // A fatal failure here skips the test body but still runs TearDown, which therefore has to cope
  // with a harness that was never made.
  ASSERT_TRUE(server->Start(&error)) << error;

  TrustLocalServer(*server);

  harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 30.0);
  Game::APIManager& api = Game::APIManager::instance();
  api.set_baseURL(server->BaseUrl());
  api.set_maxConnection(1);
  api.AddEventHandler(&handler);
}

void NetTest::TearDown() {
  // Stalled handlers are let go first, so the server stops at once.
  if (server) server->Stop();
  ResetClientState();
  harness.reset();
  Engine::WallClock::Reset();
  Engine::AppFolders::Reset();
}

void NetTest::RestartServer(Server::GameServerOptions options) {
  server->Stop();
  if (!options.outcomeSeed) options.outcomeSeed = 1;  // every test's dice start alike
  // The new server is built before the assignment destroys the old one, so the old one is stopped
  // first. Its log goes with it: LogFor then sees just the requests made after the restart.
  server = std::make_unique<Server::GameServer>(std::move(options));
  std::string error;
  ASSERT_TRUE(server->Start(&error)) << error;
  Game::APIManager::instance().set_baseURL(server->BaseUrl());
}

bool NetTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  // done is asked before each frame and once more after the last, so a condition that already
  // holds costs no frame. With the default 600 frames of at most 50 ms the waits add up to 30
  // seconds at worst.
  return ::Velmo::Testing::RunNetworkFramesUntil(*harness, done, maxFrames, 50, HeldByServer());
}

void NetTest::StepFrames(int frames) { ::Velmo::Testing::StepNetworkFrames(*harness, frames, 20, HeldByServer()); }

::Velmo::Testing::AnswerHeld NetTest::HeldByServer() {
  // Looks server up at each call instead of capturing the pointer, so it follows a restart.
  return [this](int port) { return server && server->Faults().HoldsAnswerTo(port); };
}

std::vector<Server::RequestRecord> NetTest::LogFor(const std::string& path) const {
  std::vector<Server::RequestRecord> out;
  for (auto& record : server->Log().Entries()) {
    if (record.path == path) out.push_back(record);
  }
  return out;
}

void NetTest::RegisterAndLogin() {
  Game::APIManager& api = Game::APIManager::instance();
  auto registration = api.CreateRegisterRequest();
  ASSERT_TRUE(registration);
  API::UserRegisterPost post;
  post.nickName = "Mio";
  post.gender = 2;  // the server registers male (1) or female (2) only
  registration->SetData(post);
  bool registered = false;
  // No error callback is given: a refused registration shows up as RunUntil running out of frames.
  // The callback writes to a local, which stays alive because the wait ends in this same function.
  registration->Send([&](const auto&) { registered = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return registered; })) << "registration did not succeed";

  auto session = api.CreateSessionCreateRequest();
  ASSERT_TRUE(session);
  bool opened = false;
  session->Send([&](const auto&) { opened = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return opened; })) << "session creation did not succeed";
  ASSERT_FALSE(api.sessionKey().empty());
}

}  // namespace Velmo::NetTests
