/*
 * Routes the app's sound requests to the music, effects and voice controllers. Enum values and ids
 * become cue names here, and the controllers turn those into paths. Install creates the instance
 * and hands callbacks to other layers, which reach it through instance(); Uninstall takes them
 * back before destroying it. Music asked for by name or enum also passes the tutorial check in
 * PlayBGM.
 */
#include "app/sound/appli_sound_manager.h"

#include <cctype>
#include <cstdio>

#include "app/api/appli_api_manager.h"
#include "app/navigation/tutorial_seams.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "app/sound/title_music.h"
#include "engine/core/random.h"
#include "engine/ui/ui_dump.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/event_services.h"
#include "masterdata/master_data_accessor.h"
#include "ui/ui_settings.h"

namespace Velmo::App {

constexpr std::string_view kDumpSection = "sound";

void AppliSoundManager::Install() {
  TitleMusic::RegisterBuiltInClips();
  AppliSoundManager& manager = instance();
  manager.Create();
  MasterData::EventServices::SetBgmPlayer([](std::string_view name) { instance().PlayBGM(name); },
                                          [] { instance().PlayBGM(EnumList::BGM::Mypage); });
  // The caller hands over a plain number, so it may match no enum value; PlaySE filters those out.
  UI::UISettings::SetSEPlayer([](int se) { instance().PlaySE(static_cast<EnumList::SE>(se)); });
  UI::UISettings::SetNamedSEPlayer([](std::string_view name) { instance().PlaySE(name); });
  // After the login every channel takes its clips from the downloaded bundles.
  AppliAPIManager::SetSoundAssetBundleModeSwitch([] { instance().ChangeAssetBundleMode(); });
  Engine::UIDump::SetSection(std::string(kDumpSection), [] {
    std::string out;
    for (const std::string& line : Engine::AudioSource::DescribeAll()) out += line + "\n";
    return out;
  });
}

// The hooks are removed first, since each of them calls instance() and must not run once the
// manager is gone.
void AppliSoundManager::Uninstall() {
  MasterData::EventServices::SetBgmPlayer(nullptr, nullptr);
  UI::UISettings::SetSEPlayer(nullptr);
  UI::UISettings::SetNamedSEPlayer(nullptr);
  AppliAPIManager::SetSoundAssetBundleModeSwitch(nullptr);
  Engine::UIDump::SetSection(std::string(kDumpSection), nullptr);
  DestroyInstance();
}

void AppliSoundManager::Create() {
  _bgmController.Create(true, gameObject());
  _seController.Create(true, gameObject());
  _voiceController.Create(true, gameObject());
  // The saved volumes replace the controllers' default of 0.7.
  SetBGMVolume(AppliSaveData::bgmVolume());
  SetSEVolume(AppliSaveData::seVolume());
  SetVoiceVolume(AppliSaveData::voiceVolume());
}

void AppliSoundManager::ChangeAssetBundleMode() {
  _bgmController.ChangeAssetBundleMode();
  _seController.ChangeAssetBundleMode();
  _voiceController.ChangeAssetBundleMode();
}

// Inside the term the fixed volumes override the current ones. Only the controllers change; the
// saved settings are not written.
void AppliSoundManager::SoundFixedCheck() {
  if (!DateTimeUtil::IsInTermServiceEnd()) return;
  SetBGMVolume(FIXED_BGM_VOLUME);
  SetSEVolume(FIXED_SE_VOLUME);
  SetVoiceVolume(FIXED_VOICE_VOLUME);
}

void AppliSoundManager::PlayBGM(std::string_view soundName) {
  // While the tutorial has any step, "mypage" is played as "tutorial_mypage".
  if (Game::TutorialSeams::HasAnyStep()) return PlayTutrialBGM(soundName);
  _bgmController.Play(soundName);
}

void AppliSoundManager::PlayTutrialBGM(std::string_view soundName) {
  _bgmController.Play(std::string(PREFIX_TUTORIAL) + std::string(soundName));
}

// Goes through the overload that takes a name, so the tutorial prefix applies here too.
void AppliSoundManager::PlayBGM(EnumList::BGM bgm) {
  if (bgm == EnumList::BGM::None) return;
  PlayBGM(GetBGMCue(bgm));
}

// Goes straight to the controller: a clip supplied by the caller keeps its name even during the
// tutorial.
void AppliSoundManager::PlayBGM(std::string_view soundName, Engine::AudioClipPtr clip) {
  _bgmController.Play(soundName, std::move(clip));
}

void AppliSoundManager::PlayVoice(int charaId, EnumList::Voice voice) {
  // The enum's number serves as the voice id, so changing an enum value changes which file is
  // asked for.
  if (voice == EnumList::Voice::None) return;
  PlayVoice(charaId, static_cast<int>(voice));
}

void AppliSoundManager::PlayVoice(int charaId, int voiceId) { _voiceController.Play(GetVoiceCue(charaId, voiceId)); }

void AppliSoundManager::PlayVoice(std::string_view soundName) {
  if (soundName.empty()) return;
  _voiceController.Play(soundName);
}

void AppliSoundManager::PlaySE(EnumList::SE se) {
  // A value without a name would otherwise give the bare cue "se_".
  if (se == EnumList::SE::None || EnumList::Name(se).empty()) return;
  PlaySE(GetSECue(se));
}

void AppliSoundManager::PlaySE(std::string_view soundName) { _seController.Play(soundName); }

void AppliSoundManager::PlayRandomWorkBGM() {
  std::vector<std::string> works;
  for (const ::DTO::DTOMusic& row : Game::MasterDataAccessor::music().All()) {
    // The match is case-sensitive and may lie anywhere in the name. Names are copied, so the list
    // does not depend on the rows afterwards.
    if (row.name.find("work") != std::string::npos) works.push_back(row.name);
  }
  // Without a work row the range would be empty: nothing plays.
  if (works.empty()) return;
  PlayBGM(works[Engine::Random::Index(works.size())]);
}

std::string AppliSoundManager::GetBGMCue(EnumList::BGM bgm) { return CamelCase2SnakeCase(EnumList::Name(bgm)); }

std::string AppliSoundManager::GetSECue(EnumList::SE se) { return "se_" + CamelCase2SnakeCase(EnumList::Name(se)); }

// Chara 2 with voice 21 gives "02_021". The widths are minimums, so 123 and 4 give "123_004"; two
// ints of any size fit the buffer.
std::string AppliSoundManager::GetVoiceCue(int charaId, int voiceId) {
  char cue[32];
  std::snprintf(cue, sizeof cue, "%02d_%03d", charaId, voiceId);
  return cue;
}

// Each capital gets an underscore before it: "MyPage" becomes "_my_page" and then "my_page".
// Capitals in a row are split one by one, so "SEOk" gives "s_e_ok". Digits stay as they are, with
// no underscore added.
std::string AppliSoundManager::CamelCase2SnakeCase(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') {
      out.push_back('_');
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else {
      out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  // Removes just one leading underscore, the one a first capital brings; "_Ok" therefore ends as
  // "_ok". The empty check keeps front() from being called on an empty string.
  if (!out.empty() && out.front() == '_') out.erase(0, 1);
  return out;
}

}  // namespace Velmo::App
