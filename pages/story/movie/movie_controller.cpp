/*
 * Create takes the opener's parameter, clears sound, header and footer, and picks a source: a
 * loaded clip, a reward row or a stored path. The row becomes a path, the path becomes a bundle
 * download, and the clip from it goes through PlayByClip to the player, which starts once it has
 * prepared. Natural end, failure and confirmed skip all meet in OnMovieEnded, where _ended lets
 * just the first one through. Load and prepare callbacks hold a handle to the page and look at
 * _ended or _loadGeneration, so an answer that comes late changes nothing.
 */
#include "pages/story/movie/movie_controller.h"

#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/io/file_system.h"
#include "engine/ui/component_registry.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Story {

namespace {

namespace DA = Networking::DownloadAsset;
using ::DTO::Accessor::MessageMasterAccessor;

// A movie path is plain file names joined by "/" ("opening",
// "reward3/m01"); anything else is not asked for.
bool IsPlainMoviePath(const std::string& path) {
  if (path.empty()) return false;
  // For "reward3/m01" the first round checks "reward3" up to the slash at 7, the second checks
  // "m01" from 8 and, finding no further slash, accepts the path. One refused part refuses the
  // whole.
  for (size_t at = 0;;) {
    const size_t slash = path.find('/', at);
    const std::string_view part =
        std::string_view(path).substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    if (!Engine::FileSystem::IsSafeName(part)) return false;
    if (slash == std::string::npos) return true;
    at = slash + 1;
  }
}

// The bundle as the movie utilities opened it; unloaded once, when the
// last holder (the page or the opener's parameter) lets it go.
std::shared_ptr<Util::MovieBundle> Share(std::unique_ptr<Util::MovieBundle> bundle) {
  // Needs a bundle that is not null: a shared_ptr made with its own deleter runs it on a null
  // pointer as well.
  return {bundle.release(), [](Util::MovieBundle* b) {
            b->Unload();
            delete b;
          }};
}

}  // namespace

void MovieController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MovieController>("MovieController")
      .Field("_moviePlayer", &MovieController::_moviePlayer)
      .Field("_skipButton", &MovieController::_skipButton);
}

void MovieController::ConnectControls() {
  Engine::Handle<MovieController> self(this);
  const auto call = [self](void (MovieController::*action)()) {
    return [self, action] {
      if (MovieController* page = self.get()) (page->*action)();
    };
  };
  _skipButton->onClick.AddListener(call(&MovieController::ShowSkipConfirmPopup));
  _moviePlayer->SetCallbackBegan(call(&MovieController::OnMovieBegan));
  _moviePlayer->SetCallbackEnded(call(&MovieController::OnMovieEnded));
  Game::AppliSceneManager::instance().SetOnNativeBackButton(call(&MovieController::OnNativeBackButton));
}

void MovieController::Create(std::shared_ptr<AppDownload::MovieParam> param) {
  if (!_moviePlayer || !_skipButton) {
    Engine::Console::Error("The movie page's layout lacks its player or its skip area");
    _movieParam = param;
    // The actions are stored before the end is declared, so the opener's onEnded still runs
    // although nothing was played.
    if (param) Store(param->movieName, param->onBegan, param->onEnded);
    OnMovieEnded();
    return;
  }
  ConnectControls();
  _movieParam = param ? std::move(param) : std::make_shared<AppDownload::MovieParam>();
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().StopBGM();
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);

  const AppDownload::MovieParam& p = *_movieParam;
  // A clip wins over the ids and the ids over the path. Both ids must be at least 1: charaId 3
  // with masterId 0 plays by path.
  if (p.clip) {
    _videoClip = p.clip;
    _movieBundle = p.movieBundle;
    PlayByClip(*p.clip, p.movieName, p.onBegan, p.onEnded);
  } else if (p.charaId >= 1 && p.masterId >= 1) {
    Play(p.charaId, p.masterId, p.onBegan, p.onEnded);
  } else {
    Play(p.path, p.movieName, p.onBegan, p.onEnded);
  }
}

