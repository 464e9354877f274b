/*
 * Answers questions about one login bonus from the master data: its type, current day, talk lines,
 * member pictures, rewards and asset paths. The master row and the lists are looked up on first
 * use and then kept, so `masterId` and `day` have to be set before the first query. Keeping the
 * setting list also keeps the drawn daily member, so texts, voice and pictures belong to the same
 * one. ScriptRow reads that list without filling it, so SettingList has to have run before
 * GetMessage.
 */
#include "pages/loginbonus/loginbonus/login_bonus_rules.h"

#include <algorithm>

#include "app/shell/enum_list.h"
#include "app/shell/path_utils.h"
#include "engine/core/random.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::LoginBonus::Logic {

namespace {

using ::DTO::DTOLoginBonusReward;
using ::DTO::DTOLoginBonusSetting;
using ::DTO::Accessor::MessageMasterAccessor;
using ::EnumList::LoginBonusType;
using Game::MasterDataAccessor;

// Rewards of this type take their picture from kCardFolder, all others from kItemFolder.
constexpr int kCardRewardType = 2;

// The picture name of member slot 1..3 during talk line 1..3.
const std::string& PictureOf(const DTOLoginBonusSetting& row, int slot, int line) {
  const std::string* names[3][3] = {{&row.charaImgId11, &row.charaImgId12, &row.charaImgId13},
                                    {&row.charaImgId21, &row.charaImgId22, &row.charaImgId23},
                                    {&row.charaImgId31, &row.charaImgId32, &row.charaImgId33}};
  return *names[slot - 1][line - 1];
}

// Anything other than 2 or 3 becomes 1, so 0 or 7 still gives a valid column for PictureOf.
int LineOf(int messageOrder) { return messageOrder == 2 || messageOrder == 3 ? messageOrder : 1; }

}  // namespace

// An unknown id yields `_empty` and is searched for again on the next call; only a row with a
// non-zero id is kept for good.
const ::DTO::DTOLoginBonus& LoginBonus::Master() {
  if (!_master || _master->id == 0) {
    _master.reset();
    for (const auto& row : MasterDataAccessor::loginBonus().All()) {
      if (row.id == masterId) {
        _master = row;
        break;
      }
    }
  }
  return _master ? *_master : _empty;
}

bool LoginBonus::Is(LoginBonusType type) {
  return ::EnumList::LoginBonusExtension::IsLoginBonusTypeString(type, Master().type);
}

// A non-zero `day` wins. Otherwise the last setting row decides, so a list ending in day 7 gives 7
// and an empty list gives 0.
int LoginBonus::Day() {
  if (day != 0) return day;
  const auto& list = SettingList();
  return list.empty() ? 0 : list.back().day;
}

// The member is drawn among those the daily script file has rows for, so a
// draw always finds a script and the table decides how many members there
// are.
std::vector<DTOLoginBonusSetting> LoginBonus::DrawDailyMember(std::vector<DTOLoginBonusSetting> rows) {
  std::vector<int> members;
  for (const auto& row : rows) {
    // Each member is entered once, so the number of rows does not change the odds: rows for 5, 5
    // and 8 give both members one chance in two.
    if (std::find(members.begin(), members.end(), row.charaId1) == members.end()) members.push_back(row.charaId1);
  }
  // With no members, size() - 1 would wrap round to a huge upper bound.
  if (members.empty()) return {};
  std::uniform_int_distribution<std::size_t> pick(0, members.size() - 1);
  const int member = members[pick(_seeded ? *_seeded : Engine::Random::Generator())];
  std::erase_if(rows, [member](const DTOLoginBonusSetting& row) { return row.charaId1 != member; });
  return rows;
}

const std::vector<DTOLoginBonusSetting>& LoginBonus::SettingList() {
  // Limited and Birthday load no settings. For the other types a filled list is returned as it is,
  // since loading again could draw a different daily member.
  if (Is(LoginBonusType::Limited) || Is(LoginBonusType::Birthday) || !_settingList.empty()) return _settingList;
  std::vector<DTOLoginBonusSetting> rows = MasterDataAccessor::loginBonusSetting().All(Master().id);
  if (Is(LoginBonusType::Daily)) {
    rows = DrawDailyMember(std::move(rows));
  } else if (Is(LoginBonusType::Beginner)) {
    std::erase_if(rows, [this](const DTOLoginBonusSetting& row) { return row.day != day; });
  }
  _settingList = std::move(rows);
  return _settingList;
}

DTOLoginBonusSetting LoginBonus::Setting() {
  const int today = Day();
  for (const auto& row : SettingList()) {
    if (row.day == today) return row;
  }
  return {};
}

