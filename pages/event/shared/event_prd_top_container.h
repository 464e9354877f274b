// The content of a producer event's top page: the point-event content
// with the centre character in place of lessons. The player picks one of
// the event's members as the centre (forced on entry while she has to,
// refused while an event work runs), gives her centre points from the gift
// panel, reaches the rehearsals from the rehearsal button and, once play
// is over, the prize lottery from the result button. The point rewards are
// the centre's gift rewards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "pages/event/shared/event_pvr_top_container.h"

namespace Velmo::Pages::Event {

// The centre's picture: the member's story picture of an image variant
// and an expression.
class EventPrdTopChara : public Engine::ComponentBase<EventPrdTopChara> {
 public:
  static constexpr const char* DEFAULT_EXPRESSION = "a";
  static constexpr const char* ANIMATION_TRIGGER = "gift";

  // Set by the layout.
  Engine::Handle<Engine::Image> _charaImage;
  Engine::Handle<Engine::Animator> _animator;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t charaId, std::int32_t imageId, const std::string& expressionId);
  void SetCharaImage(const std::string& expression);
  // Plays the gift animation; `callback` runs when it reports its end.
  void StartAnimation(std::function<void()> callback);
  void OnFinishedAnimation();

  std::int32_t charaId() const { return _charaId; }
  // The picture name loaded last; empty while none was.
  const std::string& loadedPicture() const { return _loadedPicture; }

 private:
  std::int32_t _prevCharaId = 0;
  std::int32_t _charaId = 0;
  std::int32_t _imageId = 0;
  std::string _expression;
  std::string _loadedPicture;
  std::function<void()> _onFinishedAnimationCallback;
};

// One amount of the gift panel; 0 offers every point held.
class EventPrdTopGiftToggleButton : public Engine::ComponentBase<EventPrdTopGiftToggleButton> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::GameObject> _frameImage;
  std::int64_t _point = 0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  bool IsOn() const;
  void SetOn(bool on);
  std::int64_t Point() const { return _point; }
};

// The gift panel: the toggles, the points before and after the gift and
// the gift button.
class EventPrdTopGiftContainer : public Engine::ComponentBase<EventPrdTopGiftContainer> {
 public:
  // Set by the layout.
  std::vector<Engine::Handle<EventPrdTopGiftToggleButton>> _toggleButtonList;
  Engine::Handle<Engine::Text> _beforePoint;
  Engine::Handle<Engine::Text> _afterPoint;
  Engine::Handle<UI::ButtonBase> _giftButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int64_t held);
  void SetClickedGiftCallback(std::function<void(std::int64_t)> callback) { _onClickedGift = std::move(callback); }
  std::int64_t Point() const;
  void OnClickedToggleButton(std::size_t index);
  void OnClickedGiftButton();

 private:
  std::function<void(std::int64_t)> _onClickedGift;
  std::int64_t _point = 0;
  bool _connected = false;
};

class EventPrdTopContainer : public Engine::ComponentBase<EventPrdTopContainer, EventPvrTopContainer> {
 public:
  static constexpr const char* ANIMATION_SHOW_GIFT = "ShowGift";
  static constexpr const char* ANIMATION_SHOW_TOP = "ShowTop";
  static constexpr const char* ANIMATION_GIFT = "Gift";
  static constexpr const char* kRehearsalDetailPage = "event/rehearsal_detail/index";
  static constexpr const char* kLotteryPage = "event/lottery_animation/index";

  // Set by the layout.
  Engine::Handle<EventPrdTopChara> _chara;
  std::int32_t _imageIdBeforeCenterPick = 0;
  std::int32_t _imageIdAfterCenterPick = 0;
  std::string _expressionIdBeforeCenterPick;
  std::string _expressionIdAfterCenterPick;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<UI::ButtonBase> _changeCharaButton;
  std::vector<std::string> _charaNameSpriteList;
  Engine::Handle<Engine::Image> _charaNameImage;
  Engine::Handle<EventPrdTopGiftContainer> _giftContainer;
  Engine::Handle<UI::ButtonBase> _resultButton;
  Engine::Handle<UI::ButtonBase> _rehearsalButton;
  Engine::Handle<UI::ButtonBase> _showGiftButton;
  Engine::Handle<UI::ButtonBase> _giftTipsButton;
  Engine::Handle<Engine::Text> _possessionPointText;
  Engine::Handle<Engine::GameObject> _showGiftButtonExpired;
  Engine::Handle<Engine::Text> _totalCenterPointText;
  Engine::Handle<Engine::Image> _lotteryItem1Image;
  Engine::Handle<Engine::Image> _lotteryItem2Image;
  Engine::Handle<Engine::Text> _lotteryItem1PossessionText;
  Engine::Handle<Engine::Text> _lotteryItem2PossessionText;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, const std::function<void()>& done) override;
  Engine::Routine ShowPopups() override;
  void OnInAnimationBegin() override;
  std::vector<::DTO::DTOEventPvrPointReward> PointRewards() const override;

  void OnClickedRehearsal();
  void OnClickedShowGift();
  void OnClickedGift(std::int64_t amount);
  void OnClickedChangeChara();
  void OnClickedBack();
  void OnClickedGiftTips();
  void OnClickedResult();

  bool isGiftMode() const { return _isGiftMode; }
  // The centre-choice window: open until the schedule's centre choice
  // time (an empty or unreadable time keeps it open).
  bool IsCenterChoiceOpen() const;
  std::int32_t GetCharaImageId() const;
  const std::string& GetCharaExpressionId() const;

  void UpdateCharaDetails();
  void UpdateCenterPoint();
  void UpdateResultButton();
  void UpdateLotteryItem();

 private:
  void SendCenterChoice(std::int32_t charaId);
  void SendGift(std::int64_t amount);
  bool _isGiftMode = false;
};

}  // namespace Velmo::Pages::Event
