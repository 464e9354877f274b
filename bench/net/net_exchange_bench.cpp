// The client's own cost per game-API exchange: a request built, signed and
// encrypted by APIManager, sent over HTTPS on loopback to the local game
// server in-process, and its answer decrypted, decoded and its signature
// checked, all driven by the frame loop as in the app. The baseline sends the
// very bytes of such an exchange (the captured body and headers) with plain
// libcurl on one reused handle and only reads the answer. Both talk to the
// same server, which does the same work for each, so the ratio is the price
// of the client's layers. Target: at most 1.3x.
//
// The post record is about 10 KB and the answer about 100 KB of JSON (more
// on the wire, encrypted and in Base64), a list of small records as the
// game's answers are.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/json/record_mapper.h"
#include "engine/net/http_client.h"
#include "framework/config/game_config.h"
#include "net/api/json_api_request.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Bench {

struct BenchItem {
  std::int32_t id = 0;
  std::string name;
  std::int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(BenchItem, (), (id, name, value))

struct BenchRecord {
  std::vector<BenchItem> items;
};
BOOST_DESCRIBE_STRUCT(BenchRecord, (), (items))

// Path "bench/exchange", from the class name; an endpoint of the benchmark
// only, registered on its own server.
class BenchExchangeRequest : public Networking::API::JsonAPIRequest<BenchRecord, BenchRecord> {};

namespace {

constexpr size_t kPostBytes = size_t{10} * 1024;
constexpr size_t kAnswerBytes = size_t{100} * 1024;
constexpr const char* kPath = "bench/exchange";

// A record whose JSON is at least `bytes` long.
BenchRecord SizedRecord(size_t bytes) {
  BenchRecord record;
  size_t size = 0;
  for (std::int32_t i = 0; size < bytes; ++i) {
    BenchItem item{i, "item-" + std::to_string(100000 + i) + "-abcdefghij", i * 37};
    size += Engine::Json::Write(item).size() + 1;
    record.items.push_back(std::move(item));
  }
  return record;
}

size_t WriteToString(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// The server, the client pointed at it with a session, and the bytes of one
// exchange captured for the baseline. Made on first use, torn down by main.
class Loopback {
 public:
  static Loopback& Get() {
    if (!instance) instance = std::make_unique<Loopback>();
    return *instance;
  }
  static void TearDown() { instance.reset(); }

  Loopback() {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
    server = std::make_unique<Server::GameServer>(Server::GameServerOptions::Defaults());
    std::string error;
    if (!server->Start(&error)) {
      failure = "server: " + error;
      return;
    }
    post = SizedRecord(kPostBytes);
    answer = Engine::Json::ToValue(SizedRecord(kAnswerBytes));
    server->RegisterHandler(
        kPath, [this](const boost::json::value&, Server::PlayerContext&) { return Server::HandlerResult::Ok(answer); });

    Game::GameConfigValues config;
    config.ServerPublicKeyXml = server->PublicKeyXml();
    Game::GameConfig::Set(config);
    Networking::NetworkingSettings settings;
    settings.caFile = server->CaFile();
    Networking::NetworkingConfig::SetSettings(settings);
    harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 60.0);
    Game::APIManager& api = Game::APIManager::instance();
    api.set_baseURL(server->BaseUrl());
    api.set_maxConnection(1);
    if (!Login()) return;
    api.set_doEncrypt(true);
    if (!ClientExchange()) {
      failure = "the first exchange failed";
      return;
    }
    const Server::RequestRecord sent = server->Log().Last();
    body = sent.rawBody;
    // The game's own headers; the transfer headers are libcurl's to make.
    for (const auto& [name, value] : sent.headers.Entries()) {
      const bool game = name.size() > 2 && (name[0] == 'X' || name[0] == 'x') && name[1] == '-';
      if (game || name == "Content-Type" || name == "content-type") headers.push_back(name + ": " + value);
    }
    server->Log().Clear();
  }

  ~Loopback() {
    if (server) server->Stop();
    Game::APIManager::ResetForTests();
    harness.reset();
    Engine::AppFolders::Reset();
  }

  // One exchange through the client, frames stepped until it completes.
  bool ClientExchange() {
    auto request = Game::APIManager::instance().CreateRequest<BenchExchangeRequest>();
    if (!request) return false;
    request->SetData(post);
    bool done = false;
    bool ok = false;
    request->set_onRequestComplete([&done] { done = true; });
    request->Send([&ok, this](const std::shared_ptr<BenchRecord>& r) { ok = r && r->items.size() == AnswerItems(); },
                  [](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {});
    for (int frame = 0; !done && frame < 100000; ++frame) {
      Engine::HttpClient::Default().WaitForActivity(50);
      harness->Step();
    }
    return ok;
  }

  size_t AnswerItems() const { return answer.as_object().at("items").as_array().size(); }

  Testing::TempFolder dir;
  std::unique_ptr<Server::GameServer> server;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  BenchRecord post;
  boost::json::value answer;
  std::string body;
  std::vector<std::string> headers;
  std::string failure;

 private:
  bool Login() {
    Game::APIManager& api = Game::APIManager::instance();
    bool registered = false;
    auto registration = api.CreateRegisterRequest();
    API::UserRegisterPost nick;
    nick.nickName = "Bench";
    registration->SetData(nick);
    registration->Send([&](const auto&) { registered = true; }, nullptr);
    bool opened = false;
    for (int frame = 0; !registered && frame < 1000; ++frame) Step();
    auto session = registered ? api.CreateSessionCreateRequest() : nullptr;
    if (session) session->Send([&](const auto&) { opened = true; }, nullptr);
    for (int frame = 0; session && !opened && frame < 1000; ++frame) Step();
    if (!opened) failure = "registration or session creation failed";
    return opened;
  }
  void Step() {
    Engine::HttpClient::Default().WaitForActivity(50);
    harness->Step();
  }

  static inline std::unique_ptr<Loopback> instance;
};

void BM_Exchange_Client(benchmark::State& state) {
  Loopback& loop = Loopback::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    if (!loop.ClientExchange()) {
      state.SkipWithError("an exchange failed");
      return;
    }
    loop.server->Log().Clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (kPostBytes + kAnswerBytes)));
}

void BM_Exchange_PlainCurl(benchmark::State& state) {
  Loopback& loop = Loopback::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  const std::string url = loop.server->BaseUrl() + "/" + kPath;
  curl_slist* headers = nullptr;
  for (const std::string& header : loop.headers) headers = curl_slist_append(headers, header.c_str());
  headers = curl_slist_append(headers, "Expect:");
  CURL* easy = curl_easy_init();
  std::string received;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CAINFO, loop.server->CaFile().c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(loop.body.size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, loop.body.data());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToString);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&received));
  for (auto _ : state) {
    received.clear();
    long status = 0;
    if (curl_easy_perform(easy) != CURLE_OK || curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK ||
        status != 200 || received.size() < kAnswerBytes) {
      state.SkipWithError("a plain exchange failed");
      break;
    }
    benchmark::DoNotOptimize(received.data());
    loop.server->Log().Clear();
  }
  curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (kPostBytes + kAnswerBytes)));
}

BENCHMARK(BM_Exchange_Client)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Exchange_PlainCurl)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("API exchange (10 KB post, 100 KB answer) / plain libcurl", "BM_Exchange_Client",
                        "BM_Exchange_PlainCurl", "target: at most 1.3x");
    Velmo::Bench::Loopback::TearDown();
  });
}
