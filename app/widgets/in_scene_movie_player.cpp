/*
 * Brings several ways of starting a movie into one sequence: store the name and actions, give the
 * movie player its source, prepare it, then play. A start by path first waits for a bundle to load
 * and be decoded, then goes on as a clip. The movie player reports start and end through the
 * callbacks set in ConnectPlayer, and a failed load or decode takes the same end route as a
 * finished movie. The bundle is held while its clip plays and let go at the end, on replacement or
 * on destruction.
 */
#include "app/widgets/in_scene_movie_player.h"

#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::App {

namespace {

namespace DA = Networking::DownloadAsset;

// The movie bundle as MovieUtil opened it, shared with the parameter that
// may carry it; unloaded once, by the ended step or when the player goes.
class SharedMovieBundle {
 public:
  // Takes over ownership; Unload runs before the delete, when the last owner lets go. The bundle
  // must not be null, because a shared_ptr calls its custom deleter for a null pointer too.
  static std::shared_ptr<Util::MovieBundle> Wrap(std::unique_ptr<Util::MovieBundle> bundle) {
    return std::shared_ptr<Util::MovieBundle>(bundle.release(), [](Util::MovieBundle* b) {
      b->Unload();
      delete b;
    });
  }
};

}  // namespace

InSceneMoviePlayer::~InSceneMoviePlayer() = default;

void InSceneMoviePlayer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<InSceneMoviePlayer>("InSceneMoviePlayer")
      .Field("_moviePlayer", &InSceneMoviePlayer::_moviePlayer)
      .Field("_backBlackMask", &InSceneMoviePlayer::_backBlackMask)
      .Field("_audioSource", &InSceneMoviePlayer::_audioSource);
}

void InSceneMoviePlayer::RemapReferences(const Engine::ReferenceMap& map) {
  _moviePlayer.Remap(map);
  _backBlackMask.Remap(map);
  _audioSource.Remap(map);
}

void InSceneMoviePlayer::Awake() { ConnectPlayer(); }

void InSceneMoviePlayer::ConnectPlayer() {
  // The callbacks hold a handle instead of `this`, so a report that arrives after this component
  // is gone finds no target and does nothing.
  Engine::Handle<InSceneMoviePlayer> self(this);
  if (MoviePlayer* player = _moviePlayer.get()) {
    player->SetCallbackBegan([self] {
      if (InSceneMoviePlayer* p = self.get()) p->OnMovieBegan();
    });
    player->SetCallbackEnded([self] {
      if (InSceneMoviePlayer* p = self.get()) p->OnMovieEnded();
    });
  }
}

void InSceneMoviePlayer::OnDestroy() {
  // Raising the number makes a load still under way fail its generation check.
  ++loadGeneration_;
  ReleaseBundle();
}

std::string InSceneMoviePlayer::GetRewardMoviePath(int charaId, const std::string& movieName) {
  return "reward" + std::to_string(charaId) + "/" + movieName;
}

void InSceneMoviePlayer::Initialize(std::shared_ptr<InSceneMovieParam> param) {
  // The default parameter carries end and start actions that do nothing but are not empty, so a
  // movie started this way does not step back in the history when it ends.
  if (!param) param = std::make_shared<InSceneMovieParam>();
  _movieParam = param;
  if (MoviePlayer* player = _moviePlayer.get()) {
    player->set_RenderTexture(_renderTexture);
    player->set_IsPlayInScene(true);
  }
  // Both ids must be at least 1 to select a row of the memory movie table; charaId 3 with masterId
  // 0 plays by path.
  if (param->charaId < 1 || param->masterId < 1) {
    PlayMovieByPath(param->path, param->movieName, param->onBegan, param->onEnded);
  } else {
    PlayCharaMovie(param->charaId, param->masterId, param->onBegan, param->onEnded);
  }
  // The player's reports come in later frames, so registering now hears
  // the start of the movie asked for above.
  ConnectPlayer();
}

// An empty action keeps the one stored before. PlayMovieByPath relies on this when its loaded clip
// passes nullptr to PlayByClip, and a caller that passes none keeps reporting to the earlier
// actions.
void InSceneMoviePlayer::Store(const std::string& movieName, Action onBegan, Action onEnded) {
  _movieName = movieName;
  if (onBegan) _onMovieStart = std::move(onBegan);
  if (onEnded) _onMovieEnd = std::move(onEnded);
}

