#include "cli/play/app_session.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/download/download_app_services.h"
#include "app/navigation/navigation_seams.h"
#include "app/shell/appli_controller.h"
#include "app/title/title_start_up.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/settings/settings_file.h"
#include "boot/app_boot.h"
#include "cli/play/local_services.h"
#include "engine/anim/tween_runner.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/media/video_player.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump_pictures.h"
#include "engine/web/system_opener.h"
#include "engine/web/web_view_object.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/scene_object_manager.h"
#include "framework/game/velmo_save_data.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "pages/title/top/top_controller.h"
#include "server/asset_store.h"
#include "server/game_server.h"
#include "server/static_pages.h"
#include "ui/message_popup.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::Cli::Play {

namespace {

namespace DA = Networking::DownloadAsset;
using App::AppliAPIManager;
using AppDownload::AppliDownloadAssetManager;
using DA::DownloadAssetManager;

constexpr double kFrameSeconds = 1.0 / 30.0;
// What a frame waits while a web page loads.
constexpr int kWebPageWaitMs = 5;

// What a process keeps of the app outside its runtime: the stored records
// read at start-up, the server's clock, the configuration, the message
// tables, the loaded resources and the device. A new install starts
// without any of it.
void ResetProcessState() {
  Game::VelmoSaveData::ResetForTests();
  Game::GameDateTime::ResetForTests();
  Game::SceneObjectManager::ResetForTests();
  Networking::NetworkingConfig::ResetSettings();
  Game::GameConfig::Reset();
  MasterData::MessageServices::Reset();
  UI::UISettings::Reset();
  Engine::Resources::Clear();
  Engine::SystemOpener::Reset();
  Engine::Device::Reset();
}

AppliDownloadAssetManager& Downloads() { return AppliDownloadAssetManager::instance(); }

}  // namespace

// Counts the bytes of the title-time download for the progress line: the
// download's list is read from the catalogs when the download manager
// starts its counters, and each listed bundle adds its catalog size once
// it was validated and stored.
class AppSession::DownloadCounter {
 public:
  DownloadCounter() : listener_(Downloads().UpdateDelegate.AddListener([this] { OnCounters(); })) {}
  ~DownloadCounter() { Downloads().UpdateDelegate.RemoveListener(listener_); }
  DownloadCounter(const DownloadCounter&) = delete;
  DownloadCounter& operator=(const DownloadCounter&) = delete;

  std::optional<DownloadProgress> progress() const {
    const AppliDownloadAssetManager& downloads = Downloads();
    if (!listed_ || downloads.totalAsset <= 0) return std::nullopt;
    return DownloadProgress{downloads.downloadAsset, downloads.totalAsset, std::min(bytesDone_, bytesTotal_),
                            bytesTotal_};
  }

 private:
  void OnCounters() {
    const AppliDownloadAssetManager& downloads = Downloads();
    if (downloads.totalAsset <= 0) return;
    if (downloads.downloadAsset == 0) return StartList();
    // Each bundle of the list counts once it is in the cache.
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (!DownloadAssetManager::instance().IsExistInStorage(it->first)) {
        ++it;
        continue;
      }
      bytesDone_ += it->second;
      it = pending_.erase(it);
    }
  }

  // A download starts: nothing of it is stored yet, so the list built now
  // is the one it fetches.
  void StartList() {
    const AppliDownloadAssetManager::InitialDownloadInfo info = Downloads().CreateInitialDownloadInfo();
    listed_ = true;
    pending_.clear();
    bytesDone_ = 0;
    bytesTotal_ = 0;
    for (const DA::DownloadAssetInfo* part : {&info.initialInfo, &info.appendInfo}) {
      for (const std::string& name : part->files) {
        const DA::DTODownloadAsset* row = DownloadAssetManager::instance().FindDownloadAssetInfo(name);
        const std::int64_t size = row ? row->size : 0;
        pending_[name] = size;
        bytesTotal_ += size;
      }
    }
  }

  Engine::UIEvent<>::ListenerId listener_;
  bool listed_ = false;
  std::map<std::string, std::int64_t> pending_;  // bundle name -> catalog size
  std::int64_t bytesDone_ = 0;
  std::int64_t bytesTotal_ = 0;
};

