/*
 * Builds the web-page addresses on request from the web-view address and the UI language in the
 * settings record, so a change of either shows in the next call. The support address has another
 * base, the build's support site, and gathers the player id, nickname and device details as query
 * values.
 */
#include "app/shell/config.h"

#include "app/settings/appli_save_data.h"
#include "assets/settings/settings_file.h"
#include "engine/core/device.h"
#include "engine/web/system_opener.h"
#include "framework/config/game_config.h"
#include "framework/game/velmo_save_data.h"
#include "player/store/user_data.h"

namespace Velmo::App::Config {

namespace {

bool IsJapanese() { return AppliSaveData::uiLanguage() == AppliSaveData::kLanguageJapanese; }
std::string Lang() { return IsJapanese() ? "ja" : "ko"; }
// The paths appended to it begin with a slash, so an empty setting leaves just the path, such as
// "/help/list/ko.html".
std::string Base() { return AppliSaveData::Url().webViewUrl; }

int PlatformCode() {
  switch (Engine::Device::platform()) {
    case Engine::RuntimePlatform::Android: return 12;
    case Engine::RuntimePlatform::IPhonePlayer: return 11;
    default: return 10;
  }
}

std::string NickName() {
  // Without a user record, or with one that has no nickname, the result is empty and the support
  // address carries "userName=" with no value.
  if (!Player::UserData::exists()) return {};
  const Player::Text& name = Player::UserData::nickName();
  return name.value_or(std::string());
}

}  // namespace

std::string SETTING_JSON_PATH() { return Networking::DownloadAsset::SettingsFile::settingsStorePath(); }
std::string APPLI_URL_INFO_ALL() { return Base() + "/information/list/android/all/" + Lang() + ".html"; }
std::string APPLI_URL_INFO_BUG() { return Base() + "/information/list/android/bug/" + Lang() + ".html"; }
std::string APPLI_URL_INFO_UPDATE() { return Base() + "/information/list/android/update/" + Lang() + ".html"; }
std::string APPLI_URL_INFO_DETAIL() { return Base() + "/information/detail/" + Lang() + "/"; }
std::string APPLI_URL_HELP() { return Base() + "/help/list/" + Lang() + ".html"; }
std::string APPLI_URL_CONTACT() { return Base() + "/contact/index.html"; }
std::string AGREEMENT() { return Base() + "/terms/android.html"; }
std::string PRIVACYPOLICY() { return Base() + "/privacy_policy/android.html"; }
std::string ROWATTENTION() { return Base() + "/law/android.html"; }
std::string CURRENCY() { return Base() + "/currency/android.html"; }

std::string APPLI_URL_SUPPORT() {
  using Engine::UriEscape;
  std::string url = Engine::UriEscape::EscapeUriString(Game::GameConfig::Get().SupportSiteUrl);
  url += "/faq/index.html?code=zemra-prod-";
  url += IsJapanese() ? "jp" : "kr";
  // The address already has its "?" with the code, so each pair is joined with "&", in the order
  // of this list.
  const std::pair<const char*, std::string> values[] = {
      {"userAppId", Game::VelmoSaveData::playerID()}, {"userName", NickName()},
      {"device", Engine::Device::deviceModel()},      {"os", Engine::Device::operatingSystem()},
      {"appVersion", Engine::Device::appVersion()},   {"netType", std::to_string(PlatformCode())},
  };
  for (const auto& [key, value] : values) {
    url += '&';
    url += key;
    url += '=';
    // Only the value is escaped, because the separators added above must stay plain. A nickname
    // "a&b" gives "userName=a%26b".
    url += UriEscape::EscapeDataString(value);
  }
  return url;
}

}  // namespace Velmo::App::Config
