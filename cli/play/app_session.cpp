#include "cli/play/app_session.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/boot/app_boot.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/download/download_app_services.h"
#include "app/download/download_controller.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/navigation_seams.h"
#include "app/settings/player_rule_hooks.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/masterdata_package_loader.h"
#include "assets/settings/settings_file.h"
#include "cli/play/local_services.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui_driver.h"
#include "framework/config/game_config.h"
#include "framework/game/velmo_save_data.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/transition_events.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "player/event/master_event_rules.h"
#include "server/asset_store.h"
#include "server/game_server.h"
#include "ui/message_popup.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"

namespace Velmo::Cli::Play {

namespace {

namespace DA = Networking::DownloadAsset;
using App::AppliAPIManager;
using AppDownload::AppliDownloadAssetManager;
using DA::DownloadAssetManager;

constexpr double kFrameSeconds = 1.0 / 30.0;
// The page the title template opens is shown under this name.
constexpr const char* kTitlePage = "title";

AppliDownloadAssetManager& Downloads() { return AppliDownloadAssetManager::instance(); }

// Callbacks run later, from frames; one that arrives after its owner went
// does nothing.
template <class F>
auto Guarded(const std::shared_ptr<int>& alive, F f) {
  return [weak = std::weak_ptr<int>(alive), f = std::move(f)](auto&&... args) {
    if (weak.lock()) f(std::forward<decltype(args)>(args)...);
  };
}

// Hears every page the page controller creates and keeps its name: the
// path of a page opened by path, "title" for the built-in title template.
// A change that failed creates nothing, so the name stays the page shown.
class PageWatcher : public Engine::ComponentBase<PageWatcher>, public Game::ICreatePageSceneEventHandler {
 public:
  std::shared_ptr<std::string> page = std::make_shared<std::string>();

  void OnCreateScene(const Game::HandlerParam& param) override {
    // A page opened from a template is named after the template's root;
    // the title is the one page the app opens that way.
    const std::string& name = param.nextSceneName();
    const Engine::Prototype title = Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate);
    *page = title && title->name() == name ? std::string(kTitlePage) : name;
  }
};

}  // namespace

// Counts the bytes of the title-time download for the progress line: the
// download's list is read from the catalogs when the download manager
// starts its counters, and each listed bundle adds its catalog size once
// it was validated and stored.
class AppSession::DownloadCounter : public DA::IDownloadAssetEventHandler {
 public:
  ~DownloadCounter() override { Detach(); }

  // After each new resource version: the groups were made anew.
  void Attach() {
    attached_ = true;
    for (DA::AssetBundleController* group : DownloadAssetManager::assetBundleManager().controllers())
      group->AddEventHandler(this);
    if (!listener_) listener_ = Downloads().UpdateDelegate.AddListener([this] { OnCounters(); });
  }
  void Detach() {
    if (!attached_) return;
    attached_ = false;
    if (listener_) Downloads().UpdateDelegate.RemoveListener(*listener_);
    listener_.reset();
    for (DA::AssetBundleController* group : DownloadAssetManager::assetBundleManager().controllers())
      group->RemoveEventHandler(this);
  }

  std::optional<DownloadProgress> progress() const {
    if (!attached_) return std::nullopt;
    const AppliDownloadAssetManager& downloads = Downloads();
    if (downloads.totalAsset <= 0) return std::nullopt;
    return DownloadProgress{downloads.downloadAsset, downloads.totalAsset, std::min(bytesDone_, bytesTotal_),
                            bytesTotal_};
  }

  void OnDownloadSuccess(const std::string& name) override {
    auto it = pending_.find(name);
    if (it == pending_.end()) return;
    bytesDone_ += it->second;
    pending_.erase(it);
  }
  void OnLoadSuccess(const DA::LoadBundleData&) override {}
  void OnDownloadError(DA::ErrorType, const std::string&) override {}
  void OnLoadError(DA::ErrorType, const std::string&) override {}

 private:
  void OnCounters() {
    const AppliDownloadAssetManager& downloads = Downloads();
    if (downloads.downloadAsset != 0 || downloads.totalAsset <= 0) return;
    // A download starts: nothing of it is stored yet, so the list built
    // now is the one it fetches.
    const AppliDownloadAssetManager::InitialDownloadInfo info = downloads.CreateInitialDownloadInfo();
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

  bool attached_ = false;
  std::optional<Engine::UIEvent<>::ListenerId> listener_;
  std::map<std::string, std::int64_t> pending_;  // bundle name -> catalog size
  std::int64_t bytesDone_ = 0;
  std::int64_t bytesTotal_ = 0;
};

// What the title page does at start-up until the title subsystem owns it:
// the settings file, the resource version applied to both groups, their
// catalogs and manifests, a new player registered when no account is
// stored, then the app's login. One step at a time, each from the callback
// of the one before.
class AppSession::StartUp {
 public:
  StartUp(std::string nickName, std::string resourceVersion, DownloadCounter& counter)
      : nickName_(std::move(nickName)), resourceVersion_(std::move(resourceVersion)), counter_(counter) {}

  // The title page's own steps start once it is shown: a page change the
  // login asks for while the title's transition still runs would be
  // dropped.
  void BeginWhenTitleShown(bool titleShown) {
    if (begun_ || !titleShown) return;
    begun_ = true;
    Downloads().DownloadSettingFile(Guarded(alive_, [this] { ApplyResourceVersion(); }),
                                    Guarded(alive_, [this](const std::string& error) {
                                      Fail("the settings file could not be read (" + error + ")");
                                    }));
  }
  bool busy() const { return busy_; }
  const std::string& failure() const { return failure_; }