AppSession::AppSession(AppSessionOptions options) : options_(std::move(options)) {}

AppSession::~AppSession() { Shutdown(); }

bool AppSession::Start(std::string& error) {
  clock_ = std::make_unique<PlayClock>(options_.serverClock);
  if (options_.startDate) clock_->Move(DateMove{*options_.startDate});
  services_ = std::make_unique<LocalServices>();
  services_->newPlayerTutorialStep = options_.newPlayerTutorialStep;
  services_->outcomeSeed = options_.outcomeSeed;
  if (!services_->Start(options_.dataDir, options_.contentDir, error, options_.fixturePlayer, clock_->ServerClock()))
    return false;
  for (const Server::Fault& fault : options_.faults) services_->server().Faults().Add(fault);
  if (!options_.realTime) {
    answerHeld_ = [services = services_.get()](int port) {
      return services->server().Faults().HoldsAnswerTo(port) || services->store().Faults().HoldsAnswerTo(port);
    };
  }

  StartClient(options_.nickName);
  return true;
}

void AppSession::StartClient(const std::string& nickName) {
  runtime_ = std::make_unique<Engine::Runtime>();
  runtime_->SetFrameTime(kFrameSeconds);
  Engine::Random::Seed(options_.randomSeed);

  App::AppBootOptions boot;
  boot.apiServerUrl = services_->server().BaseUrl();
  boot.layoutFolder = std::filesystem::path(options_.contentDir) / "resources";
  boot.animationFolder = std::filesystem::path(options_.contentDir) / "animations";
  boot.settingsFileUrl = services_->store().UrlOf("settings");
  boot.serverPublicKeyXml = services_->server().PublicKeyXml();
  boot.caFile = services_->server().CaFile();
  // The support FAQ is one of the local server's web pages.
  boot.supportSiteUrl = services_->server().Origin() + Server::StaticPages::kRoot;
  counter_ = std::make_unique<DownloadCounter>();
  startUp_ = std::make_unique<App::TitleStartUp>(nickName);
  App::AppliController::Start(boot);
  booted_ = true;
}

std::string AppSession::InstallFolder(const std::string& name) const {
  return (std::filesystem::path(options_.dataDir) / "installs" / name).string();
}

bool AppSession::Install(const std::string& name, std::string& error) {
  if (!services_) {
    error = "the client has not started";
    return false;
  }
  const std::string folder = InstallFolder(name);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make " + folder + ": " + ec.message();
    return false;
  }
  // As a phone would: the app ends, and another app with folders of its own
  // starts with nothing of the first in memory.
  StopClient();
  ResetProcessState();
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder));
  // A second install registers or takes an account over by hand.
  StartClient({});
  return true;
}

bool AppSession::Restart(std::string& error) {
  if (!services_) {
    error = "the client has not started";
    return false;
  }
  // As a phone would after the app was killed: the process ends and the app
  // starts again on the folders it ran on, with nothing of it in memory.
  const Engine::FolderRoots roots = Engine::AppFolders::roots();
  StopClient();
  ResetProcessState();
  Engine::AppFolders::SetRoots(roots);
  StartClient({});
  return true;
}

namespace {

bool AnyWebPageLoading(const Engine::Runtime& runtime) {
  for (const Engine::WebViewObject* view : runtime.FindObjectsOfType<Engine::WebViewObject>())
    if (view->isLoading()) return true;
  return false;
}

}  // namespace

void AppSession::Step() {
  if (!runtime_) return;
  // Waiting on the sockets for at most a frame keeps a run from spinning
  // while an answer is on its way, and costs nothing when none is, nor, off
  // real time, when the local servers hold back every answer under way. A
  // web view loads over a client of its own: a frame waits a little for it.
  Engine::HttpClient::Default().WaitForActivity(static_cast<int>(kFrameSeconds * 1000), answerHeld_);
  if (AnyWebPageLoading(*runtime_)) std::this_thread::sleep_for(std::chrono::milliseconds(kWebPageWaitMs));
  runtime_->Step();
  if (startUp_) startUp_->Update();
}

double AppSession::FrameSeconds() const { return kFrameSeconds; }

