// The login bonus page "loginbonus": opened by the home page with the day's
// login record, it sorts the granted bonuses by kind, downloads every
// picture the displays need (once each), then plays one display per bonus
// in the fixed order beginner, limited, daily, birthday (each copy named
// after its template and its place, "Daily_3") and goes on to the
// home page "mypage". A download that fails, or does not end within
// kDownloadWaitSeconds of game time, lets the displays run with their layout pictures;
// a parameter without a login record goes straight on to the home page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/login_bonus_param.h"
#include "app/shell/enum_list.h"
#include "framework/game/queue_scheduler.h"
#include "framework/scene/scene_root.h"
#include "pages/loginbonus/loginbonus/login_bonus_displays.h"
#include "pages/loginbonus/loginbonus/login_bonus_rules.h"

namespace Velmo::Pages::LoginBonus {

class LoginBonusController
    : public Engine::ComponentBase<LoginBonusController, Game::PageSceneRoot<App::LoginBonusParam>> {
 public:
  static constexpr const char* kPageName = "loginbonus";
  static constexpr const char* kNextPage = "mypage";
  static constexpr double kDownloadWaitSeconds = 30.0;

  // Set by the layout: the display templates of the four kinds.
  Engine::Handle<DailyLoginBonus> _dailyBonus;
  Engine::Handle<LimitedLoginBonus> _limitedBonus;
  Engine::Handle<BeginnerLoginBonus> _beginnerBonus;
  Engine::Handle<BirthdayLoginBonus> _birthdayBonus;

  using Game::PageSceneRoot<App::LoginBonusParam>::Create;
  void Create(std::shared_ptr<App::LoginBonusParam> param) override;

  static std::vector<std::shared_ptr<Logic::LoginBonus>> GenerateLoginBonusList(
      const std::vector<API::UserLoginRequest::Bonus>& bonuses, ::EnumList::LoginBonusType bonusType);
  // The bundles of all bonuses in display order, each once.
  std::vector<std::string> AssetPaths();

  // The displays made for the queue, in queue order.
  const std::vector<Engine::Handle<LoginBonusDisplayBase>>& displays() const { return _displays; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _dailyBonus.Remap(map);
    _limitedBonus.Remap(map);
    _beginnerBonus.Remap(map);
    _birthdayBonus.Remap(map);
  }

  static void RegisterLayoutType();

 private:
  std::shared_ptr<Common::Queue::QueueScheduler> CreateQueue();
  std::shared_ptr<Common::Queue::IQueueObject> GenerateBonusQueueObject(std::shared_ptr<Logic::LoginBonus> bonus,
                                                                        ::EnumList::LoginBonusType bonusType);
  void StartQueue();
  void LeaveForHome();

  std::vector<std::shared_ptr<Logic::LoginBonus>> _dailyLoginBonusList;
  std::vector<std::shared_ptr<Logic::LoginBonus>> _birthdayLoginBonusList;
  std::vector<std::shared_ptr<Logic::LoginBonus>> _eventLoginBonusList;
  std::vector<std::shared_ptr<Logic::LoginBonus>> _beginnerLoginBonusList;
  std::shared_ptr<Common::Queue::QueueScheduler> _queue;
  std::vector<Engine::Handle<LoginBonusDisplayBase>> _displays;
  bool _started = false;
};

}  // namespace Velmo::Pages::LoginBonus
