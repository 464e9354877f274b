// Plays a downloaded movie inside a page, into the render texture the page
// shows, instead of on the full-screen movie page: by path (the bundle
// "raw/movie/<path>"), as a member's reward movie (a row of the member's
// memory movie table), from a clip or from a stream address. One movie at
// a time; a new play replaces the name, the callbacks and the source.
// A movie that cannot be loaded or played ends at once: the end action
// runs, and without one the page goes back one step in the history.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/navigation/download_param.h"
#include "app/widgets/movie_player.h"
#include "engine/media/audio_source.h"

namespace Velmo::App {

class InSceneMovieParam : public AppDownload::MovieParam {
 public:
  InSceneMovieParam() {
    onBegan = [] {};
    onEnded = [] {};
  }
  bool isCoverBgWithMask = true;
};

class InSceneMoviePlayer : public Engine::ComponentBase<InSceneMoviePlayer> {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kMovieBundleFormat = "raw/movie/{0}";

  InSceneMoviePlayer() = default;
  // A copy (a layout instantiated) takes the layout's parts, not a movie.
  InSceneMoviePlayer(const InSceneMoviePlayer& other)
      : ComponentBase(other),
        _moviePlayer(other._moviePlayer),
        _backBlackMask(other._backBlackMask),
        _audioSource(other._audioSource) {}
  InSceneMoviePlayer& operator=(const InSceneMoviePlayer&) = delete;
  ~InSceneMoviePlayer() override;

  static void RegisterLayoutType();

  void Initialize(std::shared_ptr<InSceneMovieParam> param);
  void PlayCharaMovie(int charaId, int masterId, Action onBegan, Action onEnded);
  void PlayMovieByPath(const std::string& path, const std::string& movieName, Action onBegan, Action onEnded);
  void PlayByClip(Engine::VideoClip clip, const std::string& movieName, Action onBegan, Action onEnded);
  void PlayByUrl(const std::string& url, const std::string& movieName, Action onBegan, Action onEnded);
  void Prepare(const std::string& movieName, Action onBegan, Action onEnded);

  // "reward<charaId>/<movieName>".
  static std::string GetRewardMoviePath(int charaId, const std::string& movieName);

  const std::string& movieName() const { return _movieName; }
  const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return _renderTexture; }
  bool hasMovieBundle() const { return _movieBundle != nullptr; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The began and ended reports of the movie player reach this player.
  void ConnectPlayer();
  void Store(const std::string& movieName, Action onBegan, Action onEnded);
  void PlaySource();
  void OnMovieBegan();
  void OnMovieEnded();
  void ReleaseBundle();

  std::shared_ptr<Engine::RenderTexture> _renderTexture = std::make_shared<Engine::RenderTexture>();
  Engine::Handle<MoviePlayer> _moviePlayer;
  Engine::Handle<Engine::GameObject> _backBlackMask;
  Engine::Handle<Engine::AudioSource> _audioSource;
  std::string _movieName;
  Action _onMovieStart;
  Action _onMovieEnd;
  std::shared_ptr<InSceneMovieParam> _movieParam;
  std::shared_ptr<Util::MovieBundle> _movieBundle;
  // Each path play has a number; a bundle load that completes after a
  // newer play began is dropped.
  int loadGeneration_ = 0;
};

}  // namespace Velmo::App
