// The registry members of the card tables.
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::CardCharmBoardMasterAccessor& MasterDataAccessorTables::cardCharmBoard() {
  // The template argument alone picks the accessor; the function's own name never reaches the
  // registry. Return type and argument have to name the same class: these accessors are unrelated
  // to one another, so a reference to one doesn't bind to another, and a copied member with just
  // one of the two names changed fails to compile.
  return MasterDataRegistry::Member<::DTO::Accessor::CardCharmBoardMasterAccessor>();
}

::DTO::Accessor::CardCharmPieceMasterAccessor& MasterDataAccessorTables::cardCharmPiece() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardCharmPieceMasterAccessor>();
}

::DTO::Accessor::CardCharmRewardMasterAccessor& MasterDataAccessorTables::cardCharmReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardCharmRewardMasterAccessor>();
}

::DTO::Accessor::CardExceedMasterAccessor& MasterDataAccessorTables::cardExceed() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardExceedMasterAccessor>();
}

::DTO::Accessor::CardLevelMasterAccessor& MasterDataAccessorTables::cardLevel() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardLevelMasterAccessor>();
}

::DTO::Accessor::CardMasterAccessor& MasterDataAccessorTables::card() {
  // Members are sorted by accessor class name, which puts `CardMasterAccessor` between
  // `CardLevelMasterAccessor` and `CardRarityMasterAccessor`. The card list in catalogue_tables.h
  // opens with this table instead; the two are matched by member name, not by position.
  return MasterDataRegistry::Member<::DTO::Accessor::CardMasterAccessor>();
}

::DTO::Accessor::CardRarityMasterAccessor& MasterDataAccessorTables::cardRarity() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardRarityMasterAccessor>();
}

::DTO::Accessor::CardRewardMasterAccessor& MasterDataAccessorTables::cardReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardRewardMasterAccessor>();
}

::DTO::Accessor::CardSellMasterAccessor& MasterDataAccessorTables::cardSell() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardSellMasterAccessor>();
}

::DTO::Accessor::CardSeriesMasterAccessor& MasterDataAccessorTables::cardSeries() {
  return MasterDataRegistry::Member<::DTO::Accessor::CardSeriesMasterAccessor>();
}

::DTO::Accessor::CardSkillMasterAccessor& MasterDataAccessorTables::cardSkill() {
  // The result is a reference, so a caller that keeps it in a local needs `auto&`; plain `auto`
  // drops the reference and asks for a copy of the accessor.
  return MasterDataRegistry::Member<::DTO::Accessor::CardSkillMasterAccessor>();
}

}  // namespace Velmo::Game
