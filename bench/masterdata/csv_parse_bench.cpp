// Parsing and binding a large table against a raw pass over the same bytes
// that only counts separators and line ends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/csv_container.h"
#include "masterdata/csv_parser.h"

namespace {

struct DTOBenchRow {
  int32_t id = 0;
  std::string name;
  float rate = 0;
  int32_t count = 0;
  std::string message;
  int32_t level = 0;
  float score = 0;
  std::string note;
};
BOOST_DESCRIBE_STRUCT(DTOBenchRow, (), (id, name, rate, count, message, level, score, note))
class DTOBenchRowContainer : public Velmo::DTO::MasterDataContainer<int32_t, DTOBenchRow> {};

// About 50 MB of mixed columns; one row in eight has a quoted text with a
// comma in it, the rest are plain.
const std::string& Table() {
  static const std::string text = [] {
    std::string out = "id,name,rate,count,message,level,score,note\n";
    out.reserve(52u << 20);
    char row[256];
    for (int32_t i = 1; out.size() < (50u << 20); ++i) {
      const char* message = (i % 8 == 0) ? "\"a quoted text, with a comma\"" : "card_skill_description_text";
      int n = std::snprintf(row, sizeof row, "%d,card_name_%d,%d.%02d,%d,%s,%d,%d.5,%s\n", i, i, i % 100, i % 97,
                            i % 1000, message, i % 90, i % 5000, (i % 3 == 0) ? "日本語のメモ" : "");
      out.append(row, static_cast<size_t>(n));
    }
    return out;
  }();
  return text;
}

void BM_CsvRawPass(benchmark::State& state) {
  const std::string& text = Table();
  for (auto _ : state) {
    size_t separators = 0;
    size_t lines = 0;
    for (char c : text) {
      separators += c == ',';
      lines += c == '\n';
    }
    benchmark::DoNotOptimize(separators);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvRawPass)->Unit(benchmark::kMillisecond);

void BM_CsvParseAndBind(benchmark::State& state) {
  const std::string& text = Table();
  size_t rows = 0;
  for (auto _ : state) {
    std::vector<DTOBenchRow> records = Velmo::DTO::CSVParser<DTOBenchRow>().Parse(text);
    rows = records.size();
    benchmark::DoNotOptimize(records.data());
    // Freeing the rows is not parsing; keep it out of the measured time.
    state.PauseTiming();
    records = {};
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvParseAndBind)->Unit(benchmark::kMillisecond);

void BM_CsvContainerFill(benchmark::State& state) {
  const std::string& text = Table();
  for (auto _ : state) {
    auto container = std::make_unique<DTOBenchRowContainer>();
    bool ok = static_cast<bool>(container->Initialize(std::string_view(text)));
    benchmark::DoNotOptimize(ok);
    state.PauseTiming();
    container.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvContainerFill)->Unit(benchmark::kMillisecond);

}  // namespace
