// The client's own cost per game-API exchange: a request built, signed and
// encrypted by APIManager, sent over HTTPS on loopback to the local game
// server in-process, and its answer decrypted, decoded and its signature
// checked, all driven by the frame loop as in the app. The baseline sends the
// very bytes of such an exchange (the captured body and headers) with plain
// libcurl on one reused handle and only reads the answer. Both talk to the
// same server, which does the same work for each, so the ratio is the price
// of the client's layers. Target: at most 1.3x.
//
// The client's own CPU per exchange (its thread's; the server runs on its
// own threads) is then broken into its steps, each measured alone on the
// exchange's own bytes: the request made and signed, the post encoded and
// encrypted, the transfer through the engine's HTTP client, the answer
// decrypted, decoded and its signature checked, and the rest of taking it
// (the merge). What the steps leave of the whole is the request queue and
// the frames that drive it.
//
// The post record is about 10 KB and the answer about 100 KB of JSON (more
// on the wire, encrypted and in Base64), a list of small records as the
// game's answers are.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/io/app_folders.h"
#include "engine/json/record_mapper.h"
#include "engine/net/http_client.h"
#include "framework/config/game_config.h"
#include "net/api/api_records.h"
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

// One "Name: value" response header line into the map.
size_t WriteHeader(char* data, size_t size, size_t count, void* out) {
  const std::string_view line(data, size * count);
  const size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.remove_suffix(1);
    static_cast<Engine::HttpHeaderMap*>(out)->insert_or_assign(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * count;
}

// The captured bytes of one exchange sent with plain libcurl on one reused
// handle: the baseline, and how the answer is captured for the steps.
class PlainClient {
 public:
  PlainClient(const std::string& url, const std::string& caFile, const std::vector<std::string>& lines,
              const std::string& body)
      : url_(url) {
    for (const std::string& header : lines) headers_ = curl_slist_append(headers_, header.c_str());
    headers_ = curl_slist_append(headers_, "Expect:");
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WriteToString);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, static_cast<void*>(&received));
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, static_cast<void*>(&receivedHeaders));
  }
  ~PlainClient() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }
  PlainClient(const PlainClient&) = delete;
  PlainClient& operator=(const PlainClient&) = delete;

  // One exchange; false unless it brought a whole answer.
  bool Exchange() {
    received.clear();
    receivedHeaders.clear();
    long status = 0;
    return curl_easy_perform(easy_) == CURLE_OK &&
           curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200 &&
           received.size() >= kAnswerBytes;
  }

  std::string received;
  Engine::HttpHeaderMap receivedHeaders;

 private:
  std::string url_;
  curl_slist* headers_ = nullptr;
  CURL* easy_ = nullptr;
};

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
    // The baseline sends the one captured exchange again and again.
    Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
    options.refuseReplays = false;
    options.outcomeSeed = 1;
    server = std::make_unique<Server::GameServer>(options);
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
      if (game || name == "Content-Type" || name == "content-type") {
        headers.push_back(name + ": " + value);
        headerPairs.emplace_back(name, value);
      }
      if (name == "X-REQUEST-ID" || name == "x-request-id") requestId = value;
    }
    // The answer to those bytes, as the client's transfer hands it over.
    PlainClient plain(Url(), server->CaFile(), headers, body);
    if (!plain.Exchange()) {
      failure = "the answer could not be captured";
      return;
    }
    answerBody = plain.received;
    answerHeaders = plain.receivedHeaders;
    server->Log().Clear();
  }

  std::string Url() const { return server->BaseUrl() + "/" + kPath; }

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
  std::vector<std::pair<std::string, std::string>> headerPairs;
  std::string requestId;
  std::string answerBody;
  Engine::HttpHeaderMap answerHeaders;
  std::string failure;

 private:
  bool Login() {
    Game::APIManager& api = Game::APIManager::instance();
    bool registered = false;
    auto registration = api.CreateRegisterRequest();
    API::UserRegisterPost nick;
    nick.nickName = "Bench";
    nick.gender = 2;  // the server registers male (1) or female (2) only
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
  PlainClient plain(loop.Url(), loop.server->CaFile(), loop.headers, loop.body);
  for (auto _ : state) {
    if (!plain.Exchange()) {
      state.SkipWithError("a plain exchange failed");
      break;
    }
    benchmark::DoNotOptimize(plain.received.data());
    loop.server->Log().Clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (kPostBytes + kAnswerBytes)));
}

