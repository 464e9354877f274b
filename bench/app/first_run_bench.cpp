// The first run's downloads through the app layer: the settings file, both
// group catalogs and manifests, the initial download of a store of 60
// bundles of 32 kB and the master package (validated, head-unscrambled
// where read, version saves written), and a master table read from the
// downloaded package, all driven by the frame loop as in the app. The
// baseline fetches the same files from the same in-process asset store
// over HTTPS on loopback with plain libcurl, five transfers at a time on
// reused handles as the client's queue runs them, and only keeps the
// bytes. Each iteration starts from an empty device folder. The
// peak resident memory of the process is reported as a counter.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/download/appli_download_asset_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/masterdata_package_loader.h"
#include "assets/settings/settings_file.h"
#include "bench/support/ratio_reporter.h"
#include "engine/core/device.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/net/http_client.h"
#include "framework/config/game_config.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/networking_config.h"
#include "server/asset_store.h"
#include "tests/engine/io/temp_folder.h"
#include "tools/asset_store_fixture.h"

namespace Velmo::Bench {
namespace {

namespace DA = Networking::DownloadAsset;
using AppDownload::AppliDownloadAssetManager;

constexpr int kBundles = 60;
constexpr size_t kBundleBytes = size_t{32} * 1024;

size_t WriteToString(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Tools::AssetStoreFixture Store() {
  Tools::AssetStoreFixture fixture;
  fixture.xorKey = Game::GameConfig::XorKey();
  fixture.xorLengthMax = Game::GameConfig::XorLengthMax();
  std::string cards = "id,name\n";
  for (int i = 1; i <= 500; ++i) cards += std::to_string(i) + ",card" + std::to_string(i) + "\n";
  Tools::FixtureGroup initial{"initial", {}};
  initial.bundles.push_back(Tools::MasterBundle({{"card", cards}, {"chara", "id\n7\n"}}));
  for (int i = 0; i < kBundles; ++i) {
    Tools::FixtureBundle bundle;
    bundle.name = "initial/image/card/" + std::to_string(i);
    std::vector<uint8_t> blob(kBundleBytes);
    for (size_t b = 0; b < blob.size(); ++b) blob[b] = static_cast<uint8_t>(static_cast<size_t>(i) * 7 + b * 31);
    bundle.assets.push_back({"Assets/AssetBundle/" + bundle.name + "/blob.bytes", Engine::AssetType::Bytes, blob, {}});
    initial.bundles.push_back(bundle);
  }
  Tools::FixtureGroup partial{"partial", {}};
  fixture.groups = {initial, partial};
  return fixture;
}

class Loopback {
 public:
  static Loopback& Get() {
    if (!instance) instance = std::make_unique<Loopback>();
    return *instance;
  }
  static void TearDown() { instance.reset(); }

  Loopback() {
    std::string error;
    if (!Tools::WriteAssetStore(Store(), dir.path() + "/store", written, error)) {
      failure = "store: " + error;
      return;
    }
    std::filesystem::create_directories(dir.path() + "/store/settings");
    store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(dir.path() + "/store"));
    if (!store->Start(&error)) {
      failure = "asset store: " + error;
      return;
    }
    Engine::FileSystem::WriteAtomic(dir.path() + "/store/settings/" + Engine::Device::appVersion() + ".json",
                                    Testing::Bytes(R"({"resourceUrl":")" + store->UrlOf("resources") + R"("})"));
    Networking::NetworkingSettings settings;
    settings.caFile = store->CaFile();
    Networking::NetworkingConfig::SetSettings(settings);
    DA::SettingsFile::SetSettingsStorePath(store->UrlOf("settings"));
    harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 60.0);
  }
  ~Loopback() {
    if (store) store->Stop();
    harness.reset();
    Engine::AppFolders::Reset();
  }

  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20000; ++i) {
      if (done()) return true;
      Engine::HttpClient::Default().WaitForActivity(5);
      harness->Step();
    }
    return done();
  }

  // One first run from an empty device folder; true when every step ended.
  bool ClientRun() {
    std::filesystem::remove_all(dir.path() + "/app");
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    AppliDownloadAssetManager::ResetForTests();
    DA::DownloadAssetManager::ResetForTests();
    Game::DownloadManager::ResetForTests();
    Game::MasterDataAccessor::Clear();
    MasterData::InstallMasterDataPackage();
    AppliDownloadAssetManager& downloads = AppliDownloadAssetManager::instance();
    bool fetched = false;
    bool failed = false;
    downloads.DownloadSettingFile([&] { fetched = true; }, [&](const std::string&) { failed = fetched = true; });
    if (!RunUntil([&] { return fetched; }) || failed) return false;
    downloads.SettingAssetBundle(written.resourceVersion);
    bool prepared = false;
    DA::DownloadAssetManager::instance().Prepare([&] { prepared = true; }, [&](DA::ErrorType) { failed = true; });
    if (!RunUntil([&] { return prepared || failed; }) || failed) return false;
    bool done = false;
    downloads.DownloadInitBundle([&] { done = true; });
    if (!RunUntil([&] { return done; })) return false;
    return Game::MasterDataAccessor::card().All().size() == 500;
  }

  // The same files with plain libcurl, five at a time as the client's
  // queue runs them, each handle reused for the next file.
  bool PlainRun(CURLM* multi, std::vector<CURL*>& handles) {
    std::vector<std::string> bodies(handles.size());
    size_t next = 0;
    int running = 0;
    auto start = [&](size_t slot) {
      if (next >= paths.size()) return;
      CURL* easy = handles[slot];
      bodies[slot].clear();
      curl_easy_setopt(easy, CURLOPT_URL, store->UrlOf(paths[next++]).c_str());
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&bodies[slot]));
      curl_easy_setopt(easy, CURLOPT_PRIVATE,
                       reinterpret_cast<char*>(slot));  // NOLINT: the slot index as the handle's tag
      curl_multi_add_handle(multi, easy);
    };
    for (size_t slot = 0; slot < handles.size(); ++slot) start(slot);
    bool ok = true;
    do {
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        if (msg->data.result != CURLE_OK) ok = false;
        char* tag = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &tag);
        const auto slot = reinterpret_cast<size_t>(tag);  // NOLINT: the tag set above
        benchmark::DoNotOptimize(bodies[slot].data());
        curl_multi_remove_handle(multi, msg->easy_handle);
        start(slot);
      }
      if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
      curl_multi_perform(multi, &running);
    } while (running > 0 || next < paths.size());
    return ok;
  }

  void CapturePaths() {
    paths.clear();
    for (const auto& record : store->Log().Entries()) paths.push_back(record.path);
  }

  Testing::TempFolder dir;
  Tools::WrittenAssetStore written;
  std::unique_ptr<Server::AssetStore> store;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  std::vector<std::string> paths;
  std::string failure;

 private:
  static inline std::unique_ptr<Loopback> instance;
};

