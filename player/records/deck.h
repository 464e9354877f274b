// Decks: numbered teams of owned cards. Lesson decks hold 5 cards, work
// decks 12 (slots 1 to 6 the top line), special work decks the 12 work
// slots, 5 special slots and a centre character. A slot holds an owned
// card's id, 0 when empty.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "player/records/card.h"

namespace Velmo::Player {

// The three kinds of decks, in the order the deck page shows their tabs.
enum class DeckType : std::int32_t { Lesson = 0, Work = 1, SpecialWork = 2 };
BOOST_DESCRIBE_ENUM(DeckType, Lesson, Work, SpecialWork)

class Deck {
 public:
  virtual ~Deck() = default;

  std::optional<std::string> name;  // unset until the player names the deck
  std::int32_t deckNo = 0;
  std::int32_t id = 0;
  AttributeType attribute = AttributeType::Sub;

  virtual std::vector<std::int32_t> CardIdList() const = 0;
  // Entry i goes to slot i where the array has one; other slots keep theirs.
  virtual void SetCardIdList(const std::vector<std::int32_t>& ids) = 0;
  virtual bool Equals(const Deck& deck) const;

  // The slot at a 0-based index below the slot count; others are ignored.
  void SetCardId(std::size_t index, std::int32_t cardId);
  // Cards to look slots up in instead of the owned cards (another player's
  // deck, the tutorial's dummy decks). Never on the wire.
  void SetCardList(std::shared_ptr<const std::vector<Card>> cards) { cardList_ = std::move(cards); }
  // One entry per slot: the card of the slot's id, none when the slot is
  // empty or the card is not found. Pointers into the lookup source, valid
  // until it next changes.
  std::vector<const Card*> CardList() const;
  bool IsFullMember() const;
  float GetTotalPower(AttributeType attribute) const;
  // Of Berry, Mint and Citrus the highest total; ties go to the earlier.
  AttributeType GetHighestParamAttribute() const;
  float GetHighestParam() const;
  std::int32_t GetTotalCardSpecialBonus(std::int32_t eventId) const;

  // Index 0, and every index at or beyond the work-deck member limit of the
  // last level row.
  static bool IsSpecialIndex(std::size_t index);

 protected:
  const Card* FindCard(std::int32_t cardId) const;

 private:
  std::shared_ptr<const std::vector<Card>> cardList_;
};
BOOST_DESCRIBE_STRUCT(Deck, (), (name, deckNo, id, attribute))

class LessonDeck : public Deck {
 public:
  static constexpr std::size_t MAX = 5;
  std::int32_t userCardId1 = 0, userCardId2 = 0, userCardId3 = 0, userCardId4 = 0, userCardId5 = 0;

  std::vector<std::int32_t> CardIdList() const override;
  void SetCardIdList(const std::vector<std::int32_t>& ids) override;
};
BOOST_DESCRIBE_STRUCT(LessonDeck, (Deck), (userCardId1, userCardId2, userCardId3, userCardId4, userCardId5))

class WorkDeck : public Deck {
 public:
  static constexpr std::size_t MAX = 12;
  static constexpr std::size_t TOP_LINE = 6;
  std::int32_t userCardId1 = 0, userCardId2 = 0, userCardId3 = 0, userCardId4 = 0, userCardId5 = 0, userCardId6 = 0,
               userCardId7 = 0, userCardId8 = 0, userCardId9 = 0, userCardId10 = 0, userCardId11 = 0, userCardId12 = 0;

  std::vector<std::int32_t> CardIdList() const override;
  void SetCardIdList(const std::vector<std::int32_t>& ids) override;

  // Cards of slots 1 to 6 in order, empty slots skipped.
  std::vector<const Card*> TopLineCardList() const;
  bool IsExistTopLineCard(std::int32_t cardId) const;
  // Cards of the filled special slots, in slot order.
  std::vector<const Card*> SpecialCardList() const;
  const Card* GetFirstCard() const;
  float GetSpecialWorkPower() const;
  // The first N slots are filled, N the master constant 24.
  bool IsStartDeck() const;
  bool IsSetFirstDeck() const { return userCardId1 > 0; }

 protected:
  std::array<std::int32_t*, MAX> WorkSlots();
  std::array<std::int32_t, MAX> WorkSlotValues() const;
};
BOOST_DESCRIBE_STRUCT(WorkDeck, (Deck),
                      (userCardId1, userCardId2, userCardId3, userCardId4, userCardId5, userCardId6, userCardId7,
                       userCardId8, userCardId9, userCardId10, userCardId11, userCardId12))

class SpecialWorkDeck : public WorkDeck {
 public:
  static constexpr std::size_t MAX = 17;
  static constexpr std::size_t SPECIAL_MAX = 5;
  std::int32_t charaId = 0;  // the centre character; not a slot
  std::int32_t specialUserCardId1 = 0, specialUserCardId2 = 0, specialUserCardId3 = 0, specialUserCardId4 = 0,
               specialUserCardId5 = 0;

  std::vector<std::int32_t> CardIdList() const override;
  void SetCardIdList(const std::vector<std::int32_t>& ids) override;
};
BOOST_DESCRIBE_STRUCT(SpecialWorkDeck, (WorkDeck),
                      (charaId, specialUserCardId1, specialUserCardId2, specialUserCardId3, specialUserCardId4,
                       specialUserCardId5))

}  // namespace Velmo::Player
