// Work levels and records, the opening of works in id order, the best deck
// for an attribute and the next-work notice.
#include "player/logic/work_rules.h"

#include "tests/player/logic_lesson/rules_fixture.h"

namespace Velmo::PlayerTests {
namespace {

using Player::AttributeType;

class WorkRulesTest : public RulesTest {
 protected:
  WorkRulesTest() {
    master
        .Table("work", {"id", "nextUnlockLevel", "startAt"},
               {{1, 0, ""}, {2, 3, ""}, {3, 5, ""}, {4, 1, ""}, {5, 1, "2026-03-11 00:00:00"}})
        .Load();
  }
  static void Stage(int workId, int nextLevel, int isComplete = 0) {
    Logic::WorkStage stage;
    stage.workId = workId;
    stage.nextLevel = nextLevel;
    stage.isComplete = isComplete;
    user().Work.Stage.push_back(stage);
  }
};

TEST_F(WorkRulesTest, LevelsComeFromTheChosenRecord) {
  Stage(1, 7);
  Stage(2, 9, 1);
  Logic::EncoreStage encore;
  encore.encoreId = 1;
  encore.nextLevel = 3;
  EventPlayer(7, Logic::EventType::Pvr).Encore.Stage.push_back(encore);
  EXPECT_EQ(Logic::GetNextWorkLevel(1, 0, false), 7);
  EXPECT_EQ(Logic::GetNextWorkLevel(2, 0, false), 50);  // complete
  EXPECT_EQ(Logic::GetNextWorkLevel(3, 0, false), 1);   // never played
  EXPECT_EQ(Logic::GetNextWorkLevel(1, 0, true), 7);    // the flag needs an event
  EXPECT_EQ(Logic::GetNextWorkLevel(1, 7, true), 3);
  EXPECT_EQ(Logic::GetNextWorkLevel(1, 7, false), 1);
  ASSERT_NE(Logic::GetWorkStage(1, 7, true), nullptr);
  EXPECT_TRUE(Logic::GetWorkStage(1, 7, true)->IsEncore());
  EXPECT_EQ(Logic::GetWorkScore(1, 0, false), nullptr);
}

TEST_F(WorkRulesTest, WorksOpenInIdOrderAtThePreviousWorksLevel) {
  const struct {
    int previousNextLevel;  // 0: work 2 never played
    int workId;
    bool open;
  } cases[] = {
      {0, 2, false}, {1, 2, false},  // level 0 reached, though work 1 opens the next at 0
      {2, 2, true},  {3, 3, false},  // work 2 asks for level 3: 2 reached
      {4, 3, true},  {50, 3, true},  // complete
  };
  EXPECT_TRUE(Logic::IsUnlockedWork(1));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.workId) + " after " + std::to_string(c.previousNextLevel));
    user().Work.Stage.clear();
    if (c.previousNextLevel == 50) {
      Stage(c.workId - 1, 1, 1);
    } else if (c.previousNextLevel > 0) {
      Stage(c.workId - 1, c.previousNextLevel);
    }
    EXPECT_EQ(Logic::IsUnlockedWork(c.workId), c.open);
  }
}

TEST_F(WorkRulesTest, TheBestDeckIsTheFirstOfTheAttribute) {
  for (auto [deckNo, attribute] :
       {std::pair{1, AttributeType::Berry}, {2, AttributeType::Mint}, {3, AttributeType::Mint}}) {
    Player::WorkDeck deck;
    deck.deckNo = deckNo;
    deck.attribute = attribute;
    user().Deck.Work.push_back(deck);
  }
  Player::SpecialWorkDeck special;
  special.deckNo = 9;
  special.attribute = AttributeType::Citrus;
  EventPlayer(8, Logic::EventType::Prd).Deck.Work.push_back(special);
  EventPlayer(7, Logic::EventType::Pvr);
  const struct {
    AttributeType attribute;
    int eventId;
    int deckNo;
  } cases[] = {
      {AttributeType::Mint, 0, 2},   {AttributeType::Berry, 0, 1}, {AttributeType::Citrus, 0, 1},  // none: 1
      {AttributeType::Mint, 7, 2},  // not a special-work event: the plain decks
      {AttributeType::Citrus, 8, 9}, {AttributeType::Mint, 8, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.attribute)) + " in " + std::to_string(c.eventId));
    EXPECT_EQ(Logic::GetBestWorkDeckNo(c.attribute, c.eventId), c.deckNo);
  }
}

TEST_F(WorkRulesTest, TheNextWorkIsAnnouncedAtTheLevelThatOpensItAndOnce) {
  // Work 3 opens work 4 at level 5. The play that brought work 3 to next
  // level 5 reached level 4: work 4 is not open yet, so no notice.
  Logic::RuleHooks::StoreNotice(Logic::NoticeKind::Work, {3, false});
  Stage(3, 5);
  EXPECT_FALSE(Logic::CheckNewReleaseWork(3, 4));
  EXPECT_FALSE(Logic::IsUnlockedWork(4));
  // The play that reached level 5 announces it, as the list opens it.
  user().Work.Stage[0].nextLevel = 6;
  EXPECT_TRUE(Logic::IsUnlockedWork(4));
  EXPECT_FALSE(Logic::CheckNewReleaseWork(3, 6));  // a later level than the opening one
  EXPECT_TRUE(Logic::CheckNewReleaseWork(3, 5));
  const Logic::ReleaseNotice notice = Logic::RuleHooks::Notice(Logic::NoticeKind::Work);
  EXPECT_EQ(notice.id, 4);
  EXPECT_TRUE(notice.notify);
  EXPECT_FALSE(Logic::CheckNewReleaseWork(3, 5));  // the notice names work 4 now
}

TEST_F(WorkRulesTest, TheNoticeNeedsARecordAndANextWorkThatHasOpened) {
  Logic::RuleHooks::StoreNotice(Logic::NoticeKind::Work, {4, false});
  EXPECT_FALSE(Logic::CheckNewReleaseWork(4, 1));  // no record of work 4
  Stage(4, 2);
  EXPECT_FALSE(Logic::CheckNewReleaseWork(4, 1));  // work 5 opens tomorrow
  Engine::WallClock::Advance(Engine::TimeSpan::FromHours(12));
  EXPECT_TRUE(Logic::CheckNewReleaseWork(4, 1));
  Stage(5, 9);
  EXPECT_FALSE(Logic::CheckNewReleaseWork(5, 1));  // no work 6
}

TEST_F(WorkRulesTest, RewardsAndTheBeginnerCourse) {
  Stage(1, 3);
  user().Work.Stage[0].receivedAt = "2026-03-01 10:00:00";
  Stage(2, 3);
  EXPECT_TRUE(Logic::IsReceivedWorkReward(1));
  EXPECT_FALSE(Logic::IsReceivedWorkReward(2));
  EXPECT_FALSE(Logic::IsReceivedWorkReward(3));
  EXPECT_FALSE(Logic::IsClearedBeginnerChallenge());
  Player::UserData::set_challengeBeginnerCompletedAt(std::string());
  EXPECT_FALSE(Logic::IsClearedBeginnerChallenge());
  Player::UserData::set_challengeBeginnerCompletedAt(std::string("2026-03-02 09:00:00"));
  EXPECT_TRUE(Logic::IsClearedBeginnerChallenge());
}

}  // namespace
}  // namespace Velmo::PlayerTests
