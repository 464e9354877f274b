// Decoding and encoding a large player record through the record mapper,
// against parsing and serialising the same document alone. Prints the
// mapper's time as a multiple of each raw time: the read against
// simdjson's DOM parse of the same bytes (the fastest parser on this
// machine, and the mapper's own; target: at most 1.5x) and against
// Boost.JSON's parse; the write against Boost.JSON's serialiser. The
// mapper's time includes its own parse and the records it fills.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <boost/describe.hpp>
#include <boost/json.hpp>

#include "bench/support/ratio_reporter.h"
#include "engine/json/record_mapper.h"

namespace Velmo::Bench {

struct BoardCell {
  int cellId = 0;
  int state = 0;
  std::string unlockedAt;
};
BOOST_DESCRIBE_STRUCT(BoardCell, (), (cellId, state, unlockedAt))

struct BenchCard {
  int id = 0;
  int cardId = 0;
  int level = 0;
  long exp = 0;
  int rarity = 0;
  int attribute = 0;
  float rate = 0;
  double score = 0;
  std::string name;
  std::string createdAt;
  bool locked = false;
  int flagCharmBoard = 0;
  std::vector<int> skills;
  std::vector<BoardCell> Cells;
};
BOOST_DESCRIBE_STRUCT(BenchCard, (),
                      (id, cardId, level, exp, rarity, attribute, rate, score, name, createdAt, locked, flagCharmBoard,
                       skills, Cells))

struct BenchUser {
  std::string playerId;
  std::string nickName;
  int level = 0;
  std::vector<BenchCard> Cards;
  std::map<std::string, int> Counters;
};
BOOST_DESCRIBE_STRUCT(BenchUser, (), (playerId, nickName, level, Cards, Counters))

BenchUser MakeUser(std::size_t cards) {
  BenchUser user;
  user.playerId = "a3f9c2e1b7d44e0f9a1b2c3d4e5f6071";
  user.nickName = "Producer";
  user.level = 120;
  for (std::size_t i = 0; i < cards; ++i) {
    const int n = static_cast<int>(i);
    BenchCard card;
    card.id = 1000000 + n;
    card.cardId = 20000 + n % 700;
    card.level = n % 80 + 1;
    card.exp = 1234567L * n;
    card.rarity = n % 5 + 1;
    card.attribute = n % 3 + 1;
    card.rate = 0.25f * static_cast<float>(n % 7);
    card.score = 1.5 * n;
    card.name = "Card name " + std::to_string(n);
    card.createdAt = "2024-03-01 12:34:56";
    card.locked = n % 4 == 0;
    card.flagCharmBoard = n % 2;
    card.skills = {n % 50, n % 50 + 1, n % 50 + 2};
    card.Cells = {{1, 1, "2024-03-02 10:00:00"}, {2, 0, ""}};
    user.Cards.push_back(std::move(card));
  }
  for (int i = 0; i < 50; ++i) user.Counters["counter" + std::to_string(i)] = i;
  return user;
}

// At least 1 MiB of JSON.
const std::string& Document() {
  static const std::string text = [] {
    std::size_t cards = 1000;
    std::string json;
    while ((json = Engine::Json::Write(MakeUser(cards))).size() < (1u << 20)) cards += 500;
    return json;
  }();
  return text;
}

void RawParse(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    boost::json::value value = boost::json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The fastest form of the raw parse: every value in one arena, as the
// mapper parses too. The stricter of the two baselines.
void RawParseArena(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    boost::json::monotonic_resource arena;
    boost::json::value value = boost::json::parse(text, &arena);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// A parser kept from one run to the next, as simdjson is meant to be used
// (and as the mapper keeps its own), over a padded copy of the bytes.
void SimdjsonParse(benchmark::State& state) {
  const simdjson::padded_string text(Document());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the document");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void MapperRead(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    BenchUser user;
    const auto result = Engine::Json::Read(text, user);
    if (!result.IsOk()) state.SkipWithError(result.Text().c_str());
    benchmark::DoNotOptimize(user);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void RawSerialize(benchmark::State& state) {
  const boost::json::value value = boost::json::parse(Document());
  for (auto _ : state) {
    std::string text = boost::json::serialize(value);
    benchmark::DoNotOptimize(text);
  }
}

void MapperWrite(benchmark::State& state) {
  BenchUser user;
  Engine::Json::Read(Document(), user);
  for (auto _ : state) {
    std::string text = Engine::Json::Write(user);
    benchmark::DoNotOptimize(text);
  }
}

}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo::Bench;
  std::printf("document: %zu bytes\n", Document().size());
  benchmark::RegisterBenchmark("SimdjsonParse", SimdjsonParse)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RawParse", RawParse)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RawParseArena", RawParseArena)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MapperRead", MapperRead)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RawSerialize", RawSerialize)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MapperWrite", MapperWrite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("read, mapper / simdjson DOM parse", "MapperRead", "SimdjsonParse", "target: at most 1.5x");
  reporter.PrintRatio("read, mapper / Boost.JSON parse", "MapperRead", "RawParse");
  reporter.PrintRatio("read, mapper / Boost.JSON arena parse", "MapperRead", "RawParseArena");
  reporter.PrintRatio("write, mapper / raw serialise", "MapperWrite", "RawSerialize");
  benchmark::Shutdown();
  return 0;
}
