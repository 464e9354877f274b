// First use of an event's tables (kind dispatch, file key, read, parse,
// bind, convert) for an event folder of realistic size, against a raw pass
// over the same files that reads them and counts separators and line ends.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "masterdata/dto_cache.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "tools/event_folder_fixture.h"
#include "tools/masterdata_fixture.h"

namespace {

using Velmo::Game::MasterDataAccessor;
using Velmo::Tools::MasterDataFixture;

// A Pvr event folder with the row counts of a large live event.
struct Folder {
  // The process id in the folder's name keeps two runs started side by side from writing into each
  // other's tables.
  std::filesystem::path root;
  // Filled by Write alone. The raw scan reads exactly this list, so a table written around Write
  // would be missing from the baseline.
  std::vector<std::filesystem::path> files;

  Folder() {
    root = std::filesystem::temp_directory_path() / ("velmo_event_bench_" + std::to_string(::getpid()));
    // A run that was killed leaves its folder behind, and process ids come round again, so old
    // tables are cleared before new ones are written.
    std::filesystem::remove_all(root);
    Write("event/manager", MasterDataFixture::WriteTable(std::vector<DTO::DTOEventManager>{Row()}));
    Write("event/big/work", Sample<DTO::DTOEventPvrWork>(120));
    Write("event/big/encore", Sample<DTO::DTOEventPvrEncore>(60));
    Write("event/big/lesson", Sample<DTO::DTOEventPvrLesson>(300));
    Write("event/big/lesson/mission", Sample<DTO::DTOEventPvrLessonMission>(200));
    Write("event/big/item", Sample<DTO::DTOEventPvrItem>(80));
    Write("event/big/shop/item", Sample<DTO::DTOEventPvrShopItem>(150));
    Write("event/big/tips", Sample<DTO::DTOEventPvrTips>(40));
    Write("event/big/memory/story", Sample<DTO::DTOEventPvrMemoryStory>(60));
    Write("event/big/message", Sample<DTO::DTOEventPvrMessage>(3000));
    Write("event/big/challenge/content", Sample<DTO::DTOEventPvrChallengeContent>(150));
    Write("event/big/challenge/common", Sample<DTO::DTOEventPvrChallengeCommon>(150));
    Write("event/big/challenge/common/detail", Sample<DTO::DTOEventPvrChallengeCommonDetail>(600));
    Write("event/big/point/reward", Sample<DTO::DTOEventPvrPointReward>(400));
    Write("event/big/ranking/reward", Sample<DTO::DTOEventPvrRankingReward>(40));
    // One small file per work, on top of the 15 tables above: 135 files in all. The opening of
    // many files is thus part of both measurements. The upper bound has to match the loop over
    // WorkStageAll in BM_EventFirstUse.
    for (int work = 1; work <= 120; ++work)
      Write("event/big/work/stage/" + std::to_string(work), Sample<DTO::DTOEventPvrWorkStage>(10));
  }
  ~Folder() { std::filesystem::remove_all(root); }

  // The id is the 1 passed to every accessor call below, and moduleName is the folder part of the
  // keys under "event/big".
  static DTO::DTOEventManager Row() {
    DTO::DTOEventManager row;
    row.id = 1;
    row.type = "pvr";
    row.moduleName = "big";
    return row;
  }
  template <class T>
  static std::string Sample(size_t rows) {
    return MasterDataFixture::WriteTable(MasterDataFixture::SampleRows<T>(rows));
  }
  void Write(const std::string& key, const std::string& csv) {
    MasterDataFixture::WriteFile(root, key, csv);
    files.push_back(root / (key + ".csv"));
  }
};

// The folder is written on the first call, by whichever benchmark runs first, and removed at
// normal exit. Both benchmarks call this ahead of their loops, so writing the files is not timed.
Folder& TheFolder() {
  static Folder folder;
  return folder;
}

// Both caches are emptied together, so that a timed pass cannot be answered from what an earlier
// pass left in either.
void Reset() {
  MasterDataAccessor::Clear();
  Velmo::Game::DTOCache::instance().Clear();
}

void BM_EventRawScan(benchmark::State& state) {
  Folder& folder = TheFolder();
  size_t bytes = 0;
  for (auto _ : state) {
    size_t separators = 0, lines = 0;
    // Restarted in each pass but declared outside the loop, so the size of a single pass is left
    // over for the throughput below.
    bytes = 0;
    for (const auto& file : folder.files) {
      std::ifstream in(file, std::ios::binary);
      // The extra parentheses around the first iterator keep the line from being read as a
      // function declaration.
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (char c : text) {
        // A comparison adds 0 or 1, without a branch: "a,b" and a line end give one separator and
        // one line.
        separators += c == ',';
        lines += c == '\n';
      }
      bytes += text.size();
    }
    benchmark::DoNotOptimize(separators);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EventRawScan)->Unit(benchmark::kMillisecond);

void BM_EventFirstUse(benchmark::State& state) {
  Folder& folder = TheFolder();
  Velmo::Game::MasterDataManager::instance().UseFolder(folder.root);
  Velmo::MasterData::InstallEventModuleResolver();
  auto& events = MasterDataAccessor::eventManager();
  size_t rows = 0;
  for (auto _ : state) {
    // Clearing the caches frees the rows of the pass before, which is not part of a first use, so
    // the clock stands still for it.
    state.PauseTiming();
    Reset();
    state.ResumeTiming();
    // Adding up the sizes uses every result, and DoNotOptimize on the sum then keeps the calls
    // from being dropped.
    rows = events.WorkAll(1, false).size() + events.WorkAll(1, true).size() + events.LessonAll(1).size() +
           events.LessonMissionAll(1).size() + events.ItemAll(1).size() + events.ShopItemAll(1).size() +
           events.TipsAll(1).size() + events.StoryAll(1).size() + events.ChallengeContentAll(1).size() +
           events.ChallengeCommonAll(1).size() + events.ChallengeCommonDetailAll(1).size() +
           events.PointRewardAll(1, 0).size() + events.RankingRewardAll(1, 0).size() +
           events.GetMessage(1, "messageId_3000").size();
    for (int work = 1; work <= 120; ++work) rows += events.WorkStageAll(1, work, false).size();
    benchmark::DoNotOptimize(rows);
  }
  // The sum is assigned afresh in each pass, so the counter shows one pass and does not grow with
  // the iterations.
  state.counters["rows"] = static_cast<double>(rows);
  Reset();
}
BENCHMARK(BM_EventFirstUse)->Unit(benchmark::kMillisecond);

}  // namespace
