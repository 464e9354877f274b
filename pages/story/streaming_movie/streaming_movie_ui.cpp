/*
 * Runs the control panel: button clicks and drags become commands to the StreamingMoviePlayer, and
 * Update reads its position back into the seek bar and the labels. The panel's visibility is the
 * alpha of one canvas group, moved by a single fade at a time and by a countdown that starts the
 * fade-out. Most actions first cancel both and then set the state they want. Leave is the common
 * way out for the end of the stream and for quitting; it closes the player before the page goes
 * back.
 */
#include "pages/story/streaming_movie/streaming_movie_ui.h"

#include <algorithm>
#include <cstdio>

#include "app/navigation/appli_scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Story {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// Pads to at least two digits and never cuts: 5 gives "05", 125 gives "125". The 24 bytes hold any
// 64-bit value with its sign.
std::string TwoDigits(int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

// Part seconds are dropped and a negative time counts as 0. 3,725,000 ms is 3725 s: "01:02:05"
// with hours, "62:05" without.
std::string Clock(int64_t ms, bool withHours) {
  const int64_t seconds = std::max<int64_t>(ms, 0) / 1000;
  if (!withHours) return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace

void StreamingMovieUI::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StreamingMovieUI>("StreamingMovieUI")
      .Field("_seekBar", &StreamingMovieUI::_seekBar)
      .Field("_mediaPlayer", &StreamingMovieUI::_mediaPlayer)
      .Field("_mediaDisplay", &StreamingMovieUI::_mediaDisplay)
      .Field("_seekBackwardInterval", &StreamingMovieUI::_seekBackwardInterval)
      .Field("_seekForwardInterval", &StreamingMovieUI::_seekForwardInterval)
      .Field("_blockRayCastObj", &StreamingMovieUI::_blockRayCastObj)
      .Field("_fadeInDuration", &StreamingMovieUI::_fadeInDuration)
      .Field("_fadeOutDuration", &StreamingMovieUI::_fadeOutDuration)
      .Field("_displayFunctionPanelTime", &StreamingMovieUI::_displayFunctionPanelTime)
      .Field("_funcPanelCanvasGrp", &StreamingMovieUI::_funcPanelCanvasGrp)
      .Field("_interactObjectGrp", &StreamingMovieUI::_interactObjectGrp)
      .Field("_playBtnImg", &StreamingMovieUI::_playBtnImg)
      .Field("_currentTimeTxt", &StreamingMovieUI::_currentTimeTxt)
      .Field("_totalTimeTxt", &StreamingMovieUI::_totalTimeTxt)
      .Field("_playBtnSpr", &StreamingMovieUI::_playBtnSpr)
      .Field("_pauseBtnSpr", &StreamingMovieUI::_pauseBtnSpr)
      .Field("_playPauseButton", &StreamingMovieUI::_playPauseButton)
      .Field("_seekForwardButton", &StreamingMovieUI::_seekForwardButton)
      .Field("_seekBackwardButton", &StreamingMovieUI::_seekBackwardButton)
      .Field("_displayButton", &StreamingMovieUI::_displayButton)
      .Field("_quitButton", &StreamingMovieUI::_quitButton);
  // The drag component is registered here too, so the page's registration needs no call of its own
  // for it.
  Engine::ComponentRegistry::Register<SeekBarDrag>("SeekBarDrag")
      .Field("_ui", &SeekBarDrag::_ui)
      .Field("_slider", &SeekBarDrag::_slider);
}

// Each handle the layout fills must be listed here; a new one needs its own line. The sprite
// names, intervals and durations are plain values and need none.
void StreamingMovieUI::RemapReferences(const Engine::ReferenceMap& map) {
  _seekBar.Remap(map);
  _mediaPlayer.Remap(map);
  _mediaDisplay.Remap(map);
  _blockRayCastObj.Remap(map);
  _funcPanelCanvasGrp.Remap(map);
  _interactObjectGrp.Remap(map);
  _playBtnImg.Remap(map);
  _currentTimeTxt.Remap(map);
  _totalTimeTxt.Remap(map);
  _playPauseButton.Remap(map);
  _seekForwardButton.Remap(map);
  _seekBackwardButton.Remap(map);
  _displayButton.Remap(map);
  _quitButton.Remap(map);
}

void StreamingMovieUI::ConnectControls() {
  Engine::Handle<StreamingMovieUI> self(this);
  // Binds one button to one method; a button the layout leaves out is skipped. The listener looks
  // the panel up at each click instead of holding this.
  const auto connect = [&self](UI::ButtonBase* button, void (StreamingMovieUI::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (StreamingMovieUI* ui = self.get()) (ui->*action)();
    });
  };
  connect(_playPauseButton.get(), &StreamingMovieUI::OnClickPlayPauseButton);
  connect(_seekForwardButton.get(), &StreamingMovieUI::OnClickSeekForwardButton);
  connect(_seekBackwardButton.get(), &StreamingMovieUI::OnClickSeekBackwardButton);
  connect(_displayButton.get(), &StreamingMovieUI::OnClickDisplayFunctionPanel);
  connect(_quitButton.get(), &StreamingMovieUI::OnClickQuitButton);
}

