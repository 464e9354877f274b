/*
 * Computes the outcomes of the work game from a work deck and the part-skill tables. The methods
 * that need a deck get it through GetWorkDeck, so a running tutorial switches them all at once,
 * and each has an answer for a null deck. Scoring walks the filled top-line slots, maps each slot
 * to a part and multiplies by that part's skill value. A turn runs from dealt cards to drawn sets
 * to the combo of three picks. The deal and the draws use one random generator, so the order of
 * the draws matters for a seeded run.
 */
#include "player/logic/work_logic.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/random.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/logic/deck_rules.h"
#include "player/logic/rule_hooks.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Type = WorkConfig::AppealCardType;

// One counter for the whole process, starting at 0. GetAppealCardSet is the only place that
// advances it.
std::int32_t& Counter() {
  static std::int32_t counter = 0;
  return counter;
}

// Below event id 1 the regular table answers and `isEncore` plays no part; otherwise the event
// rules choose the rows.
std::vector<::DTO::DTOWorkSkillPassive> PartSkillRows(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  if (eventId < 1) return Game::MasterDataAccessor::workSkillPassive().All(workId);
  return EventMasterRules::Get().WorkSkillPassiveAll(eventId, workId, isEncore);
}

// The first row of the part, an all-zero row when the part has none.
::DTO::DTOWorkSkillPassive PartSkillRow(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t partId) {
  // The row list is a temporary that ends with the loop, so the row has to be returned by value.
  for (const ::DTO::DTOWorkSkillPassive& row : PartSkillRows(workId, eventId, isEncore)) {
    if (row.partId == partId) return row;
  }
  return {};
}

// The id test rejects the all-zero row that stands for no row. Without it, character id 0 would
// match the zero fields and count as listed.
bool Lists(const ::DTO::DTOWorkSkillPassive& row, std::int32_t charaId) {
  return row.id != 0 &&
         (charaId == row.charaId1 || charaId == row.charaId2 || charaId == row.charaId3 || charaId == row.charaId4);
}

// The cards of slots 0-5 in slot order, each with its slot; empty slots and
// ids whose card is not found add nothing.
std::vector<std::pair<std::int32_t, const Player::Card*>> TopLine(const Player::WorkDeck& deck) {
  // The card pointers are not owned here, so callers keep the deck's shared_ptr while they use the
  // line.
  std::vector<std::pair<std::int32_t, const Player::Card*>> line;
  const std::vector<std::int32_t> ids = deck.CardIdList();
  const std::vector<const Player::Card*> cards = deck.TopLineCardList();
  // Stops at slot 6 or at the end of a shorter id list. The slot number is kept beside the card
  // because skipped slots would otherwise shift the later cards into the wrong part.
  for (std::int32_t slot = 0; slot < WorkConfig::DECK_TOP_LINE_CARD_COUNT && slot < std::ssize(ids); ++slot) {
    const std::int32_t id = ids[static_cast<std::size_t>(slot)];
    if (!deck.IsExistTopLineCard(id)) continue;
    auto found = std::find_if(cards.begin(), cards.end(), [id](const Player::Card* c) { return c && c->id == id; });
    if (found != cards.end()) line.emplace_back(slot, *found);
  }
  return line;
}

std::int32_t CharaOf(const Player::Card& card) { return card.Master().charaId; }

}  // namespace

std::shared_ptr<Player::WorkDeck> WorkLogic::GetWorkDeck(std::int32_t deckNo, std::int32_t eventId) {
  // Tested first, so during a tutorial the event id has no influence on the deck.
  if (RuleHooks::HasAnyTutorialStep()) return GetTutorialDummyWorkDeck(deckNo);
  return Player::UserData::GetWorkDeck(deckNo, eventId);
}

// Slots of the same part share one skill row: slots 3 and 4 both look up part 3.
std::int32_t WorkLogic::GetDeckPartType(std::int32_t deckIndex) {
  switch (deckIndex) {
    case 0: return 1;
    case 1:
    case 2: return 2;
    case 3:
    case 4: return 3;
    case 5: return 4;
    default: return 0;
  }
}

// Only the first row of the part counts. A later row of the same part is not consulted, even if it
// lists the character.
bool WorkLogic::IsPartSkillChara(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t partId,
                                 std::int32_t charaId) {
  return Lists(PartSkillRow(workId, eventId, isEncore, partId), charaId);
}

float WorkLogic::GetPartSkillValue(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t partId,
                                   std::int32_t charaId) {
  const ::DTO::DTOWorkSkillPassive row = PartSkillRow(workId, eventId, isEncore, partId);
  // 1.0 leaves a product unchanged, so callers can multiply without asking first whether the skill
  // applies.
  return Lists(row, charaId) ? row.value : 1.0f;
}