// The steps of one exchange, each alone on the exchange's own bytes.
// The loopback, or null with the benchmark skipped when it could not be set up.
Loopback* Ready(benchmark::State& state) {
  Loopback& loop = Loopback::Get();
  if (loop.failure.empty()) return &loop;
  state.SkipWithError(loop.failure.c_str());
  return nullptr;
}

// The request made with its headers: the request id and the signature.
void BM_Step_Sign(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) {
    auto request = Game::APIManager::instance().CreateRequest<BenchExchangeRequest>();
    benchmark::DoNotOptimize(request.get());
  }
}

void BM_Step_Encode(benchmark::State& state) {
  Loopback* ready = Ready(state);
  if (!ready) return;
  Loopback& loop = *ready;
  for (auto _ : state) {
    std::string text = Engine::Json::Write(loop.post);
    benchmark::DoNotOptimize(text.data());
  }
}

// The encoded post enciphered, in Base64 and in its envelope.
void BM_Step_Encrypt(benchmark::State& state) {
  Loopback* ready = Ready(state);
  if (!ready) return;
  Loopback& loop = *ready;
  const std::string plain = Engine::Json::Write(loop.post);
  for (auto _ : state) {
    auto cipher = Game::APIManager::instance().EncryptData(Engine::AsBytes(plain));
    if (!cipher) {
      state.SkipWithError("the post could not be encrypted");
      return;
    }
    Networking::API::APIEncryptPostRoot root;
    root.d = Engine::Base64Encode(*cipher);
    std::string text = Engine::Json::Write(root);
    benchmark::DoNotOptimize(text.data());
  }
}

// The captured bytes through the engine's HTTP client, polled as the frames
// poll it.
void BM_Step_Send(benchmark::State& state) {
  Loopback* ready = Ready(state);
  if (!ready) return;
  Loopback& loop = *ready;
  Engine::HttpClient& client = Engine::HttpClient::Default();
  if (client.CaFile().empty()) client.SetCaFile(loop.server->CaFile());
  for (auto _ : state) {
    auto request = client.CreateRequest(loop.Url(), "POST");
    for (const auto& [name, value] : loop.headerPairs) request->SetRequestHeader(name, value);
    request->SetRequestBody(std::vector<std::uint8_t>(loop.body.begin(), loop.body.end()));
    if (!request->Start()) {
      state.SkipWithError("the transfer did not start");
      return;
    }
    for (int poll = 0; !request->IsDone() && poll < 100000; ++poll) {
      client.WaitForActivity(50);
      client.Poll();
    }
    if (request->StatusCode() != 200 || request->Body().size() < kAnswerBytes) {
      state.SkipWithError("the transfer failed");
      return;
    }
    loop.server->Log().Clear();
  }
}

// The answer's "d" out of Base64 and deciphered.
void BM_Step_Decrypt(benchmark::State& state) {
  Loopback* ready = Ready(state);
  if (!ready) return;
  Loopback& loop = *ready;
  Networking::API::APIEncryptResponseRoot root;
  if (!Engine::Json::Read(loop.answerBody, root)) {
    state.SkipWithError("the answer envelope did not read");
    return;
  }
  for (auto _ : state) {
    auto cipher = Engine::Base64Decode(root.d);
    auto plain = cipher ? Game::APIManager::instance().DecryptData(*cipher)
                        : Engine::CryptoResult<Engine::Bytes>(cipher.failure());
    if (!plain) {
      state.SkipWithError("the answer could not be decrypted");
      return;
    }
    benchmark::DoNotOptimize(plain->data());
  }
}

// The envelope and the deciphered record read into their records.
void BM_Step_Decode(benchmark::State& state) {
  Loopback* ready = Ready(state);
  if (!ready) return;
  Loopback& loop = *ready;
  Networking::API::APIEncryptResponseRoot envelope;
  Engine::Json::Read(loop.answerBody, envelope);
  auto cipher = Engine::Base64Decode(envelope.d);
  auto plain = cipher ? Game::APIManager::instance().DecryptData(*cipher)
                      : Engine::CryptoResult<Engine::Bytes>(cipher.failure());
  if (!plain) {
    state.SkipWithError("the answer could not be decrypted");
    return;
  }
  const std::string text(Engine::AsText(*plain));
  for (auto _ : state) {
    Networking::API::APIEncryptResponseRoot root;
    BenchRecord record;
    if (!Engine::Json::Read(loop.answerBody, root) || !Engine::Json::Read(text, record)) {
      state.SkipWithError("the answer did not decode");
      return;
    }
    benchmark::DoNotOptimize(record);
  }
}

