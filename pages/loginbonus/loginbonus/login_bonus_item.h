// One day's reward on a login bonus display: the day number, the reward
// icon (a set picture or the reward group's last reward), the number and
// back-frame pictures of the bonus kind, and the "got" mark with its mask.
// Days before today show as got after their "receive" animation; today's
// item plays "push" when it is stamped.
#pragma once

#include <functional>
#include <memory>

#include "app/shell/icon.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "masterdata/records/home.h"
#include "pages/loginbonus/loginbonus/login_bonus_rules.h"
#include "ui/animation_controller.h"

namespace Velmo::Pages::LoginBonus {

class LoginBonusItem : public Engine::ComponentBase<LoginBonusItem> {
 public:
  static constexpr const char* kNumberBundle = "initial/textures/page/zemra/login_bonus/universal";
  static constexpr const char* kReceiveTrigger = "receive";
  static constexpr const char* kPushTrigger = "push";

  // Set by the layout.
  Engine::Handle<Engine::Text> _day;
  Engine::Handle<App::Icon> _icon;
  Engine::Handle<Engine::Image> _numberImage;
  Engine::Handle<Engine::GameObject> _backFrameImg;
  Engine::Handle<Engine::GameObject> _getObj;
  Engine::Handle<Engine::GameObject> _maskObject;
  Engine::Handle<Engine::Image> _stampImage;

  void Initialize(std::shared_ptr<Logic::LoginBonus> bonus, const ::DTO::DTOLoginBonusReward& reward);
  // Marks the item got and plays "push"; `callback` once at its end.
  void StartAnimation(std::function<void()> callback);
  void SetItemGot();

  const ::DTO::DTOLoginBonusReward& reward() const { return _reward; }
  bool isGot() const { return _getObj && _getObj->activeSelf(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  UI::AnimationController* Animation() const;

  std::shared_ptr<Logic::LoginBonus> _bonus;
  ::DTO::DTOLoginBonusReward _reward;
};

}  // namespace Velmo::Pages::LoginBonus
