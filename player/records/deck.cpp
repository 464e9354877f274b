/*
 * Treats every deck as a flat list of owned card ids in which 0 is an empty slot. The shared Deck
 * methods reach the slots through CardIdList and SetCardIdList, which each deck type defines, so
 * those two must use the same slot order. Ids become cards through FindCard, and the power and
 * bonus totals are summed over the cards found.
 */
#include "player/records/deck.h"

#include <algorithm>

#include "framework/util/string_util.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Player {

namespace {

using Game::MasterDataAccessor;

// The master constant that says how many leading work slots make a deck
// that can start a work.
constexpr int kStartDeckConstant = 24;

// Copies ids into the slots from offset on and stops at the shorter side; slots the list doesn't
// reach keep their old ids. With offset 12, 14 ids and five slots, the first two slots are written
// and the other three stay as they were.
template <std::size_t N>
void Assign(const std::array<std::int32_t*, N>& slots, const std::vector<std::int32_t>& ids, std::size_t offset) {
  for (std::size_t i = 0; i < N && offset + i < ids.size(); ++i) *slots[i] = ids[offset + i];
}

}  // namespace

bool Deck::Equals(const Deck& deck) const {
  if (id != deck.id || attribute != deck.attribute || deckNo != deck.deckNo || name != deck.name) return false;
  return CardIdList() == deck.CardIdList();
}

// Rewrites the whole list with one entry changed. An index past the last slot is ignored, and a
// cardId of 0 empties the slot.
void Deck::SetCardId(std::size_t index, std::int32_t cardId) {
  std::vector<std::int32_t> ids = CardIdList();
  if (index >= ids.size()) return;
  ids[index] = cardId;
  SetCardIdList(ids);
}

const Card* Deck::FindCard(std::int32_t cardId) const {
  if (cardId == 0) return nullptr;
  // A card list set on the deck replaces the player's own cards entirely; an id missing from it is
  // not looked up in the store. The pointer returned points into the chosen list and holds only
  // while that list is unchanged.
  const std::vector<Card>& source = cardList_ ? *cardList_ : UserData::Card();
  for (const Card& card : source) {
    if (card.id == cardId) return &card;
  }
  return nullptr;
}

// One entry per slot, null for an empty slot or an id not found, so positions match slot indexes
// and callers must test each pointer.
std::vector<const Card*> Deck::CardList() const {
  std::vector<const Card*> cards;
  for (std::int32_t cardId : CardIdList()) cards.push_back(FindCard(cardId));
  return cards;
}

bool Deck::IsFullMember() const {
  const std::vector<std::int32_t> ids = CardIdList();
  return std::all_of(ids.begin(), ids.end(), [](std::int32_t cardId) { return cardId != 0; });
}

float Deck::GetTotalPower(AttributeType attribute) const {
  if (attribute != AttributeType::Berry && attribute != AttributeType::Mint && attribute != AttributeType::Citrus) {
    return 0;
  }
  float total = 0;
  for (const Card* card : CardList()) {
    if (card) total += card->GetAttributeValue(attribute);
  }
  return total;
}

AttributeType Deck::GetHighestParamAttribute() const {
  AttributeType best = AttributeType::Berry;
  float bestPower = GetTotalPower(best);
  for (AttributeType attribute : {AttributeType::Mint, AttributeType::Citrus}) {
    const float power = GetTotalPower(attribute);
    // The strict comparison lets the earlier attribute win a tie: Berry 300, Mint 300 and Citrus
    // 250 give Berry, as does an empty deck.
    if (power > bestPower) {
      best = attribute;
      bestPower = power;
    }
  }
  return best;
}

float Deck::GetHighestParam() const { return GetTotalPower(GetHighestParamAttribute()); }

std::int32_t Deck::GetTotalCardSpecialBonus(std::int32_t eventId) const {
  const Logic::IEventMasterRules& rules = Logic::EventMasterRules::Get();
  std::int32_t total = 0;
  for (const Card* card : CardList()) {
    if (card) total += rules.GetSpecialCardValue(eventId, card->masterId, card->exceed);
  }
  return total;
}

bool Deck::IsSpecialIndex(std::size_t index) {
  if (index == 0) return true;
  const std::vector<::DTO::DTOLevel> levels = MasterDataAccessor::level().All();
  if (levels.empty()) return false;
  // The limit comes from the last level row, so the table's order matters. With a limit of 10,
  // index 0 and indexes from 10 up are special, while 1 to 9 are not.
  const int limit = levels.back().maxWorkDeckMember;
  return limit >= 0 && index >= static_cast<std::size_t>(limit);
}

