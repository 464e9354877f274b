// Decoding and encoding a large player record through the record mapper,
// against parsing and serialising the same document alone. Prints the
// mapper's time as a multiple of each raw time: the read against
// simdjson's DOM parse of the same bytes (the fastest parser on this
// machine, and the mapper's own; target: at most 1.5x) and against
// Boost.JSON's parse; the write against Boost.JSON's serialiser. The
// mapper's time includes its own parse and the records it fills. The same
// records read by a walk written by hand over simdjson's DOM show the
// library's own limit beside it.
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

// The innermost record. The hand-written walks below match its member names as string literals, so
// renaming a member means changing CellOf and CellOfOnDemand too.
struct BoardCell {
  int cellId = 0;
  int state = 0;
  std::string unlockedAt;
};
// The empty parentheses say there are no base classes. Boost.Describe knows only the members
// listed here, so a new member has to be added to the list as well as to the struct.
BOOST_DESCRIBE_STRUCT(BoardCell, (), (cellId, state, unlockedAt))

struct BenchCard {
  int id = 0;
  int cardId = 0;
  int level = 0;
  // Wider than the other counters where long has 64 bits: MakeUser's 1234567 * n passes the 32-bit
  // limit from n = 1740 on.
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
  // An ordered map makes one node per entry, so filling it costs an allocation and a key search
  // for each counter.
  std::map<std::string, int> Counters;
};
BOOST_DESCRIBE_STRUCT(BenchUser, (), (playerId, nickName, level, Cards, Counters))

BenchUser MakeUser(std::size_t cards) {
  // Every value follows from the index, so each run measures the same document. Card 5, for
  // example, gets id 1000005, cardId 20005, level 6, exp 6172835, rarity 1, attribute 3, rate
  // 1.25, score 7.5, not locked, and skills 5, 6 and 7.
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
    // Quarters from 0 to 1.5 are exact in binary, so the value is the same as a float and as a
    // double and loses nothing in the text.
    card.rate = 0.25f * static_cast<float>(n % 7);
    card.score = 1.5 * n;
    card.name = "Card name " + std::to_string(n);
    card.createdAt = "2024-03-01 12:34:56";
    card.locked = n % 4 == 0;
    card.flagCharmBoard = n % 2;
    card.skills = {n % 50, n % 50 + 1, n % 50 + 2};
    // Two nested records per card, one with an empty string, so that the readers also meet arrays
    // of objects and strings of no length.
    card.Cells = {{1, 1, "2024-03-02 10:00:00"}, {2, 0, ""}};
    user.Cards.push_back(std::move(card));
  }
  for (int i = 0; i < 50; ++i) user.Counters["counter" + std::to_string(i)] = i;
  return user;
}

