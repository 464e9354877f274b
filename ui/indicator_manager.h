// The busy indicators: the connecting indicator (a turning circle over an
// optional dark background) while a server exchange runs, and the loading
// indicator (stepping dots and a download gauge) while bundles download or
// a movie loads. `IndicatorManager` is the scene singleton that owns the
// one indicator instance; its `isApiConnecting` flag, which the navigator
// reads to ignore the back key, starts set and stays set until the first
// hide request.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/util/singleton_component.h"

namespace Velmo::UI {

class RateGauge : public Engine::ComponentBase<RateGauge> {
 public:
  Engine::Handle<Engine::Image> _bg;
  Engine::Handle<Engine::Image> _bar;

  void SetRate(float rate);
  void UpdateBarWidthWithRate(float rate);
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _bg.Remap(map);
    _bar.Remap(map);
  }
};

class ConnectingIndicator : public Engine::ComponentBase<ConnectingIndicator> {
 public:
  Engine::Handle<Engine::Image> _circle;
  Engine::Handle<Engine::CanvasGroup> _imagesGroup;
  Engine::Handle<Engine::GameObject> _bg;
  float _rotateSpeed = 1;  // seconds per turn
  float _alphaSpeed = 1;   // seconds of half a pulse

  void Show(bool isViewBG);
  void SetBGActive(bool isActive);
  void StartAnimation();
  void Hide();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _circle.Remap(map);
    _imagesGroup.Remap(map);
    _bg.Remap(map);
  }

 protected:
  void Update() override;

 private:
  // The endless rotation (0 to -359 degrees, restarting) and the alpha
  // pulse (from the alpha first seen to 1 and back), stepped each frame.
  double _rotateTime = 0;
  double _alphaTime = 0;
  float _alphaFrom = -1;
};

class LoadingIndicator : public Engine::ComponentBase<LoadingIndicator> {
 public:
  std::vector<Engine::Handle<Engine::GameObject>> _dots;
  float _dotAnimationInterval = 0.2f;
  Engine::Handle<RateGauge> _gauge;
  float _counter = 0;
  int _dotAnimationIndex = 0;
  int _totalDownloadAssetCount = 0;

  bool IsShow() const { return gameObject() && gameObject()->activeSelf(); }
  void Show();
  void Hide();
  void UpdateDotActive(int dotAnimationIndex);
  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& d : _dots) d.Remap(map);
    _gauge.Remap(map);
  }

  // The number of downloads queued or running (the download manager's).
  static void SetPendingDownloadCounter(std::function<int()> counter) { Counter() = std::move(counter); }
  static bool HasPendingDownloadCounter() { return static_cast<bool>(Counter()); }
  // What the gauge reads now: 0 without a counter.
  static int PendingDownloads() { return Counter() ? Counter()() : 0; }

 protected:
  void Update() override;

 private:
  static std::function<int()>& Counter();
  void UpdateDotAnimation();
  void UpdateLoadingGauge();
};

class Indicator : public Engine::ComponentBase<Indicator> {
 public:
  Engine::Handle<ConnectingIndicator> _connecting;
  Engine::Handle<LoadingIndicator> _loading;

  void ShowConnecting();
  void HideConnecting();
  void ShowLoading();
  void HideLoading();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _connecting.Remap(map);
    _loading.Remap(map);
  }
};

class IndicatorManager : public Util::SingletonComponent<IndicatorManager> {
 public:
  // The built-in layout of the indicator.
  static constexpr const char* kIndicatorTemplate = "components/indicator/Indicator";

  bool isApiConnecting = true;

  void InstantiateIndicator();
  void ShowConnecting();
  void HideConnecting();
  void ShowConnectingExplicitly();
  void HideConnectingExplicitly();
  void ShowLoading();
  void HideLoading();
  Indicator* indicator() const { return _indicator.get(); }
  bool isShowConnectingExplicitly() const { return _isShowConnectingExplicitly; }

 protected:
  void OnSingletonCreated() override { InstantiateIndicator(); }

 private:
  Engine::Handle<Indicator> _indicator;
  bool _isShowConnectingExplicitly = false;
};

}  // namespace Velmo::UI
