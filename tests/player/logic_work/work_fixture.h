// A work deck over a small master package: six members (1-6) with one card
// each (101-106) plus a second card of member 1 (107), owned as cards
// 1001-1007; a card's Berry value is 10 x its member, Mint 1, Citrus 2.
// Work 1 gives part 1 to member 1 (x2.0), part 2 to members 2 and 5 (x1.5).
#pragma once

#include <initializer_list>
#include <vector>

#include "player/logic/work_logic.h"
#include "tests/player/logic_lesson/rules_fixture.h"

namespace Velmo::PlayerTests {

class WorkEventRules : public LessonEventRules {
 public:
  std::vector<::DTO::DTOWorkSkillPassive> eventSkills;
  std::vector<::DTO::DTOWorkSkillPassive> WorkSkillPassiveAll(std::int32_t, std::int32_t, bool) const override {
    return eventSkills;
  }
};

class WorkLogicTest : public RulesTest {
 protected:
  using Logic = Velmo::Logic::WorkLogic;
  using Set = Velmo::Logic::AppealCardSet;
  using Type = WorkConfig::AppealCardType;
  using Chance = WorkConfig::AppealChanceType;

  WorkLogicTest() {
    workEvents = std::make_shared<WorkEventRules>();
    events = workEvents;
    Velmo::Logic::EventMasterRules::Set(events);
    std::vector<Tools::MasterFixture::Row> cards, charas;
    for (int member = 1; member <= 6; ++member) {
      cards.push_back({100 + member, member, 10 * member, 1, 2});
      charas.push_back({member});
    }
    cards.push_back({107, 1, 70, 1, 2});
    master.Table("card", {"id", "charaId", "baseParam1", "baseParam2", "baseParam3"}, cards)
        .Table("chara", {"id"}, charas)
        .Table("work/skill/passive/1", {"id", "partId", "charaId1", "charaId2", "charaId3", "charaId4", "value"},
               {{1, 1, 1, 0, 0, 0, 2.0}, {2, 2, 2, 5, 0, 0, 1.5}, {3, 2, 3, 0, 0, 0, 9.0}})
        .Table("constant", {"id", "name", "value"},
               {{17, "B1", "1"}, {18, "B2", "2"}, {19, "B3", "3"}, {20, "B4", "x"}, {21, "B5", "6"}})
        .Load();
    for (int i = 1; i <= 7; ++i) {
      Player::Card card;
      card.id = 1000 + i;
      card.masterId = 100 + i;
      user().Card.push_back(card);
    }
    Logic::SeedRandom(7);
  }

  // Work deck 1 with these owned cards in slots 0, 1, ... (0: empty).
  static void Deck(std::initializer_list<int> slots) {
    Player::WorkDeck deck;
    deck.deckNo = 1;
    deck.SetCardIdList(std::vector<std::int32_t>(slots));
    user().Deck.Work = {deck};
  }
  static Player::Card CardOf(int owned) {
    Player::Card card;
    card.id = owned;
    card.masterId = owned - 900;
    return card;
  }
  static Set SetOf(int owned, Type type, int id = 0) { return Set{id, type, CardOf(owned)}; }

  std::shared_ptr<WorkEventRules> workEvents;
};

}  // namespace Velmo::PlayerTests
