/*
 * Turns pointer events into clicks and long taps and shows the pressed and disabled looks.
 * Initialize runs once and finds the image and rectangle the other methods work on. A press arms
 * the long-tap timer and the touch limit, a release decides whether it was a click, and leaving
 * the button drops the press. The double-click guard is asked on release and closes after each
 * accepted one.
 */
#include "ui/button_base.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "ui/analytics/tap_event_loggers.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

using Engine::Color;
using Engine::Handle;

namespace {

Color Scale(Color c, Color f) { return {c.r * f.r, c.g * f.g, c.b * f.b, c.a * f.a}; }
Color Unscale(Color c, Color f) {
  // A factor of 0 cannot be divided out, so that channel is returned as it is.
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  return {div(c.r, f.r), div(c.g, f.g), div(c.b, f.b), div(c.a, f.a)};
}

// Without a runtime every reading is 0, so no time passes for the guard.
double Now() { return Engine::Runtime::HasCurrent() ? Engine::Time::realtimeSinceStartup() : 0; }

}  // namespace

void DoubleClickPreventionSetting::Initialize(ButtonBase* owner) {
  _buttonBase = owner;
  _isUseDoubleClickPrevention = true;
}

// Opens the guard and also turns the image's raycast target on, whatever it was before.
void DoubleClickPreventionSetting::Reset() {
  _oldTime = Now();
  CanHit = true;
  if (_buttonBase) _buttonBase->SetRaycast(true);
}

void DoubleClickPreventionSetting::OnClicked() {
  CanHit = false;
  _oldTime = Now();
}

void DoubleClickPreventionSetting::Update() {
  if (!_isUseDoubleClickPrevention) return;
  if (!CanHit) {
    // With a wait of 0.5, a click at 10.0 keeps the guard closed until an Update at 10.5 or later.
    if (Now() - _oldTime >= _timeUntilNextClickable) Reset();
  } else {
    _oldTime = Now();
  }
}

// A copy is a new button: it is initialised afresh when it comes to life
// and carries no timers of the original.
ButtonBase::ButtonBase(const ButtonBase& other)
    : ComponentBase(other),
      textObject(other.textObject),
      _targetToAttachDisabledColorList(other._targetToAttachDisabledColorList),
      se(other.se),
      animationParam(other.animationParam),
      selectSprite(other.selectSprite),
      onSprite(other.onSprite),
      offSprite(other.offSprite),
      disableSprite(other.disableSprite),
      isOn(other.isOn),
      isEnable(other.isEnable),
      isEnableDisableColor(other.isEnableDisableColor),
      onClick(other.onClick),
      onLongTap(other.onLongTap),
      onClickCancle(other.onClickCancle),
      disableColorScale(other.disableColorScale) {}

void ButtonBase::RemapReferences(const Engine::ReferenceMap& map) {
  textObject.Remap(map);
  for (auto& h : _targetToAttachDisabledColorList) h.Remap(map);
}

void ButtonBase::Initialize() {
  if (isInitialized) return;
  // Set before SetEnable is called below, which would otherwise call Initialize again without end.
  isInitialized = true;
  // An image given earlier through SetImageObject is kept.
  if (!_image) _image = GetComponent<Engine::Image>();
  _rect = GetComponent<Engine::RectTransform>();
  if (animationParam == animationList::image && _image) defaultSprite = _image->sprite;
  // The picture shown now becomes the enabled one, replacing any earlier `onSprite`. It has to be
  // taken before SetEnable, which may swap in the disabled sprite.
  if (_image) onSprite = _image->sprite;
  SetEnable(isEnable);
  _doubleClickPreventionSetting.Initialize(this);
  _doubleClickPreventionSetting.Reset();
}

void ButtonBase::SetRaycast(bool on) {
  if (Engine::Image* img = _image.get()) img->raycastTarget = on;
}

