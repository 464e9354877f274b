// The four login bonus displays. Daily: the week's rewards in two rows, one
// member talking three lines, today's stamp during the second. Beginner:
// one to three members over two message boxes. Limited: the period, the
// rewards placed around the today frame and the next pick-up reward.
// Birthday: the first reward only, stamped.
#pragma once

#include "pages/loginbonus/loginbonus/login_bonus_display_base.h"

namespace Velmo::Pages::LoginBonus {

class DailyLoginBonus : public Engine::ComponentBase<DailyLoginBonus, LoginBonusDisplayBase> {
 public:
  Engine::Handle<Engine::GameObject> _memberObj;
  Engine::Handle<Engine::CanvasGroup> _messageBox;
  Engine::Handle<Engine::GameObject> _itemListObjUpper;
  Engine::Handle<Engine::GameObject> _itemListObjLower;
  Engine::Handle<Engine::GameObject> _maskObj;
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<Engine::Image> _memberImage;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void SetUp() override;
  Engine::Routine StartAnimation() override;
};

class BeginnerLoginBonus : public Engine::ComponentBase<BeginnerLoginBonus, LoginBonusDisplayBase> {
 public:
  Engine::Handle<Engine::GameObject> _messageBoxLeft;
  Engine::Handle<Engine::GameObject> _messageBoxRight;
  Engine::Handle<Engine::GameObject> _maskObj;
  Engine::Handle<Engine::GameObject> _memberLeft;
  Engine::Handle<Engine::Image> _memberLeftImage;
  Engine::Handle<Engine::GameObject> _memberRight;
  Engine::Handle<Engine::Image> _memberRightImage;
  Engine::Handle<Engine::GameObject> _memberRightDuo;
  Engine::Handle<Engine::Image> _memberRightDuoLeftImage;
  Engine::Handle<Engine::Image> _memberRightDuoRightImage;
  Engine::Handle<Engine::Text> _leftMessageText;
  Engine::Handle<Engine::Text> _rightMessageText;
  Engine::Handle<Engine::CanvasGroup> _leftMessBoxCanvasGrp;
  Engine::Handle<Engine::CanvasGroup> _rightMessBoxCanvasGrp;

  void Initialize(std::shared_ptr<Logic::LoginBonus> bonus, const std::function<void()>& callback) override;
  // Loads the line's member pictures in one request and shows one, two or
  // three members; `callback` once they are in place.
  void SetMemberImage(std::function<void()> callback, int messageNum);
  // How long the first pictures may take before the entrance goes on
  // without them.
  static constexpr double kMemberPictureWaitSeconds = 10.0;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void SetUp() override;
  Engine::Routine StartAnimation() override;
};

class LimitedLoginBonus : public Engine::ComponentBase<LimitedLoginBonus, LoginBonusDisplayBase> {
 public:
  Engine::Handle<Engine::GameObject> _pickUpObject;
  Engine::Handle<Engine::Text> _pickupDateText;
  Engine::Handle<App::Icon> _pickupItem;
  Engine::Handle<Engine::Text> _bonusTimingText;
  Engine::Handle<Engine::Image> _rewardContainerFrameImage;
  Engine::Handle<Engine::Image> _todayGetFrame;
  int _rewardItemOffset = 0;

  void ShowBonusReward(const std::function<void()>& endCallback) override;
  void SetPickupReward();
  // The period text: message 759 with both dates as "yyyy/M/d HH:mm".
  static std::string PeriodText(const std::string& startAt, const std::string& endAt);

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void SetUp() override;
  Engine::Routine StartAnimation() override;
};

class BirthdayLoginBonus : public Engine::ComponentBase<BirthdayLoginBonus, LoginBonusDisplayBase> {
 public:
  Engine::Handle<Engine::GameObject> _itemContainer;

  void ShowBonusReward(const std::function<void()>& endCallback) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void SetUp() override {}
  Engine::Routine StartAnimation() override;
};

// Every type of the page folder, for layouts.
void RegisterLoginBonusDisplayTypes();

}  // namespace Velmo::Pages::LoginBonus
