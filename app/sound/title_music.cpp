#include "app/sound/title_music.h"

#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "app/sound/builtin_clips.h"
#include "assets/cache/download_asset_file_util.h"
#include "engine/core/resources.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/file_system.h"
#include "framework/config/game_config.h"
#include "framework/util/crypto_util.h"

namespace Velmo::App {
namespace {

namespace DA = Networking::DownloadAsset;

// The saved home music from the download cache; false on any failure.
bool PlaySavedMusic() {
  const std::string name = AppliSaveData::myPageBGMBundleName();
  const std::string hash = AppliSaveData::myPageBGMHash();
  if (name.empty() || hash.empty() || !DA::DownloadAssetFileUtil::ExistsInCache(hash)) return false;
  auto bytes = Engine::FileSystem::ReadAll(DA::DownloadAssetFileUtil::PrependDownloadAssetCachePath(hash));
  if (!bytes) return false;
  Util::CryptoUtil::Xor(*bytes, Game::GameConfig::XorKey(), Game::GameConfig::XorLengthMax());
  auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(*bytes));
  if (!bundle) return false;
  const size_t slash = name.find_last_of('/');
  const std::string assetName = slash == std::string::npos ? name : name.substr(slash + 1);
  Engine::AudioClipResult clip = Engine::LoadAudioClip((*bundle)->LoadAsset(assetName, Engine::AssetType::Bytes).get());
  (*bundle)->Unload(false);
  if (!clip) return false;
  AppliSoundManager::instance().PlayBGM(name, *clip);
  return true;
}

}  // namespace

void TitleMusic::Play() {
  const bool saved = !AppliSaveData::myPageBGMBundleName().empty();
  if (PlaySavedMusic()) return;
  if (saved) AppliSaveData::instance().ClearMypageBGM();
  AppliSoundManager& manager = AppliSoundManager::instance();
  const std::string cue = AppliSoundManager::GetBGMCue(EnumList::BGM::Mypage);
  // The title tune is built into the app: after the login the sound
  // manager plays downloaded clips, and the store has no bundle of it, so
  // a return to the title plays the built-in clip under its built-in name.
  const std::string builtIn = "audio/bgm/" + std::string(AppliSoundManager::PREFIX_TUTORIAL) + cue;
  if (Engine::AudioClipResult clip = Engine::LoadAudioClipFromResources(builtIn)) {
    manager.PlayBGM(builtIn, *clip);
    return;
  }
  manager.PlayTutrialBGM(cue);
}

void TitleMusic::RegisterBuiltInClips() {
  for (const EmbeddedFile& file : BuiltInClipFiles()) {
    const std::string path(file.name);
    if (Engine::Resources::Contains(path)) continue;
    Engine::Resources::RegisterBytes(path, std::vector<std::uint8_t>(file.text.begin(), file.text.end()));
  }
}

}  // namespace Velmo::App