// At least 1 MiB of JSON.
const std::string& Document() {
  static const std::string text = [] {
    // The document is written again with 500 more cards until it reaches 1048576 bytes: 1000
    // cards, then 1500, then 2000. The static local keeps the result, so this search runs once per
    // process.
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
    // The value is made and destroyed inside the pass, so the time covers freeing its many
    // separate allocations as well as the parse.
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
    // The arena has to be declared before the value: locals are destroyed in reverse order, and
    // the value's storage lies in the arena.
    boost::json::monotonic_resource arena;
    boost::json::value value = boost::json::parse(text, &arena);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// A parser kept from one run to the next, as simdjson is meant to be used
// (and as the mapper keeps its own), over a padded copy of the bytes.
void SimdjsonParse(benchmark::State& state) {
  // simdjson reads in blocks that may run beyond the last byte, hence the padding. The copy is
  // made once, ahead of the timed loop.
  const simdjson::padded_string text(Document());
  // The parser owns the buffers that a parsed element points into. Its next parse reuses them, so
  // an element is good only until then.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the document");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The library's own limit for these records: simdjson's DOM parse and a
// walk written by hand for exactly these types, with no mapping between
// them. What the mapper adds over a parse is bounded below by this walk.
void CellOf(simdjson::dom::object object, BoardCell& cell) {
  // Fields are matched by name, in whatever order they come. An unknown key is passed over, and a
  // missing one leaves the member's default. The conversions throw if a value has another JSON
  // type.
  for (const auto field : object) {
    if (field.key == "cellId") {
      cell.cellId = static_cast<int>(int64_t(field.value));
    } else if (field.key == "state") {
      cell.state = static_cast<int>(int64_t(field.value));
    } else if (field.key == "unlockedAt") {
      // The view points into the parser's buffer. The assignment copies the characters, so the
      // record stays whole when the parser is used again.
      cell.unlockedAt = std::string_view(field.value);
    }
  }
}

// Works like CellOf. The names are tried from the top for each field, so "id" takes one comparison
// and "Cells" fourteen; that cost belongs to this walk's time.
void CardOf(simdjson::dom::object object, BenchCard& card) {
  for (const auto field : object) {
    const std::string_view key = field.key;
    const simdjson::dom::element value = field.value;
    if (key == "id") {
      card.id = static_cast<int>(int64_t(value));
    } else if (key == "cardId") {
      card.cardId = static_cast<int>(int64_t(value));
    } else if (key == "level") {
      card.level = static_cast<int>(int64_t(value));
    } else if (key == "exp") {
      card.exp = int64_t(value);
    } else if (key == "rarity") {
      card.rarity = static_cast<int>(int64_t(value));
    } else if (key == "attribute") {
      card.attribute = static_cast<int>(int64_t(value));
    } else if (key == "rate") {
      // The DOM hands out a whole number as a double too, so a rate written without a fraction is
      // read as well.
      card.rate = static_cast<float>(double(value));
    } else if (key == "score") {
      card.score = double(value);
    } else if (key == "name") {
      card.name = std::string_view(value);
    } else if (key == "createdAt") {
      card.createdAt = std::string_view(value);
    } else if (key == "locked") {
      card.locked = bool(value);
    } else if (key == "flagCharmBoard") {
      card.flagCharmBoard = static_cast<int>(int64_t(value));
    } else if (key == "skills") {
      const simdjson::dom::array items = value;
      // The DOM already knows the number of items after its parse, so the vector can be sized once
      // and does not move its elements while it fills.
      card.skills.reserve(items.size());
      for (const auto item : items) card.skills.push_back(static_cast<int>(int64_t(item)));
    } else if (key == "Cells") {
      const simdjson::dom::array items = value;
      card.Cells.reserve(items.size());
      // emplace_back returns the new element, and CellOf fills it in place, with no temporary
      // record to move.
      for (const auto item : items) CellOf(item, card.Cells.emplace_back());
    }
  }
}

void HandWrittenRead(benchmark::State& state) {
  const simdjson::padded_string text(Document());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    // A new record in each pass, as in MapperRead, so both times include allocating and freeing
    // everything the record holds.
    BenchUser user;
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the document");
    for (const auto field : simdjson::dom::object(root)) {
      const std::string_view key = field.key;
      if (key == "playerId") {
        user.playerId = std::string_view(field.value);
      } else if (key == "nickName") {
        user.nickName = std::string_view(field.value);
      } else if (key == "level") {
        user.level = static_cast<int>(int64_t(field.value));
      } else if (key == "Cards") {
        const simdjson::dom::array items = field.value;
        user.Cards.reserve(items.size());
        for (const auto item : items) CardOf(item, user.Cards.emplace_back());
      } else if (key == "Counters") {
        for (const auto counter : simdjson::dom::object(field.value)) {
          // The map needs a std::string of its own as the key. If a key came twice, the later
          // value would replace the earlier one.
          user.Counters[std::string(counter.key)] = static_cast<int>(int64_t(counter.value));
        }
      }
    }
    benchmark::DoNotOptimize(user);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same records read by a walk written by hand over simdjson's
// on-demand front end: no tape, the values taken as the walk reaches them.
template <class V>
int IntOf(V value) {
  // A template because the on-demand calls hand over either a plain value or a result wrapping
  // one, and both convert to int64_t. The number is read as 64 bits and then narrowed.
  return static_cast<int>(int64_t(value));
}

void CellOfOnDemand(simdjson::ondemand::object object, BoardCell& cell) {
  for (auto field : object) {
    // Taking the unescaped key consumes it, so it is taken once and kept for all the comparisons.
    const std::string_view key = field.unescaped_key();
    if (key == "cellId") {
      cell.cellId = IntOf(field.value());
    } else if (key == "state") {
      cell.state = IntOf(field.value());
    } else if (key == "unlockedAt") {
      cell.unlockedAt = std::string_view(field.value());
    }
  }
}

void CardOfOnDemand(simdjson::ondemand::object object, BenchCard& card) {
  for (auto field : object) {
    const std::string_view key = field.unescaped_key();
    // An on-demand value is read from the text at the moment it is converted and should be
    // converted once. The chain below does so in the one branch that matches; a value nobody
    // converts is skipped when the loop moves on.
    simdjson::ondemand::value value = field.value();
    if (key == "id") {
      card.id = IntOf(value);
    } else if (key == "cardId") {
      card.cardId = IntOf(value);
    } else if (key == "level") {
      card.level = IntOf(value);
    } else if (key == "exp") {
      card.exp = int64_t(value);
    } else if (key == "rarity") {
      card.rarity = IntOf(value);
    } else if (key == "attribute") {
      card.attribute = IntOf(value);
    } else if (key == "rate") {
      card.rate = static_cast<float>(double(value));
    } else if (key == "score") {
      card.score = double(value);
    } else if (key == "name") {
      card.name = std::string_view(value);
    } else if (key == "createdAt") {
      card.createdAt = std::string_view(value);
    } else if (key == "locked") {
      card.locked = bool(value);
    } else if (key == "flagCharmBoard") {
      card.flagCharmBoard = IntOf(value);
    } else if (key == "skills") {
      // Nothing is reserved here, unlike in CardOf: without a tape the length is not known before
      // the items are walked, so the vector grows as they arrive.
      for (auto item : simdjson::ondemand::array(value)) card.skills.push_back(IntOf(item.value()));
    } else if (key == "Cells") {
      for (auto item : simdjson::ondemand::array(value)) CellOfOnDemand(item.get_object(), card.Cells.emplace_back());
    }
  }
}

void HandWrittenOnDemandRead(benchmark::State& state) {
  const simdjson::padded_string text(Document());
  // The parser is kept across the passes so that its buffers are allocated once. It serves one
  // document at a time, and the document needs both the parser and the padded text alive while it
  // is walked.
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    BenchUser user;
    // This only finds the structure of the text. Values are parsed during the walk below, so a
    // malformed number or string would show up there, as an exception from its conversion.
    simdjson::ondemand::document doc = parser.iterate(text);
    for (auto field : doc.get_object()) {
      const std::string_view key = field.unescaped_key();
      simdjson::ondemand::value value = field.value();
      if (key == "playerId") {
        user.playerId = std::string_view(value);
      } else if (key == "nickName") {
        user.nickName = std::string_view(value);
      } else if (key == "level") {
        user.level = IntOf(value);
      } else if (key == "Cards") {
        for (auto item : simdjson::ondemand::array(value)) CardOfOnDemand(item.get_object(), user.Cards.emplace_back());
      } else if (key == "Counters") {
        for (auto counter : simdjson::ondemand::object(value)) {
          // The key comes wrapped in a result, which is first turned into a view and then copied
          // into the map's own string.
          user.Counters[std::string(std::string_view(counter.unescaped_key()))] = IntOf(counter.value());
        }
      }
    }
    benchmark::DoNotOptimize(user);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The records alone: the same records made (copied from a filled set) and
// let go, with no JSON at all. Every reader of the text into these records
// pays at least this beside its parse.
void RecordsAlone(benchmark::State& state) {
  // Filled once before the loop, so the JSON read that supplies the data is not timed.
  BenchUser filled;
  Engine::Json::Read(Document(), filled);
  for (auto _ : state) {
    // The copy allocates the vectors, strings and map nodes anew, and the end of the pass frees
    // them. Copied vectors are sized at once, so this leaves out the growth a reader without a
    // reserve would pay.
    BenchUser user = filled;
    benchmark::DoNotOptimize(user);
  }
}

void MapperRead(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    // The record starts empty in each pass. Kept outside the loop, it would hold on to its
    // capacity, and the read would look cheaper than a first one.
    BenchUser user;
    const auto result = Engine::Json::Read(text, user);
    if (!result.IsOk()) state.SkipWithError(result.Text().c_str());
    benchmark::DoNotOptimize(user);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void RawSerialize(benchmark::State& state) {
  // Parsed before the loop, so that only the making of the text is timed.
  const boost::json::value value = boost::json::parse(Document());
  for (auto _ : state) {
    std::string text = boost::json::serialize(value);
    benchmark::DoNotOptimize(text);
  }
}

void MapperWrite(benchmark::State& state) {
  // The counterpart of the parsed value in RawSerialize: the same document, held as records and
  // ready before the clock starts.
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
  // Besides printing the size, this call builds the document before any benchmark runs, so none of
  // them pays for it.
  std::printf("document: %zu bytes\n", Document().size());
  // The names given here are the ones PrintRatio looks up below, so a renamed benchmark has to be
  // renamed in both places.
  benchmark::RegisterBenchmark("SimdjsonParse", SimdjsonParse)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("RawParse", RawParse)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("RawParseArena", RawParseArena)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("HandWrittenRead", HandWrittenRead)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("HandWrittenOnDemandRead", HandWrittenOnDemandRead)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5);
  benchmark::RegisterBenchmark("RecordsAlone", RecordsAlone)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("MapperRead", MapperRead)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("RawSerialize", RawSerialize)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("MapperWrite", MapperWrite)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  // The reporter has to see the whole run first, since each ratio below is taken from two finished
  // benchmarks.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The first name is divided by the second: 3 ms for the mapper against 2 ms for the parse would
  // give 1.5x, just on the target.
  reporter.PrintRatio("read, mapper / simdjson DOM parse", "MapperRead", "SimdjsonParse", "target: at most 1.5x");
  reporter.PrintRatio("read, simdjson DOM walked by hand into the same records / simdjson DOM parse (the limit)",
                      "HandWrittenRead", "SimdjsonParse");
  reporter.PrintRatio("read, simdjson on-demand walked by hand into the same records / simdjson DOM parse",
                      "HandWrittenOnDemandRead", "SimdjsonParse");
  // Helps to read the first ratio: if the records alone came to 0.3 of a parse, a reader that
  // parses first and then fills them could hardly get below about 1.3x.
  reporter.PrintRatio("the records alone, made and let go without JSON / simdjson DOM parse", "RecordsAlone",
                      "SimdjsonParse");
  reporter.PrintRatio("read, mapper / simdjson DOM walked by hand", "MapperRead", "HandWrittenRead");
  reporter.PrintRatio("read, mapper / Boost.JSON parse", "MapperRead", "RawParse");
  reporter.PrintRatio("read, mapper / Boost.JSON arena parse", "MapperRead", "RawParseArena");
  reporter.PrintRatio("write, mapper / raw serialise", "MapperWrite", "RawSerialize");
  RatioReporter::PrintLoad();
  benchmark::Shutdown();
  return 0;
}
