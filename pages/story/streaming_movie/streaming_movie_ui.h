// The control panel of the streaming video page: play and pause, seek
// forward and backward by fixed steps, a seek bar that follows playback
// unless it is being dragged, the time labels, and quit with confirmation.
// A tap on the video shows the panel (it fades out again by itself after a
// while) or, when it is fully shown, hides it at once. The end of the
// stream, a quit and a stream that fails all close the video and go back
// one page, once. Fades and the auto-hide run on unscaled time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pages/story/streaming_movie/streaming_movie_player.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Story {

class StreamingMovieUI : public Engine::ComponentBase<StreamingMovieUI> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Slider> _seekBar;
  Engine::Handle<StreamingMoviePlayer> _mediaPlayer;
  Engine::Handle<Engine::Image> _mediaDisplay;
  int64_t _seekBackwardInterval = 10;
  int64_t _seekForwardInterval = 10;
  Engine::Handle<Engine::GameObject> _blockRayCastObj;
  float _fadeInDuration = 0.2f;
  float _fadeOutDuration = 0.2f;
  float _displayFunctionPanelTime = 3.0f;
  Engine::Handle<Engine::CanvasGroup> _funcPanelCanvasGrp;
  Engine::Handle<Engine::GameObject> _interactObjectGrp;
  Engine::Handle<Engine::Image> _playBtnImg;
  Engine::Handle<Engine::Text> _currentTimeTxt;
  Engine::Handle<Engine::Text> _totalTimeTxt;
  std::string _playBtnSpr;
  std::string _pauseBtnSpr;
  Engine::Handle<UI::ButtonBase> _playPauseButton;
  Engine::Handle<UI::ButtonBase> _seekForwardButton;
  Engine::Handle<UI::ButtonBase> _seekBackwardButton;
  Engine::Handle<UI::ButtonBase> _displayButton;
  Engine::Handle<UI::ButtonBase> _quitButton;

  void OnClickPlayPauseButton();
  void OnClickSeekForwardButton();
  void OnClickSeekBackwardButton();
  void OnClickDisplayFunctionPanel();
  void OnClickQuitButton();
  void OnBeginDragSeekBar();
  void OnEndDragSeekBar();
  void OnPlayerPaused();

  // Closes the video and goes back one page; later calls do nothing.
  void Leave();
  // The two labels for a position and a length in milliseconds: "mm:ss",
  // or "hh:mm:ss" once the length reaches an hour; "00:00" without a length.
  static std::pair<std::string, std::string> TimeLabels(int64_t currentMs, int64_t durationMs);

  bool isDraggingSeekBar() const { return _isManuallyDraggingSeekBar; }
  bool hasLeft() const { return _left; }

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Fade {
    bool running = false;
    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
    std::function<void()> done;
  };

  void ConnectControls();
  void ShowPanelAtOnce();
  void ShowPanelFaded();
  void HidePanelAtOnce();
  void HidePanelFaded();
  void StartCountdown();
  void StopFadesAndCountdown();
  void StartFade(float to, float duration, std::function<void()> done);
  void StepFade(float dt);
  void SeekBy(int64_t deltaMs);
  void ShowButtonImage(bool playing);

  Fade _fade;
  float _autoHidePanelCountdown = -1;  // below 0: not counting
  bool _isManuallyDraggingSeekBar = false;
  bool _left = false;
};

// Sits on the seek bar and tells the panel when a drag starts and ends;
// in between the bar follows the pointer along its width.
class SeekBarDrag : public Engine::ComponentBase<SeekBarDrag>,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
 public:
  Engine::Handle<StreamingMovieUI> _ui;
  Engine::Handle<Engine::Slider> _slider;

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _ui.Remap(map);
    _slider.Remap(map);
  }
};

}  // namespace Velmo::Pages::Story
