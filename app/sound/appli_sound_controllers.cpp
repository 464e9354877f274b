/*
 * Plays sounds by name from fixed pools of sources, one pool per channel. Play turns the name into
 * a path with GetBundleName, and Prepare replays a source that already holds that path or else
 * loads the clip from the resources or a bundle. ExcutePrepare puts a new clip into a source, and
 * the channel's ExcutePlay starts it. Create must come first, because with an empty pool nothing
 * plays.
 */
#include "app/sound/appli_sound_controllers.h"

#include <algorithm>
#include <cctype>

#include "app/settings/appli_save_data.h"
#include "app/shell/enum_list.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Velmo::App {
namespace {

namespace DA = Networking::DownloadAsset;

// The characters pass through unsigned char because tolower is undefined for negative values.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

AppliSoundBaseController::AppliSoundBaseController(int poolSize, bool loop, std::string channel,
                                                   AppliSoundSource::SoundType type)
    : _poolSize(std::max(1, poolSize)), _loop(loop), _channel(std::move(channel)), _type(type) {}

// The member _alive is the only strong reference; once it goes, the weak copies held by running
// loads expire.
AppliSoundBaseController::~AppliSoundBaseController() { *_alive = false; }

// The first call builds the pool; a later one keeps the sources, clears their caches and does not
// use root.
void AppliSoundBaseController::Create(bool resourceMode, Engine::GameObject* root) {
  _isResourceMode = resourceMode;
  Initialize();
  if (_soundSourcePool.empty()) {
    // Keys start at 1, which leaves 0 free to mean "no source" in the music channel.
    for (int key = 1; key <= _poolSize; ++key) {
      Engine::GameObject* object =
          Engine::GameObject::Create(std::string(GetCatetoryName()) + "_" + std::to_string(key), root);
      auto* source = object->AddComponent<AppliSoundSource>();
      source->soundType = _type;
      source->audioSource = object->AddComponent<Engine::AudioSource>();
      source->audioSource->channel = _channel;
      source->audioSource->loop = _loop;
      _soundSourcePool.emplace(key, source);
    }
    return;
  }
  for (auto& [key, source] : _soundSourcePool) source->ClearCache();
}

// Works once: a second call finds the mode already switched. The sources are stopped before the
// channel's own hook runs, and the hook of the base class still sees resource mode.
void AppliSoundBaseController::ChangeAssetBundleMode() {
  if (_isResourceMode) {
    for (auto& [key, source] : _soundSourcePool) source->StopPlay();
    OnChangeAssetBundleMode();
  }
  _isResourceMode = false;
}

void AppliSoundBaseController::Play(std::string_view soundName) { Prepare(GetBundleName(soundName)); }

// The name is compared as given, without lower-casing or a path. If a source already holds it,
// that source's clip plays and the one passed in is dropped; a null clip with no match does
// nothing.
void AppliSoundBaseController::Play(std::string_view soundName, Engine::AudioClipPtr clip) {
  const std::string name(soundName);
  for (const auto& [key, source] : _soundSourcePool) {
    if (source->bundleName == name) return ExcutePlay(key);
  }
  if (clip) ExcutePrepare(name, std::move(clip));
}

void AppliSoundBaseController::Prepare(const std::string& bundleName) {
  // Paths differ between the two modes, for example "audio/se/se_ok" and "initial/audio/se/se_ok",
  // so a built-in clip is not mistaken for the downloaded one.
  for (const auto& [key, source] : _soundSourcePool) {
    if (source->bundleName == bundleName) return ExcutePlay(key);
  }
  if (!_isResourceMode) return LoadFromBundle(bundleName);
  // A built-in clip that does not exist, or cannot be read, is not played.
  Engine::AudioClipResult clip = Engine::LoadAudioClipFromResources(bundleName);
  if (clip) ExcutePrepare(bundleName, *clip);
}

void AppliSoundBaseController::LoadFromBundle(const std::string& bundleName) {
  // A sound the download catalog does not list is not played: asked for,
  // the download layer would take it for a broken file and send the player
  // back to the title.
  if (!DA::DownloadAssetManager::instance().FindDownloadAssetInfo(bundleName)) return;
  std::weak_ptr<bool> alive = _alive;
  DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundleName,
      [this, alive, bundleName](const DA::LoadBundleData& data) {
        // The download can finish after this channel is destroyed, so this check must come before
        // any use of its members.
        if (alive.expired()) return;
        std::shared_ptr<DA::AssetBundleAssetLoader> loader = data.assetBundleLoader();
        Engine::AudioClipResult clip =
            Engine::LoadAudioClip(loader ? loader->LoadAsset(Engine::AssetType::Bytes).get() : nullptr);
        // The clip keeps what it needs; the bundle goes at once.
        DA::DownloadAssetManager::instance().DestroyLoadedBundle(bundleName, false);
        // A clip that can't be read leaves the pool as it is, and whatever plays goes on.
        if (clip) ExcutePrepare(bundleName, *clip);
      },
      [](const std::string&) {});
}

