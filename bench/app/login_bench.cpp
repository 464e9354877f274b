// The cost of a full login through the app layer: a new session, the
// player's whole record (the realistic fixture of the local server: every
// table, 600 cards) decoded and merged into the player state, and the
// behaviour log, each created through AppliAPIManager with its pre-setting,
// connecting indicator and success hook, driven by the frame loop as in the
// app. The baseline sends the same three exchanges with plain libcurl
// (bench/app/exchange_replay.h): the bytes the client sent, with only the
// session's signature made anew, and only reads the answers. Both talk to
// the same in-process server over HTTPS on loopback. Target: at most 1.5x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/settings/appli_save_data.h"
#include "bench/app/exchange_replay.h"
#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/net/http_client.h"
#include "engine/ui/layout_files.h"
#include "framework/config/game_config.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_info_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "player/store/user_data.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/local_server_client.h"
#include "ui/ui_kit.h"

namespace Velmo::Bench {
namespace {

using App::AppliAPIManager;
using Game::APIManager;

constexpr const char* kPaths[] = {"session/create", "user/info", "log/behavior"};

class Loopback {
 public:
  static Loopback& Get() {
    if (!instance) instance = std::make_unique<Loopback>();
    return *instance;
  }
  static void TearDown() { instance.reset(); }

  Loopback() {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
    server = std::make_unique<Server::GameServer>(Server::GameServerOptions::WithFixturePlayer().Seeded(1));
    std::string error;
    if (!server->Start(&error)) {
      failure = "server: " + error;
      return;
    }
    NetTests::TrustLocalServer(*server);
    harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 60.0);
    UI::InstallUIKit();
    Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");

    Networking::DownloadAsset::Url url;
    url.apiServerUrl = server->BaseUrl();
    App::AppliSaveData::set_Url(url);
    AppliAPIManager::Initialize();
    if (!Register() || !ClientLogin()) {
      failure = "registration or the first login failed";
      return;
    }
    // The baseline replays this login's session request, masked with its GUID.
    capturedGuid = sessionGuid;
    Capture();
    server->Log().Clear();
  }

  ~Loopback() {
    if (server) server->Stop();
    AppliAPIManager::ResetForTests();
    APIManager::ResetForTests();
    harness.reset();
    Engine::AppFolders::Reset();
  }

  // Session, user info and the behaviour log through the app layer.
  bool ClientLogin() {
    bool ok = false;
    auto session = AppliAPIManager::CreateSessionCreateRequest();
    if (!session) return false;
    session->Send([&ok](const auto&) { ok = true; }, nullptr);
    if (!RunUntil(ok)) return false;
    sessionGuid = session->guid();

    ok = false;
    auto info = AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    if (!info) return false;
    info->Send([&ok](const auto&) { ok = true; }, nullptr);
    if (!RunUntil(ok) || Player::UserData::Card().empty()) return false;

    bool done = false;
    auto log = AppliAPIManager::CreateRequest<API::LogBehaviorRequest>();
    if (!log) return false;
    API::LogBehaviorPost post;
    post.type = API::LogBehaviorName(API::LogBehavior::Login);
    log->SetData(post);
    log->set_onRequestComplete([&done] { done = true; });
    log->Send();
    return RunUntil(done) && !log->isError();
  }

  // The three exchanges with plain libcurl: session/create as it was sent,
  // then the other two signed with the session key its answer brings.
  bool PlainLogin(ExchangeReplay& replay) {
    return replay.Run(server->BaseUrl(), captured, APIManager::instance().commonKey(), capturedGuid);
  }

  Testing::TempFolder dir;
  std::unique_ptr<Server::GameServer> server;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  std::vector<SentExchange> captured;
  std::string sessionGuid;
  std::string capturedGuid;
  std::string failure;

 private:
  bool Register() {
    bool ok = false;
    auto registration = AppliAPIManager::CreateRegisterRequest();
    if (!registration) return false;
    API::UserRegisterPost nick;
    nick.nickName = "Bench";
    nick.gender = 2;  // the server registers male (1) or female (2) only
    registration->SetData(nick);
    registration->Send([&ok](const auto&) { ok = true; }, nullptr);
    return RunUntil(ok);
  }

  bool RunUntil(const bool& done) {
    for (int frame = 0; !done && frame < 100000; ++frame) {
      Engine::HttpClient::Default().WaitForActivity(50);
      harness->Step();
    }
    return done;
  }

  void Capture() {
    for (const char* path : kPaths) {
      for (const Server::RequestRecord& sent : server->Log().Entries()) {
        if (sent.path != path) continue;
        SentExchange c{path, sent.rawBody, {}};
        for (const auto& [name, value] : sent.headers.Entries()) c.headers.push_back(name + ": " + value);
        captured.push_back(std::move(c));
      }
    }
  }

  static inline std::unique_ptr<Loopback> instance;
};

void BM_Login_AppLayer(benchmark::State& state) {
  Loopback& loop = Loopback::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    if (!loop.ClientLogin()) {
      state.SkipWithError("a login failed");
      return;
    }
    loop.server->Log().Clear();
  }
}

void BM_Login_PlainCurl(benchmark::State& state) {
  Loopback& loop = Loopback::Get();
  if (!loop.failure.empty() || loop.captured.size() != 3) {
    state.SkipWithError(loop.failure.empty() ? "the exchanges were not captured" : loop.failure.c_str());
    return;
  }
  ExchangeReplay replay(loop.server->CaFile());
  for (auto _ : state) {
    if (!loop.PlainLogin(replay)) {
      state.SkipWithError("a plain login failed");
      break;
    }
    loop.server->Log().Clear();
  }
}

BENCHMARK(BM_Login_AppLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Login_PlainCurl)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("Login (session, user info of 600 cards, behaviour log) / plain libcurl", "BM_Login_AppLayer",
                        "BM_Login_PlainCurl", "target: at most 1.5x");
    Velmo::Bench::Loopback::TearDown();
  });
}
