// The download page "download/index": runs the initial, partial or offline
// download, shows its progress with a gauge and two texts, passes the time
// with a carousel of the twelve member profiles and their voices, plays the
// opening movie over itself once after the tutorial, and moves on when the
// download ends (login, the title, or back to the settings page).
#pragma once

#include <memory>
#include <optional>

#include "app/navigation/download_param.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Download {

class DownloadController
    : public Engine::ComponentBase<DownloadController, Game::PageSceneRoot<AppDownload::DownloadParam>>,
      public Game::IPageSceneInAnimationFinishEventHandler {
 public:
  static constexpr int MAX_CHARA = 12;
  static constexpr const char* OPENING_MOVIE_PATH = "opening";
  static constexpr const char* kPageName = "download/index";
  // Message ids of the page.
  static constexpr int kProgressText = 746;
  static constexpr int kCountText = 470;
  static constexpr int kMovieName = 134;
  static constexpr int kPartialDoneTitle = 151;
  static constexpr int kPartialDoneText = 821;
  static constexpr int kOk = 471;

  // Set by the layout.
  Engine::Handle<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::Handle<Engine::Slider> _gauge;
  Engine::Handle<Engine::Text> _progressText;
  Engine::Handle<Engine::Text> _countText;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _backButton;
  Engine::Handle<UI::ButtonBase> _voiceButton;
  float autoScrollingIntervalSeconds = 0;

  using Game::PageSceneRoot<AppDownload::DownloadParam>::Create;
  void Create(std::shared_ptr<AppDownload::DownloadParam> param) override;

  void OnClickedNext();
  void OnClickedBack();
  void OnClickedVoice();
  void ResetAutoScrollingCounter() { _counter = 0; }

  void OnInAnimationFinish(const Game::HandlerParam& param) override;

  int currentCharaId() const { return _charaId; }
  bool isDownloadFinished() const { return _downloadFinished; }
  bool isViewHidden() const { return _viewHidden; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _rootCanvasGroup.Remap(map);
    _gauge.Remap(map);
    _progressText.Remap(map);
    _countText.Remap(map);
    _nextButton.Remap(map);
    _backButton.Remap(map);
    _voiceButton.Remap(map);
  }

  // Registers the page's component type for layouts.
  static void RegisterLayoutType();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void OnProgress();
  void ShowChara(int id);
  void OnInitialDownloadEnd();
  void OnOfflineDownloadEnd();
  void OnPartialDownloadEnd();
  void OnMovieEnded();
  void LogInWhenSettled();
  static Engine::Routine LogInAfterTransition();
  void SetTexts(int done, int steps);
  static Engine::Routine OpenMovieWhenIdle(std::shared_ptr<AppDownload::MovieParam> movie);

  std::shared_ptr<AppDownload::DownloadParam> _param;
  std::shared_ptr<AppDownload::MovieParam> _movieParam;
  int _charaId = 0;
  double _counter = 0;
  bool _downloadFinished = false;
  bool _movieWanted = false;
  bool _viewHidden = false;
  std::optional<Engine::UIEvent<>::ListenerId> _progressHandler;
};

}  // namespace Velmo::Pages::Download