void ButtonBase::SetEnable(bool enable) {
  if (!isInitialized) Initialize();
  // A disabled sprite replaces greying altogether; the colours are then left alone.
  if (!disableSprite.empty()) {
    if (Engine::Image* img = _image.get()) img->sprite = enable ? onSprite : disableSprite;
  } else if (isFirstSetEnable) {
    // On the first call the colours are still ungreyed whatever `isEnable` says. A button laid out
    // as disabled comes here with `enable` equal to `isEnable`, so the comparison below would
    // never grey it.
    if (!enable) AddDisableColor();
  } else if (enable != isEnable) {
    // Runs only on a change, because greying multiplies: with a factor of 0.5, greying 0.8 twice
    // would give 0.2, and one ungrey would bring back only 0.4.
    if (enable)
      RemoveDisableColor();
    else
      AddDisableColor();
  }
  isEnable = enable;
  isFirstSetEnable = false;
}

void ButtonBase::AddDisableColor() { ApplyDisableColor(true); }
void ButtonBase::RemoveDisableColor() { ApplyDisableColor(false); }

// Greying multiplies every colour by the factor and ungreying divides by
// the same factor, so a grey and an ungrey leave the colours as they were.
void ButtonBase::ApplyDisableColor(bool grey) {
  if (!isEnableDisableColor) return;
  auto recolor = [&](Color c) { return grey ? Scale(c, disableColorScale) : Unscale(c, disableColorScale); };
  // Labels take the factor as a separate setting, so white, a factor of 1, undoes the grey without
  // any division.
  const Color textFactor = grey ? disableColorScale : Color::White();
  if (Engine::Image* img = _image.get()) img->color = recolor(img->color);
  if (TextBase* label = textObject.get()) label->SetOffsetMultiplicationColor(textFactor);
  for (const auto& h : _targetToAttachDisabledColorList) {
    Engine::GameObject* o = h.get();
    if (!o) continue;
    if (auto* t = o->GetComponent<TextBase>()) {
      // The button's own label was set above. Objects with a label skip the recolouring below, so
      // their graphics are not greyed as well.
      if (t != textObject.get()) t->SetOffsetMultiplicationColor(textFactor);
      continue;
    }
    for (Engine::Graphic* g : o->GetComponents<Engine::Graphic>()) g->color = recolor(g->color);
  }
}

void ButtonBase::SetText(const std::string& text) {
  // Empty text leaves the label unchanged, so this cannot be used to clear it.
  if (text.empty()) return;
  if (TextBase* label = textObject.get()) label->SetText(text);
}

void ButtonBase::SetMessageId(const std::string& key) {
  if (TextBase* label = textObject.get()) label->SetMessageId(std::string_view(key));
}

void ButtonBase::SetFontColor(uint32_t preset) {
  if (TextBase* label = textObject.get()) label->SetFontColor(preset);
}

void ButtonBase::SetFontSize(int size) {
  if (TextBase* label = textObject.get()) label->SetFontSize(size);
}

void ButtonBase::SetImage(const std::string& sprite, bool nativeSize) {
  Engine::Image* img = _image.get();
  if (!img) return;
  img->sprite = sprite;
  (void)nativeSize;  // sprites carry no pixel size headless; the rectangle stays
}

void ButtonBase::SetImage(const std::string& sprite, Engine::Vector2 size) {
  if (Engine::Image* img = _image.get()) img->sprite = sprite;
  if (Engine::RectTransform* r = _rect.get()) r->sizeDelta = size;
}

void ButtonBase::SetImageObject(Engine::Image* target) { _image = target; }

void ButtonBase::SetVisible(bool visible) {
  if (gameObject()) gameObject()->SetActive(visible);
}

void ButtonBase::SetOnOff(bool on) {
  isOn = on;
  if (Engine::Image* img = _image.get()) img->sprite = on ? onSprite : offSprite;
}

void ButtonBase::CancelLongTap() {
  if (longTapAction) longTapAction->Stop();
  longTapAction.reset();
}

