// The client's cost for one card-list answer of 1,000 cards, from the bytes
// off the wire to the player store: the signature checked, the body
// decrypted, the record decoded and the cards merged by id (the limit-break
// and level-up answers are of this shape). The baselines parse the same
// answer as plain JSON text, measured in the same run: Boost.JSON's parse
// (target: at most 3x) and simdjson's DOM parse. The record decode alone,
// from the plain record text, is held to the mapper's own target: at most
// 1.5x simdjson's DOM parse of the same bytes.
//
// No transfer is timed: the answer is made once with the local server's
// own wire functions (its cipher and its signature) and handed to the
// request as its connector would.
#include <benchmark/benchmark.h>

#include <simdjson.h>
#include <boost/json.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/io/app_folders.h"
#include "engine/json/record_mapper.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/card/card_requests.h"
#include "net/game/api_manager.h"
#include "player/store/user_data.h"
#include "server/wire_protocol.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Bench {
namespace {

namespace json = boost::json;
namespace Wire = Server::WireProtocol;

constexpr int kCards = 1000;
constexpr const char* kRequestId = "0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0";

// A card as the user info carries it: every field set, a board and bonuses.
json::object CardJson(int id) {
  return json::object{{"id", id},
                      {"masterId", 1000 + id % 300},
                      {"experience", id * 113},
                      {"exceed", id % 5},
                      {"flagProtection", id % 2},
                      {"flagCharmBoard", std::int64_t{1} << (id % 40)},
                      {"extendParam1", 1.5 * (id % 7)},
                      {"extendParam2", 0.25 * (id % 11)},
                      {"extendParam3", 2.0}};
}

// The client with a session, and one answer ready as the connector hands
// it over. Made on first use, torn down by main.
class CardListAnswer {
 public:
  static CardListAnswer& Get() {
    if (!instance) instance = std::make_unique<CardListAnswer>();
    return *instance;
  }
  static void TearDown() { instance.reset(); }

  CardListAnswer() {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
    harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 60.0);
    if (!OpenSession()) return;
    request = Game::APIManager::instance().CreateRequest<API::CardEnhanceRequest>();
    if (!request) {
      failure = "no request could be made";
      return;
    }
    request->AddHeader("X-REQUEST-ID", kRequestId);

    json::array cards;
    for (int i = 1; i <= kCards; ++i) cards.push_back(CardJson(i));
    const json::object record{{"User", json::object{{"Card", std::move(cards)}}}};
    plainText = json::serialize(json::object{{"r", 0}, {"t", "2024-04-01 12:00:00"}, {"ed", ""}, {"d", record}});
    recordText = json::serialize(record);
    const std::string deviceId = request->postHeaders().Value("X-DEVICE-ID");
    const std::optional<std::string> cipher = Wire::EncryptBody(json::serialize(record), deviceId);
    if (!cipher) {
      failure = "the answer could not be encrypted";
      return;
    }
    const std::string body = json::serialize(json::object{
        {"r", 0}, {"t", "2024-04-01 12:00:00"}, {"ed", ""}, {"d", Engine::Base64Encode(Engine::AsBytes(*cipher))}});

    answer = std::make_shared<Networking::HTTP::ResponseData>();
    answer->statusCode = 200;
    answer->data = std::vector<std::uint8_t>(body.begin(), body.end());
    Engine::HttpHeaderMap headers;
    headers.emplace("X-ENCRYPTED", "1");
    headers.emplace("x-signature", Wire::ResponseSignature(sessionKey, kRequestId));
    answer->headers = std::move(headers);
  }

  ~CardListAnswer() {
    request.reset();
    Game::APIManager::ResetForTests();
    Game::VelmoSaveData::ResetForTests();
    harness.reset();
    Engine::AppFolders::Reset();
  }

  // One answer taken as the request takes it; false when it did not pass.
  bool Take() {
    bool passed = true;
    request->OnHTTPReceived(answer, [&passed](auto&, const auto&) { passed = false; });
    return passed && Player::UserData::Card().size() == static_cast<std::size_t>(kCards);
  }