 private:
  void ApplyResourceVersion() {
    Downloads().SettingAssetBundle(resourceVersion_);
    counter_.Attach();
    DownloadAssetManager::instance().Prepare(
        Guarded(alive_, [this] { RegisterIfNeeded(); }), Guarded(alive_, [this](DA::ErrorType type) {
          Fail("the bundle catalogs could not be read (" + std::string(DA::ErrorTypeName(type)) + ")");
        }));
  }

  void RegisterIfNeeded() {
    if (!Game::VelmoSaveData::playerID().empty()) return Login();
    auto request = AppliAPIManager::CreateRegisterRequest();
    if (!request) return Fail("the registration cannot be made");
    API::UserRegisterPost post;
    post.nickName = nickName_;
    request->SetData(post);
    // A failure is the app's error policy's: its popup retries (the
    // success then carries on) or goes back to the title.
    request->Send(Guarded(alive_, [this](const auto&) { Login(); }),
                  Guarded(alive_, [this](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {
                    busy_ = false;
                  }));
  }

  void Login() {
    busy_ = false;
    AppliAPIManager::instance().UserLogin([] {});
  }

  void Fail(const std::string& reason) {
    busy_ = false;
    failure_ = reason;
    Engine::Console::Error("Start-up stopped: " + reason);
  }

  std::string nickName_;
  std::string resourceVersion_;
  DownloadCounter& counter_;
  bool begun_ = false;
  bool busy_ = true;
  std::string failure_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

AppSession::AppSession(AppSessionOptions options) : options_(std::move(options)) {}

AppSession::~AppSession() { Shutdown(); }

bool AppSession::Start(std::string& error) {
  services_ = std::make_unique<LocalServices>();
  if (!services_->Start(options_.dataDir, options_.contentDir, error)) return false;

  Game::GameConfigValues config = Game::GameConfig::Get();
  config.ServerPublicKeyXml = services_->server().PublicKeyXml();
  Game::GameConfig::Set(config);
  Networking::NetworkingSettings settings;
  settings.caFile = services_->server().CaFile();
  Networking::NetworkingConfig::SetSettings(settings);
  Logic::EventMasterRules::Set(std::make_shared<Logic::MasterEventRules>());
  App::InstallPlayerRuleHooks();
  DA::SettingsFile::SetSettingsStorePath(services_->store().UrlOf("settings"));

  runtime_ = std::make_unique<Engine::Runtime>();
  runtime_->SetFrameTime(kFrameSeconds);

  App::AppBootOptions boot;
  boot.apiServerUrl = services_->server().BaseUrl();
  boot.layoutFolder = std::filesystem::path(options_.contentDir) / "resources";
  App::AppBoot::Start(boot);
  AppDownload::DownloadController::RegisterLayoutType();
  MasterData::InstallMasterDataPackage();

  auto* watcher = Engine::GameObject::Create("PlaySession")->AddComponent<PageWatcher>();
  page_ = watcher->page;
  Game::AppliSceneManager::instance().ChangePageScene(
      Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate), Game::AppliSceneManager::kTopPageTemplate,
      nullptr);

  counter_ = std::make_unique<DownloadCounter>();
  startUp_ = std::make_unique<StartUp>(options_.nickName, services_->resourceVersion(), *counter_);
  return true;
}

void AppSession::Step() {
  if (!runtime_) return;
  // Waiting on the sockets for at most a frame keeps a run from spinning
  // while an answer is on its way, and costs nothing when none is.
  Engine::HttpClient::Default().WaitForActivity(static_cast<int>(kFrameSeconds * 1000));
  runtime_->Step();
  if (startUp_)
    startUp_->BeginWhenTitleShown(CurrentPage() == kTitlePage && !Game::SceneManager::instance().isProgressing());
}

double AppSession::FrameSeconds() const { return kFrameSeconds; }

bool AppSession::IsBusy() const {
  if (!runtime_) return false;
  if (startUp_ && startUp_->busy()) return true;
  if (Game::APIManager::instance().QueuedCount() > 0) return true;
  const UI::PopupBaseCore* top = nullptr;
  if (UI::PopupManager::exists())
    top = dynamic_cast<const UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
  if (top) return top->isDoingAnimation();
  // An open popup holds what waits on the player's answer (a page change
  // whose bundle failed, a download stopped by an error); without one,
  // these run on by themselves.
  if (Game::SceneManager::exists() && Game::SceneManager::instance().isProgressing()) return true;
  if (Downloads().isDownloadTaskRunning()) return true;
  return Game::DownloadManager::instance().isDownloading();
}

std::string AppSession::CurrentPage() const { return page_ ? *page_ : std::string(); }

std::optional<DownloadProgress> AppSession::Progress() const { return counter_ ? counter_->progress() : std::nullopt; }

std::string AppSession::Notice() const {
  if (startUp_ && !startUp_->failure().empty()) return "the start-up stopped: " + startUp_->failure();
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
  startUp_.reset();
  if (counter_) counter_->Detach();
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
  counter_.reset();
  page_.reset();
  Engine::UIDriver::Reset();
  UI::PopupFactory::SetLoader(nullptr);
  AppliAPIManager::SetInitialDownloadHooks({});
  AppDownload::DownloadAppServices::Reset();
  Game::NavigationSeams::ResetForTests();
  Tutorial::TutorialManager::ResetForTests();
  DA::AssetBundleController::SetInitialDownloadFinishedHook(nullptr);
  DA::SettingsFile::ResetForTests();
  Game::MasterDataAccessor::Clear();
  Game::MasterDataManager::ResetForTests();
  Game::DTOCache::ResetForTests();
  if (services_) services_->Stop();
  services_.reset();
}

}  // namespace Velmo::Cli::Play
