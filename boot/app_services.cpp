/*
 * Plugs the app's own functions and objects into the layers below, which call them without knowing
 * the app, and takes them out again. InstallAppServices sets each seam, UninstallAppServices
 * clears seams when the run ends, and UnsetAppServices asks the seams one by one whether something
 * is set. The asset releaser is one shared object, and its identity is what ties adding, finding
 * and removing it together. Installing reads the settings record and uses the scene manager, so
 * both have to be ready by then. Several handlers look their manager up at the moment they are
 * called and do nothing when it is gone.
 */
#include "boot/app_services.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/download/movie_services.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/navigation_seams.h"
#include "app/navigation/tutorial_seams.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/player_rule_hooks.h"
#include "app/shell/sprite_utils.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/tutorial/tutorial_page_events.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/web/kakao_talk_native.h"
#include "engine/web/local_social_login.h"
#include "engine/web/social_login.h"
#include "engine/web/velmo_web_view.h"
#include "framework/scene/scene_manager.h"
#include "framework/util/general_util.h"
#include "framework/util/movie_util.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_services.h"
#include "masterdata/message_master_accessor.h"
#include "player/event/master_data_event_rules.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::App {

namespace {

namespace DA = Networking::DownloadAsset;

// Built on the first call and kept for the process. Adding, finding and removing compare this
// pointer, so handing out a new object each time would leave the later two without a match.
std::shared_ptr<DA::AssetPageChangeReleaser>& AssetReleaser() {
  static std::shared_ptr<DA::AssetPageChangeReleaser> releaser = std::make_shared<DA::AssetPageChangeReleaser>();
  return releaser;
}

// Looks for this very object by pointer, so a different releaser of the same type does not count.
// Without a scene manager the answer is simply false.
bool HasAssetReleaser() {
  if (!Game::SceneManager::exists()) return false;
  const auto& all = Game::SceneManager::instance().pageChangeReleasers();
  return std::find(all.begin(), all.end(), AssetReleaser()) != all.end();
}

// The message texts are looked up by id when the popup opens. The request is taken by value so
// that its callback can be moved into the popup's own, which outlives this call.
void OpenConfirmPopup(Util::ConfirmPopupRequest request) {
  using ::DTO::Accessor::MessageMasterAccessor;
  // Without a popup manager the request is dropped and onPositive never runs, so the address is
  // not opened unasked.
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(request.titleMessageId),
                                                MessageMasterAccessor::GetMessage(request.bodyMessageId),
                                                [onPositive = std::move(request.onPositive)] {
                                                  // The action runs first and the popup is popped
                                                  // after it. The manager is checked again because it
                                                  // may have gone since the popup opened.
                                                  if (onPositive) onPositive();
                                                  if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
                                                });
}

// Installed as a function, not as a list, so each call reads the player's costumes as they are
// then. The result holds their master ids and is empty when there are none.
std::vector<int> OwnedCostumeIds() {
  std::vector<int> ids;
  for (const Player::UserCostume& costume : Player::UserData::Costume()) ids.push_back(costume.masterId);
  return ids;
}

// Scheme, host and port of an address ("https://h:1/api" gives "https://h:1").
std::string OriginOf(const std::string& url) {
  // An address without "://" has no origin here and gives an empty string.
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  return url.substr(0, url.find('/', scheme + 3));
}

// A development build signs in to every provider as the test account of
// the game server's sign-in service; a release build has no sign-in here,
// so its link and take-over by social account fail at the sign-in.
void InstallSocialLogins() {
  // Outside a template both branches are still compiled, so a release build checks this code too
  // but never runs it.
  if constexpr (VELMO_DEBUG_MENU != 0) {
    // Both bounds are inclusive: 1 to 4 installs four providers.
    for (int provider = kFirstSocialProvider; provider <= kLastSocialProvider; ++provider) {
      // The server address is read by a function when the sign-in asks for it, so a change of the
      // settings record after the install is followed.
      Engine::SocialLogins::Install(provider, std::make_shared<Engine::LocalSocialLogin>(
                                                  [] { return OriginOf(AppliSaveData::Url().apiServerUrl); }, provider,
                                                  std::string(kTestSignInAccount)));
    }
  }
}

// One provider without a login is enough for false.
bool HasSocialLogins() {
  for (int provider = kFirstSocialProvider; provider <= kLastSocialProvider; ++provider) {
    if (!Engine::SocialLogins::Find(provider)) return false;
  }
  return true;
}

