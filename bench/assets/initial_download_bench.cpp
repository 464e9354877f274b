// The initial download: 200 bundles of 250 KB (50 MB in all) from the local
// asset store over loopback into an empty validated cache (the files of the
// download before are removed outside the measured time), through the group
// controller, the downloader and the download queue, against the same files
// fetched with plain libcurl into memory, five at a time like the queue, in
// the same run (target: at most 1.5x wall time). The growth of the peak
// resident memory over the first download is reported with the size of the
// largest file (target: independent of it, since bodies stream to disk and
// validation reads in fixed chunks).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "assets/cache/download_asset_file_util.h"
#include "assets/controller/asset_bundle_controller.h"
#include "assets/download/download_manager.h"
#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/net/http_client.h"
#include "framework/config/game_config.h"
#include "net/networking_config.h"
#include "server/asset_store.h"
#include "tests/engine/io/temp_folder.h"
#include "tools/asset_store_fixture.h"

namespace Velmo::Bench {
namespace {

using namespace Networking::DownloadAsset;

constexpr int kFiles = 200;
constexpr size_t kFileBytes = size_t{250} * 1000;
constexpr size_t kLargestBytes = 8u << 20;

// Sets the resident peak back to the present size (Linux 4.0 on).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

long PeakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

struct Store {
  Testing::TempFolder dir;
  Tools::WrittenAssetStore written;
  std::unique_ptr<Server::AssetStore> server;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;

  // `largest` bytes for the first file, kFileBytes for the others.
  explicit Store(size_t largest) {
    Tools::AssetStoreFixture fixture;
    fixture.xorKey = Game::GameConfig::XorKey();
    fixture.xorLengthMax = Game::GameConfig::XorLengthMax();
    Tools::FixtureGroup group{"initial", {}};
    for (int i = 0; i < kFiles; ++i) {
      Tools::FixtureBundle raw;
      raw.name = "raw/file/" + std::to_string(i);
      raw.bundleType = "raw";
      raw.rawBytes.resize(i == 0 ? largest : kFileBytes);
      for (size_t b = 0; b < raw.rawBytes.size(); ++b) raw.rawBytes[b] = static_cast<uint8_t>(b * 7 + i);
      group.bundles.push_back(std::move(raw));
    }
    fixture.groups = {group};
    std::string error;
    if (!Tools::WriteAssetStore(fixture, dir.path() + "/store", written, error)) std::abort();
    server = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(dir.path() + "/store"));
    if (!server->Start(&error)) std::abort();
    Networking::NetworkingSettings settings;
    settings.caFile = server->CaFile();
    Networking::NetworkingConfig::SetSettings(settings);
    harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 60.0);
  }
  ~Store() {
    server->Stop();
    Game::DownloadManager::ResetForTests();
    harness.reset();
    Networking::NetworkingConfig::ResetSettings();
    Engine::AppFolders::Reset();
  }

  // An empty cache, as on a new device: the files of the download before
  // are removed here, outside the measured download.
  void EmptyCache() {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    DownloadAssetFileUtil::DeleteRootDirectory();
  }

  // One whole initial download into an empty cache; false on any error.
  bool DownloadAll() {
    Game::DownloadManager::instance().set_maxConnection(5);
    InitialAssetBundleController group;
    group.Initialize();
    group.DestorySaveData();
    group.Initialize();
    group.SettingConnectParam(server->UrlOf("resources"), written.resourceVersion);
    bool prepared = false;
    bool failed = false;
    group.Prepare([&] { prepared = true; }, [&](ErrorType, const std::string&) { failed = true; });
    if (!Run([&] { return prepared || failed; }) || failed) return false;
    bool done = false;
    group.DownloadInitialBundle(DownloadEventHandler(nullptr, [&](ErrorType, const std::string&) { failed = true; }),
                                [&] { done = true; });
    return Run([&] { return done || failed; }) && !failed;
  }
  template <class F>
  bool Run(F done) {
    for (int i = 0; i < 100000 && !done(); ++i) {
      Engine::HttpClient::Default().WaitForActivity(5);
      harness->Step();
    }
    return done();
  }
};

size_t Append(char* data, size_t size, size_t count, void* out) {
  auto* buffer = static_cast<std::string*>(out);
  buffer->append(data, size * count);
  return size * count;
}

// The same files, five transfers at a time, bodies kept in memory.
bool CurlAll(const Store& store) {
  CURLM* multi = curl_multi_init();
  std::vector<std::string> bodies(store.written.bundles.size());
  size_t next = 0;
  int running = 0;
  auto add = [&](size_t index) {
    CURL* easy = curl_easy_init();
    const std::string url = store.server->UrlOf(store.written.bundles[index].relativePath);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CAINFO, store.server->CaFile().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&bodies[index]));
    curl_multi_add_handle(multi, easy);
  };
  for (; next < bodies.size() && next < 5; ++next) add(next);
  bool ok = true;
  do {
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      ok = ok && msg->data.result == CURLE_OK;
      curl_multi_remove_handle(multi, msg->easy_handle);
      curl_easy_cleanup(msg->easy_handle);
      if (next < bodies.size()) add(next++);
    }
    if (running > 0 || next < bodies.size()) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  } while (running > 0 || next < bodies.size() || curl_multi_perform(multi, &running) != CURLM_OK || running > 0);
  curl_multi_cleanup(multi);
  return ok;
}

Store& Shared() {
  static Store store(kFileBytes);
  return store;
}

void BM_InitialDownload_Client(benchmark::State& state) {
  Store& store = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    store.EmptyCache();
    state.ResumeTiming();
    if (!store.DownloadAll()) state.SkipWithError("the initial download failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileBytes));
}

void BM_InitialDownload_PlainCurl(benchmark::State& state) {
  Store& store = Shared();
  for (auto _ : state) {
    if (!CurlAll(store)) state.SkipWithError("a transfer failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileBytes));
}

BENCHMARK(BM_InitialDownload_Client)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_InitialDownload_PlainCurl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo::Bench;
  // The peak first, before the benchmarks touch memory: one download with
  // files of 250 KB only (which also warms the process up), then one whose
  // largest file is 8 MB; each reported as the growth of the resident peak.
  long small = 0;
  long large = 0;
  for (size_t largest : {kFileBytes, kLargestBytes}) {
    Store store(largest);
    ResetPeak();
    const long before = PeakKb();
    store.EmptyCache();
    if (!store.DownloadAll()) std::fprintf(stderr, "the measured download failed\n");
    (largest == kFileBytes ? small : large) = PeakKb() - before;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("initial download, 200 bundles (50 MB) / plain libcurl into memory", "BM_InitialDownload_Client",
                      "BM_InitialDownload_PlainCurl", "target: at most 1.5x");
  std::printf(
      "peak resident growth over a download: largest file %zu KB: %ld KB; largest file %zu KB: %ld KB "
      "(target: independent of the largest file)\n",
      kFileBytes / 1024, small, kLargestBytes / 1024, large);
  benchmark::Shutdown();
  return 0;
}
