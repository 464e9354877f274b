// The accessors of the card tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/card.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;

// The class passes itself to its base so that the base can read the constants below at compile
// time, without a virtual call. They have to be public, because the base has no special access to
// a derived class. The container type comes before the record type in the base's arguments, here
// and in the classes that follow.
class CardCharmBoardMasterAccessor
    : public MasterAccessor<CardCharmBoardMasterAccessor, DTOCardCharmBoardContainer, DTOCardCharmBoard> {
 public:
  // Path and name are joined with a slash: "card/charm" and "board" must give the
  // "card/charm/board" of the card list. Neither constant holds that slash, so one added at the
  // end of the path would spoil the match.
  static constexpr std::string_view FILE_PATH = "card/charm";
  static constexpr std::string_view FILE_NAME = "board";
};

class CardCharmPieceMasterAccessor
    : public MasterAccessor<CardCharmPieceMasterAccessor, DTOCardCharmPieceContainer, DTOCardCharmPiece> {
 public:
  static constexpr std::string_view FILE_PATH = "card/charm";
  static constexpr std::string_view FILE_NAME = "piece";
};

class CardCharmRewardMasterAccessor
    : public MasterAccessor<CardCharmRewardMasterAccessor, DTOCardCharmRewardContainer, DTOCardCharmReward> {
 public:
  // `CardRewardMasterAccessor` has the same FILE_NAME, "reward". Only the path keeps the two
  // tables apart: "card/charm/reward" here, "card/reward" there.
  static constexpr std::string_view FILE_PATH = "card/charm";
  static constexpr std::string_view FILE_NAME = "reward";
};

class CardExceedMasterAccessor
    : public MasterAccessor<CardExceedMasterAccessor, DTOCardExceedContainer, DTOCardExceed> {
 public:
  static constexpr std::string_view FILE_PATH = "card";
  static constexpr std::string_view FILE_NAME = "exceed";
};

class CardLevelMasterAccessor : public MasterAccessor<CardLevelMasterAccessor, DTOCardLevelContainer, DTOCardLevel> {
 public:
  static constexpr std::string_view FILE_PATH = "card";
  static constexpr std::string_view FILE_NAME = "level";
};

class CardMasterAccessor : public MasterAccessor<CardMasterAccessor, DTOCardContainer, DTOCard> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  // The card list expects the key "card" for this table, which is also the folder part of the
  // other card keys.
  static constexpr std::string_view FILE_NAME = "card";
};

class CardRarityMasterAccessor
    : public MasterAccessor<CardRarityMasterAccessor, DTOCardRarityContainer, DTOCardRarity> {
 public:
  static constexpr std::string_view FILE_PATH = "card";
  static constexpr std::string_view FILE_NAME = "rarity";
};

class CardRewardMasterAccessor
    : public MasterAccessor<CardRewardMasterAccessor, DTOCardRewardContainer, DTOCardReward> {
 public:
  static constexpr std::string_view FILE_PATH = "card";
  static constexpr std::string_view FILE_NAME = "reward";
};

class CardSellMasterAccessor : public MasterAccessor<CardSellMasterAccessor, DTOCardSellContainer, DTOCardSell> {
 public:
  static constexpr std::string_view FILE_PATH = "card";
  static constexpr std::string_view FILE_NAME = "sell";
};

class CardSeriesMasterAccessor
    : public MasterAccessor<CardSeriesMasterAccessor, DTOCardSeriesContainer, DTOCardSeries> {
 public:
  static constexpr std::string_view FILE_PATH = "card";
  static constexpr std::string_view FILE_NAME = "series";
};

class CardSkillMasterAccessor : public MasterAccessor<CardSkillMasterAccessor, DTOCardSkillContainer, DTOCardSkill> {
 public:
  static constexpr std::string_view FILE_PATH = "card";
  static constexpr std::string_view FILE_NAME = "skill";
};

}  // namespace DTO::Accessor