void ButtonBase::ResetDoubleClickPreventionWithDuration(float seconds) {
  _doubleClickPreventionSetting._timeUntilNextClickable = seconds;
  _doubleClickPreventionSetting.Reset();
}

void ButtonBase::TurnOnDoubleHitPreventionWithInfinityTime() {
  // The wait is never reached in practice: the reset below lets one more click through, and then
  // the guard stays closed until it is reset, for example by
  // ResetDoubleClickPreventionWithDuration.
  _doubleClickPreventionSetting._timeUntilNextClickable = FLT_MAX;
  _doubleClickPreventionSetting._isUseDoubleClickPrevention = true;
  _doubleClickPreventionSetting.Reset();
}

void ButtonBase::TouchFeedback(bool pressed) {
  switch (animationParam) {
    case animationList::scale:
      if (gameObject()) {
        const float s = pressed ? kPressedScale : 1.0f;
        gameObject()->transform().localScale = {s, s, s};
      }
      // Raised on every release of the scale look, so before onClick on a completed tap as well as
      // when the pointer leaves. The other looks do not raise it.
      if (!pressed) onClickCancle.Invoke();
      break;
    case animationList::image:
      if (Engine::Image* img = _image.get()) img->sprite = pressed ? selectSprite : defaultSprite;
      break;
    case animationList::none: break;
  }
}

void ButtonBase::OnPointerDown(Engine::PointerEventData&) {
  // The touch limit counts from the last accepted press, not from its release, and a press with
  // more than one finger down is ignored.
  if (isTouchLimit || !isEnable || Engine::EventSystem::touchCount() > 1) return;
  isTouchStart = true;
  TouchFeedback(true);
  CancelLongTap();
  isLongTaped = false;
  // The timers hold a handle and not `this`, so one that fires after the button is gone finds null
  // and does nothing.
  Handle<ButtonBase> self(this);
  longTapAction = std::make_unique<Game::ActionController>(
      [self] {
        ButtonBase* b = self.get();
        if (!b) return;
        // Marked even while a tutorial step holds back onLongTap, so a long hold does not turn
        // into a click on release.
        b->isLongTaped = true;
        if (!UISettings::HasAnyTutorialStep()) b->onLongTap.Invoke();
      },
      kLongTapSeconds);
  isTouchLimit = true;
  touchLimitAction = std::make_unique<Game::ActionController>(
      [self] {
        if (ButtonBase* b = self.get()) b->isTouchLimit = false;
      },
      kTouchLimitSeconds);
}

void ButtonBase::OnPointerUp(Engine::PointerEventData& data) {
  // Comes before the checks, so a release that is refused still stops the long-tap timer.
  CancelLongTap();
  auto& guard = _doubleClickPreventionSetting;
  if (!isTouchStart || !isEnable || data.dragging || (guard._isUseDoubleClickPrevention && !guard.CanHit)) return;
  isTouchStart = false;
  TouchFeedback(false);
  if (!isLongTaped) {
    // A button with no sound of its own plays the standard one.
    UISettings::PlaySE(se == kSeNone ? kSeOk : se);
    if (TapButtonEventLogger* logger = gameObject()->GetComponent<TapButtonEventLogger>()) logger->ExecuteEventLog();
    onClick.Invoke();
  }
  // Outside the branch above, so a long tap closes the guard too. It also runs after onClick, so
  // the guard ends up closed even if the handler reset it.
  if (guard._isUseDoubleClickPrevention) guard.OnClicked();
}

void ButtonBase::OnPointerExit(Engine::PointerEventData&) {
  // The release that follows is then refused, so sliding off the button cancels the click.
  isTouchStart = false;
  TouchFeedback(false);
}

std::string ButtonBase::DescribeForDump() const {
  std::string label;
  if (TextBase* t = textObject.get())
    if (Engine::Text* text = t->textComponent()) label = " \"" + text->text + "\"";
  return "button" + label + (isEnable ? " enabled" : " disabled");
}

}  // namespace Velmo::UI