// The footer of the whole run, hidden until a page shows it. Its history
// back is the device back key's own path, and the navigator drops a page's
// own back action after every page change.
void InstallFooter() {
  // A footer that already exists is kept with its present visibility; only one made here is
  // hidden.
  if (!UI::Footer::exists()) {
    const Engine::Prototype layout = Engine::Resources::Load(UI::Footer::kLayout);
    if (const Engine::GameObject* root = layout.get()) Engine::Runtime::Current().Instantiate(*root, nullptr);
    UI::Footer::instance().SetVisible(false);
  }
  // The navigator is looked up at each press, so the handler holds no pointer that could go stale.
  UI::Footer::SetHistoryBackHandler([] {
    if (Game::AppliSceneManager::exists()) Game::AppliSceneManager::instance().OnNativeBackButtonCommon();
  });
  Game::NavigationSeams::SetFooterBackActionClear([] { UI::Footer::ClearBackButtonAction(); });
}

// Both handlers go before the footer itself, so neither seam still leads to it once it is
// destroyed.
void UninstallFooter() {
  UI::Footer::SetHistoryBackHandler(nullptr);
  Game::NavigationSeams::SetFooterBackActionClear(nullptr);
  UI::Footer::DestroyInstance();
}

}  // namespace

void ApplyWebViewAddress(const std::string& webViewUrl) {
  std::string address = webViewUrl;
  while (!address.empty() && address.back() == '/') address.pop_back();
  Game::VelmoWebView::SetAllowedBridgeAddress(std::move(address));
}

void InstallAppServices() {
  Logic::EventMasterRules::Set(std::make_shared<Logic::MasterDataEventRules>());
  InstallPlayerRuleHooks();
  MasterData::InstallEventModuleResolver();
  MasterData::EventServices::SetOwnedCostumes(OwnedCostumeIds);
  Util::MovieUtil::SetServices(AppDownload::MakeMovieServices());
  Util::GeneralUtil::SetConfirmPopupOpener(OpenConfirmPopup);
  // Applies the stored address now; a settings file fetched later has to call ApplyWebViewAddress
  // again.
  ApplyWebViewAddress(AppliSaveData::Url().webViewUrl);
  UI::LoadingIndicator::SetPendingDownloadCounter(
      [] { return static_cast<int>(DA::DownloadAssetManager::instance().DownloadRequestQuantity()); });
  Game::SceneManager::instance().AddPageChangeReleaser(AssetReleaser());
  InstallSocialLogins();
  InstallFooter();
  // Every page's arrival reaches the tutorial's stage that may wait for it.
  Tutorial::TutorialPageEvents::instance();
  // The services, the shell and the widgets below ask the tutorial through
  // its seams.
  Tutorial::InstallTutorialSeams();
  // The popup kit's pictures (the tips) load through the app's sprite loads.
  UI::UISettings::SetPictureLoader([](const std::string& path, Engine::Image* image, std::function<void()> loaded) {
    SpriteUtils::SetSprite(path, image, std::move(loaded));
  });
}

void UninstallAppServices() {
  Logic::EventMasterRules::Set(nullptr);
  MasterData::EventServices::SetOwnedCostumes(nullptr);
  Util::MovieUtil::SetServices({});
  Util::GeneralUtil::SetConfirmPopupOpener({});
  Game::VelmoWebView::SetAllowedBridgeAddress({});
  UI::LoadingIndicator::SetPendingDownloadCounter(nullptr);
  UI::UISettings::SetPictureLoader(nullptr);
  // The scene manager may already be gone at the end of a run, and its list of releasers with it.
  if (Game::SceneManager::exists()) Game::SceneManager::instance().RemovePageChangeReleaser(AssetReleaser());
  Engine::SocialLogins::Clear();
  Engine::KakaoTalkNative::Reset();
  UninstallFooter();
  Tutorial::TutorialPageEvents::DestroyInstance();
  Game::TutorialSeams::Install({});
}

std::vector<std::string> UnsetAppServices() {
  std::vector<std::string> unset;
  auto check = [&unset](bool installed, const char* name) {
    if (!installed) unset.emplace_back(name);
  };
  // Get returns a reference, so there is no null to test. The rules count as installed only when
  // the object is the type InstallAppServices sets.
  check(dynamic_cast<const Logic::MasterDataEventRules*>(&Logic::EventMasterRules::Get()) != nullptr,
        "event master rules");
  check(MasterData::EventServices::HasOwnedCostumes(), "costume reader");
  check(Util::MovieUtil::HasServices(), "movie services");
  check(Util::GeneralUtil::HasConfirmPopupOpener(), "browser confirmation popup");
  check(UI::LoadingIndicator::HasPendingDownloadCounter(), "pending download counter");
  check(HasAssetReleaser(), "asset page-change releaser");
  // Asked in development builds only: a release build installs no sign-in and would otherwise
  // always report it as missing.
  if constexpr (VELMO_DEBUG_MENU != 0) check(HasSocialLogins(), "test sign-in");
  check(UI::Footer::HasHistoryBackHandler(), "footer history back");
  check(UI::UISettings::HasPictureLoader(), "popup picture loader");
  check(Game::TutorialSeams::IsInstalled(), "tutorial seams");
  return unset;
}

}  // namespace Velmo::App
