// The out and in animations that hide the switch of a transition: PlayOut
// covers the screen, PlayIn uncovers it, each calling back once when done.
// `FadeAnimater` is the framework's own: a black full-screen image on the
// global canvas, faded over 0.2 s by a routine on the frame host.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace Velmo::Game {

class ITransitionSceneAnimater {
 public:
  virtual ~ITransitionSceneAnimater() = default;
  virtual void Initialize() = 0;  // once, right after construction
  virtual void PlayIn(std::function<void()> onFinished) = 0;
  virtual void PlayOut(std::function<void()> onFinished) = 0;
  virtual void Release() = 0;  // once, when the animater is replaced
};

// The stored callback is the base's own slot for animaters that play one
// thing at a time; the framework's animaters track each play instead.
class TransitionSceneAnimaterBase : public ITransitionSceneAnimater,
                                    public std::enable_shared_from_this<TransitionSceneAnimaterBase> {
 public:
  const std::function<void()>& onFinishedCallBack() const { return _onFinishedCallBack; }
  void set_onFinishedCallBack(std::function<void()> callback) { _onFinishedCallBack = std::move(callback); }

  // Runs the stored callback at most once: the field is cleared first.
  void InvokeCallBack() {
    if (!_onFinishedCallBack) return;
    auto callback = std::move(_onFinishedCallBack);
    _onFinishedCallBack = nullptr;
    callback();
  }

 protected:
  // Every play keeps its own callback, so plays that overlap (a forced
  // change starting while another run still fades) each end once, with
  // their own callback.
  uint64_t BeginPlay(std::function<void()> onFinished) {
    _plays.push_back({++_playCount, std::move(onFinished)});
    return _playCount;
  }
  void EndPlay(uint64_t play) {
    for (auto it = _plays.begin(); it != _plays.end(); ++it) {
      if (it->id != play) continue;
      auto callback = std::move(it->onFinished);
      _plays.erase(it);
      if (callback) callback();
      return;
    }
  }
  // Ends every play still waiting (the animater is going away).
  void EndAllPlays() {
    auto plays = std::move(_plays);
    _plays.clear();
    for (auto& p : plays)
      if (p.onFinished) p.onFinished();
  }

 private:
  struct Play {
    uint64_t id;
    std::function<void()> onFinished;
  };
  std::function<void()> _onFinishedCallBack;
  std::vector<Play> _plays;
  uint64_t _playCount = 0;
};

class FadeAnimater : public TransitionSceneAnimaterBase {
 public:
  void Initialize() override;
  void PlayIn(std::function<void()> onFinished) override;
  void PlayOut(std::function<void()> onFinished) override;
  void Release() override;

  float animationTime = 0;  // seconds; 0.2 after Initialize
  Engine::Image* image() const { return _image.get(); }

 private:
  // The routines keep the animater alive until they call back, so a run
  // whose animater was replaced meanwhile still hears the end of its fade.
  static Engine::Routine OutRoutine(std::shared_ptr<FadeAnimater> self, uint64_t play);
  static Engine::Routine InRoutine(std::shared_ptr<FadeAnimater> self, uint64_t play);
  void SetColor(const Engine::Color& color);

  Engine::Handle<Engine::Image> _image;
};

}  // namespace Velmo::Game
