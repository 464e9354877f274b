// The kind dispatch of the schedule accessor: the matrix of operation x kind
// over a fixture folder per kind, and the schedule-term fallbacks.
#include <functional>

#include "event_test_support.h"

namespace {

using Velmo::Game::MasterDataAccessor;
using Velmo::Tools::EventFolderFixture;

const char* kTypes[] = {"pvr", "tvr", "mcp", "prd", "dvr", "ccp", "bds", "ssp"};
const EnumList::EventType kKinds[] = {EnumList::EventType::Pvr, EnumList::EventType::Tvr, EnumList::EventType::Mcp,
                                      EnumList::EventType::Prd, EnumList::EventType::Dvr, EnumList::EventType::Ccp,
                                      EnumList::EventType::Bds, EnumList::EventType::Ssp};

class EventDispatchTest : public EventMasterTest {
 protected:
  // Events 1 to 8, one per kind in EventType order, each with its folder.
  void WriteAllKinds() {
    std::string schedule = ScheduleHeader();
    for (int i = 0; i < 8; ++i) {
      schedule += std::to_string(i + 1) + "," + kTypes[i] + ",0,m_" + kTypes[i] + ",,,,,,,,,,,\n";
      EventFolderFixture::WriteKindFolder(Root(), kKinds[i], std::string("m_") + kTypes[i]);
    }
    WriteTable("event/manager", schedule);
  }
};

struct Operation {
  const char* name;
  const char* kinds;  // one letter per kind in EventType order: x rows, - empty
  std::function<size_t(int eventId)> rows;
};

TEST_F(EventDispatchTest, EveryOperationReadsTheTableOfTheEventsKindOrNothing) {
  WriteAllKinds();
  auto& e = Events();
  constexpr int n = EventFolderFixture::kSampleIndex;
  const Operation operations[] = {
      {"ChallengeContentAll", "xxxxxxxx", [&](int id) { return e.ChallengeContentAll(id).size(); }},
      {"ChallengeCommonAll", "xxxxxxxx", [&](int id) { return e.ChallengeCommonAll(id).size(); }},
      {"ChallengeCommonDetailAll", "xxxxxxxx", [&](int id) { return e.ChallengeCommonDetailAll(id).size(); }},
      {"ChallengeDailyAll", "xx-xxxxx", [&](int id) { return e.ChallengeDailyAll(id).size(); }},
      {"ChallengeDailyDetailAll", "xx-xxxxx", [&](int id) { return e.ChallengeDailyDetailAll(id).size(); }},
      {"TipsAll", "xxxxxxxx", [&](int id) { return e.TipsAll(id).size(); }},
      {"WorkAll(work)", "xx-xxxxx", [&](int id) { return e.WorkAll(id, false).size(); }},
      {"WorkAll(encore)", "xx-xxxxx", [&](int id) { return e.WorkAll(id, true).size(); }},
      {"WorkStageAll(work)", "xx-xxxxx", [&](int id) { return e.WorkStageAll(id, n, false).size(); }},
      {"WorkStageAll(encore)", "xx-xxxxx", [&](int id) { return e.WorkStageAll(id, n, true).size(); }},
      {"WorkSkillPassiveAll", "xx-xxxxx", [&](int id) { return e.WorkSkillPassiveAll(id, n, true).size(); }},
      {"WorkPartAll", "xx-xxxxx", [&](int id) { return e.WorkPartAll(id, n, false).size(); }},
      {"LessonAll", "xx--xx-x", [&](int id) { return e.LessonAll(id).size(); }},
      {"LessonMissionAll", "xx--xx-x", [&](int id) { return e.LessonMissionAll(id).size(); }},
      {"LessonTalkTitleAll", "xx--xx-x", [&](int id) { return e.LessonTalkTitleAll(id, n).size(); }},
      {"LessonTalkPartnerAll", "xx--xx-x", [&](int id) { return e.LessonTalkPartnerAll(id, n).size(); }},
      {"ItemAll", "xx-xxxxx", [&](int id) { return e.ItemAll(id).size(); }},
      {"ShopItemAll", "xx-xxxxx", [&](int id) { return e.ShopItemAll(id).size(); }},
      {"StoryAll", "xx-xxx-x", [&](int id) { return e.StoryAll(id).size(); }},
      {"SpecialCardAll", "xx-xxxxx", [&](int id) { return e.SpecialCardAll(id).size(); }},
      {"SpecialCostumeAll", "xx-xxxxx", [&](int id) { return e.SpecialCostumeAll(id).size(); }},
      {"PointRewardAll", "xx-xxxxx", [&](int id) { return e.PointRewardAll(id, n).size(); }},
      {"RankingRewardAll", "xx-xxxxx", [&](int id) { return e.RankingRewardAll(id, n).size(); }},
      {"AllEncoreReward", "-----xxx", [&](int id) { return e.AllEncoreReward(id, n).size(); }},
      {"ScheduleAll", "----xx-x", [&](int id) { return e.ScheduleAll(id).size(); }},
      {"TeamPointRewardAll", "-x------", [&](int id) { return e.TeamPointRewardAll(id).size(); }},
      {"RankingTeamRewardAll", "-x------", [&](int id) { return e.RankingTeamRewardAll(id).size(); }},
      {"TeamPlaystyleAll", "-x------", [&](int id) { return e.TeamPlaystyleAll(id).size(); }},
      {"TeamConversationAll", "-x------", [&](int id) { return e.TeamConversationAll(id).size(); }},
      {"ChallengeBoardAll", "--x-----", [&](int id) { return e.ChallengeBoardAll(id).size(); }},
      {"ChallengeBoardPanelAll", "--x-----", [&](int id) { return e.ChallengeBoardPanelAll(id, n).size(); }},
      {"RehearsalAll", "---x----", [&](int id) { return e.RehearsalAll(id).size(); }},
      {"CharaGiftAll", "---x----", [&](int id) { return e.CharaGiftAll(id, n).size(); }},
      {"RouletteOddsAll", "---x----", [&](int id) { return e.RouletteOddsAll(id, n).size(); }},
      {"LotteryAll", "----x---", [&](int id) { return e.LotteryAll(id).size(); }},
  };
  for (const Operation& op : operations) {
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(std::string(op.name) + " of " + kTypes[i]);
      EXPECT_EQ(op.rows(i + 1), op.kinds[i] == 'x' ? 3u : 0u);
    }
    EXPECT_EQ(op.rows(99), 0u) << op.name << " of an id without a row";
  }
  // The folders hold these tables, but the kinds do not hand them out.
  EXPECT_TRUE(std::filesystem::exists(Root() / "event/m_bds/memory/story.csv"));
  EXPECT_FALSE(e.HasEncoreReward(4, n));
  EXPECT_TRUE(e.HasEncoreReward(6, n));
  EXPECT_FALSE(e.HasEncoreReward(6, n + 1));
}

