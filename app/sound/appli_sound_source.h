// One pooled sound source: the host's audio player and the clip loaded into
// it, with the bundle or resource path it came from and when it was loaded.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/media/audio_source.h"

namespace Velmo::App {

class AppliSoundSource final : public Engine::ComponentBase<AppliSoundSource> {
 public:
  enum class SoundType : std::int32_t { BGM = 0, SE = 1, VOICE = 2 };

  SoundType soundType = SoundType::BGM;
  Engine::AudioSource* audioSource = nullptr;
  // Real seconds since start at which the clip was loaded; 0 = never.
  double lastPlayTime = 0;
  // Order of loading among the channel's sources (0 = never), so two
  // clips loaded in the same instant still keep their order.
  std::uint64_t loadOrder = 0;
  // The path the clip came from; "" = empty slot.
  std::string bundleName;

  bool HasClip() const { return audioSource != nullptr && audioSource->clip != nullptr; }
  void StopPlay() {
    if (HasClip()) audioSource->Stop();
  }
  bool IsPlaying() const { return HasClip() && audioSource->isPlaying(); }
  // Stops, drops the clip and empties the slot.
  void ClearCache() {
    if (audioSource != nullptr) {
      audioSource->Stop();
      audioSource->clip = nullptr;
    }
    lastPlayTime = 0;
    loadOrder = 0;
    bundleName.clear();
  }
};

}  // namespace Velmo::App