bool WorkLogic::IsActivePartSkill(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t deckIndex,
                                  std::int32_t charaId) {
  return IsPartSkillChara(workId, eventId, isEncore, GetDeckPartType(deckIndex), charaId);
}

float WorkLogic::CalcPartSkillValue(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t deckIndex,
                                    std::int32_t charaId) {
  return GetPartSkillValue(workId, eventId, isEncore, GetDeckPartType(deckIndex), charaId);
}

bool WorkLogic::IsPassiveSkill(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t deckNo) {
  const std::shared_ptr<Player::WorkDeck> deck = GetWorkDeck(deckNo, eventId);
  if (!deck) return false;
  // One hit is enough, so the walk ends at the first card with an active skill.
  for (const auto& [slot, card] : TopLine(*deck)) {
    if (IsActivePartSkill(workId, eventId, isEncore, slot, CharaOf(*card))) return true;
  }
  return false;
}

float WorkLogic::GetPassiveSkillScoreAndMember(std::int32_t workId, std::int32_t eventId, bool isEncore,
                                               std::int32_t deckNo, Player::AttributeType attribute, std::int32_t boost,
                                               std::vector<std::int32_t>& members) {
  // Cleared before the deck is fetched, so a missing deck leaves an empty list and not the
  // caller's old contents.
  members.clear();
  const std::shared_ptr<Player::WorkDeck> deck = GetWorkDeck(deckNo, eventId);
  if (!deck) return 0;
  float score = 0;
  for (const auto& [slot, card] : TopLine(*deck)) {
    const std::int32_t charaId = CharaOf(*card);
    if (IsActivePartSkill(workId, eventId, isEncore, slot, charaId)) {
      // Two cards of one character both add their power below, but the character is listed once.
      if (std::find(members.begin(), members.end(), charaId) == members.end()) members.push_back(charaId);
      score += CalcCardPartSkillPower(workId, eventId, isEncore, slot, *card, attribute, boost);
    } else {
      // Cards without an active skill still count at normal power. With boost 2, a card of 100
      // with part value 1.5 gives 300 and a plain card of 80 gives 160, so the score is 460.
      score += CalcCardNormalPower(*card, attribute, boost);
    }
  }
  return score;
}

float WorkLogic::CalcCardPartSkillPower(std::int32_t workId, std::int32_t eventId, bool isEncore,
                                        std::int32_t deckIndex, const Player::Card& card,
                                        Player::AttributeType attribute, std::int32_t boost) {
  return CalcCardNormalPower(card, attribute, boost) *
         CalcPartSkillValue(workId, eventId, isEncore, deckIndex, CharaOf(card));
}

float WorkLogic::CalcCardNormalPower(const Player::Card& card, Player::AttributeType attribute, std::int32_t boost) {
  return card.GetAttributeValue(attribute) * static_cast<float>(boost);
}

float WorkLogic::GetDeckTotalPower(std::int32_t deckNo, Player::AttributeType attribute, std::int32_t eventId) {
  const std::shared_ptr<Player::WorkDeck> deck = GetWorkDeck(deckNo, eventId);
  // The sum comes from the deck itself; no part value is applied here, unlike in
  // GetPassiveSkillScoreAndMember.
  return deck ? deck->GetTotalPower(attribute) : 0.0f;
}

float WorkLogic::CalcBoostPower(std::int32_t deckNo, Player::AttributeType attribute, std::int32_t boost,
                                std::int32_t eventId) {
  return GetDeckTotalPower(deckNo, attribute, eventId) * static_cast<float>(boost);
}

// The `Logic::` prefix is needed: the bare name would find this member and call it without end.
std::int32_t WorkLogic::GetApBoostValue(std::int32_t ap) { return Logic::GetApBoostValue(ap); }

