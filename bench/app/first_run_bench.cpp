// The first run of the app from an empty device folder (emptied, and the
// servers' request logs cleared, outside the measured time), through the app
// layer and driven by the frame loop as in the app: the settings file, the
// registration and the login (session, the player's whole record of the
// local server's realistic fixture decoded and merged, the behaviour log),
// both group catalogs and manifests, the initial download and the master
// package (validated, head-unscrambled where read, version saves written),
// and a master table read from the downloaded package. Two file sets: 60
// bundles of 32 kB, and one bundle of 8 MB.
//
// The baseline sends the same bytes with plain libcurl and only keeps the
// answers: the game exchanges on one reused handle as the client sent them
// (those after the new session signed anew with its key), then the same
// files five at a time on reused handles as the client's queue runs them.
//
// The servers run in a process of their own, so the peak resident memory
// reported per set is the client's: it must not grow with the largest file.
// Target: at most 1.5x.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/settings/appli_save_data.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/masterdata_package_loader.h"
#include "assets/settings/settings_file.h"
#include "bench/app/exchange_replay.h"
#include "bench/app/first_run_servers.h"
#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/net/http_client.h"
#include "engine/ui/layout_files.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_info_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/ui_kit.h"

namespace Velmo::Bench {
namespace {

namespace DA = Networking::DownloadAsset;
using App::AppliAPIManager;
using AppDownload::AppliDownloadAssetManager;
using Game::APIManager;

const std::vector<FileSetFixture> kSets = {
    {"small", 60, std::size_t{32} * 1024},
    {"large", 1, std::size_t{8} * 1024 * 1024},
};

ServerProcess& Servers() {
  static ServerProcess servers;
  return servers;
}

size_t WriteToString(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// The kernel's high-water mark of this process's resident memory, reset to
// what is resident now, so that each measured run reports its own peak.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// What the client's last run of a set sent, for the baseline to send again.
struct Captured {
  std::vector<SentExchange> exchanges;
  std::vector<std::string> paths;
  std::string commonKey;
  std::string sessionGuid;
};

class Client {
 public:
  static Client& Get() {
    if (!instance) instance = std::make_unique<Client>();
    return *instance;
  }
  static void TearDown() { instance.reset(); }

  Client() {
    ServerProcess& servers = Servers();
    if (!servers.Failure().empty() || servers.GameUrl().empty()) {
      failure = servers.Failure().empty() ? "the servers did not start" : servers.Failure();
      return;
    }
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    Networking::NetworkingSettings settings;
    settings.caFile = servers.CaFile();
    Networking::NetworkingConfig::SetSettings(settings);
    harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 60.0);
    UI::InstallUIKit();
    Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
    DA::Url url;
    url.apiServerUrl = servers.GameUrl();
    App::AppliSaveData::set_Url(url);
    AppliAPIManager::Initialize();
  }
  ~Client() {
    AppliAPIManager::ResetForTests();
    APIManager::ResetForTests();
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

  // An empty device folder, as on a new device: the files of the run
  // before are removed here, outside the measured run.
  void EmptyDeviceFolder() {
    std::filesystem::remove_all(dir.path() + "/app");
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
  }

  // One first run of a set from an empty device folder; true when every
  // step ended well.
  bool ClientRun(size_t set) {
    AppliDownloadAssetManager::ResetForTests();
    DA::DownloadAssetManager::ResetForTests();
    Game::DownloadManager::ResetForTests();
    Game::MasterDataAccessor::Clear();
    MasterData::InstallMasterDataPackage();
    DA::SettingsFile::SetSettingsStorePath(Servers().StoreOrigins()[set] + "/settings");
    AppliDownloadAssetManager& downloads = AppliDownloadAssetManager::instance();
    bool fetched = false;
    bool failed = false;
    downloads.DownloadSettingFile([&] { fetched = true; }, [&](const std::string&) { failed = fetched = true; });
    if (!RunUntil([&] { return fetched; }) || failed) return false;
    if (!Register() || !Login()) return false;
    downloads.SettingAssetBundle(Servers().ResourceVersions()[set]);
    bool prepared = false;
    DA::DownloadAssetManager::instance().Prepare([&] { prepared = true; }, [&](DA::ErrorType) { failed = true; });
    if (!RunUntil([&] { return prepared || failed; }) || failed) return false;
    bool done = false;
    downloads.DownloadInitBundle([&] { done = true; });
    if (!RunUntil([&] { return done; })) return false;
    return Game::MasterDataAccessor::card().All().size() == 500;
  }

  bool Capture(size_t set) {
    Captured& c = captured[set];
    c.commonKey = APIManager::instance().commonKey();
    c.sessionGuid = sessionGuid;
    return Servers().Exchanges(c.exchanges) && Servers().StorePaths(set, c.paths) && !c.paths.empty() &&
           !c.exchanges.empty();
  }

  // The game exchanges as the client sent them, then the files.
  bool PlainRun(size_t set, ExchangeReplay& api, CURLM* multi, std::vector<CURL*>& handles) {
    const Captured& c = captured[set];
    return api.Run(Servers().GameUrl(), c.exchanges, c.commonKey, c.sessionGuid) &&
           PlainFiles(Servers().StoreOrigins()[set], c.paths, multi, handles);
  }

  Testing::TempFolder dir;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
  std::array<Captured, 2> captured;
  std::string sessionGuid;
  std::string failure;

 private:
  bool Register() {
    bool ok = false;
    auto registration = AppliAPIManager::CreateRegisterRequest();
    if (!registration) return false;
    API::UserRegisterPost nick;
    nick.nickName = "Bench";
    nick.gender = 2;  // the server registers male (1) or female (2) only
    registration->SetData(nick);
    registration->Send([&ok](const auto&) { ok = true; }, nullptr);
    return RunUntil([&] { return ok; });
  }

  bool Login() {
    bool ok = false;
    auto session = AppliAPIManager::CreateSessionCreateRequest();
    if (!session) return false;
    session->Send([&ok](const auto&) { ok = true; }, nullptr);
    if (!RunUntil([&] { return ok; })) return false;
    sessionGuid = session->guid();

    ok = false;
    auto info = AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    if (!info) return false;
    info->Send([&ok](const auto&) { ok = true; }, nullptr);
    if (!RunUntil([&] { return ok; }) || Player::UserData::Card().empty()) return false;

    bool done = false;
    auto log = AppliAPIManager::CreateRequest<API::LogBehaviorRequest>();
    if (!log) return false;
    API::LogBehaviorPost post;
    post.type = API::LogBehaviorName(API::LogBehavior::Login);
    log->SetData(post);
    log->set_onRequestComplete([&done] { done = true; });
    log->Send();
    return RunUntil([&] { return done; }) && !log->isError();
  }

  // The files with plain libcurl, five at a time as the client's queue runs
  // them, each handle reused for the next file.
  static bool PlainFiles(const std::string& origin, const std::vector<std::string>& paths, CURLM* multi,
                         std::vector<CURL*>& handles) {
    std::vector<std::string> bodies(handles.size());
    std::vector<std::string> urls(handles.size());
    size_t next = 0;
    int running = 0;
    auto start = [&](size_t slot) {
      if (next >= paths.size()) return;
      CURL* easy = handles[slot];
      bodies[slot].clear();
      urls[slot] = origin + "/" + paths[next++];
      curl_easy_setopt(easy, CURLOPT_URL, urls[slot].c_str());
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

  static inline std::unique_ptr<Client> instance;
};

void AppLayer(benchmark::State& state, size_t set) {
  Client& client = Client::Get();
  if (!client.failure.empty()) {
    state.SkipWithError(client.failure.c_str());
    return;
  }
  ResetPeakResident();
  for (auto _ : state) {
    // The servers' request logs are cleared and the device folder emptied
    // outside the measured time: neither is part of a first run.
    state.PauseTiming();
    const bool cleared = Servers().ClearLogs();
    client.EmptyDeviceFolder();
    state.ResumeTiming();
    if (!cleared || !client.ClientRun(set)) {
      state.SkipWithError("a first run failed");
      return;
    }
  }
  state.counters["peak_MiB"] = PeakResidentMiB();
  if (!client.Capture(set)) {
    state.SkipWithError("the client's requests were not captured");
    return;
  }
  state.counters["files"] = static_cast<double>(client.captured[set].paths.size());
  state.counters["exchanges"] = static_cast<double>(client.captured[set].exchanges.size());
}

void PlainCurl(benchmark::State& state, size_t set) {
  Client& client = Client::Get();
  if (!client.failure.empty() || client.captured[set].paths.empty()) {
    state.SkipWithError(client.failure.empty() ? "the client's requests were not captured" : client.failure.c_str());
    return;
  }
  ExchangeReplay api(Servers().CaFile());
  CURLM* multi = curl_multi_init();
  std::vector<CURL*> handles;
  for (int i = 0; i < 5; ++i) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CAINFO, Servers().CaFile().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToString);
    handles.push_back(easy);
  }
  for (auto _ : state) {
    if (!client.PlainRun(set, api, multi, handles)) {
      state.SkipWithError("a plain transfer failed");
      break;
    }
  }
  for (CURL* easy : handles) curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  state.counters["files"] = static_cast<double>(client.captured[set].paths.size());
}

void Register() {
  for (size_t set = 0; set < kSets.size(); ++set) {
    const std::string suffix = "_" + kSets[set].name;
    benchmark::RegisterBenchmark(("BM_FirstRun_AppLayer" + suffix).c_str(), AppLayer, set)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5);
    benchmark::RegisterBenchmark(("BM_FirstRun_PlainCurl" + suffix).c_str(), PlainCurl, set)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5);
  }
}

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo::Bench;
  // Before anything starts a thread: the servers' process is forked.
  Servers().Start(kSets);
  Register();
  const int status = RunWithRatios(argc, argv, [](const RatioReporter& reporter) {
    reporter.PrintRatio(
        "First run, 60 bundles of 32 kB (settings, registration, login, catalogs, downloads, "
        "master table read) / plain libcurl",
        "BM_FirstRun_AppLayer_small", "BM_FirstRun_PlainCurl_small", "target: at most 1.5x");
    reporter.PrintRatio("First run, one bundle of 8 MB / plain libcurl", "BM_FirstRun_AppLayer_large",
                        "BM_FirstRun_PlainCurl_large", "target: at most 1.5x");
    std::printf("Peak resident memory of the client: %.1f MiB with 60 bundles of 32 kB, %.1f MiB with one of 8 MB\n",
                reporter.Counter("BM_FirstRun_AppLayer_small", "peak_MiB"),
                reporter.Counter("BM_FirstRun_AppLayer_large", "peak_MiB"));
    Client::TearDown();
  });
  Servers().Stop();
  return status;
}
