// A member's voice on the card pages. A voice the download catalog does not
// list is not asked for: its failed download would open the broken-file
// error and send the player to the title from a page that only meant to
// say a line.
#pragma once

#include <string>
#include <string_view>

#include "app/sound/appli_sound_manager.h"
#include "assets/download_asset_manager.h"

namespace Velmo::Pages::Cards {

// Whether the voice's sound may be played: always from the app's own
// resources, from bundles only when the catalog lists it.
inline bool VoiceListed(std::string_view soundName) {
  if (soundName.empty() || !App::AppliSoundManager::exists()) return false;
  App::AppliSoundVoiceController& voices = App::AppliSoundManager::instance().voiceController();
  if (voices.isResourceMode()) return true;
  namespace DA = Networking::DownloadAsset;
  return DA::DownloadAssetManager::instance().FindDownloadAssetInfo(voices.GetBundleName(soundName)) != nullptr;
}

inline void PlayListedVoice(std::string_view soundName) {
  if (VoiceListed(soundName)) App::AppliSoundManager::instance().PlayVoice(soundName);
}

inline void PlayListedVoice(int charaId, EnumList::Voice voice) {
  if (voice == EnumList::Voice::None) return;
  PlayListedVoice(App::AppliSoundManager::GetVoiceCue(charaId, static_cast<int>(voice)));
}

}  // namespace Velmo::Pages::Cards