const std::vector<DTOLoginBonusReward>& LoginBonus::Reward() {
  if (_rewardList.empty()) _rewardList = MasterDataAccessor::loginBonusReward().All(Master().id);
  return _rewardList;
}

const std::vector<DTOLoginBonusReward>& LoginBonus::NextPickUpRewards() {
  if (!_nextPickUpList.empty()) return _nextPickUpList;
  const int today = Day();
  std::vector<DTOLoginBonusReward> later;
  for (const auto& row : MasterDataAccessor::loginBonusReward().All(Master().id)) {
    // Today's own pick-up does not count: on day 3, pick-ups on days 7, 3 and 5 give 5 and 7 after
    // sorting.
    if (row.day > today && row.isPickup == 1) later.push_back(row);
  }
  std::stable_sort(later.begin(), later.end(), [](const auto& a, const auto& b) { return a.day < b.day; });
  _nextPickUpList = std::move(later);
  return _nextPickUpList;
}

int LoginBonus::NextPickupRewardDay() {
  const auto& list = NextPickUpRewards();
  // 0 means that no later pick-up exists.
  return list.empty() ? 0 : list.front().day;
}

DTOLoginBonusReward LoginBonus::GetRewardByDay(int rewardDay) {
  for (const auto& row : Reward()) {
    if (row.day == rewardDay) return row;
  }
  return {};
}

// Compares with the `day` field itself, not with Day(), and returns a default row when nothing
// matches.
DTOLoginBonusSetting LoginBonus::ScriptRow() {
  for (const auto& row : _settingList) {
    if (row.day == day) return row;
  }
  return {};
}

std::string LoginBonus::GetMessage(int messageOrder) {
  if (!Is(LoginBonusType::Daily) && !Is(LoginBonusType::Beginner)) return {};
  const DTOLoginBonusSetting row = ScriptRow();
  switch (LineOf(messageOrder)) {
    case 3: return MessageMasterAccessor::GetMessage(std::string_view(row.message3));
    case 2: {
      // The reward's name is itself a message key, so it is resolved first and then inserted into
      // the second line.
      const std::string rewardName = MessageMasterAccessor::GetMessage(std::string_view(GetRewardByDay(Day()).name));
      return MessageMasterAccessor::GetFormatMessage(std::string_view(row.message2), {rewardName});
    }
    default: return MessageMasterAccessor::GetMessage(std::string_view(row.message1));
  }
}

// The first member is always included, the second and third only with a non-zero id. The resulting
// one to three paths decide the arrangement in BeginnerLoginBonus::SetMemberImage.
std::vector<std::string> LoginBonus::GetMemberImageList(int messageOrder) {
  if (SettingList().empty() || (!Is(LoginBonusType::Daily) && !Is(LoginBonusType::Beginner))) return {};
  const DTOLoginBonusSetting row = ScriptRow();
  const int line = LineOf(messageOrder);
  std::vector<std::string> paths{App::PathUtils::GetMemberStoryImageFilePath(row.charaId1, PictureOf(row, 1, line))};
  if (row.charaId2 != 0)
    paths.push_back(App::PathUtils::GetMemberStoryImageFilePath(row.charaId2, PictureOf(row, 2, line)));
  if (row.charaId3 != 0)
    paths.push_back(App::PathUtils::GetMemberStoryImageFilePath(row.charaId3, PictureOf(row, 3, line)));
  return paths;
}

// Paths are not checked for duplicates, so a picture used in two lines appears twice.
std::vector<std::string> LoginBonus::AllAssetPath() {
  std::vector<std::string> paths;
  for (int line = 1; line <= 3; ++line) {
    for (auto& path : GetMemberImageList(line)) paths.push_back(std::move(path));
  }
  const auto groups = MasterDataAccessor::rewardGroup().All();
  for (const auto& row : Reward()) {
    if (!row.thumbnail.empty()) {
      paths.push_back(kSetIconFolder + row.thumbnail);
      // A thumbnail replaces the group's pictures, so the entries are not looked at.
      continue;
    }
    // Every reward of the group adds a path, not just the one an item shows.
    for (const auto& entry : groups) {
      if (entry.groupId != row.rewardGroupId) continue;
      const ::DTO::DTOReward reward = MasterDataAccessor::reward().Find(entry.rewardId);
      const std::string image =
          UI::IconMaker::GetImageName(static_cast<::EnumList::RewardType>(reward.rewardTypeId), reward.masterId);
      paths.push_back((reward.rewardTypeId == kCardRewardType ? kCardFolder : kItemFolder) + image);
    }
  }
  // Same path as the theme bundle LoginBonusItem::Initialize loads from.
  paths.push_back(kThemeFolder + std::to_string(Master().id) + "/universal");
  return paths;
}

}  // namespace Velmo::Pages::LoginBonus::Logic
