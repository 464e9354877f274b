#include "player/logic/deck_rules.h"

#include <vector>

#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;

// The tutorial's display card of an owned card's master id; 0 when the
// tutorial tables do not map it.
std::int32_t TutorialViewCard(std::int32_t cardMasterId) {
  for (const auto& card : MasterData::TableRows(MasterDataAccessor::tutorialCard())) {
    if (card.cardId != cardMasterId) continue;
    // Second step of the join: the card row's id, not the owned master id, is what the deck slots
    // refer to. With card row 3 for master id 100, the slot whose tutorialCardId is 3 gives the
    // display card.
    for (const auto& slot : MasterData::TableRows(MasterDataAccessor::tutorialDeckLesson()))
      if (slot.tutorialCardId == card.id) return slot.tutorialViewCardId;
    // The first row for the card decides; a later row with the same card id is not tried.
    return 0;
  }
  return 0;
}

}  // namespace

Player::LessonDeck GetTutorialDummyLessonDeck(std::int32_t deckNo) {
  Player::LessonDeck deck = Player::UserData::GetLessonDeck(deckNo);
  auto cards = std::make_shared<std::vector<Player::Card>>();
  for (const Player::Card* owned : deck.CardList()) {
    // Empty slots add no entry, so positions in the new list can differ from slot numbers: card,
    // empty, card gives a list of two.
    if (!owned) continue;
    Player::Card shown;
    shown.id = owned->id;
    shown.masterId = TutorialViewCard(owned->masterId);
    cards->push_back(shown);
  }
  deck.SetCardList(std::move(cards));
  return deck;
}

std::shared_ptr<Player::WorkDeck> GetTutorialDummyWorkDeck(std::int32_t deckNo) {
  auto deck = std::make_shared<Player::WorkDeck>(*Player::UserData::GetWorkDeck(deckNo, 0));
  auto cards = std::make_shared<std::vector<Player::Card>>();
  std::vector<std::int32_t> ids;
  for (const auto& row : MasterData::TableRows(MasterDataAccessor::tutorialDeckWork())) {
    Player::Card card;
    card.id = row.id;
    card.masterId = row.tutorialViewCardId;
    cards->push_back(card);
    ids.push_back(row.id);
  }
  deck->SetCardList(std::move(cards));
  // The id list is filled in the same loop as the cards, so both stay in the same order and
  // length.
  deck->SetCardIdList(ids);
  return deck;
}

std::optional<Player::Card> FindCard(std::int32_t userCardId) {
  for (const Player::Card& card : Player::UserData::data().Card)
    if (card.id == userCardId) return card;
  return std::nullopt;
}

Chara FindChara(std::int32_t charaId) { return FindCharaGender(charaId, Player::UserData::data().gender); }

Chara FindCharaGender(std::int32_t charaId, std::int32_t userGender) {
  for (const Chara& chara : Player::UserData::data().Chara)
    if (chara.masterId == charaId && chara.gender == userGender) return chara;
  // Gender is left at its default here, so the new record does not carry the gender that was asked
  // for.
  Chara fresh;
  fresh.masterId = charaId;
  return fresh;
}

}  // namespace Velmo::Logic
