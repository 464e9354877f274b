// The rules of one login bonus the server reported at login: its master
// row and kind, the player's day, the rewards by day and the next pick-up
// rewards, the talk of the day (daily and beginner bonuses) with its member
// pictures, and every bundle the page downloads before the displays run.
// It reads master data only; each list is cached once it holds rows, so an
// empty answer is looked up again on the next read.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/shell/enum_list.h"
#include "masterdata/records/home.h"

namespace Velmo::Pages::LoginBonus::Logic {

class LoginBonus {
 public:
  static constexpr const char* kMemberFolder = "partial/textures/zemra/member/";
  static constexpr const char* kSetIconFolder = "partial/textures/zemra/set_icon/universal/";
  static constexpr const char* kCardFolder = "partial/textures/card/s/bg/";
  static constexpr const char* kItemFolder = "initial/textures/page/zemra/item/universal/";
  static constexpr const char* kThemeFolder = "partial/textures/zemra/login_bonus/";

  int masterId = 0;  // the bonus id the server sent
  int day = 0;       // the player's day the server sent

  LoginBonus() = default;
  // The daily bonus draws its member with `seed` (tests); otherwise from
  // the device's random source.
  explicit LoginBonus(std::uint32_t seed) : _seeded(std::in_place, seed) {}

  // The first bonus row of `masterId`; the all-empty row when none.
  const ::DTO::DTOLoginBonus& Master();
  // `day`, or when it is 0 the day of the last script row (0 without one).
  int Day();
  const std::vector<::DTO::DTOLoginBonusSetting>& SettingList();
  // The script row of `Day`; the all-empty row when none.
  ::DTO::DTOLoginBonusSetting Setting();
  const std::vector<::DTO::DTOLoginBonusReward>& Reward();
  // The pick-up rewards of days after `Day`, by day.
  const std::vector<::DTO::DTOLoginBonusReward>& NextPickUpRewards();
  int NextPickupRewardDay();
  ::DTO::DTOLoginBonusReward GetRewardByDay(int rewardDay);

  // Talk line 1, 2 or 3 of the day (any other order is line 1); empty for
  // the kinds that do not talk.
  std::string GetMessage(int messageOrder);
  // The bundles of the member pictures during that talk line.
  std::vector<std::string> GetMemberImageList(int messageOrder);
  // Member pictures of the three lines, reward pictures, then the theme.
  std::vector<std::string> AllAssetPath();

 private:
  bool Is(::EnumList::LoginBonusType type);
  // The script row of the server's day in the cached list.
  ::DTO::DTOLoginBonusSetting ScriptRow();
  std::vector<::DTO::DTOLoginBonusSetting> DrawDailyMember(std::vector<::DTO::DTOLoginBonusSetting> rows);

  std::optional<::DTO::DTOLoginBonus> _master;
  ::DTO::DTOLoginBonus _empty;
  std::vector<::DTO::DTOLoginBonusSetting> _settingList;
  std::vector<::DTO::DTOLoginBonusReward> _rewardList;
  std::vector<::DTO::DTOLoginBonusReward> _nextPickUpList;
  std::optional<std::mt19937> _seeded;  // none: the device's random source
};

}  // namespace Velmo::Pages::LoginBonus::Logic
