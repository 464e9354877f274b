// The three sound channels (music, sound effects, voices). Each owns a pool
// of sources; a clip once loaded stays in its source and is replayed from
// there, and a new clip takes the source whose clip was loaded longest ago.
// Until the login the clips come from the app's built-in resources, after
// it from downloaded bundles. Main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/sound/appli_sound_source.h"
#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"

namespace Velmo::App {

class AppliSoundBaseController {
 public:
  static constexpr std::string_view CATEGORY_NAME_BGM = "bgm";
  static constexpr std::string_view CATEGORY_NAME_SE = "se";
  static constexpr std::string_view CATEGORY_NAME_VOICE = "voice";

  // `channel` names the channel in the list of what plays ("music").
  AppliSoundBaseController(int poolSize, bool loop, std::string channel, AppliSoundSource::SoundType type);
  virtual ~AppliSoundBaseController();
  AppliSoundBaseController(const AppliSoundBaseController&) = delete;
  AppliSoundBaseController& operator=(const AppliSoundBaseController&) = delete;

  // Sources are made under `root` on the first call; later calls clear them.
  void Create(bool resourceMode, Engine::GameObject* root);
  void ChangeAssetBundleMode();
  void Play(std::string_view soundName);
  // A clip the caller holds, under `soundName` as its pool name.
  void Play(std::string_view soundName, Engine::AudioClipPtr clip);
  void Prepare(const std::string& bundleName);
  void SetVolume(float volume);
  float GetVolume() const { return _volume; }
  void Stop(int key);

  virtual std::string_view GetCatetoryName() const = 0;
  virtual void Initialize() {}
  virtual void OnChangeAssetBundleMode() {}
  // Sound name (lower-cased) to the resource path or the bundle name.
  virtual std::string GetBundleName(std::string_view soundName) const;

  bool isResourceMode() const { return _isResourceMode; }
  const std::map<int, AppliSoundSource*>& soundSourcePool() const { return _soundSourcePool; }

 protected:
  virtual void ExcutePlay(int /*key*/) {}
  void PlayById(int key);
  void ExcutePrepare(const std::string& bundleName, Engine::AudioClipPtr clip);
  AppliSoundSource* Source(int key) const;

 private:
  void LoadFromBundle(const std::string& bundleName);

  int _poolSize;
  bool _loop;
  float _volume = 0.7f;
  std::string _channel;
  AppliSoundSource::SoundType _type;
  std::map<int, AppliSoundSource*> _soundSourcePool;
  bool _isResourceMode = true;
  std::uint64_t _loads = 0;
  // Loads that finish after the channel is gone do nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class AppliSoundBGMController final : public AppliSoundBaseController {
 public:
  static constexpr std::string_view bundleNameBase = "partial/audio/";
  AppliSoundBGMController();

  std::string_view GetCatetoryName() const override { return CATEGORY_NAME_BGM; }
  void Initialize() override;
  void OnChangeAssetBundleMode() override;
  std::string GetBundleName(std::string_view soundName) const override;

  int CurrentPlayId() const { return _currentPlayId; }
  const std::string& lastPlayName() const { return _lastPlayName; }
  void StopCurrentBgm();
  void ResumeBgm();

 protected:
  void ExcutePlay(int key) override;

 private:
  int _currentPlayId = 0;
  std::string _lastPlayName;
};

class AppliSoundSEController final : public AppliSoundBaseController {
 public:
  // Where the downloaded effects lie: the bundle of "se_ok" is
  // "initial/audio/se/se_ok".
  static constexpr std::string_view kBundlePrefix = "initial/audio/se/";

  explicit AppliSoundSEController(int poolSize = 8);
  std::string_view GetCatetoryName() const override { return CATEGORY_NAME_SE; }
  std::string GetBundleName(std::string_view soundName) const override;

 protected:
  void ExcutePlay(int key) override { PlayById(key); }
};

class AppliSoundVoiceController final : public AppliSoundBaseController {
 public:
  // Where the downloaded voices lie: the bundle of "02_021" is
  // "initial/audio/voice/02_021".
  static constexpr std::string_view kBundlePrefix = "initial/audio/voice/";

  explicit AppliSoundVoiceController(int poolSize = 3);
  std::string_view GetCatetoryName() const override { return CATEGORY_NAME_VOICE; }
  void OnChangeAssetBundleMode() override;
  std::string GetBundleName(std::string_view soundName) const override;
  // Stops every voice source that holds a clip.
  void StopPlay();

 protected:
  void ExcutePlay(int key) override { PlayById(key); }
};

}  // namespace Velmo::App