// Starts nothing: the name and actions wait here for a later play.
void InSceneMoviePlayer::Prepare(const std::string& movieName, Action onBegan, Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
}

void InSceneMoviePlayer::PlayCharaMovie(int charaId, int masterId, Action onBegan, Action onEnded) {
  const ::DTO::DTOMemoryMovie row = Game::MasterDataAccessor::memoryMovie().Find(charaId, masterId);
  // A movie missing from the table plays nothing and reports nothing.
  if (row.id == 0) return;
  // The title message gives the name to show, while the row's movieName goes into the path.
  const std::string name = MasterData::Lookups::MemoryMessage::GetMessage(row.title);
  PlayMovieByPath(GetRewardMoviePath(charaId, row.movieName), name, std::move(onBegan), std::move(onEnded));
}

void InSceneMoviePlayer::PlayMovieByPath(const std::string& path, const std::string& movieName, Action onBegan,
                                         Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
  std::string bundleName = kMovieBundleFormat;
  // For member 3 and the movie "intro" the path is "reward3/intro" and the bundle
  // "raw/movie/reward3/intro". The format must keep its "{0}", since replace throws when find does
  // not meet it.
  bundleName.replace(bundleName.find("{0}"), 3, path);
  const int generation = ++loadGeneration_;
  Engine::Handle<InSceneMoviePlayer> self(this);
  DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundleName,
      [self, generation, path](const DA::LoadBundleData&) {
        InSceneMoviePlayer* p = self.get();
        // If a second path play raised the number from 1 to 2 while the first was loading, the
        // first returns here without touching the newer movie or running its end action.
        if (!p || p->loadGeneration_ != generation) return;
        std::unique_ptr<Util::MovieBundle> opened;
        Engine::IoResult<Engine::VideoClip> clip = Util::MovieUtil::DecodeMovieToAssetBundle(path, opened);
        if (!clip) {
          Engine::Console::Warning("in-page movie " + path + ": " + clip.message());
          p->OnMovieEnded();
          return;
        }
        // An earlier movie's bundle, if not yet released by its end, stays held until the new one
        // has been opened.
        p->ReleaseBundle();
        p->_movieBundle = SharedMovieBundle::Wrap(std::move(opened));
        p->PlayByClip(std::move(*clip), p->_movieName, nullptr, nullptr);
      },
      DA::TextErrorCallback([self, generation, bundleName](const std::string& error) {
        InSceneMoviePlayer* p = self.get();
        if (!p || p->loadGeneration_ != generation) return;
        Engine::Console::Warning("in-page movie " + bundleName + " did not load: " + error);
        p->OnMovieEnded();
      }));
}

void InSceneMoviePlayer::PlayByClip(Engine::VideoClip clip, const std::string& movieName, Action onBegan,
                                    Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
  if (MoviePlayer* player = _moviePlayer.get()) player->Initialize(std::move(clip));
  PlaySource();
}

void InSceneMoviePlayer::PlayByUrl(const std::string& url, const std::string& movieName, Action onBegan,
                                   Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
  if (MoviePlayer* player = _moviePlayer.get()) player->Initialize(url);
  PlaySource();
}

// The source must already be set through the player's Initialize. Play waits for the prepare
// callback, which again goes through a handle in case the player is gone by then.
void InSceneMoviePlayer::PlaySource() {
  MoviePlayer* player = _moviePlayer.get();
  if (!player) return;
  Engine::Handle<MoviePlayer> target(player);
  player->Prepare([target] {
    if (MoviePlayer* p = target.get()) p->Play();
  });
}

void InSceneMoviePlayer::OnMovieBegan() {
  // The mask is set before the start action runs, so the action can still change it. Without a
  // parameter from Initialize the mask is shown.
  if (Engine::GameObject* mask = _backBlackMask.get())
    mask->SetActive(_movieParam ? _movieParam->isCoverBgWithMask : true);
  if (_onMovieStart) _onMovieStart();
}

void InSceneMoviePlayer::ReleaseBundle() {
  // The assets already taken from the bundle stay readable.
  _movieBundle.reset();
}

void InSceneMoviePlayer::OnMovieEnded() {
  // Released before the end action: that action may start another movie, and a release afterwards
  // could drop the new movie's bundle if its load completed at once.
  ReleaseBundle();
  if (_onMovieEnd) {
    // Copied: the end action may start the next movie.
    Action ended = _onMovieEnd;
    ended();
    return;
  }
  Game::AppliSceneManager::instance().HistoryPopBackScene();
}

}  // namespace Velmo::App