void MovieController::Store(const std::string& movieName, Action onBegan, Action onEnded) {
  _movieName = movieName;
  // A null action leaves the stored one alone. The download callback relies on this: it passes
  // nullptr twice to PlayByClip, and the actions given to Play stay in force.
  if (onBegan) _onMovieStart = std::move(onBegan);
  if (onEnded) _onMovieEnd = std::move(onEnded);
}

void MovieController::Prepare(const std::string& movieName, Action onBegan, Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
}

std::string MovieController::GetRewardMoviePath(int charaId, const std::string& movieName) {
  return "reward" + std::to_string(charaId) + "/" + movieName;
}

void MovieController::Play(int charaId, int masterId, Action onBegan, Action onEnded) {
  const ::DTO::DTOMemoryMovie row = Game::MasterDataAccessor::memoryMovie().Find(charaId, masterId);
  if (row.id == 0) {
    // Nothing would ever start, and a skip has nothing to stop: the page
    // ends now instead of showing a black screen with no way out.
    Engine::Console::Warning("Reward movie " + std::to_string(masterId) + " of member " + std::to_string(charaId) +
                             " is not in the memory movie table");
    Store(_movieName, std::move(onBegan), std::move(onEnded));
    OnMovieEnded();
    return;
  }
  const std::string title = MasterData::Lookups::MemoryMessage::GetMessage(row.title);
  // With charaId 3 and a row naming "m01" the path is "reward3/m01"; the title comes from the row,
  // not from the parameter's movieName.
  Play(GetRewardMoviePath(charaId, row.movieName), title, std::move(onBegan), std::move(onEnded));
}

void MovieController::Play(const std::string& path, const std::string& movieName, Action onBegan, Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
  if (!IsPlainMoviePath(path)) {
    Engine::Console::Warning("Movie path '" + path + "' is refused");
    OnMovieEnded();
    return;
  }
  std::string bundleName(Util::MovieUtil::kBundleNameFormat);
  // 3 is the length of "{0}". The format must contain it, since replace throws when find has no
  // position to give.
  bundleName.replace(bundleName.find("{0}"), 3, path);
  // Each load takes its own number. If this one is 1 and the page ends, OnMovieEnded raises the
  // counter to 2 and both callbacks below drop their answer.
  const int generation = ++_loadGeneration;
  Engine::Handle<MovieController> self(this);
  DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundleName,
      [self, generation, path](const DA::LoadBundleData&) {
        MovieController* page = self.get();
        if (!page || page->_loadGeneration != generation || page->_ended) return;
        std::unique_ptr<Util::MovieBundle> opened;
        // Set before the unpacking is tried, so a failure that leaves a partly written file is
        // followed by its removal in ReleaseMovie too.
        page->_unpacked = true;
        Engine::IoResult<Engine::VideoClip> clip = Util::MovieUtil::DecodeMovieToAssetBundle(path, opened);
        if (!clip) {
          Engine::Console::Warning("Movie " + path + " cannot be played: " + clip.message());
          page->OnMovieEnded();
          return;
        }
        page->_movieBundle = Share(std::move(opened));
        page->PlayByClip(std::move(*clip), page->_movieName, nullptr, nullptr);
      },
      DA::TextErrorCallback([self, generation, bundleName](const std::string& error) {
        MovieController* page = self.get();
        if (!page || page->_loadGeneration != generation) return;
        Engine::Console::Warning("Movie " + bundleName + " did not load: " + error);
        page->OnMovieEnded();
      }));
}

void MovieController::PlayByClip(Engine::VideoClip clip, const std::string& movieName, Action onBegan, Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
  if (!_moviePlayer) return;
  _moviePlayer->Initialize(std::move(clip));
  PrepareAndPlay();
}

void MovieController::PlayByUrl(const std::string& url, const std::string& movieName, Action onBegan, Action onEnded) {
  Store(movieName, std::move(onBegan), std::move(onEnded));
  if (!_moviePlayer) return;
  _moviePlayer->Initialize(url);
  PrepareAndPlay();
}