  Testing::TempFolder dir;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  std::shared_ptr<Networking::HTTP::ResponseData> answer;
  std::shared_ptr<API::CardEnhanceRequest> request;
  std::string plainText;
  // The decrypted "d" alone, as the mapper decodes it.
  std::string recordText;
  std::string failure;

 private:
  // A player and a session key, unmasked as a registration and a session
  // answer would hand them over.
  bool OpenSession() {
    Game::APIManager& api = Game::APIManager::instance();
    const std::string guid = "00112233445566778899aabbccddeeff";
    const std::string commonKey = "BenchCommonKey0123456789abcdefgh";
    if (!api.SetRegisterInfo("100000001", Wire::MaskCommonKey(commonKey, guid), guid, Game::REGISTER_TYPE::REGISTER)) {
      failure = "the common key was not taken";
      return false;
    }
    api.CreateSession(Wire::MaskSessionKey(sessionKey, commonKey, guid), guid);
    if (api.sessionKey() != sessionKey) {
      failure = "the session key was not taken";
      return false;
    }
    return true;
  }

  std::string sessionKey = "BenchSessionKey0123456789abcdefg";
  static inline std::unique_ptr<CardListAnswer> instance;
};

void BM_CardList_Client(benchmark::State& state) {
  CardListAnswer& answer = CardListAnswer::Get();
  if (!answer.failure.empty()) {
    state.SkipWithError(answer.failure.c_str());
    return;
  }
  for (auto _ : state) {
    if (!answer.Take()) {
      state.SkipWithError("the answer did not pass");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_CardList_BoostJsonParse(benchmark::State& state) {
  CardListAnswer& answer = CardListAnswer::Get();
  if (!answer.failure.empty()) {
    state.SkipWithError(answer.failure.c_str());
    return;
  }
  for (auto _ : state) {
    json::value parsed = json::parse(answer.plainText);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}

// Over a padded copy of the bytes, with one parser kept, as simdjson is
// meant to be used.
void SimdjsonParse(benchmark::State& state, const std::string& text) {
  const simdjson::padded_string padded(text);
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) != simdjson::SUCCESS) {
      state.SkipWithError("simdjson refused the answer");
      return;
    }
    benchmark::DoNotOptimize(root);
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_CardList_SimdjsonParse(benchmark::State& state) {
  CardListAnswer& answer = CardListAnswer::Get();
  if (!answer.failure.empty()) {
    state.SkipWithError(answer.failure.c_str());
    return;
  }
  SimdjsonParse(state, answer.plainText);
}

// The record decode alone: the decrypted record text into the endpoint's
// answer record, as the request decodes it.
void BM_CardList_Decode(benchmark::State& state) {
  CardListAnswer& answer = CardListAnswer::Get();
  if (!answer.failure.empty()) {
    state.SkipWithError(answer.failure.c_str());
    return;
  }
  for (auto _ : state) {
    API::CardEnhanceRequest::ResponseObject record;
    const Engine::Json::ReadResult read = Engine::Json::Read(answer.recordText, record);
    if (!read.IsOk()) {
      state.SkipWithError(read.Text().c_str());
      return;
    }
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_CardList_RecordSimdjsonParse(benchmark::State& state) {
  CardListAnswer& answer = CardListAnswer::Get();
  if (!answer.failure.empty()) {
    state.SkipWithError(answer.failure.c_str());
    return;
  }
  SimdjsonParse(state, answer.recordText);
}

BENCHMARK(BM_CardList_Client)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CardList_BoostJsonParse)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CardList_SimdjsonParse)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CardList_Decode)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_CardList_RecordSimdjsonParse)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("card-list answer of 1,000 cards (verify, decrypt, decode, merge) / Boost.JSON parse",
                        "BM_CardList_Client", "BM_CardList_BoostJsonParse", "target: at most 3x");
    reporter.PrintRatio("card-list answer of 1,000 cards (verify, decrypt, decode, merge) / simdjson DOM parse",
                        "BM_CardList_Client", "BM_CardList_SimdjsonParse");
    reporter.PrintRatio("card-list record decode / simdjson DOM parse of the record", "BM_CardList_Decode",
                        "BM_CardList_RecordSimdjsonParse", "target: at most 1.5x");
    Velmo::Bench::CardListAnswer::TearDown();
  });
}
