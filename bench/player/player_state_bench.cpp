// The player state's two hot paths, each against a baseline measured in the
// same run: decoding the user-info fixture into the player record against
// simdjson's DOM parse of the same bytes (target: at most 1.5x; the ratio
// to Boost.JSON's plain parse is printed too), and a merge by id of 1,000
// cards into a store of 2,000 against the same update into a hash map keyed
// by id (target: at most 3x).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <boost/describe.hpp>
#include <boost/json.hpp>

#include "bench/support/ratio_reporter.h"
#include "bench/support/user_info_fixture.h"
#include "engine/json/record_mapper.h"
#include "player/records/user.h"
#include "player/store/list_extensions.h"

namespace Velmo::Bench {

const std::string& Fixture() { return UserInfoFixture(); }

void RawParse(benchmark::State& state) {
  const std::string& text = Fixture();
  for (auto _ : state) {
    boost::json::value value = boost::json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// A parser kept from one run to the next, as simdjson is meant to be used,
// over a padded copy of the bytes.
void SimdjsonParse(benchmark::State& state) {
  const simdjson::padded_string text(Fixture());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the fixture");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void DecodeUser(benchmark::State& state) {
  const std::string& text = Fixture();
  for (auto _ : state) {
    UserInfo info;
    const auto result = Engine::Json::Read(text, info);
    if (!result.IsOk()) state.SkipWithError(result.Text().c_str());
    benchmark::DoNotOptimize(info);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The records alone: the same player record made (copied from a decoded
// one) and let go, with no JSON at all. Every decode of the fixture pays at
// least this beside its parse.
void RecordsAlone(benchmark::State& state) {
  UserInfo decoded;
  Engine::Json::Read(Fixture(), decoded);
  for (auto _ : state) {
    UserInfo info = decoded;
    benchmark::DoNotOptimize(info);
  }
}

Player::Card MakeCard(int id) {
  Player::Card card;
  card.id = id;
  card.masterId = 10000 + id % 300;
  card.experience = id * 7;
  card.exceed = id % 5;
  return card;
}

// 2,000 stored cards; 1,000 incoming, half of them already held.
std::vector<Player::Card> StoredCards() {
  std::vector<Player::Card> cards;
  cards.reserve(2000);
  for (int i = 0; i < 2000; ++i) cards.push_back(MakeCard(1000000 + i));
  return cards;
}
std::vector<Player::Card> IncomingCards() {
  std::vector<Player::Card> cards;
  cards.reserve(1000);
  for (int i = 0; i < 1000; ++i) cards.push_back(MakeCard(1001500 + i));
  return cards;
}

void MergeById(benchmark::State& state) {
  const std::vector<Player::Card> initial = StoredCards();
  const std::vector<Player::Card> incoming = IncomingCards();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Player::Card> stored = initial;
    state.ResumeTiming();
    Player::ListExtensions::Update(stored, incoming);
    benchmark::DoNotOptimize(stored);
  }
}

void HashMapUpdate(benchmark::State& state) {
  std::unordered_map<int, Player::Card> initial;
  for (const Player::Card& card : StoredCards()) initial.emplace(card.id, card);
  const std::vector<Player::Card> incoming = IncomingCards();
  for (auto _ : state) {
    state.PauseTiming();
    std::unordered_map<int, Player::Card> stored = initial;
    state.ResumeTiming();
    for (const Player::Card& card : incoming) stored[card.id] = card;
    benchmark::DoNotOptimize(stored);
  }
}

}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo::Bench;
  std::printf("user-info fixture: %zu bytes\n", Fixture().size());
  benchmark::RegisterBenchmark("SimdjsonParse", SimdjsonParse)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("RawParse", RawParse)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("RecordsAlone", RecordsAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("DecodeUser", DecodeUser)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("HashMapUpdate", HashMapUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5);
  benchmark::RegisterBenchmark("MergeById", MergeById)->Unit(benchmark::kMicrosecond)->Repetitions(5);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("user-info decode / simdjson DOM parse", "DecodeUser", "SimdjsonParse", "target: at most 1.5x");
  reporter.PrintRatio("user-info decode / Boost.JSON parse", "DecodeUser", "RawParse");
  reporter.PrintRatio("the records alone, made and let go without JSON / simdjson DOM parse", "RecordsAlone",
                      "SimdjsonParse");
  reporter.PrintRatio("card merge by id / hash-map update", "MergeById", "HashMapUpdate", "target: at most 3x");
  RatioReporter::PrintLoad();
  benchmark::Shutdown();
  return 0;
}