void BM_FirstRun_AppLayer(benchmark::State& state) {
  Loopback& loop = Loopback::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    loop.store->Log().Clear();
    if (!loop.ClientRun()) {
      state.SkipWithError("a first run failed");
      return;
    }
  }
  loop.CapturePaths();
  state.counters["files"] = static_cast<double>(loop.paths.size());
  state.counters["peak_MiB"] = PeakResidentMiB();
}

void BM_FirstRun_PlainCurl(benchmark::State& state) {
  Loopback& loop = Loopback::Get();
  if (!loop.failure.empty() || loop.paths.empty()) {
    state.SkipWithError(loop.failure.empty() ? "the client's transfers were not captured" : loop.failure.c_str());
    return;
  }
  CURLM* multi = curl_multi_init();
  std::vector<CURL*> handles;
  for (int i = 0; i < 5; ++i) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CAINFO, loop.store->CaFile().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToString);
    handles.push_back(easy);
  }
  for (auto _ : state) {
    if (!loop.PlainRun(multi, handles)) {
      state.SkipWithError("a plain transfer failed");
      break;
    }
  }
  for (CURL* easy : handles) curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  state.counters["files"] = static_cast<double>(loop.paths.size());
}

BENCHMARK(BM_FirstRun_AppLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstRun_PlainCurl)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("First-run downloads (settings, catalogs, 61 bundles, master table read) / plain libcurl",
                        "BM_FirstRun_AppLayer", "BM_FirstRun_PlainCurl");
    std::printf("Peak resident memory: %.1f MiB\n", reporter.Counter("BM_FirstRun_AppLayer", "peak_MiB"));
    Velmo::Bench::Loopback::TearDown();
  });
}