// The answer's signature checked against the request id.
void BM_Step_Verify(benchmark::State& state) {
  Loopback* ready = Ready(state);
  if (!ready) return;
  Loopback& loop = *ready;
  const auto signature = loop.answerHeaders.find("x-signature");
  if (signature == loop.answerHeaders.end()) {
    state.SkipWithError("the answer has no signature");
    return;
  }
  const std::string& key = Game::APIManager::instance().sessionKey();
  for (auto _ : state) {
    if (!Game::APIManager::Validation(key, loop.requestId, signature->second)) {
      state.SkipWithError("the signature did not check");
      return;
    }
  }
}

// The whole of taking the answer as the request takes it: decrypted,
// decoded, checked and merged.
void BM_Step_Take(benchmark::State& state) {
  Loopback* ready = Ready(state);
  if (!ready) return;
  Loopback& loop = *ready;
  auto request = Game::APIManager::instance().CreateRequest<BenchExchangeRequest>();
  request->AddHeader("X-REQUEST-ID", loop.requestId);
  auto answer = std::make_shared<Networking::HTTP::ResponseData>();
  answer->statusCode = 200;
  answer->data = std::vector<std::uint8_t>(loop.answerBody.begin(), loop.answerBody.end());
  answer->headers = loop.answerHeaders;
  for (auto _ : state) {
    bool passed = true;
    request->OnHTTPReceived(answer, [&passed](auto&, const auto&) { passed = false; });
    if (!passed) {
      state.SkipWithError("the answer did not pass");
      return;
    }
  }
}

BENCHMARK(BM_Exchange_Client)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Exchange_PlainCurl)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Step_Sign)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Step_Encode)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Step_Encrypt)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Step_Send)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Step_Decrypt)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Step_Decode)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Step_Verify)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Step_Take)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The client's CPU per exchange by step, in microseconds of its thread.
void PrintSteps(const RatioReporter& reporter) {
  const auto us = [&](const char* name) { return reporter.Has(name) ? reporter.CpuNs(name) / 1000.0 : 0.0; };
  const double sign = us("BM_Step_Sign");
  const double encode = us("BM_Step_Encode");
  const double encrypt = us("BM_Step_Encrypt");
  const double send = us("BM_Step_Send");
  const double decrypt = us("BM_Step_Decrypt");
  const double decode = us("BM_Step_Decode");
  const double verify = us("BM_Step_Verify");
  const double take = us("BM_Step_Take");
  const double merge = std::max(0.0, take - decrypt - decode - verify);
  const double whole = us("BM_Exchange_Client");
  const double plain = us("BM_Exchange_PlainCurl");
  const double steps = sign + encode + encrypt + send + take;
  std::printf("client CPU per exchange, by step (its own thread, microseconds):\n");
  const auto line = [&](const char* step, double value, const char* what) {
    std::printf("  %-8s %9.1f  %5.1f%%  %s\n", step, value, whole > 0 ? 100.0 * value / whole : 0.0, what);
  };
  line("sign", sign, "the request and its headers: request id, signature");
  line("encode", encode, "the post record to JSON");
  line("encrypt", encrypt, "the post enciphered, in Base64, in its envelope");
  line("send", send, "the transfer through the engine's HTTP client");
  line("decrypt", decrypt, "the answer out of Base64 and deciphered");
  line("decode", decode, "the envelope and the record read");
  line("verify", verify, "the answer's signature checked");
  line("merge", merge, "the rest of taking the answer (this endpoint merges nothing)");
  line("(take)", take, "decrypt, decode, verify and merge as the request takes the answer");
  line("other", std::max(0.0, whole - steps), "the request queue and the frames that drive it");
  line("whole", whole, "one exchange through the client");
  line("libcurl", plain, "the same bytes with plain libcurl (its transfer only)");
}

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("API exchange (10 KB post, 100 KB answer) / plain libcurl", "BM_Exchange_Client",
                        "BM_Exchange_PlainCurl", "target: at most 1.3x");
    Velmo::Bench::PrintSteps(reporter);
    Velmo::Bench::Loopback::TearDown();
  });
}