void AppliSoundBaseController::ExcutePrepare(const std::string& bundleName, Engine::AudioClipPtr clip) {
  // The source whose clip was loaded longest ago; empty ones first, from key 1.
  int chosen = 0;
  const AppliSoundSource* oldest = nullptr;
  for (const auto& [key, source] : _soundSourcePool) {
    // With load orders 4, 2 and 3 under keys 1 to 3, key 2 is chosen and its new order is 5 if
    // four clips were loaded before. The strict comparison lets the lowest key win a tie.
    if (oldest == nullptr || source->loadOrder < oldest->loadOrder) {
      oldest = source;
      chosen = key;
    }
  }
  if (oldest == nullptr) return;
  AppliSoundSource* source = _soundSourcePool.at(chosen);
  source->StopPlay();
  source->audioSource->clip = std::move(clip);
  source->bundleName = bundleName;
  source->lastPlayTime = Engine::Runtime::HasCurrent() ? Engine::Time::realtimeSinceStartup() : 0;
  // Counted per load, not per play: replaying a clip does not protect it from being replaced. Clip
  // and name must be set before ExcutePlay, which reads them.
  source->loadOrder = ++_loads;
  ExcutePlay(chosen);
}

void AppliSoundBaseController::PlayById(int key) {
  AppliSoundSource* source = Source(key);
  if (source == nullptr || !source->HasClip()) return;
  // Loop and volume are set at each start, as SetVolume passes over sources that hold no clip yet.
  source->audioSource->loop = _loop;
  source->audioSource->volume = _volume;
  source->audioSource->Play();
}

void AppliSoundBaseController::SetVolume(float volume) {
  _volume = volume;
  for (auto& [key, source] : _soundSourcePool) {
    if (source->HasClip()) source->audioSource->volume = volume;
  }
}

// A key outside the pool, such as 0, is ignored.
void AppliSoundBaseController::Stop(int key) {
  if (AppliSoundSource* source = Source(key)) source->StopPlay();
}

// For the effects channel "SE_OK" becomes "audio/se/se_ok".
std::string AppliSoundBaseController::GetBundleName(std::string_view soundName) const {
  return "audio/" + std::string(GetCatetoryName()) + "/" + Lower(soundName);
}

AppliSoundSource* AppliSoundBaseController::Source(int key) const {
  auto it = _soundSourcePool.find(key);
  return it == _soundSourcePool.end() ? nullptr : it->second;
}

// With a single source, new music always replaces the old.
AppliSoundBGMController::AppliSoundBGMController()
    : AppliSoundBaseController(1, true, "music", AppliSoundSource::SoundType::BGM) {}

void AppliSoundBGMController::Initialize() {
  _currentPlayId = 0;
  _lastPlayName.clear();
}

// Calls PlayById directly, because ExcutePlay would see the same name as last time and return
// without starting the stopped music.
void AppliSoundBGMController::OnChangeAssetBundleMode() {
  if (_currentPlayId > 0) PlayById(_currentPlayId);
}

std::string AppliSoundBGMController::GetBundleName(std::string_view soundName) const {
  if (isResourceMode()) return AppliSoundBaseController::GetBundleName(soundName);
  return std::string(bundleNameBase) + std::string(GetCatetoryName()) + "/" + Lower(soundName);
}

void AppliSoundBGMController::ExcutePlay(int key) {
  AppliSoundSource* source = Source(key);
  // Asking for the music that was started last does nothing, so moving between pages that share a
  // track does not restart it.
  if (source == nullptr || _lastPlayName == source->bundleName) return;
  PlayById(key);
  _currentPlayId = key;
  _lastPlayName = source->bundleName;
  // Runs after the source has taken its new clip, when the replaced one may no longer be in use.
  Engine::Resources::UnloadUnusedAssets();
}

// The name is forgotten so the same track can be asked for again, while the play id stays for
// ResumeBgm.
void AppliSoundBGMController::StopCurrentBgm() {
  Stop(_currentPlayId);
  _lastPlayName.clear();
}

void AppliSoundBGMController::ResumeBgm() {
  if (_currentPlayId > 0) PlayById(_currentPlayId);
}

AppliSoundSEController::AppliSoundSEController(int poolSize)
    : AppliSoundBaseController(poolSize, false, "se", AppliSoundSource::SoundType::SE) {}

std::string AppliSoundSEController::GetBundleName(std::string_view soundName) const {
  if (isResourceMode()) return AppliSoundBaseController::GetBundleName(soundName);
  return std::string(kBundlePrefix) + Lower(soundName);
}

AppliSoundVoiceController::AppliSoundVoiceController(int poolSize)
    : AppliSoundBaseController(poolSize, false, "voice", AppliSoundSource::SoundType::VOICE) {}

// Passing no root relies on the pool having been built already; Create then only clears the
// sources and switches the mode.
void AppliSoundVoiceController::OnChangeAssetBundleMode() { Create(false, nullptr); }

std::string AppliSoundVoiceController::GetBundleName(std::string_view soundName) const {
  if (!isResourceMode()) return std::string(kBundlePrefix) + Lower(soundName);
  // Only built-in voices have a folder per language; bundle names carry none.
  const auto language = static_cast<EnumList::Language>(AppliSaveData::voiceLanguage());
  return "audio/voice/" + EnumList::LanguageExtend::GetVariant(language) + "/" + Lower(soundName);
}

void AppliSoundVoiceController::StopPlay() {
  for (const auto& [key, source] : soundSourcePool()) source->StopPlay();
}

}  // namespace Velmo::App
