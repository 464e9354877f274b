/*
 * Drives the connecting and loading indicators. Calls enter at IndicatorManager, pass to the
 * single Indicator and from there to one of its two parts, which animate themselves in Update.
 * Each step checks its handle, so a request without a layout still updates the manager's flags but
 * shows nothing. The loading gauge gets its numbers from a counter function shared by all
 * LoadingIndicator instances. The connecting circle can be held open by an explicit request, which
 * ordinary hide requests do not end.
 */
#include "ui/indicator_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::UI {

void RateGauge::SetRate(float rate) { UpdateBarWidthWithRate(std::clamp(rate, 0.0f, 1.0f)); }

// Sets the bar to a share of the background's width and keeps its height: a 200 wide track at rate
// 0.25 gives a 50 wide bar. The rate is not limited here; SetRate does that.
void RateGauge::UpdateBarWidthWithRate(float rate) {
  Engine::Image* bg = _bg.get();
  Engine::Image* bar = _bar.get();
  if (!bg || !bar) return;
  auto* track = bg->GetComponent<Engine::RectTransform>();
  auto* fill = bar->GetComponent<Engine::RectTransform>();
  if (!track || !fill) return;
  fill->sizeDelta = {track->sizeDelta.x * rate, fill->sizeDelta.y};
}

void ConnectingIndicator::Show(bool isViewBG) {
  gameObject()->SetActive(true);
  SetBGActive(isViewBG);
  StartAnimation();
}

void ConnectingIndicator::SetBGActive(bool isActive) {
  if (Engine::GameObject* bg = _bg.get()) bg->SetActive(isActive);
}

void ConnectingIndicator::StartAnimation() {
  _rotateTime = 0;
  _alphaTime = 0;
  // A negative _alphaFrom means that no resting alpha has been recorded yet, so the group keeps
  // the alpha it has.
  if (Engine::CanvasGroup* g = _imagesGroup.get(); g && _alphaFrom >= 0) g->alpha = _alphaFrom;
}

void ConnectingIndicator::Hide() { gameObject()->SetActive(false); }

void ConnectingIndicator::Update() {
  const double dt = Engine::Time::deltaTime();
  if (_rotateSpeed > 0) {
    // The wrap keeps the time below one turn. With _rotateSpeed 2 and 0.5 seconds gone, the angle
    // is -359 * 0.5 / 2 = -89.75 degrees. The check above also keeps the divisor from being zero.
    _rotateTime = std::fmod(_rotateTime + dt, _rotateSpeed);
    if (Engine::Image* circle = _circle.get())
      if (auto* rect = circle->GetComponent<Engine::RectTransform>())
        rect->localEulerAngles = {0, 0, static_cast<float>(-359.0 * _rotateTime / _rotateSpeed)};
  }
  if (Engine::CanvasGroup* g = _imagesGroup.get(); g && _alphaSpeed > 0) {
    // Recorded once, before the pulse first writes the alpha; reading it later would take a value
    // from the middle of a pulse as the start.
    if (_alphaFrom < 0) _alphaFrom = g->alpha;
    _alphaTime = std::fmod(_alphaTime + dt, 2.0 * _alphaSpeed);
    // Back and forth: up over the first half, down over the second.
    const double phase = _alphaTime / _alphaSpeed;
    // With _alphaSpeed 1 and 1.5 seconds gone, phase is 1.5 and t is 0.5; from a resting alpha of
    // 0.4 that gives 0.7.
    const double t = phase <= 1 ? phase : 2 - phase;
    g->alpha = static_cast<float>(_alphaFrom + (1 - _alphaFrom) * t);
  }
}

// A function-local static is built on first use, so the counter can be set before any indicator
// exists.
std::function<int()>& LoadingIndicator::Counter() {
  static std::function<int()> counter;
  return counter;
}

void LoadingIndicator::Show() {
  gameObject()->SetActive(true);
  // Each showing measures its own downloads. The gauge stays hidden until UpdateLoadingGauge sees
  // something pending.
  _totalDownloadAssetCount = 0;
  if (RateGauge* gauge = _gauge.get()) {
    gauge->gameObject()->SetActive(false);
    gauge->SetRate(0);
  }
}

