// Fixture of the API client tests: a local game server on 127.0.0.1 started
// in-process for each test, fresh app folders, a fresh runtime stepped frame
// by frame, and the API manager pointed at the server with its CA trusted.
// Frames wait on the sockets (never on a clock) between steps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/frame_harness.h"
#include "net/api/api_event_handler.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/local_server_client.h"
#include "tests/net/network_frames.h"

namespace Velmo::NetTests {

// Writes down every event handler call as "<kind> <path>" and keeps the
// errors it heard.
class RecordingHandler : public Networking::API::IAPIEventHandler {
 public:
  bool OnAPISuccess(Networking::API::IAPIRequest& request) override;
  bool OnAPIError(Networking::API::IAPIRequest& request, const Networking::API::APIErrorResponseData& error) override;
  void OnNotReachable(Networking::API::IAPIRequest& request) override;
  void OnPreConnect(Networking::API::IAPIRequest& request) override;
  void OnPostConnect(Networking::API::IAPIRequest& request) override;

  std::vector<std::string> events;
  std::vector<Networking::API::APIErrorResponseData> errors;
  bool skipSuccess = false;
  int preConnects = 0;
};

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps frames until `done` holds; between frames it waits (at most a
  // moment) for socket activity so the transfers can move.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  // Steps this many frames, each followed by a wait for socket activity.
  void StepFrames(int frames);
  // Whether the server holds back the answer on a connection (the frames
  // need not wait for it).
  ::Velmo::Testing::AnswerHeld HeldByServer();

  // The server's log entries for one endpoint path, in arrival order.
  std::vector<Server::RequestRecord> LogFor(const std::string& path) const;

  // Replaces the server by one started with these options and points the
  // client at it.
  void RestartServer(Server::GameServerOptions options);

  // Registers a new player and opens a session through the client; both
  // must succeed.
  void RegisterAndLogin();

  Testing::TempFolder dir;
  std::unique_ptr<Server::GameServer> server;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  RecordingHandler handler;
};

}  // namespace Velmo::NetTests
