#include "player/logic/recommended_deck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

using Player::AttributeType;
using Player::Card;
using Player::DeckType;

std::vector<const Card*> RecommendCandidates(const std::vector<Card>& cards, RecommendChoice choice) {
  struct Keyed {
    const Card* card;
    float key;
    bool preferred;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(cards.size());
  for (const Card& card : cards) {
    const float key =
        choice.status == AttributeType::Sub ? card.TotalPerformance() : card.GetAttributeValue(choice.status);
    const bool preferred = choice.attribute != AttributeType::Sub &&
                           card.Master().attribute == static_cast<std::int32_t>(choice.attribute);
    keyed.push_back({&card, key, preferred});
  }
  // Keys are computed once; a NaN key (a broken master row) ranks last.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.preferred != b.preferred) return a.preferred;
    const bool aNumber = !std::isnan(a.key);
    const bool bNumber = !std::isnan(b.key);
    if (aNumber != bNumber) return aNumber;
    return aNumber && a.key > b.key;
  });
  std::vector<const Card*> ordered;
  ordered.reserve(keyed.size());
  for (const Keyed& k : keyed) ordered.push_back(k.card);
  return ordered;
}

namespace {

// Takes the first candidate whose master is not in the deck yet and that
// `fits`; none when no such candidate is left.
template <class Fits>
const Card* TakeFree(const std::vector<const Card*>& candidates, std::set<std::int32_t>& usedMasters, Fits fits) {
  for (const Card* card : candidates) {
    if (usedMasters.count(card->masterId) > 0 || !fits(*card)) continue;
    usedMasters.insert(card->masterId);
    return card;
  }
  return nullptr;
}

std::size_t Clamp(std::int32_t value, std::size_t size) {
  return value <= 0 ? 0 : std::min(static_cast<std::size_t>(value), size);
}

}  // namespace

void MakeRecommendedDeck(Player::Deck& deck, DeckType kind, RecommendChoice choice, const std::vector<Card>& cards,
                         RecommendLimits limits) {
  const std::vector<const Card*> candidates = RecommendCandidates(cards, choice);
  const std::size_t slots = deck.CardIdList().size();
  const std::size_t n = kind == DeckType::Work ? Clamp(limits.workMembers, slots) : slots;
  std::vector<const Card*> result(n, nullptr);
  std::set<std::int32_t> usedMasters;
  const auto any = [](const Card&) { return true; };
  if (kind == DeckType::SpecialWork) {
    const auto centre = [&](const Card& card) { return card.Master().charaId == limits.centreCharaId; };
    for (std::size_t i = 0; i < n; ++i) {
      if (Player::Deck::IsSpecialIndex(i)) result[i] = TakeFree(candidates, usedMasters, centre);
    }
    const std::size_t normal = Clamp(limits.workMembers, n);
    for (std::size_t i = 1; i < normal; ++i) {
      if (!Player::Deck::IsSpecialIndex(i)) result[i] = TakeFree(candidates, usedMasters, any);
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) result[i] = TakeFree(candidates, usedMasters, any);
  }
  std::vector<std::int32_t> ids;
  ids.reserve(n);
  for (const Card* card : result) ids.push_back(card ? card->id : 0);
  deck.SetCardIdList(ids);
}

void MakeRecommendedDeck(Player::Deck& deck, DeckType kind, RecommendChoice choice, std::int32_t eventId) {
  RecommendLimits limits;
  limits.workMembers = Game::MasterDataAccessor::level().Find(Player::UserData::level()).maxWorkDeckMember;
  if (kind == DeckType::SpecialWork) limits.centreCharaId = Player::UserData::Event().GetCenterChara(eventId).charaId;
  MakeRecommendedDeck(deck, kind, choice, Player::UserData::Card(), limits);
}

}  // namespace Velmo::Logic