TEST_F(EventDispatchTest, WorkOperationsPickTheEncoreOrWorkFileOfTheNumber) {
  WriteTable("event/manager", ScheduleHeader() + "1,pvr,0,m1,,,,,,,,,,,\n");
  WriteTable("event/m1/work/part/12", "id,name\n1,work part\n");
  WriteTable("event/m1/encore/part/12", "id,name\n1,encore part\n2,more\n");
  EXPECT_EQ(Events().WorkPartAll(1, 12, false)[0].name, "work part");
  EXPECT_EQ(Events().WorkPartAll(1, 12, true).size(), 2u);
  EXPECT_TRUE(Events().WorkPartAll(1, 13, true).empty());
}

class EventScheduleTermTest : public EventMasterTest {
 protected:
  void SetUp() override {
    EventMasterTest::SetUp();
    WriteTable("event/manager", ScheduleHeader() +
                                    "1,dvr,0,m1,,,,,,,,,,,\n2,ccp,0,m1c,,,,,,,,,,,\n3,ssp,0,m1s,,,,,,,,,,,\n"
                                    "4,dvr,0,m2,,,,,,,,,,,\n5,ccp,0,m2c,,,,,,,,,,,\n6,pvr,0,m1p,,,,,,,,,,,\n");
    // The events of one module are of one kind: a file is cached under its
    // key as the container of the kind that read it first.
    for (const char* module : {"m1", "m1c", "m1s", "m1p"}) {
      WriteTable(std::string("event/") + module + "/schedule",
                 "id,name,startAt,endAt,displayEndAt\n"
                 "1,t1,2030-03-01 00:00:00,2030-03-05 00:00:00,2030-03-06 00:00:00\n"
                 "2,t2,2030-03-10 00:00:00,2030-03-15 00:00:00,\n");
    }
    for (int term : {0, 1, 2, 5}) {
      std::string rows = "id,point\n1," + std::to_string(term * 100) + "\n";
      for (const char* module : {"m1", "m1c", "m1s", "m2", "m2c"})
        WriteTable(std::string("event/") + module + "/point/reward/" + std::to_string(term), rows);
    }
    WriteTable("event/m1s/ranking/reward/0", "id,startRank\n1,1\n");
  }
  int Point(int eventId, int metaId) {
    auto rows = Events().PointRewardAll(eventId, metaId);
    return rows.empty() ? -1 : rows[0].point;
  }
};

