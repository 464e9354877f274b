#include "app/title/title_start_up.h"

#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/sound/title_music.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "framework/game/velmo_save_data.h"
#include "framework/scene/scene_manager.h"
#include "net/endpoints/user_register_request.h"

namespace Velmo::App {

namespace {

namespace DA = Networking::DownloadAsset;

// The registration page, built into the app.
constexpr const char* kRegistrationPage = "page/user_register/index/MainContent";
using AppDownload::AppliDownloadAssetManager;

AppliDownloadAssetManager& Downloads() { return AppliDownloadAssetManager::instance(); }

// Callbacks run later, from frames; one that arrives after its owner went
// does nothing.
template <class F>
auto Guarded(const std::shared_ptr<int>& alive, F f) {
  return [weak = std::weak_ptr<int>(alive), f = std::move(f)](auto&&... args) {
    if (weak.lock()) f(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

TitleStartUp::TitleStartUp(std::string nickName, std::string resourceVersion)
    : nickName_(std::move(nickName)),
      resourceVersion_(std::move(resourceVersion)),
      page_(ShownPage::Watch("TitleStartUp")) {}

TitleStartUp::~TitleStartUp() {
  if (begun_) Game::VelmoSaveData::instance().RemoveEventHandler(&saveErrors_);
}

void TitleStartUp::Update() {
  if (begun_ || *page_ != ShownPage::kTitlePage) return;
  if (Game::SceneManager::exists() && Game::SceneManager::instance().isProgressing()) return;
  Begin();
}

void TitleStartUp::Begin() {
  begun_ = true;
  TitleMusic::Play();
  // From the player's start on, a failed save or load shows its popup and
  // leads back to the title.
  Game::VelmoSaveData::instance().AddEventHandler(&saveErrors_);
  Downloads().DownloadSettingFile(Guarded(alive_, [this] { ApplyResourceVersion(); }),
                                  Guarded(alive_, [this](const std::string& error) {
                                    Fail("the settings file could not be read (" + error + ")");
                                  }));
}

void TitleStartUp::ApplyResourceVersion() {
  Downloads().SettingAssetBundle(resourceVersion_);
  DA::DownloadAssetManager::instance().Prepare(
      Guarded(alive_, [this] { RegisterIfNeeded(); }), Guarded(alive_, [this](DA::ErrorType type) {
        Fail("the bundle catalogs could not be read (" + std::string(DA::ErrorTypeName(type)) + ")");
      }));
}

void TitleStartUp::RegisterIfNeeded() {
  if (!Game::VelmoSaveData::playerID().empty()) return Login();
  if (nickName_.empty()) return OpenRegistration();
  auto request = AppliAPIManager::CreateRegisterRequest();
  if (!request) return Fail("the registration cannot be made");
  API::UserRegisterPost post;
  post.nickName = nickName_;
  post.gender = 2;  // the server registers male (1) or female (2) only
  request->SetData(post);
  // A failure is the app's error policy's: its popup retries (the success
  // then carries on) or goes back to the title.
  request->Send(Guarded(alive_, [this](const auto&) { Login(); }),
                Guarded(alive_, [this](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {
                  busy_ = false;
                }));
}

void TitleStartUp::OpenRegistration() {
  busy_ = false;
  // The registration page registers the player and starts the login.
  Game::AppliSceneManager::instance().ChangePageScene(Engine::Resources::Load(kRegistrationPage), kRegistrationPage,
                                                      nullptr);
}

void TitleStartUp::Login() {
  busy_ = false;
  AppliAPIManager::instance().UserLogin([] {});
}

void TitleStartUp::Fail(const std::string& reason) {
  busy_ = false;
  failure_ = reason;
  Engine::Console::Error("Start-up stopped: " + reason);
}

}  // namespace Velmo::App
