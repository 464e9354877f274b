// Asset delivery's two hot paths, each against a baseline in the same run:
// - loading a scrambled 8 MB bundle from the cache and reading one asset,
//   against reading the same file with one read call (target: at most
//   1.3x);
// - checking a catalog against a cache folder of 20,000 files, at 5,000
//   and 20,000 rows (target: linear: one listing per batch, then the same
//   time per row), against one listing of the folder alone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/cache/download_asset_file_util.h"
#include "assets/cache/download_asset_version_manager.h"
#include "assets/loader/asset_bundle_loader.h"
#include "bench/support/ratio_reporter.h"
#include "engine/io/app_folders.h"
#include "engine/io/asset_bundle_writer.h"
#include "engine/io/file_system.h"
#include "framework/config/game_config.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Bench {
namespace {

using namespace Networking::DownloadAsset;

constexpr size_t kBundleBytes = 8u << 20;
constexpr int kCachedFiles = 20000;

std::string& Base() {
  static std::string base;
  return base;
}

const DTOAssetBundle& BigRow() {
  static const DTOAssetBundle row = [] {
    DTOAssetBundle r;
    r.name = "partial/image/big";
    r.hash = "bigbundle";
    r.bundleType = "assetBundle";
    return r;
  }();
  return row;
}

// An 8 MB bundle of a large picture-like asset and a few small ones, stored
// scrambled under its hash, and a cache folder of 20,000 further files.
void PrepareCache() {
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(Base()));
  Engine::AssetBundleWriter writer;
  std::vector<uint8_t> big(kBundleBytes - size_t{64} * 1024);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 131);
  writer.AddBytes("texture", big);
  for (int i = 0; i < 16; ++i) writer.AddText("text" + std::to_string(i), std::string(4000, 'a' + i % 26));
  auto bytes = *writer.Build();
  Util::CryptoUtil::Xor(bytes, Game::GameConfig::XorKey(), Game::GameConfig::XorLengthMax());
  const std::string folder = DownloadAssetFileUtil::GetDownloadAssetCachePath();
  Engine::FileSystem::CreateDirectories(folder);
  Engine::FileSystem::WriteAtomic(DownloadAssetFileUtil::PrependDownloadAssetCachePath(BigRow().hash), bytes);
  for (int i = 0; i < kCachedFiles; ++i) {
    const std::string path = folder + "/" + Util::CryptoUtil::Sha256(std::to_string(i));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

void BM_ReadFileOneCall(benchmark::State& state) {
  const std::string path = DownloadAssetFileUtil::PrependDownloadAssetCachePath(BigRow().hash);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (got != info.st_size) state.SkipWithError("short read");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBundleBytes));
}
BENCHMARK(BM_ReadFileOneCall)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_LoadScrambledBundleAndReadAsset(benchmark::State& state) {
  for (auto _ : state) {
    ErrorType error = ErrorType::None;
    auto bundle = Networking::AssetBundle::AssetBundleLoader::LoadAssetBundleFromCache(BigRow(), error);
    if (!bundle) {
      state.SkipWithError("bundle did not load");
      break;
    }
    auto texture = bundle->LoadAsset<Engine::BytesAsset>("texture");
    benchmark::DoNotOptimize(texture->bytes()[texture->bytes().size() / 2]);
    bundle->Unload(true);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBundleBytes));
}
BENCHMARK(BM_LoadScrambledBundleAndReadAsset)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::vector<DTOAssetBundle> CatalogRows(int count) {
  std::vector<DTOAssetBundle> rows(count);
  for (int i = 0; i < count; ++i) {
    rows[i].name = "partial/bundle/" + std::to_string(i);
    // Every other row's file is in the cache.
    rows[i].hash = Util::CryptoUtil::Sha256(std::to_string(i % 2 == 0 ? i : kCachedFiles + i));
    rows[i].bundleType = "assetBundle";
  }
  return rows;
}

void BM_ListCacheFolder(benchmark::State& state) {
  for (auto _ : state) {
    auto names = Engine::FileSystem::ListFileNames(DownloadAssetFileUtil::GetDownloadAssetCachePath());
    benchmark::DoNotOptimize(names->size());
  }
}
BENCHMARK(BM_ListCacheFolder)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One listing per batch, then a constant-time test per row.
void CatalogCheck(benchmark::State& state, int rowCount) {
  const std::vector<DTOAssetBundle> rows = CatalogRows(rowCount);
  PartialDownloadAssetVersionManager manager("BenchPartialBundleSaveData");
  for (const auto& row : rows) manager.data().versions->Update(row.name, row.hash, 0);
  for (auto _ : state) {
    const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
    int needed = 0;
    for (const auto& row : rows) needed += manager.IsNeedDownloadBundle(row, listing) ? 1 : 0;
    benchmark::DoNotOptimize(needed);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
void BM_CatalogCheck5000(benchmark::State& state) { CatalogCheck(state, 5000); }
void BM_CatalogCheck20000(benchmark::State& state) { CatalogCheck(state, 20000); }
BENCHMARK(BM_CatalogCheck5000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CatalogCheck20000)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  char pattern[] = "/tmp/velmo-asset-bench-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  if (made == nullptr) return 1;
  Velmo::Bench::Base() = made;
  Velmo::Bench::PrepareCache();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("scrambled 8 MB bundle load + one asset / one read call", "BM_LoadScrambledBundleAndReadAsset",
                      "BM_ReadFileOneCall", "target: at most 1.3x");
  // The listing costs the same for any catalog; what the rows add on top
  // of it must grow in step with their number.
  const double listing = reporter.RealNs("BM_ListCacheFolder");
  const double small = reporter.RealNs("BM_CatalogCheck5000") - listing;
  const double large = reporter.RealNs("BM_CatalogCheck20000") - listing;
  if (listing > 0 && small > 0 && large > 0) {
    std::printf("catalog check, time per row beyond the listing, 20,000 / 5,000 rows: %.2fx  (target: about 1.0)\n",
                (large / 20000.0) / (small / 5000.0));
  }
  reporter.PrintRatio("catalog check of 20,000 rows / the folder listing alone", "BM_CatalogCheck20000",
                      "BM_ListCacheFolder", "one listing per batch");
  benchmark::Shutdown();
  Velmo::Engine::AppFolders::Reset();
  std::error_code ec;
  fs::remove_all(made, ec);
  return 0;
}
