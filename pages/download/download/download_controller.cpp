/*
 * Runs the download page: it starts one of three downloads, shows the progress and leafs through
 * character profiles with their voices while the player waits. Create wires the buttons, decides
 * whether the opening movie is due and starts the download, whose callbacks then drive the gauge
 * and texts until one of the end handlers leaves the page. When a movie is due, the root canvas
 * group stays at alpha 0, and that value is also the shared sign that the movie is not over. The
 * initial download and the movie can end in either order, and the later one triggers the login.
 */
#include "pages/download/download/download_controller.h"

#include <cmath>

#include "app/download/appli_download_asset_manager.h"
#include "app/download/download_app_services.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/game/main_thread_delegator.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Download {

using ::DTO::Accessor::MessageMasterAccessor;

void DownloadController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DownloadController>("DownloadController")
      .Field("_rootCanvasGroup", &DownloadController::_rootCanvasGroup)
      .Field("_gauge", &DownloadController::_gauge)
      .Field("_progressText", &DownloadController::_progressText)
      .Field("_countText", &DownloadController::_countText)
      .Field("_nextButton", &DownloadController::_nextButton)
      .Field("_backButton", &DownloadController::_backButton)
      .Field("_voiceButton", &DownloadController::_voiceButton)
      .Field("autoScrollingIntervalSeconds", &DownloadController::autoScrollingIntervalSeconds);
}

// Each listener keeps a handle and looks the page up at the click, so a click after the page is
// gone does nothing. A button missing from the layout is skipped.
void DownloadController::ConnectButtons() {
  Engine::Handle<DownloadController> self(this);
  // The outer lambda takes self by reference because it is used only within this function; the
  // listener inside copies it, since it lives on in the button.
  const auto connect = [&self](UI::ButtonBase* button, void (DownloadController::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (auto* page = self.get()) (page->*action)();
    });
  };
  connect(_nextButton.get(), &DownloadController::OnClickedNext);
  connect(_backButton.get(), &DownloadController::OnClickedBack);
  connect(_voiceButton.get(), &DownloadController::OnClickedVoice);
}

void DownloadController::Create(std::shared_ptr<AppDownload::DownloadParam> param) {
  ConnectButtons();
  // No parameter means the initial download.
  _param = param ? std::move(param) : std::make_shared<AppDownload::DownloadParam>();
  // Shows a zero state at once, because OnProgress fills the text and gauge only when the first
  // update arrives.
  if (_progressText) _progressText->text = MessageMasterAccessor::GetFormatMessage(kProgressText, {0});
  if (_gauge) _gauge->SetValue(0);

  // The movie plays at most once per finished tutorial: the flag is
  // cleared before the download starts.
  AppDownload::DownloadAppServices& services = AppDownload::DownloadAppServices::Current();
  // The flag is read into the page before it is cleared; the rest of the page relies on
  // _movieWanted, as the service no longer knows.
  _movieWanted = services.needToPlayMovieOnDownloading();
  services.set_needToPlayMovieOnDownloading(false);
  services.save();
  services.setHeaderVisible(false, false);

  if (_movieWanted) {
    _movieParam = std::make_shared<AppDownload::MovieParam>();
    _movieParam->path = OPENING_MOVIE_PATH;
    _movieParam->movieName = MessageMasterAccessor::GetMessage(kMovieName);
    _movieParam->hideSceneType = Game::HideSceneType::HIDE_VIEW_ONLY;
    // The movie parameter is shared with the movie page and may outlive this one, so its callbacks
    // hold a handle as well.
    Engine::Handle<DownloadController> self(this);
    _movieParam->onBegan = [self] {
      if (auto* page = self.get()) page->_viewHidden = true;
    };
    _movieParam->onEnded = [self] {
      if (auto* page = self.get()) page->OnMovieEnded();
    };
  }

  AppDownload::AppliDownloadAssetManager& downloads = AppDownload::AppliDownloadAssetManager::instance();
  Engine::Handle<DownloadController> self(this);
  // Listening starts before the download does, so that no early update is missed. The returned
  // handler is kept for OnDestroy.
  _progressHandler = downloads.UpdateDelegate.AddListener([self] {
    if (auto* page = self.get()) page->OnProgress();
  });
  // The download outlives the page (it runs on the frame host), so its end
  // reaches the page only while the page is there.
  if (_param->isOfflineAssetDownload) {
    // The offline flag is tested first and wins over isInitial, whatever that one says.
    downloads.DownloadOfflineBundle([self] {
      if (auto* page = self.get()) page->OnOfflineDownloadEnd();
    });
  } else if (!_param->isInitial) {
    downloads.DownloadPartialBundle([self] {
      if (auto* page = self.get()) page->OnPartialDownloadEnd();
    });
  } else {
    downloads.DownloadInitBundle([self] {
      if (auto* page = self.get()) page->OnInitialDownloadEnd();
    });
  }

  if (_movieWanted) {
    // The alpha is more than a look here: OnInAnimationFinish opens the movie only while it is 0,
    // and OnInitialDownloadEnd holds the login back on the same value.
    if (_rootCanvasGroup) _rootCanvasGroup->alpha = 0;
  } else {
    OnClickedNext();
  }
}