TEST_F(EventScheduleTermTest, TheCurrentTermAndItsFallbacks) {
  struct Case {
    const char* now;
    int dvr, ccp, ssp;
  };
  const Case cases[] = {
      {"2030-02-01 00:00:00", 0, 2, 2},  // before the first term
      {"2030-03-01 00:00:00", 1, 1, 1}, {"2030-03-05 00:00:00", 1, 1, 1},
      {"2030-03-05 00:00:01", 0, 2, 2},                                    // between the terms
      {"2030-03-12 00:00:00", 2, 2, 2}, {"2030-04-01 00:00:00", 0, 2, 2},  // after the last term
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    SetNow(c.now);
    EXPECT_EQ(Events().GetSchedule(1).id, c.dvr);
    EXPECT_EQ(Events().GetSchedule(2).id, c.ccp);
    EXPECT_EQ(Events().GetSchedule(3).id, c.ssp);
  }
  EXPECT_EQ(Events().GetSchedule(6).id, 0);
  EXPECT_EQ(Events().GetSchedule(99).id, 0);
  // A Ccp event without terms has no last term either.
  EXPECT_EQ(Events().GetSchedule(5).id, 0);
  SetNow("2030-03-12 00:00:00");
  EXPECT_EQ(Events().GetSchedule(1).name, "t2");
  EXPECT_FALSE(Events().GetSchedule(1).displayEndAt.IsSet());
}

TEST_F(EventScheduleTermTest, PointRewardsReadTheFileOfTheTerm) {
  SetNow("2030-03-12 00:00:00");
  EXPECT_EQ(Point(1, 0), 200);  // the current term
  EXPECT_EQ(Point(1, 5), 500);  // an asked term, current or not
  SetNow("2030-03-07 00:00:00");
  EXPECT_EQ(Point(1, 0), 200);  // Dvr between terms: the last term
  EXPECT_EQ(Point(2, 0), 200);  // Ccp: its schedule already gives the last term
  EXPECT_EQ(Point(3, 1), 100);
  // No terms at all: nothing to read, not the last row of an empty list.
  EXPECT_EQ(Point(4, 0), -1);
  EXPECT_EQ(Point(5, 0), -1);
  EXPECT_EQ(Point(4, 2), 200);
}

TEST_F(EventScheduleTermTest, SspRankingRewardsUseTheNumberAsGiven) {
  SetNow("2030-03-12 00:00:00");
  EXPECT_EQ(Events().RankingRewardAll(3, 0).size(), 1u);
  EXPECT_TRUE(Events().RankingRewardAll(3, 2).empty());
}

TEST_F(EventDispatchTest, TicketsAreTheEncounterPassItemsInTableOrder) {
  WriteTable("event/manager", ScheduleHeader() + "1,tvr,0,m1,,,,,,,,,,,\n2,tvr,0,m2,,,,,,,,,,,\n");
  WriteTable("event/m1/item", "id,type,name\n1,EncountPass,a\n2,Other,b\n3,encountpass,c\n4,EncountPass,d\n");
  WriteTable("event/m2/item", "id,type,name\n1,Other,a\n");
  std::vector<DTO::DTOItem> tickets = Events().GetEventTicketList(1);
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_EQ(tickets[0].id, 1);
  EXPECT_EQ(tickets[1].id, 4);
  EXPECT_TRUE(Events().GetEventTicketList(2).empty());
}

}  // namespace
