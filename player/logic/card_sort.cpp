/*
 * Orders the player's cards and then filters them. SortCards first computes the keys of each card
 * into a Ranked entry, so that comparisons don't go back to the card, then sorts the entries and
 * copies out pointers for those that pass both filters. Compare gives one ascending three-way
 * order, and the direction is applied by the caller.
 */
#include "player/logic/card_sort.h"

#include <algorithm>
#include <locale>
#include <string>

namespace Velmo::Logic {

using ::EnumList::CardSortType;

namespace {

// The keys of one card, computed once per sort.
struct Ranked {
  // Points into the caller's vector and owns nothing.
  const Player::Card* card = nullptr;
  double number = 0;  // the primary key, or unused for names
  std::string name;   // the primary key of the name order
  std::int32_t charaId = 0;
  std::int32_t masterId = 0;
  std::int32_t attribute = 0;
};

double NumberKey(const Player::Card& card, CardSortType key) {
  switch (key) {
    case CardSortType::Rarity: return card.Master().rarity;
    case CardSortType::Level: return card.Level();
    case CardSortType::TotalParam: return card.TotalPerformance();
    // Creation order is taken from the card's id; no date is read.
    case CardSortType::CreatedDate: return card.id;
    case CardSortType::Berry: return card.Mentality();
    case CardSortType::Mint: return card.Beauty();
    case CardSortType::Citrus: return card.Vitality();
    default: return 0;
  }
}

// -1, 0 or 1 as a orders before, with or after b ascending.
int Compare(const Ranked& a, const Ranked& b, CardSortType key, const std::collate<char>& collate) {
  if (key == CardSortType::Abc) {
    const int order =
        collate.compare(a.name.data(), a.name.data() + a.name.size(), b.name.data(), b.name.data() + b.name.size());
    // Names that collate as equal fall through to the member and master ids below, just as equal
    // numbers do.
    if (order != 0) return order;
  } else if (a.number != b.number) {
    return a.number < b.number ? -1 : 1;
  }
  if (a.charaId != b.charaId) return a.charaId < b.charaId ? -1 : 1;
  if (a.masterId != b.masterId) return a.masterId < b.masterId ? -1 : 1;
  return 0;
}

}  // namespace

std::vector<const Player::Card*> SortCards(const std::vector<Player::Card>& cards, CardSortType key,
                                           const std::vector<Player::AttributeType>& attributes,
                                           const std::vector<std::int32_t>& charaIds, bool ascending) {
  // The key comes from a saved setting and may lie outside the enum. With 0 or 9 no sort runs, and
  // `ascending` has no effect.
  const bool sorted = static_cast<std::int32_t>(key) >= 1 && static_cast<std::int32_t>(key) <= 8;
  std::vector<Ranked> ranked;
  ranked.reserve(cards.size());
  for (const Player::Card& card : cards) {
    const ::DTO::DTOCard master = card.Master();
    Ranked entry{&card, 0, {}, card.Chara().id, card.masterId, master.attribute};
    if (key == CardSortType::Abc) {
      entry.name = card.Name();
    } else if (sorted) {
      entry.number = NumberKey(card, key);
    }
    ranked.push_back(std::move(entry));
  }
  if (sorted) {
    // The reference stays good only while some locale still holds the facet; here the global
    // locale does, so it must not be replaced during the sort.
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
      const int order = Compare(a, b, key, collate);
      // Equal entries must compare false in both directions, as std::stable_sort requires, so
      // descending tests for > 0 and does not negate the ascending test. The tie-breaks turn round
      // too: with equal keys, member 2 comes before member 1 when descending.
      return ascending ? order < 0 : order > 0;
    });
  }
  std::vector<const Player::Card*> shown;
  shown.reserve(ranked.size());
  for (const Ranked& entry : ranked) {
    const bool attributeShown = std::find(attributes.begin(), attributes.end(),
                                          static_cast<Player::AttributeType>(entry.attribute)) != attributes.end();
    const bool charaShown = std::find(charaIds.begin(), charaIds.end(), entry.charaId) != charaIds.end();
    // Filtering after the sort leaves the order intact. A card has to pass both lists.
    if (attributeShown && charaShown) shown.push_back(entry.card);
  }
  return shown;
}

}  // namespace Velmo::Logic