void LoadingIndicator::Hide() { gameObject()->SetActive(false); }

// Lights the first `index` dots and turns the rest off: 2 lights dots 0 and 1, and 0 turns all
// off.
void LoadingIndicator::UpdateDotActive(int index) {
  for (size_t i = 0; i < _dots.size(); ++i)
    if (Engine::GameObject* dot = _dots[i].get()) dot->SetActive(static_cast<int>(i) < index);
}

void LoadingIndicator::Update() {
  UpdateDotAnimation();
  UpdateLoadingGauge();
}

void LoadingIndicator::UpdateDotAnimation() {
  _counter += static_cast<float>(Engine::Time::deltaTime());
  if (_counter < _dotAnimationInterval) return;
  // The index may equal the number of dots, which is the step with all lit. Three dots therefore
  // show 1, 2, 3, 0 and then 1 again.
  if (++_dotAnimationIndex > static_cast<int>(_dots.size())) _dotAnimationIndex = 0;
  UpdateDotActive(_dotAnimationIndex);
  _counter = 0;
}

void LoadingIndicator::UpdateLoadingGauge() {
  const int pending = PendingDownloads();
  // The total is the highest pending count since Show. If 10 were pending and 4 remain, the rate
  // is 0.6; if the queue then grows to 12, the total becomes 12 and the gauge falls back to 0.
  if (pending > _totalDownloadAssetCount) _totalDownloadAssetCount = pending;
  RateGauge* gauge = _gauge.get();
  if (_totalDownloadAssetCount <= 0 || !gauge) return;
  gauge->gameObject()->SetActive(true);
  gauge->SetRate(static_cast<float>(_totalDownloadAssetCount - pending) / static_cast<float>(_totalDownloadAssetCount));
}

void Indicator::ShowConnecting() {
  ConnectingIndicator* c = _connecting.get();
  LoadingIndicator* l = _loading.get();
  // While the loading indicator is showing, the circle appears without its own background.
  if (c) c->Show(!(l && l->IsShow()));
}

void Indicator::HideConnecting() {
  if (ConnectingIndicator* c = _connecting.get()) c->Hide();
}

void Indicator::ShowLoading() {
  if (LoadingIndicator* l = _loading.get()) l->Show();
}

void Indicator::HideLoading() {
  if (LoadingIndicator* l = _loading.get()) l->Hide();
}

void IndicatorManager::InstantiateIndicator() {
  if (_indicator) return;
  Engine::Prototype layout = Engine::Resources::Load(kIndicatorTemplate);
  if (!layout) {
    Engine::Console::Error(std::string("the indicator layout ") + kIndicatorTemplate + " is missing");
    return;
  }
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*layout, nullptr);
  // The copy has to outlive scene changes, since it is made only once.
  Engine::Runtime::Current().DontDestroyOnLoad(copy);
  _indicator = copy->GetComponent<Indicator>();
}

void IndicatorManager::ShowConnecting() {
  isApiConnecting = true;
  if (Indicator* i = _indicator.get()) i->ShowConnecting();
}

void IndicatorManager::HideConnecting() {
  isApiConnecting = false;
  // The flag is already cleared at this point, so during an explicit showing the circle can stay
  // visible while isApiConnecting is false.
  if (_isShowConnectingExplicitly) return;
  if (Indicator* i = _indicator.get()) i->HideConnecting();
}

void IndicatorManager::ShowConnectingExplicitly() {
  _isShowConnectingExplicitly = true;
  isApiConnecting = true;
  if (Indicator* i = _indicator.get()) i->ShowConnecting();
}

void IndicatorManager::HideConnectingExplicitly() {
  _isShowConnectingExplicitly = false;
  isApiConnecting = false;
  if (Indicator* i = _indicator.get()) i->HideConnecting();
}

void IndicatorManager::ShowLoading() {
  if (Indicator* i = _indicator.get()) i->ShowLoading();
}

void IndicatorManager::HideLoading() {
  if (Indicator* i = _indicator.get()) i->HideLoading();
}

}  // namespace Velmo::UI