// The texts count one step more than there are bundles, the step after
// the transfers (tables cleared, login); they read t of t + 1 while the
// last bundle lands and reach the full count when the download ends.
void DownloadController::SetTexts(int done, int steps) {
  // Rounding down keeps 100 for the real end: 199 of 200 steps is 99.5 and reads 99. With no steps
  // the percentage is 0, which avoids a division by zero.
  const int percent = steps > 0 ? static_cast<int>(std::floor(static_cast<double>(done) / steps * 100.0)) : 0;
  if (_progressText) _progressText->text = MessageMasterAccessor::GetFormatMessage(kProgressText, {percent});
  if (_countText) _countText->text = MessageMasterAccessor::GetFormatMessage(kCountText, {done, steps});
}

void DownloadController::OnProgress() {
  const AppDownload::AppliDownloadAssetManager& downloads = AppDownload::AppliDownloadAssetManager::instance();
  const int d = downloads.downloadAsset;
  const int t = downloads.totalAsset;
  // The gauge counts bundles alone, without the extra step of the texts. With 4 of 4 bundles done
  // it is full while the texts read 80 percent and 4 of 5. With no bundles it stays at 0.
  if (_gauge) _gauge->SetValue(t > 0 ? static_cast<float>(d) / static_cast<float>(t) : 0.0f);
  SetTexts(d, t + 1);
}

void DownloadController::ShowChara(int id) {
  _charaId = id;
  // Each change of character restarts the interval, so one picked by button stays as long as one
  // that came up by itself.
  _counter = 0;
  AppDownload::DownloadAppServices& services = AppDownload::DownloadAppServices::Current();
  services.showCharaProfile(id);
  services.playCharaVoice(id);
}

// The ids run from 1 to MAX_CHARA and wrap: after the last comes 1, and OnClickedBack goes from 1
// to the last.
void DownloadController::OnClickedNext() { ShowChara(_charaId >= MAX_CHARA ? 1 : _charaId + 1); }

void DownloadController::OnClickedBack() { ShowChara(_charaId <= 1 ? MAX_CHARA : _charaId - 1); }

void DownloadController::OnClickedVoice() {
  // Playing the voice again also restarts the interval, so the automatic change does not come
  // right after it.
  _counter = 0;
  if (_charaId > 0) AppDownload::DownloadAppServices::Current().playCharaVoice(_charaId);
}

void DownloadController::Update() {
  // The timer stands still while the movie covers the page. An interval of zero or less, which the
  // layout can set, turns the automatic change off.
  if (_viewHidden || autoScrollingIntervalSeconds <= 0) return;
  _counter += Engine::Time::deltaTime();
  if (_counter >= autoScrollingIntervalSeconds) OnClickedNext();
}

void DownloadController::OnInAnimationFinish(const Game::HandlerParam& param) {
  // The event is also checked for its target page, so a transition to some other page opens no
  // movie.
  if (param.nextSceneName() != kPageName || !_movieWanted || !_movieParam) return;
  // After the movie the alpha is back at 1, so the transition that returns to this page does not
  // open it a second time.
  if (!_rootCanvasGroup || _rootCanvasGroup->alpha != 0) return;
  // Runs on the delegator and not on the page. The routine gets the movie parameter by value and
  // uses no member of the page, so it does not depend on the page while it waits.
  Game::MainThreadDelegator::instance().StartRoutine(OpenMovieWhenIdle(_movieParam));
}