bool AppSession::IsBusy() const {
  if (!runtime_) return false;
  if (startUp_ && startUp_->busy()) return true;
  if (Game::APIManager::instance().QueuedCount() > 0) return true;
  // A web page on its way from the server is an exchange too.
  if (AnyWebPageLoading(*runtime_)) return true;
  const UI::PopupBaseCore* top = nullptr;
  if (UI::PopupManager::exists())
    top = dynamic_cast<const UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
  if (top) return top->isDoingAnimation();
  // The title's flow runs from the start tap to its popup or the login,
  // and its opening plays before the buttons show.
  if (const Pages::Title::TopController* title = Pages::Title::TopController::Current()) {
    if (title->IsFlowRunning()) return true;
    if (title->_startUpAnimation && title->_startUpAnimation->isPlaying()) return true;
  }
  // An open popup holds what waits on the player's answer (a page change
  // whose bundle failed, a download stopped by an error); without one,
  // these run on by themselves.
  if (Game::SceneManager::exists() && Game::SceneManager::instance().isProgressing()) return true;
  if (Downloads().isDownloadTaskRunning()) return true;
  return Game::DownloadManager::instance().isDownloading();
}

std::string AppSession::DumpUI() const {
  return Engine::UIDumpPictures::Dump([this](const Engine::Image& image) { return pictures_.Describe(image); });
}

bool AppSession::PlaysOn() const {
  if (!runtime_) return false;
  if (runtime_->routines().TimedWaitCount() > 0) return true;
  if (Engine::TweenRunner::Current().activeCount() > 0) return true;
  for (const Engine::VideoPlayer* video : runtime_->FindObjectsOfType<Engine::VideoPlayer>())
    if (video->isPlaying() && !video->isLooping) return true;
  return false;
}

std::optional<std::chrono::system_clock::time_point> AppSession::GameDate() const {
  if (!clock_) return std::nullopt;
  return clock_->Now();
}

bool AppSession::MoveGameDate(const DateMove& move, std::string& error) {
  if (!clock_) {
    error = "the client has not started";
    return false;
  }
  clock_->Move(move);
  return true;
}

std::string AppSession::CurrentPage() const { return startUp_ ? startUp_->shownPage() : std::string(); }

std::optional<DownloadProgress> AppSession::Progress() const { return counter_ ? counter_->progress() : std::nullopt; }

std::string AppSession::Notice() const {
  if (startUp_ && !startUp_->failure().empty()) return "the registration stopped: " + startUp_->failure();
  if (!runtime_ || !UI::PopupManager::exists()) return {};
  const auto* popup = dynamic_cast<const UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
  if (!popup || !popup->_titleText) return {};
  // The error popups of the app all carry the error title.
  const std::string& title = popup->_titleText->text;
  if (title.empty() || title != ::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::game_error))
    return {};
  const std::string message = popup->_messageText ? popup->_messageText->text : std::string();
  return "the client shows an error: " + title + (message.empty() ? "" : ": " + message);
}

void AppSession::Shutdown() {
  StopClient();
  answerHeld_ = nullptr;
  if (services_) services_->Stop();
  services_.reset();
  clock_.reset();
}

void AppSession::StopClient() {
  startUp_.reset();
  counter_.reset();
  // The download task, the download queue and the API queue live on this
  // runtime's frame host: they go first, then the runtime (every
  // OnDestroy), then the servers they were talking to.
  if (runtime_) {
    AppliDownloadAssetManager::ResetForTests();
    DownloadAssetManager::ResetForTests();
    Game::DownloadManager::ResetForTests();
    AppliAPIManager::ResetForTests();
    Game::APIManager::ResetForTests();
  }
  runtime_.reset();
  if (booted_) App::AppliController::Stop();
  booted_ = false;
  Engine::UIDriver::Reset();
  AppliAPIManager::SetInitialDownloadHooks({});
  AppDownload::DownloadAppServices::Reset();
  Game::NavigationSeams::ResetForTests();
  Tutorial::TutorialManager::ResetForTests();
  DA::AssetBundleController::SetInitialDownloadFinishedHook(nullptr);
  DA::SettingsFile::ResetForTests();
  Game::MasterDataAccessor::Clear();
  Game::MasterDataManager::ResetForTests();
  Game::DTOCache::ResetForTests();
}

}  // namespace Velmo::Cli::Play
