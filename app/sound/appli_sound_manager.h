// AppliSoundManager: all sound of the app on three channels (music, sound
// effects, voices). Pages ask by enum value or by name; the manager turns
// them into cue names and those into resource paths (before the login) or
// bundle names (after it). Lives for the whole run; the app's start-up
// installs it (Install), which also hands its music and sound-effect calls
// to the layers below and lists what plays in the UI dump ("sound").
#pragma once

#include <string>
#include <string_view>

#include "app/sound/appli_sound_controllers.h"
#include "app/sound/sound_enums.h"
#include "framework/util/singleton_component.h"

namespace Velmo::App {

class AppliSoundManager : public Util::SingletonComponent<AppliSoundManager> {
 public:
  static constexpr std::string_view BGM_CUE_FORMAT = "{0}";
  static constexpr std::string_view SE_CUE_FORMAT = "se_{0}";
  static constexpr std::string_view VOICE_CUE_FORMAT = "{0:D2}_{1:D3}";
  static constexpr std::string_view PREFIX_TUTORIAL = "tutorial_";
  static constexpr float FIXED_BGM_VOLUME = 0.2f;
  static constexpr float FIXED_SE_VOLUME = 0.2f;
  static constexpr float FIXED_VOICE_VOLUME = 1.0f;

  // The start-up's step: the manager created with built-in clips and the
  // saved volumes, its calls handed to the event data and the UI kit.
  static void Install();
  static void Uninstall();

  // Every channel in built-in mode, then the saved volumes.
  void Create();
  void ChangeAssetBundleMode();
  void SoundFixedCheck();

  void PlayBGM(std::string_view soundName);
  void PlayTutrialBGM(std::string_view soundName);
  void PlayBGM(EnumList::BGM bgm);
  void PlayBGM(std::string_view soundName, Engine::AudioClipPtr clip);
  void StopBGM() { _bgmController.StopCurrentBgm(); }
  void ResumeBGM() { _bgmController.ResumeBgm(); }
  int GetPlayBGMId() const { return _bgmController.CurrentPlayId(); }
  void PlayVoice(int charaId, EnumList::Voice voice);
  void PlayVoice(int charaId, int voiceId);
  void PlayVoice(std::string_view soundName);
  void PlaySE(EnumList::SE se);
  void PlaySE(std::string_view soundName);
  void SetBGMVolume(float volume) { _bgmController.SetVolume(volume); }
  void SetSEVolume(float volume) { _seController.SetVolume(volume); }
  void SetVoiceVolume(float volume) { _voiceController.SetVolume(volume); }
  float GetBGMVolume() const { return _bgmController.GetVolume(); }
  float GetSEVolume() const { return _seController.GetVolume(); }
  float GetVoiceVoluem() const { return _voiceController.GetVolume(); }
  // One music row whose name holds "work", at random; nothing without one.
  void PlayRandomWorkBGM();

  static std::string GetBGMCue(EnumList::BGM bgm);
  static std::string GetSECue(EnumList::SE se);
  static std::string GetVoiceCue(int charaId, int voiceId);
  static std::string CamelCase2SnakeCase(std::string_view text);

  AppliSoundBGMController& bgmController() { return _bgmController; }
  AppliSoundSEController& seController() { return _seController; }
  AppliSoundVoiceController& voiceController() { return _voiceController; }

 private:
  AppliSoundBGMController _bgmController;
  AppliSoundSEController _seController;
  AppliSoundVoiceController _voiceController;
};

}  // namespace Velmo::App
