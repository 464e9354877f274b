// The kind dispatch of the schedule accessor: the matrix of operation x kind
// over a fixture folder per kind whose every table's rows carry the table's
// own marker, and the schedule-term fallbacks.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "event_own_rows.h"
#include "event_test_support.h"
#include "masterdata/event/generated/event_table_list.h"

namespace {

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
  const char* table;  // the kind table whose rows it hands out
  std::function<std::vector<std::set<int>>(int eventId)> rows;
  const char* prdTable = nullptr;  // the table of Prd events where it differs
};

TEST_F(EventDispatchTest, EveryOperationReadsTheTableOfTheEventsKindOrNothing) {
  WriteAllKinds();
  auto& e = Events();
  constexpr int n = EventFolderFixture::kSampleIndex;
  const Operation operations[] = {
      {"ChallengeContentAll", "xxxxxxxx", "ChallengeContent",
       [&](int id) { return MarkersOf(e.ChallengeContentAll(id)); }},
      {"ChallengeCommonAll", "xxxxxxxx", "ChallengeCommon",
       [&](int id) { return MarkersOf(e.ChallengeCommonAll(id)); }},
      {"ChallengeCommonDetailAll", "xxxxxxxx", "ChallengeCommonDetail",
       [&](int id) { return MarkersOf(e.ChallengeCommonDetailAll(id)); }},
      {"ChallengeDailyAll", "xx-xxxxx", "ChallengeDaily", [&](int id) { return MarkersOf(e.ChallengeDailyAll(id)); }},
      {"ChallengeDailyDetailAll", "xx-xxxxx", "ChallengeDailyDetail",
       [&](int id) { return MarkersOf(e.ChallengeDailyDetailAll(id)); }},
      {"TipsAll", "xxxxxxxx", "Tips", [&](int id) { return MarkersOf(e.TipsAll(id)); }},
      {"WorkAll(work)", "xx-xxxxx", "Work", [&](int id) { return MarkersOf(e.WorkAll(id, false)); }},
      {"WorkAll(encore)", "xx-xxxxx", "Encore", [&](int id) { return MarkersOf(e.WorkAll(id, true)); }},
      {"WorkStageAll(work)", "xx-xxxxx", "WorkStage", [&](int id) { return MarkersOf(e.WorkStageAll(id, n, false)); }},
      {"WorkStageAll(encore)", "xx-xxxxx", "EncoreStage",
       [&](int id) { return MarkersOf(e.WorkStageAll(id, n, true)); }},
      {"WorkSkillPassiveAll(work)", "xx-xxxxx", "WorkSkillPassive",
       [&](int id) { return MarkersOf(e.WorkSkillPassiveAll(id, n, false)); }},
      {"WorkSkillPassiveAll(encore)", "xx-xxxxx", "EncoreSkillPassive",
       [&](int id) { return MarkersOf(e.WorkSkillPassiveAll(id, n, true)); }},
      {"WorkPartAll(work)", "xx-xxxxx", "WorkPart", [&](int id) { return MarkersOf(e.WorkPartAll(id, n, false)); }},
      {"WorkPartAll(encore)", "xx-xxxxx", "EncorePart", [&](int id) { return MarkersOf(e.WorkPartAll(id, n, true)); }},
      {"LessonAll", "xx--xx-x", "Lesson", [&](int id) { return MarkersOf(e.LessonAll(id)); }},
      {"LessonMissionAll", "xx--xx-x", "LessonMission", [&](int id) { return MarkersOf(e.LessonMissionAll(id)); }},
      {"LessonTalkTitleAll", "xx--xx-x", "LessonTalkTitle",
       [&](int id) { return MarkersOf(e.LessonTalkTitleAll(id, n)); }},
      {"LessonTalkPartnerAll", "xx--xx-x", "LessonTalkPartner1",
       [&](int id) { return MarkersOf(e.LessonTalkPartnerAll(id, n)); }},
      {"ItemAll", "xx-xxxxx", "Item", [&](int id) { return MarkersOf(e.ItemAll(id)); }},
      {"ShopItemAll", "xx-xxxxx", "ShopItem", [&](int id) { return MarkersOf(e.ShopItemAll(id)); }},
      {"StoryAll", "xx-xxx-x", "MemoryStory", [&](int id) { return MarkersOf(e.StoryAll(id)); }},
      {"SpecialCardAll", "xx-xxxxx", "SpecialCard", [&](int id) { return MarkersOf(e.SpecialCardAll(id)); }},
      {"SpecialCostumeAll", "xx-xxxxx", "SpecialCostume", [&](int id) { return MarkersOf(e.SpecialCostumeAll(id)); }},
      {"PointRewardAll", "xx-xxxxx", "PointReward", [&](int id) { return MarkersOf(e.PointRewardAll(id, n)); },
       "CharaGift"},
      {"RankingRewardAll", "xx-xxxxx", "RankingReward", [&](int id) { return MarkersOf(e.RankingRewardAll(id, n)); }},
      {"AllEncoreReward", "-----xxx", "EncoreReward", [&](int id) { return MarkersOf(e.AllEncoreReward(id, n)); }},
      {"ScheduleAll", "----xx-x", "Schedule", [&](int id) { return MarkersOf(e.ScheduleAll(id)); }},
      {"TeamPointRewardAll", "-x------", "TeamPointReward",
       [&](int id) { return MarkersOf(e.TeamPointRewardAll(id)); }},
      {"RankingTeamRewardAll", "-x------", "RankingTeamReward",
       [&](int id) { return MarkersOf(e.RankingTeamRewardAll(id)); }},
      {"TeamPlaystyleAll", "-x------", "TeamPlaystyle", [&](int id) { return MarkersOf(e.TeamPlaystyleAll(id)); }},
      {"TeamConversationAll", "-x------", "TeamConversation",
       [&](int id) { return MarkersOf(e.TeamConversationAll(id)); }},
      {"ChallengeBoardAll", "--x-----", "ChallengeBoard", [&](int id) { return MarkersOf(e.ChallengeBoardAll(id)); }},
      {"ChallengeBoardPanelAll", "--x-----", "ChallengeBoardPanel",
       [&](int id) { return MarkersOf(e.ChallengeBoardPanelAll(id, n)); }},
      {"RehearsalAll", "---x----", "Rehearsal", [&](int id) { return MarkersOf(e.RehearsalAll(id)); }},
      {"CharaGiftAll", "---x----", "CharaGift", [&](int id) { return MarkersOf(e.CharaGiftAll(id, n)); }},
      {"RouletteOddsAll", "---x----", "RouletteOdds", [&](int id) { return MarkersOf(e.RouletteOddsAll(id, n)); }},
      {"LotteryAll", "----x---", "Lottery", [&](int id) { return MarkersOf(e.LotteryAll(id)); }},
  };
  for (const Operation& op : operations) {
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(std::string(op.name) + " of " + kTypes[i]);
      const std::vector<std::set<int>> rows = op.rows(i + 1);
      if (op.kinds[i] != 'x') {
        EXPECT_TRUE(rows.empty());
        continue;
      }
      const char* table = kKinds[i] == EnumList::EventType::Prd && op.prdTable ? op.prdTable : op.table;
      const int expected = EventFolderFixture::Marker(kKinds[i], table);
      ASSERT_GT(expected, 0) << table;
      ASSERT_EQ(rows.size(), 3u);
      // Every row comes from the kind's own table: a row of another kind's
      // or another table's file carries that table's marker.
      for (const std::set<int>& markers : rows) {
        std::string from;
        for (int marker : markers) from += EventFolderFixture::TableOfMarker(marker) + " ";
        EXPECT_EQ(markers, std::set<int>{expected}) << "rows of " << from;
      }
    }
    EXPECT_TRUE(op.rows(99).empty()) << op.name << " of an id without a row";
  }
  // The dispatch reads each table through its kind's own accessor: a file
  // read through another kind's accessor would be cached under that kind's
  // container type, and the kind's own readers would find nothing after it.
  ExpectOwnRowsPvrTvr();
  ExpectOwnRowsMcpPrd();
  ExpectOwnRowsDvrCcp();
  ExpectOwnRowsBdsSsp();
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
