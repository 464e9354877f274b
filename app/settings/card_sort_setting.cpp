/*
 * Builds a full filter from the chara master, and passes a chosen setting first to the card rules,
 * then to the settings record.
 */
#include "app/settings/card_sort_setting.h"

#include "app/settings/appli_save_data.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/card_sort.h"
#include "player/store/user_data.h"

namespace Velmo::App {

CardSort FilledCardSort() {
  CardSort sort;
  sort.type = CardSortType::Rarity;
  sort.attributeFilterList = {Player::AttributeType::Berry, Player::AttributeType::Mint, Player::AttributeType::Citrus};
  for (const auto& chara : Game::MasterDataAccessor::chara().All()) sort.charaIdFilterList.push_back(chara.id);
  return sort;
}

std::vector<const Player::Card*> SortAndKeepCards(const CardSort& sort, bool ascending) {
  std::vector<const Player::Card*> shown = Logic::SortCards(Player::UserData::Card(), sort, ascending);
  AppliSaveData::set_cardSort(sort);
  // The setter marks a change only when `sort` is not the stored record itself, so this call is
  // what writes an edit made in place.
  AppliSaveData::Save();
  return shown;
}

}  // namespace Velmo::App