Engine::Routine DownloadController::OpenMovieWhenIdle(std::shared_ptr<AppDownload::MovieParam> movie) {
  co_await Engine::WaitUntil([] { return !AppDownload::DownloadAppServices::Current().isTransitionProgressing(); });
  AppDownload::DownloadAppServices::Current().addPageScene("movie", movie);
}

void DownloadController::OnMovieEnded() {
  _viewHidden = false;
  // The download ended under the movie and its login was held back, so it happens now. The page is
  // not shown again, because the login leaves it anyway.
  if (_downloadFinished) {
    LogInWhenSettled();
    return;
  }
  OnClickedNext();
  // The alpha is restored before the history goes back, so that OnInAnimationFinish already finds
  // the page visible.
  if (_rootCanvasGroup) _rootCanvasGroup->alpha = 1;
  AppDownload::DownloadAppServices::Current().historyPopBackScene();
}

void DownloadController::OnInitialDownloadEnd() {
  // Set before the alpha test below: if the movie still runs, OnMovieEnded reads this flag to know
  // that the login is left to it.
  _downloadFinished = true;
  const int steps = AppDownload::AppliDownloadAssetManager::instance().totalAsset + 1;
  // Fills in the extra step: with 4 bundles the texts now read 5 of 5 and 100 percent.
  SetTexts(steps, steps);
  if (_gauge) _gauge->SetValue(1);
  // Under the movie the login waits for its end.
  if (!_rootCanvasGroup || _rootCanvasGroup->alpha != 0) LogInWhenSettled();
}

// The login ends in a page change, which the navigator drops while a page
// transition runs. A short download (one file left after a cut run, or
// nothing at all) ends while this page is still coming in, so the login
// waits for the transition to end; otherwise the page would stand at its
// full count for ever.
void DownloadController::LogInWhenSettled() {
  if (!AppDownload::DownloadAppServices::Current().isTransitionProgressing()) {
    AppDownload::DownloadAppServices::Current().userLogin();
    return;
  }
  StartRoutine(LogInAfterTransition());
}

Engine::Routine DownloadController::LogInAfterTransition() {
  // Asks the current services anew at each check and holds no reference to them across the wait.
  co_await Engine::WaitUntil([] { return !AppDownload::DownloadAppServices::Current().isTransitionProgressing(); });
  AppDownload::DownloadAppServices::Current().userLogin();
}

// Neither login nor popup follows an offline download; the player goes straight back to the top
// page.
void DownloadController::OnOfflineDownloadEnd() {
  _downloadFinished = true;
  AppDownload::DownloadAppServices::Current().backTopPage();
}

void DownloadController::OnPartialDownloadEnd() {
  _downloadFinished = true;
  const int steps = AppDownload::AppliDownloadAssetManager::instance().totalAsset + 1;
  SetTexts(steps, steps);
  UI::MessagePopup::Param popup;
  popup.title = MessageMasterAccessor::GetMessage(kPartialDoneTitle);
  popup.message = MessageMasterAccessor::GetMessage(kPartialDoneText);
  popup.positiveButtonTitle = MessageMasterAccessor::GetMessage(kOk);
  // The callback captures nothing from the page, so it works whether or not the page is still
  // there. It closes the popup first and then goes back in the history.
  UI::PopupManager::instance().OpenMessagePopup(popup, [] {
    UI::PopupManager::instance().Pop();
    AppDownload::DownloadAppServices::Current().historyPopBackScene();
  });
}

// The download manager lives on after the page, so the listener has to be taken off its delegate
// here. The handler is empty if Create never ran, and the reset keeps a second call from removing
// it twice.
void DownloadController::OnDestroy() {
  if (_progressHandler)
    AppDownload::AppliDownloadAssetManager::instance().UpdateDelegate.RemoveListener(*_progressHandler);
  _progressHandler.reset();
}

}  // namespace Velmo::Pages::Download