void MovieController::PrepareAndPlay() {
  Engine::Handle<MovieController> self(this);
  // Preparing may finish after a confirmed skip, so _ended is looked at again before the movie is
  // played.
  _moviePlayer->Prepare([self] {
    MovieController* page = self.get();
    if (page && !page->_ended && page->_moviePlayer) page->_moviePlayer->Play();
  });
}

std::string MovieController::SkipMessage() const {
  // The ending's own text wins over the common one, even if the parameter asks for that; the last
  // fallback is given no title to fill in.
  if (_movieParam && _movieParam->path == kEndingPath) {
    return MessageMasterAccessor::GetFormatMessage(kSkipWithoutNoticeKey, {_movieName});
  }
  if (_movieParam && _movieParam->isUseCommonSkipMess) {
    return MessageMasterAccessor::GetFormatMessage(Velmo::MessageDefine::common_skip_message,
                                                   {_movieName, std::string(kSkipTitleColor)});
  }
  return MessageMasterAccessor::GetMessage(Velmo::MessageDefine::common_skip_message_movie);
}

void MovieController::ShowSkipConfirmPopup() {
  if (_ended || !UI::PopupManager::exists()) return;
  if (_moviePlayer) _moviePlayer->Pause();
  _skipAsked = true;
  Engine::Handle<MovieController> self(this);
  UI::PopupManager::instance().OpenMessagePopup(
      _movieName, SkipMessage(),
      [self] {
        UI::PopupManager::instance().Clear();
        MovieController* page = self.get();
        if (!page) return;
        page->_skipAsked = false;
        if (page->_moviePlayer) page->_moviePlayer->Resume();
      },
      [self] {
        UI::PopupManager::instance().Clear();
        MovieController* page = self.get();
        if (!page) return;
        // Stopping a movie that plays ends it; one still loading or
        // preparing is ended here, so the skip is never lost.
        if (page->_moviePlayer) page->_moviePlayer->Stop();
        // If Stop has already brought OnMovieEnded through the ended callback, this second call
        // returns at its _ended check.
        page->OnMovieEnded();
      });
}

void MovieController::OnMovieBegan() {
  if (_ended) return;
  if (_skipAsked && _moviePlayer) _moviePlayer->Pause();
  // The opener can read this in its onEnded; the story page counts its ending movie as played only
  // when it is set.
  if (_movieParam) _movieParam->played = true;
  if (_onMovieStart) _onMovieStart();
}

void MovieController::ReleaseMovie() {
  _movieBundle.reset();
  // The opener may still hold the parameter, and its share alone would keep the bundle loaded.
  if (_movieParam) _movieParam->movieBundle.reset();
  _videoClip.reset();
  // The unpacked movie is plain on disk: it goes as soon as it is done with.
  if (_unpacked) {
    _unpacked = false;
    if (auto removed = Engine::FileSystem::DeleteFile(Util::MovieUtil::GetMoviePlayPath()); !removed) {
      Engine::Console::Warning("The unpacked movie could not be removed: " + removed.message());
    }
  }
}

void MovieController::OnMovieEnded() {
  // The natural end, a failed load and a confirmed skip may all come; the
  // page ends once.
  if (_ended) return;
  _ended = true;
  ++_loadGeneration;
  ReleaseMovie();
  if (_onMovieEnd) {
    // Runs from a copy, so the function object stays alive even if the action destroys the page or
    // replaces _onMovieEnd.
    Action ended = _onMovieEnd;
    ended();
    return;
  }
  _backPending = true;
  // Goes back at once when no page change is running; otherwise _backPending stays set and a later
  // frame's Update tries again.
  Update();
}

void MovieController::Update() {
  if (!_backPending || Game::SceneManager::instance().isProgressing()) return;
  _backPending = false;
  Game::AppliSceneManager::instance().HistoryPopBackScene();
}

// Silences late callbacks as the end does, but runs no end action and asks for no page change.
void MovieController::OnDestroy() {
  ++_loadGeneration;
  _ended = true;
  ReleaseMovie();
}

}  // namespace Velmo::Pages::Story
