// The page "movie": plays one downloaded movie full screen (a stored movie
// by its path, a member's reward movie by its memory table row, or a clip
// the opener loaded), offers a skip with confirmation, and at the end runs
// the opener's end action or goes back one page.
//
// Every way in ends the page: a movie that cannot be found, downloaded,
// unpacked or played ends it at once, as does a reward movie the table
// does not list, and a confirmed skip ends it even before the movie began.
// The unpacked play file is removed as soon as the movie is done with, so
// the unscrambled movie does not stay on disk.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/navigation/download_param.h"
#include "app/widgets/movie_player.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Story {

class MovieController : public Engine::ComponentBase<MovieController, Game::PageSceneRoot<AppDownload::MovieParam>> {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kPageName = "movie";
  static constexpr const char* kEndingPath = "ending";
  static constexpr const char* kSkipTitleColor = "#FF2E7AFF";
  static constexpr const char* kSkipWithoutNoticeKey = "common_skip_message_movie_without_notice";

  // Set by the layout.
  Engine::Handle<App::MoviePlayer> _moviePlayer;
  Engine::Handle<UI::ButtonBase> _skipButton;

  using Game::PageSceneRoot<AppDownload::MovieParam>::Create;
  void Create(std::shared_ptr<AppDownload::MovieParam> param) override;

  void Play(int charaId, int masterId, Action onBegan, Action onEnded);
  void Play(const std::string& path, const std::string& movieName, Action onBegan, Action onEnded);
  void PlayByClip(Engine::VideoClip clip, const std::string& movieName, Action onBegan, Action onEnded);
  void PlayByUrl(const std::string& url, const std::string& movieName, Action onBegan, Action onEnded);
  // Only keeps the title and the actions that are set.
  void Prepare(const std::string& movieName, Action onBegan, Action onEnded);

  void ShowSkipConfirmPopup();
  void OnNativeBackButton() { ShowSkipConfirmPopup(); }

  // "reward<charaId>/<movieName>".
  static std::string GetRewardMoviePath(int charaId, const std::string& movieName);
  // The skip question for the movie now held.
  std::string SkipMessage() const;

  const std::string& movieName() const { return _movieName; }
  const std::shared_ptr<AppDownload::MovieParam>& param() const { return _movieParam; }
  bool hasEnded() const { return _ended; }
  bool hasMovieBundle() const { return _movieBundle != nullptr; }

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _moviePlayer.Remap(map);
    _skipButton.Remap(map);
  }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ConnectControls();
  void OnMovieBegan();
  void OnMovieEnded();
  void ReleaseMovie();
  void PrepareAndPlay();
  void Store(const std::string& movieName, Action onBegan, Action onEnded);

  std::string _movieName;
  Action _onMovieStart;
  Action _onMovieEnd;
  std::optional<Engine::VideoClip> _videoClip;
  std::shared_ptr<AppDownload::MovieParam> _movieParam;
  std::shared_ptr<Util::MovieBundle> _movieBundle;
  // A load that completes after the page ended or began another is dropped.
  int _loadGeneration = 0;
  bool _unpacked = false;
  bool _ended = false;
  // The page ended while a page change was still running (a movie that
  // fails at once, while this page comes in): it goes back once that
  // change is over, as the navigator drops a change asked for meanwhile.
  bool _backPending = false;
  // While the skip question is up a movie that begins is held paused.
  bool _skipAsked = false;
};

}  // namespace Velmo::Pages::Story