std::vector<Player::Card> WorkLogic::GetRandomAppealCardsFromDeck(std::int32_t deckNo, std::int32_t eventId) {
  const std::shared_ptr<Player::WorkDeck> deck = GetWorkDeck(deckNo, eventId);
  if (!deck) return {};
  std::vector<Player::Card> source;
  // Copies the cards, so the dealt ones stay valid after the deck is released.
  for (const auto& entry : TopLine(*deck)) source.push_back(*entry.second);
  if (source.empty()) return {};
  // Each card gets an independent random key; the stable sort keeps equal
  // keys in slot order.
  std::vector<std::pair<float, std::size_t>> keys;
  keys.reserve(source.size());
  std::uniform_real_distribution<float> key(0.0f, 1.0f);
  for (std::size_t i = 0; i < source.size(); ++i) keys.emplace_back(key(Random()), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Player::Card> shuffled;
  shuffled.reserve(keys.size());
  for (const auto& entry : keys) shuffled.push_back(source[entry.second]);

  // Caps the deal at the line's length, which keeps the indexing and the iterator range below
  // within bounds.
  const std::size_t count = std::min<std::size_t>(WorkConfig::APPEAL_CARD_COUNT, shuffled.size());
  std::vector<Player::Card> dealt;
  if (RuleHooks::HasAnyTutorialStep()) {
    // The first card is fixed and the shuffle fills the rest from its second place on. A line A,
    // B, C, D shuffled to C, D, B, A deals A, D, B; the C in front is passed over.
    dealt.push_back(source.front());
    for (std::size_t i = 1; i < count; ++i) dealt.push_back(shuffled[i]);
  } else {
    dealt.assign(shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(count));
  }
  return dealt;
}

std::vector<AppealCardSet> WorkLogic::GetAppealCardSet(std::int32_t /*deckNo*/,
                                                       const std::vector<Player::Card>& appealCards,
                                                       const std::vector<AppealCardSet>& remainCardSet) {
  if (appealCards.empty()) return {};
  // The types alternate, so any prefix whose length is a multiple of three holds each type equally
  // often. One card gives a range of 3 and three cards a range of 9, and both draw each type with
  // a chance of one in three.
  static constexpr std::array<Type, 9> kTypePool = {Type::Heart, Type::Star,  Type::Cool, Type::Heart, Type::Star,
                                                    Type::Cool,  Type::Heart, Type::Star, Type::Cool};
  std::vector<Player::Card> cardPool;
  // Three entries per card make `n` at least 3 and a multiple of three, while each card keeps the
  // same chance.
  for (const Player::Card& card : appealCards) cardPool.insert(cardPool.end(), 3, card);
  const auto n = static_cast<std::int32_t>(cardPool.size());
  // A saved play could carry more than three cards; the type draw stays
  // inside its pool of nine.
  const std::int32_t typeRange = std::min<std::int32_t>(n, static_cast<std::int32_t>(kTypePool.size()));
  const bool tutorial = RuleHooks::HasAnyTutorialStep();
  static constexpr std::array<Type, 3> kTutorialTypes = {Type::Heart, Type::Star, Type::Cool};

  std::vector<AppealCardSet> sets(remainCardSet.begin(), remainCardSet.end());
  for (std::int32_t i = 1; i <= n; ++i) {
    AppealCardSet set;
    // Takes the current number and then advances. Three cards use up nine numbers although at most
    // five sets are returned.
    set.id = Counter()++;
    // In the tutorial the first three new sets are fixed: the first card as Heart, Star and Cool.
    // Those three picked together share a card but no type, which CalcActiveSkill rates as a
    // Straight while the card is on the line.
    if (tutorial && i <= 3) {
      set.type = kTutorialTypes[static_cast<std::size_t>(i - 1)];
      set.card = cardPool.front();
    } else {
      // Type first, then card: swapping the two draws would change what a given seed produces.
      // Both draw with replacement, so equal sets can occur.
      set.type = kTypePool[static_cast<std::size_t>(RandomIndex(typeRange))];
      set.card = cardPool[static_cast<std::size_t>(RandomIndex(n))];
    }
    sets.push_back(set);
  }
  // Cuts from the back, so carried sets survive before new ones: 2 carried and 9 new become the 2
  // and the first 3 new. The test matters because resize would pad a shorter list, such as 3 sets
  // from one card, with blank sets.
  if (sets.size() > static_cast<std::size_t>(WorkConfig::APPEAL_CARDSET_COUNT)) {
    sets.resize(WorkConfig::APPEAL_CARDSET_COUNT);
  }
  return sets;
}

WorkConfig::AppealChanceType WorkLogic::CalcActiveSkill(std::int32_t deckNo, const AppealCardSet& card1,
                                                        const AppealCardSet& card2, const AppealCardSet& card3,
                                                        std::int32_t eventId) {
  using Chance = WorkConfig::AppealChanceType;
  const std::shared_ptr<Player::WorkDeck> deck = GetWorkDeck(deckNo, eventId);
  if (!deck) return Chance::Normal;
  const std::vector<const Player::Card*> line = deck->TopLineCardList();
  // All three picks must be on the line before any combo is considered. Cards are compared by
  // master id, so two copies of one card count as the same.
  for (const AppealCardSet* set : {&card1, &card2, &card3}) {
    const std::int32_t masterId = set->card.masterId;
    if (std::none_of(line.begin(), line.end(),
                     [masterId](const Player::Card* c) { return c && c->masterId == masterId; })) {
      return Chance::Normal;
    }
  }
  const bool sameCard = card1.card.masterId == card2.card.masterId && card2.card.masterId == card3.card.masterId;
  const bool sameType = card1.type == card2.type && card2.type == card3.type;
  // The combined case comes first, since it also meets both of the single tests that follow.
  if (sameCard && sameType) return Chance::StraightFlush;
  if (sameType) return Chance::Flush;
  if (sameCard) return Chance::Straight;
  return Chance::Normal;
}

// Plain attribute values only, with no part value and no combo. Cards worth 100, 120 and 80 at
// boost 2 give 300 x 3 x 2 = 1800; cards after the third are ignored.
float WorkLogic::CalcSkipScore(Player::AttributeType attribute, const std::vector<Player::Card>& appealCards,
                               std::int32_t boost) {
  if (appealCards.empty()) return 0;
  float sum = 0;
  const std::size_t count = std::min<std::size_t>(WorkConfig::APPEAL_CARD_COUNT, appealCards.size());
  for (std::size_t i = 0; i < count; ++i) sum += appealCards[i].GetAttributeValue(attribute);
  return sum * static_cast<float>(WorkConfig::MAX_TURN) * static_cast<float>(boost);
}

std::vector<AppealCardSet> WorkLogic::GetBestCardSetSelectionsIn(const std::vector<AppealCardSet>& appealCardSets) {
  // With exactly five sets, at most one type and one character can reach three, so the search
  // order below does not affect the result.
  if (appealCardSets.size() != static_cast<std::size_t>(WorkConfig::APPEAL_CARDSET_COUNT)) return {};
  const auto countOf = [&](auto&& pass) { return std::count_if(appealCardSets.begin(), appealCardSets.end(), pass); };
  Type preferredType = Type::None;
  bool hasType = false;
  for (Type type : {Type::None, Type::Heart, Type::Star, Type::Cool}) {
    if (countOf([type](const AppealCardSet& s) { return s.type == type; }) >= 3) {
      preferredType = type;
      // Three sets of type None do not count as a shared type, but they can still fill `both` when
      // they also share a character.
      hasType = type != Type::None;
      break;
    }
  }
  std::vector<std::int32_t> charaIds;
  charaIds.reserve(appealCardSets.size());
  for (const AppealCardSet& set : appealCardSets) charaIds.push_back(set.card.Chara().id);
  std::int32_t preferredChara = 0;
  for (std::int32_t id : charaIds) {
    if (std::count(charaIds.begin(), charaIds.end(), id) >= 3) {
      preferredChara = id;
      break;
    }
  }
  // These hold positions in the offered list, in ascending order, so the pick keeps the order in
  // which the sets were offered.
  std::vector<std::size_t> both, ofType, ofChara;
  for (std::size_t i = 0; i < appealCardSets.size(); ++i) {
    const bool typeMatches = appealCardSets[i].type == preferredType;
    const bool charaMatches = charaIds[i] == preferredChara;
    if (typeMatches && charaMatches) both.push_back(i);
    if (typeMatches) ofType.push_back(i);
    if (charaMatches) ofChara.push_back(i);
  }
  std::vector<std::size_t> candidates;
  // A shared type and a shared character may fall on different sets. Types Heart, Heart, Star,
  // Heart, Cool with characters 1, 1, 2, 2, 1 put only positions 0 and 1 in `both`, so the type
  // wins and 0, 1, 3 are picked.
  if (both.size() >= 3) {
    candidates = both;
  } else if (hasType) {
    candidates = ofType;
  } else if (preferredChara >= 1) {
    candidates = ofChara;
  }
  // Reached with an empty list when nothing is shared by three sets. It also guarantees the three
  // positions that the loop below reads.
  if (candidates.size() < 3) candidates = {0, 1, 2};
  std::vector<AppealCardSet> picked;
  for (std::size_t i = 0; i < 3; ++i) picked.push_back(appealCardSets[candidates[i]]);
  return picked;
}

std::int32_t WorkLogic::cardSetId() { return Counter(); }

// Goes through Engine::Random, where Random() gets its generator, and leaves the set counter as it
// is.
void WorkLogic::SeedRandom(std::uint32_t seed) { Engine::Random::Seed(seed); }

std::int32_t WorkLogic::RandomIndex(std::int32_t n) {
  // Protects the distribution, whose upper bound may not lie below its lower one. For n of 1 the
  // answer is known, and no random number is used up.
  if (n < 2) return 0;
  // The standard leaves the distribution's algorithm open, so the same seed can give other indexes
  // with another standard library.
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(Random());
}

std::mt19937& WorkLogic::Random() { return Engine::Random::Generator(); }

}  // namespace Velmo::Logic
