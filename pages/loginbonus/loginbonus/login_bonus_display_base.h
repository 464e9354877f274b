// The frame every login bonus display shares: it is made hidden from the
// page's template, shows itself when the queue reaches it, runs its
// entrance (slide-ins, typed talk, today's stamp), then blinks the tap
// prompt until the last tap or the back key ends it. Ending it calls the
// queue's continuation exactly once and hides the display, which stops its
// routine. The kinds add their own parts and routine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game/queue_scheduler.h"
#include "pages/loginbonus/loginbonus/login_bonus_item.h"
#include "pages/loginbonus/loginbonus/login_bonus_rules.h"
#include "ui/button_base.h"
#include "ui/sequencial_disp_string.h"

namespace Velmo::Pages::LoginBonus {

class LoginBonusDisplayBase : public Engine::Component {
 public:
  static constexpr double MESSAGE_SPEED = 0.05;
  static constexpr double INTERVAL = 1.5;
  static constexpr double ANIMATION_SPEED = 1.0;
  static constexpr const char* DIRECTION_TOP = "top";
  static constexpr const char* DIRECTION_LEFT = "left";
  static constexpr const char* DIRECTION_RIGHT = "right";

  struct BonusThemeSettingParam {
    Engine::Image* TargetImage = nullptr;
    std::string ImageName;
    bool IsUseNativeSize = false;
  };

  // Set by the layout. The tap area ends the display after the entrance;
  // the message tap completes the line being typed.
  Engine::Handle<Engine::GameObject> TapImageObject;
  Engine::Handle<UI::ButtonBase> _tapArea;
  Engine::Handle<UI::ButtonBase> _messageTap;
  Engine::Handle<LoginBonusItem> _itemOjb;
  Engine::Handle<Engine::GameObject> _logoObj;
  Engine::Handle<Engine::GameObject> _itemListObj;
  Engine::Handle<Engine::Image> _backgroundImage;
  Engine::Handle<Engine::Image> _logoImage;

  bool IsTapMess = false;
  bool IsLastTap = false;
  std::shared_ptr<Logic::LoginBonus> Bonus;

  // Keeps the bonus and hides the display; the callback is not kept.
  virtual void Initialize(std::shared_ptr<Logic::LoginBonus> bonus, const std::function<void()>& callback);
  // Shows the display, arms the back key and runs the entrance; `callback`
  // runs once when the display ends.
  void Execute(std::function<void()> callback);
  // Ends the display: the kept callback once, then hidden for good.
  void Skip();
  void OnNativeBackButton() { Skip(); }
  void OnLastTap();
  void OnTapMessage() { IsTapMess = true; }

  void SetBonusTheme(const std::map<Engine::Image*, std::string>& images, bool isUniversal);
  void SetBonusTheme(const std::vector<BonusThemeSettingParam>& images, bool isUniversal);
  void SetBonusMemberImage(Engine::Image* image, int memberOrder, int messageNum);
  virtual void ShowBonusReward(const std::function<void()>& endCallback);
  Engine::TweenHandle PlayTweenBasicAnimByDirection(Engine::GameObject* object, const std::string& direction,
                                                    Engine::Ease ease, double speed, std::function<void()> onComplete);
  void ShowMessage(std::function<void()> callback, Engine::Text* text, const std::string& message);
  void ShowTapImage();

  bool isRunning() const { return static_cast<bool>(_callback); }
  LoginBonusItem* todayItem() const { return _todayLoginBonusItem.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;

  // Registers the shared fields on a display type.
  template <class Builder>
  static Builder& RegisterShared(Builder& builder) {
    return builder.Field("TapImageObject", &LoginBonusDisplayBase::TapImageObject)
        .Field("_tapArea", &LoginBonusDisplayBase::_tapArea)
        .Field("_messageTap", &LoginBonusDisplayBase::_messageTap)
        .Field("_itemOjb", &LoginBonusDisplayBase::_itemOjb)
        .Field("_logoObj", &LoginBonusDisplayBase::_logoObj)
        .Field("_itemListObj", &LoginBonusDisplayBase::_itemListObj)
        .Field("_backgroundImage", &LoginBonusDisplayBase::_backgroundImage)
        .Field("_logoImage", &LoginBonusDisplayBase::_logoImage);
  }

 protected:
  // The kind's set-up when it is shown, and its entrance.
  virtual void SetUp() = 0;
  virtual Engine::Routine StartAnimation() = 0;

  // Checked once a frame until a completion clears the stop flag.
  Engine::WaitUntil WaitForFlag() {
    return Engine::WaitUntil([this] { return !_stop; });
  }
  // A copy of the item template under `parent`, initialised with the row.
  LoginBonusItem* MakeItem(Engine::GameObject* parent, const ::DTO::DTOLoginBonusReward& reward);
  // Daily and beginner: every reward as an item under the list; today's
  // item is kept.
  std::vector<LoginBonusItem*> RenderItems();
  // Today's stamp: a copy of today's item plays over the mask.
  void RewardMaskAnimation(Engine::GameObject* mask);
  void ApplyThemes();

  bool _stop = false;
  Engine::Handle<LoginBonusItem> _todayLoginBonusItem;
  std::function<void()> _callback;

 private:
  void ConnectButtons();
  Engine::Routine TypeMessage(std::function<void()> callback, Engine::Handle<Engine::Text> text, std::string message);

  bool _connected = false;
  bool _ended = false;
};

// The queue's view of a display: a display that is gone ends at once.
class DisplayQueueObject : public Common::Queue::IQueueObject {
 public:
  explicit DisplayQueueObject(LoginBonusDisplayBase* display) : _display(display) {}
  void Execute(std::function<void()> callback) override;

 private:
  Engine::Handle<LoginBonusDisplayBase> _display;
};

}  // namespace Velmo::Pages::LoginBonus