// Connects the buttons even when there is no player; the player's reports are taken over after
// that.
void StreamingMovieUI::Start() {
  ConnectControls();
  StreamingMoviePlayer* player = _mediaPlayer.get();
  if (!player) return;
  Engine::Handle<StreamingMovieUI> self(this);
  player->onStarted = [self] {
    StreamingMovieUI* ui = self.get();
    if (!ui) return;
    // The picture's tint is set to white when the stream starts, so whatever colour the layout
    // gave it lasts until then.
    if (Engine::Image* display = ui->_mediaDisplay.get(); display && display->color != Engine::Color::White()) {
      display->color = Engine::Color::White();
    }
    ui->ShowButtonImage(true);
  };
  player->onFinished = [self] {
    if (StreamingMovieUI* ui = self.get()) ui->Leave();
  };
}

std::pair<std::string, std::string> StreamingMovieUI::TimeLabels(int64_t currentMs, int64_t durationMs) {
  if (durationMs <= 0) return {"00:00", "00:00"};
  // The length alone decides the form, so both labels match: 65,000 ms of 3,600,000 ms gives
  // "00:01:05" and "01:00:00".
  const bool withHours = durationMs / 1000 / 3600 >= 1;
  return {Clock(currentMs, withHours), Clock(durationMs, withHours)};
}

void StreamingMovieUI::Update() {
  // Stepped before the countdown: a fade-in that ends in this frame starts the countdown, which
  // then already loses this frame's time.
  StepFade(static_cast<float>(Engine::Time::unscaledDeltaTime()));
  if (_autoHidePanelCountdown >= 0) {
    _autoHidePanelCountdown -= static_cast<float>(Engine::Time::unscaledDeltaTime());
    // Falling below 0 is also the "not counting" state, so the fade-out is started once per
    // countdown.
    if (_autoHidePanelCountdown < 0) HidePanelFaded();
  }
  const StreamingMoviePlayer* player = _mediaPlayer.get();
  if (!player || _left) return;
  const int64_t duration = player->durationMs();
  const int64_t current = player->currentTimeMs();
  // During a drag the bar belongs to the pointer. Writing the playback position here would
  // overwrite the value that OnEndDragSeekBar reads for its seek.
  if (Engine::Slider* bar = _seekBar.get(); bar && !_isManuallyDraggingSeekBar) {
    // Without a length yet the bar rests at its start.
    const float position = duration > 0 ? static_cast<float>(static_cast<double>(current) / duration) : 0.0f;
    // 30,000 ms of 120,000 ms puts the bar at 0.25; a position past the length is held at 1.
    bar->SetValue(std::clamp(position, 0.0f, 1.0f), false);
  }
  const auto [currentText, totalText] = TimeLabels(current, duration);
  if (_currentTimeTxt) _currentTimeTxt->text = currentText;
  if (_totalTimeTxt) _totalTimeTxt->text = totalText;
  // Pausing is polled, not reported, so the play image appears whichever way the stream was
  // paused.
  if (player->isPaused()) OnPlayerPaused();
}

void StreamingMovieUI::OnPlayerPaused() { ShowButtonImage(false); }

// The image shows what a click would do next: the pause sprite while playing, the play sprite
// otherwise.
void StreamingMovieUI::ShowButtonImage(bool playing) {
  if (Engine::Image* image = _playBtnImg.get()) image->sprite = playing ? _pauseBtnSpr : _playBtnSpr;
}