std::vector<std::int32_t> LessonDeck::CardIdList() const {
  return {userCardId1, userCardId2, userCardId3, userCardId4, userCardId5};
}

void LessonDeck::SetCardIdList(const std::vector<std::int32_t>& ids) {
  Assign(std::array<std::int32_t*, MAX>{&userCardId1, &userCardId2, &userCardId3, &userCardId4, &userCardId5}, ids, 0);
}

// Must list the slots in the same order as WorkSlotValues: writes go through this one and reads
// through the other, so a mismatch would move cards whenever SetCardId writes the list back.
std::array<std::int32_t*, WorkDeck::MAX> WorkDeck::WorkSlots() {
  return {&userCardId1, &userCardId2, &userCardId3, &userCardId4,  &userCardId5,  &userCardId6,
          &userCardId7, &userCardId8, &userCardId9, &userCardId10, &userCardId11, &userCardId12};
}

std::array<std::int32_t, WorkDeck::MAX> WorkDeck::WorkSlotValues() const {
  return {userCardId1, userCardId2, userCardId3, userCardId4,  userCardId5,  userCardId6,
          userCardId7, userCardId8, userCardId9, userCardId10, userCardId11, userCardId12};
}

std::vector<std::int32_t> WorkDeck::CardIdList() const {
  const auto slots = WorkSlotValues();
  return {slots.begin(), slots.end()};
}

void WorkDeck::SetCardIdList(const std::vector<std::int32_t>& ids) { Assign(WorkSlots(), ids, 0); }

// Empty slots are skipped, so unlike CardList the positions don't match slots; an id that FindCard
// can't find still adds a null.
std::vector<const Card*> WorkDeck::TopLineCardList() const {
  std::vector<const Card*> cards;
  const auto slots = WorkSlotValues();
  for (std::size_t i = 0; i < TOP_LINE; ++i) {
    if (slots[i] != 0) cards.push_back(FindCard(slots[i]));
  }
  return cards;
}

bool WorkDeck::IsExistTopLineCard(std::int32_t cardId) const {
  // Empty slots hold 0, so a search for 0 would otherwise report a card.
  if (cardId == 0) return false;
  const auto slots = WorkSlotValues();
  return std::find(slots.begin(), slots.begin() + TOP_LINE, cardId) != slots.begin() + TOP_LINE;
}

std::vector<const Card*> WorkDeck::SpecialCardList() const {
  std::vector<const Card*> cards;
  const std::vector<std::int32_t> ids = CardIdList();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The test uses the slot index, not the position in the result, so skipped empty slots don't
    // shift which slots count as special.
    if (ids[i] != 0 && IsSpecialIndex(i)) cards.push_back(FindCard(ids[i]));
  }
  return cards;
}

const Card* WorkDeck::GetFirstCard() const { return FindCard(userCardId1); }

// The strongest single attribute total, not the sum of the three.
float WorkDeck::GetSpecialWorkPower() const {
  return std::max(
      {GetTotalPower(AttributeType::Berry), GetTotalPower(AttributeType::Mint), GetTotalPower(AttributeType::Citrus)});
}

bool WorkDeck::IsStartDeck() const {
  const int needed = Util::StringUtil::StringToInt(MasterDataAccessor::constant().Find(kStartDeckConstant).value);
  if (needed < 1) return true;
  const std::vector<std::int32_t> ids = CardIdList();
  // A constant beyond the slot count asks for more slots than a deck has.
  if (static_cast<std::size_t>(needed) > ids.size()) return false;
  // Only the leading slots count: with 5 needed, slots 1 to 5 must be filled and the later ones
  // may be empty, whereas IsFullMember asks for every slot.
  return std::all_of(ids.begin(), ids.begin() + needed, [](std::int32_t cardId) { return cardId != 0; });
}

// The special slots follow the work slots, so their indexes start at WorkDeck::MAX. SetCardIdList
// splits at the same point, and a list holding only the work slots leaves the special ones
// unchanged.
std::vector<std::int32_t> SpecialWorkDeck::CardIdList() const {
  std::vector<std::int32_t> ids = WorkDeck::CardIdList();
  ids.insert(ids.end(),
             {specialUserCardId1, specialUserCardId2, specialUserCardId3, specialUserCardId4, specialUserCardId5});
  return ids;
}

void SpecialWorkDeck::SetCardIdList(const std::vector<std::int32_t>& ids) {
  WorkDeck::SetCardIdList(ids);
  Assign(std::array<std::int32_t*, SPECIAL_MAX>{&specialUserCardId1, &specialUserCardId2, &specialUserCardId3,
                                                &specialUserCardId4, &specialUserCardId5},
         ids, WorkDeck::MAX);
}

}  // namespace Velmo::Player
