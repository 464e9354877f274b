// Records of the gacha tables: the gachas on offer, their draw options per
// gacha kind, their bundles and the odds of each bundle.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

// The draw options of a gacha, shared by the beginner, common and tutorial
// tables (one file per gacha each).
struct GachaDrawOptionColumns {
  int id = 0;
  std::string description;
  int times = 0;
  int bundleId = 0;
  int specialBundleId = 0;
  int isPaid = 0;
  int price = 0;
  int ticketId = 0;
  int addGachaPoint = 0;
  int isDaily = 0;
  int numberLimit = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(GachaDrawOptionColumns, (),
                      (id, description, times, bundleId, specialBundleId, isPaid, price, ticketId, addGachaPoint,
                       isDaily, numberLimit, rewardGroupId))

// A gacha; also the element of the gacha list the server returns.
struct DTOGacha {
  int id = 0;
  int animationType = 0;
  int groupId = 0;
  int sort = 0;
  std::string type;
  int eventManagerId = 0;
  std::string name;
  std::string description;
  int isForceShow = 0;
  int isTermHidden = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOGacha, (),
                      (id, animationType, groupId, sort, type, eventManagerId, name, description, isForceShow,
                       isTermHidden, startAt, endAt))
class DTOGachaContainer : public Velmo::DTO::MasterDataContainer<int, DTOGacha> {};

struct DTOGachaBeginner : GachaDrawOptionColumns {};
BOOST_DESCRIBE_STRUCT(DTOGachaBeginner, (GachaDrawOptionColumns), ())
class DTOGachaBeginnerContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaBeginner> {};

struct DTOGachaBundle {
  int id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(DTOGachaBundle, (), (id, name))
class DTOGachaBundleContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaBundle> {};

struct DTOGachaCommon : GachaDrawOptionColumns {};
BOOST_DESCRIBE_STRUCT(DTOGachaCommon, (GachaDrawOptionColumns), ())
class DTOGachaCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaCommon> {};

// One file per friend gacha: draw options paid in friend points.
struct DTOGachaFriend {
  int id = 0;
  std::string description;
  int times = 0;
  int bundleId = 0;
  int specialBundleId = 0;
  int friendPoint = 0;
};
BOOST_DESCRIBE_STRUCT(DTOGachaFriend, (), (id, description, times, bundleId, specialBundleId, friendPoint))
class DTOGachaFriendContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaFriend> {};

struct DTOGachaOddsRarity {
  int id = 0;
  int rarity = 0;
  float rate = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOGachaOddsRarity, (), (id, rarity, rate))
class DTOGachaOddsRarityContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaOddsRarity> {};

// A second rarity table kept under its historical file name
// "gacha/odds/rarity/150703csv"; nothing reads it.
struct DTOGachaOddsRarityCsv {
  int id = 0;
  int rarity = 0;
  float rate = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOGachaOddsRarityCsv, (), (id, rarity, rate))
class DTOGachaOddsRarityCsvContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaOddsRarityCsv> {};

struct DTOGachaOddsReward {
  int id = 0;
  int rarity = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int rewardNumber = 0;
  float pickupMultiplier = 0.0f;
  int isPickup = 0;
  int ascOrder = 0;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOGachaOddsReward, (),
                      (id, rarity, rewardTypeId, masterId, rewardNumber, pickupMultiplier, isPickup, ascOrder, startAt))
class DTOGachaOddsRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaOddsReward> {};

// One file per step gacha: its draw options, each on one step.
struct DTOGachaStep {
  int id = 0;
  std::string description;
  int times = 0;
  int bundleId = 0;
  int specialBundleId = 0;
  int isPaid = 0;
  int price = 0;
  int ticketId = 0;
  int addGachaPoint = 0;
  int isDaily = 0;
  int numberLimit = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOGachaStep, (),
                      (id, description, times, bundleId, specialBundleId, isPaid, price, ticketId, addGachaPoint,
                       isDaily, numberLimit, step, rewardGroupId))
class DTOGachaStepContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaStep> {};

struct DTOGachaTutorial : GachaDrawOptionColumns {};
BOOST_DESCRIBE_STRUCT(DTOGachaTutorial, (GachaDrawOptionColumns), ())
class DTOGachaTutorialContainer : public Velmo::DTO::MasterDataContainer<int, DTOGachaTutorial> {};

}  // namespace DTO