void StreamingMovieUI::OnClickPlayPauseButton() {
  StreamingMoviePlayer* player = _mediaPlayer.get();
  if (!player) return;
  if (player->isPlaying()) {
    // No countdown is started after this, so the panel stays visible while the stream is paused.
    StopFadesAndCountdown();
    ShowPanelAtOnce();
    player->Pause();
    ShowButtonImage(false);
  } else {
    player->Play();
    // Switched off at once while the panel is still fading out; the next
    // OnClickDisplayFunctionPanel switches it on again.
    if (_interactObjectGrp) _interactObjectGrp->SetActive(false);
    HidePanelFaded();
    ShowButtonImage(true);
  }
}

// Shows the panel and restarts its countdown even when the stream has no length yet and cannot be
// moved. Otherwise the target stays inside the stream: 10,000 ms back from 5,000 lands on 0.
void StreamingMovieUI::SeekBy(int64_t deltaMs) {
  StopFadesAndCountdown();
  ShowPanelAtOnce();
  StartCountdown();
  StreamingMoviePlayer* player = _mediaPlayer.get();
  if (!player || player->durationMs() <= 0) return;
  player->Seek(std::clamp<int64_t>(player->currentTimeMs() + deltaMs, 0, player->durationMs()));
}

// The intervals are in seconds, the seek in milliseconds: 10 becomes 10,000.
void StreamingMovieUI::OnClickSeekForwardButton() { SeekBy(_seekForwardInterval * 1000); }
void StreamingMovieUI::OnClickSeekBackwardButton() { SeekBy(-_seekBackwardInterval * 1000); }

void StreamingMovieUI::OnClickDisplayFunctionPanel() {
  // Moved to the front of the sibling list before the choice below, since HidePanelAtOnce moves
  // the same object to the end again.
  if (_blockRayCastObj) _blockRayCastObj->SetSiblingIndex(0);
  if (_interactObjectGrp) _interactObjectGrp->SetActive(true);
  StopFadesAndCountdown();
  // Cancelling a fade leaves alpha where it was, so a tap in mid-fade is decided by half
  // visibility: 0.7 hides the panel at once, 0.4 fades it in from 0.4.
  if (_funcPanelCanvasGrp && _funcPanelCanvasGrp->alpha > 0.5f) {
    HidePanelAtOnce();
  } else {
    ShowPanelFaded();
  }
}

void StreamingMovieUI::OnClickQuitButton() {
  StreamingMoviePlayer* player = _mediaPlayer.get();
  // Paused before the question opens, so the stream does not run on behind it. The first answer
  // resumes playback, the second leaves.
  if (player) player->Pause();
  if (!UI::PopupManager::exists()) {
    Leave();
    return;
  }
  Engine::Handle<StreamingMovieUI> self(this);
  UI::PopupManager::instance().OpenMessagePopup(
      std::string(), MessageMasterAccessor::GetMessage(Velmo::MessageDefine::common_skip_message_movie),
      [self] {
        UI::PopupManager::instance().Clear();
        StreamingMovieUI* ui = self.get();
        if (ui && ui->_mediaPlayer) ui->_mediaPlayer->Play();
      },
      [self] {
        UI::PopupManager::instance().Clear();
        if (StreamingMovieUI* ui = self.get()) ui->Leave();
      });
}

void StreamingMovieUI::OnBeginDragSeekBar() { _isManuallyDraggingSeekBar = true; }

void StreamingMovieUI::OnEndDragSeekBar() {
  StreamingMoviePlayer* player = _mediaPlayer.get();
  if (player && _seekBar) {
    const int64_t duration = player->durationMs();
    // The bar's value is a share of the length: 0.25 of 120,000 ms seeks to 30,000. Without a
    // length the target is 0.
    const auto target = static_cast<int64_t>(static_cast<double>(_seekBar->value()) * static_cast<double>(duration));
    player->Seek(std::clamp<int64_t>(target, 0, std::max<int64_t>(duration, 0)));
  }
  // Playback is not started here; if the stream is paused, the next Update puts the play image
  // back.
  ShowButtonImage(true);
  StopFadesAndCountdown();
  ShowPanelAtOnce();
  StartCountdown();
  // Cleared after the seek, so that Update takes the bar back once the new position has been
  // requested.
  _isManuallyDraggingSeekBar = false;
}

void StreamingMovieUI::Leave() {
  if (_left) return;
  // Set before anything else, so a call that comes back here while closing returns at once and a
  // single page is popped from the history.
  _left = true;
  StopFadesAndCountdown();
  if (StreamingMoviePlayer* player = _mediaPlayer.get()) player->Close();
  if (Game::AppliSceneManager::exists()) Game::AppliSceneManager::instance().HistoryPopBackScene();
}

