// The accessors of the gacha tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/gacha.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Binds each gacha table to its container, record and file location, leaving the reading to the
// base class. Most tables here are sequence tables and carry their full location in FILE_PATH. The
// gacha table itself and the rarity Csv table use MasterAccessor and so add a FILE_NAME.
class GachaBeginnerMasterAccessor
    : public SequenceMasterAccessor<GachaBeginnerMasterAccessor, DTOGachaBeginnerContainer, DTOGachaBeginner> {
 public:
  // Static constexpr members are implicitly inline, so the header can be included in many source
  // files without a separate definition. They are public because a base class has no special
  // access to the private members of a class derived from it.
  static constexpr std::string_view FILE_PATH = "gacha/beginner";
};

class GachaBundleMasterAccessor
    : public SequenceMasterAccessor<GachaBundleMasterAccessor, DTOGachaBundleContainer, DTOGachaBundle> {
 public:
  static constexpr std::string_view FILE_PATH = "gacha/bundle";
};

class GachaCommonMasterAccessor
    : public SequenceMasterAccessor<GachaCommonMasterAccessor, DTOGachaCommonContainer, DTOGachaCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "gacha/common";
};

class GachaFriendMasterAccessor
    : public SequenceMasterAccessor<GachaFriendMasterAccessor, DTOGachaFriendContainer, DTOGachaFriend> {
 public:
  static constexpr std::string_view FILE_PATH = "gacha/friend";
};

class GachaMasterAccessor : public MasterAccessor<GachaMasterAccessor, DTOGachaContainer, DTOGacha> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "gacha";
};

// The one table whose file name is not its last word: the file is
// "gacha/odds/rarity/150703csv".
class GachaOddsRarityCsvMasterAccessor
    : public MasterAccessor<GachaOddsRarityCsvMasterAccessor, DTOGachaOddsRarityCsvContainer, DTOGachaOddsRarityCsv> {
 public:
  // The same directory as the rarity sequence table below, so a change to either path has to be
  // weighed against the other.
  static constexpr std::string_view FILE_PATH = "gacha/odds/rarity";
  // No word of the class name gives this value, so it cannot be worked out from the naming pattern
  // the other tables follow. Copy it exactly, digits included.
  static constexpr std::string_view FILE_NAME = "150703csv";
};

class GachaOddsRarityMasterAccessor
    : public SequenceMasterAccessor<GachaOddsRarityMasterAccessor, DTOGachaOddsRarityContainer, DTOGachaOddsRarity> {
 public:
  static constexpr std::string_view FILE_PATH = "gacha/odds/rarity";
};

class GachaOddsRewardMasterAccessor
    : public SequenceMasterAccessor<GachaOddsRewardMasterAccessor, DTOGachaOddsRewardContainer, DTOGachaOddsReward> {
 public:
  // One letter pattern away from the rarity path above: the fourth word of the class name, Reward,
  // picks the last directory.
  static constexpr std::string_view FILE_PATH = "gacha/odds/reward";
};

class GachaStepMasterAccessor
    : public SequenceMasterAccessor<GachaStepMasterAccessor, DTOGachaStepContainer, DTOGachaStep> {
 public:
  static constexpr std::string_view FILE_PATH = "gacha/step";
};

class GachaTutorialMasterAccessor
    : public SequenceMasterAccessor<GachaTutorialMasterAccessor, DTOGachaTutorialContainer, DTOGachaTutorial> {
 public:
  static constexpr std::string_view FILE_PATH = "gacha/tutorial";
};

}  // namespace DTO::Accessor
