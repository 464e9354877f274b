// ButtonBase: the app's button. It handles the pointer itself: a click
// fires on release, a long tap after 0.3 s of holding, a second press
// within 0.2 s is ignored, and a guard in real time blocks clicks for 0.2 s
// after each click. It plays its click sound, shrinks or swaps its picture
// while pressed, greys itself when disabled and switches between an on and
// an off picture. Presses come through the engine's pointer events.
#pragma once

#include <boost/describe/enum.hpp>
#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_event.h"
#include "framework/game/action_controller.h"
#include "ui/text_base.h"

namespace Velmo::UI {

// Declared ahead because the guard keeps a pointer to its button while the button holds the guard
// by value.
class ButtonBase;

class DoubleClickPreventionSetting {
 public:
  static constexpr float kDefaultInterval = 0.2f;

  bool _isUseDoubleClickPrevention = false;
  bool CanHit = false;
  float _timeUntilNextClickable = kDefaultInterval;
  // Double rather than float: near 20000 s a float can only step by about 2 ms, which is coarse
  // next to a 0.2 s interval.
  double _oldTime = 0;

  void Initialize(ButtonBase* owner);
  void Reset();
  void OnClicked();
  void Update();

 private:
  // Not owned. A memberwise copy of the guard still points at the source's button, so a copied
  // guard needs Initialize with its new owner.
  ButtonBase* _buttonBase = nullptr;
};

class ButtonBase : public Engine::ComponentBase<ButtonBase>,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerExitHandler,
                   public Engine::IUIDumpDescribed {
 public:
  enum class animationList { none = 0, scale = 1, image = 2 };
  // Lists the enumerators a second time for reflection; a value added to the enum but not here is
  // missing from its described names.
  BOOST_DESCRIBE_NESTED_ENUM(animationList, none, scale, image)
  static constexpr int kSeNone = 0;
  static constexpr int kSeOk = 1;
  static constexpr float kLongTapSeconds = 0.3f;
  static constexpr float kTouchLimitSeconds = 0.2f;
  static constexpr float kPressedScale = 0.9f;

  ButtonBase() = default;
  // Written by hand because the unique_ptr controllers delete the implicit copy constructor. A new
  // field that the definition does not handle starts at its default in the copy, not at the
  // source's value.
  ButtonBase(const ButtonBase& other);

  Engine::Handle<TextBase> textObject;
  std::vector<Engine::Handle<Engine::GameObject>> _targetToAttachDisabledColorList;
  int se = kSeNone;
  animationList animationParam = animationList::scale;
  std::string selectSprite;
  std::string onSprite;
  std::string offSprite;
  std::string disableSprite;
  bool isOn = true;
  bool isEnable = true;
  bool isEnableDisableColor = true;
  Engine::UIEvent<> onClick;
  Engine::UIEvent<> onLongTap;
  Engine::UIEvent<> onClickCancle;
  bool isTouchStart = false;
  bool isTouchLimit = false;
  bool isLongTaped = false;
  Engine::Color disableColorScale{0.5f, 0.5f, 0.5f, 1};
  bool isFirstSetEnable = true;
  bool isInitialized = false;

  void Initialize();
  void SetEnable(bool enable);
  bool IsEnable() const { return isEnable; }
  void SetText(const std::string& text);
  void SetMessageId(const std::string& key);
  void SetFontColor(uint32_t preset);
  void SetFontSize(int size);
  void SetImage(const std::string& sprite, bool nativeSize);
  void SetImage(const std::string& sprite, Engine::Vector2 size);
  void SetImageObject(Engine::Image* target);
  void SetVisible(bool visible);
  void SetOnOff(bool on);
  // Calls the click listeners directly: neither isEnable, the guard nor the touch flags are looked
  // at on this path.
  void InvokeEvent() { onClick.Invoke(); }
  void CancelLongTap();
  void ResetDoubleClickPrevention() { _doubleClickPreventionSetting.Reset(); }
  void ResetDoubleClickPreventionWithDuration(float seconds);
  void TurnOnDoubleHitPreventionWithInfinityTime();

  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  void OnPointerExit(Engine::PointerEventData& data) override;

  std::string DescribeForDump() const override;
  // Resolves the handle on each call and can give null, so check the result before using it.
  Engine::Image* image() const { return _image.get(); }
  const DoubleClickPreventionSetting& guard() const { return _doubleClickPreventionSetting; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  // Initialize is public too, so it can run twice on one button when a caller gets to it before
  // Awake.
  void Awake() override { Initialize(); }
  // The guard has no clock of its own; it advances only when this component is updated.
  void Update() override { _doubleClickPreventionSetting.Update(); }
  void OnDestroy() override { CancelLongTap(); }

 private:
  // Lets the guard reach private members such as SetRaycast and _image through its owner pointer.
  friend class DoubleClickPreventionSetting;
  void TouchFeedback(bool pressed);
  void AddDisableColor();
  void RemoveDisableColor();
  void ApplyDisableColor(bool grey);
  void SetRaycast(bool on);

  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::RectTransform> _rect;
  std::string defaultSprite;
  // Each controller belongs to this button alone and is freed with it; a copied button cannot
  // share them.
  std::unique_ptr<Game::ActionController> longTapAction;
  std::unique_ptr<Game::ActionController> touchLimitAction;
  DoubleClickPreventionSetting _doubleClickPreventionSetting;
};

}  // namespace Velmo::UI