void StreamingMovieUI::ShowPanelAtOnce() {
  if (_funcPanelCanvasGrp) _funcPanelCanvasGrp->alpha = 1;
}

void StreamingMovieUI::ShowPanelFaded() {
  Engine::Handle<StreamingMovieUI> self(this);
  // The countdown starts when the fade-in has finished, so the display time counts from full
  // visibility. A cancelled fade starts none.
  StartFade(1, _fadeInDuration, [self] {
    if (StreamingMovieUI* ui = self.get()) ui->StartCountdown();
  });
}

void StreamingMovieUI::HidePanelAtOnce() {
  if (_funcPanelCanvasGrp) _funcPanelCanvasGrp->alpha = 0;
  if (_blockRayCastObj) _blockRayCastObj->SetAsLastSibling();
}

void StreamingMovieUI::HidePanelFaded() {
  Engine::Handle<StreamingMovieUI> self(this);
  // The blocking object goes last among its siblings when the fade has ended, not at its start; if
  // the fade is cancelled, it stays where it is.
  StartFade(0, _fadeOutDuration, [self] {
    StreamingMovieUI* ui = self.get();
    if (ui && ui->_blockRayCastObj) ui->_blockRayCastObj->SetAsLastSibling();
  });
}

// A negative display time would mean "not counting", so it is raised to 0 and the panel begins to
// hide once time next advances.
void StreamingMovieUI::StartCountdown() { _autoHidePanelCountdown = std::max(_displayFunctionPanelTime, 0.0f); }

// Drops a running fade without calling its done action and leaves alpha at its present value.
void StreamingMovieUI::StopFadesAndCountdown() {
  _fade = Fade{};
  _autoHidePanelCountdown = -1;
}

// Replaces any running fade, starting from the present alpha so there is no jump. The step of 0
// finishes a fade without length inside this call, so done can run before it returns.
void StreamingMovieUI::StartFade(float to, float duration, std::function<void()> done) {
  _fade = Fade{};
  _fade.running = true;
  _fade.from = _funcPanelCanvasGrp ? _funcPanelCanvasGrp->alpha : to;
  _fade.to = to;
  _fade.duration = std::max(duration, 0.0f);
  _fade.done = std::move(done);
  StepFade(0);
}

void StreamingMovieUI::StepFade(float dt) {
  if (!_fade.running) return;
  _fade.elapsed += dt;
  // A fade of no length lands at once.
  const float t = _fade.duration > 0 ? std::min(_fade.elapsed / _fade.duration, 1.0f) : 1.0f;
  // Linear: from 1 to 0 over 0.2 s, after 0.05 s t is 0.25 and alpha 0.75.
  if (_funcPanelCanvasGrp) _funcPanelCanvasGrp->alpha = _fade.from + (_fade.to - _fade.from) * t;
  if (t < 1.0f) return;
  // The action is moved out and the fade reset before the call, because done may start a new fade
  // that a later reset would erase.
  std::function<void()> done = std::move(_fade.done);
  _fade = Fade{};
  if (done) done();
}

// Covers a page removed without Leave: the stream is closed here too, but no page is popped.
void StreamingMovieUI::OnDestroy() {
  StopFadesAndCountdown();
  if (StreamingMoviePlayer* player = _mediaPlayer.get()) player->Close();
}

void SeekBarDrag::OnBeginDrag(Engine::PointerEventData& /*data*/) {
  if (StreamingMovieUI* ui = _ui.get()) ui->OnBeginDragSeekBar();
}

void SeekBarDrag::OnDrag(Engine::PointerEventData& data) {
  Engine::Slider* slider = _slider.get();
  const auto* rect = gameObject()->GetComponent<Engine::RectTransform>();
  if (!slider || !rect || rect->sizeDelta.x <= 0) return;
  // The pointer's step is taken as a share of this object's width: 50 on a width of 400 moves the
  // bar by 0.125. The stream itself is not moved until the drag ends.
  slider->SetValue(std::clamp(slider->value() + data.delta.x / rect->sizeDelta.x, 0.0f, 1.0f), false);
}

void SeekBarDrag::OnEndDrag(Engine::PointerEventData& /*data*/) {
  if (StreamingMovieUI* ui = _ui.get()) ui->OnEndDragSeekBar();
}

}  // namespace Velmo::Pages::Story
