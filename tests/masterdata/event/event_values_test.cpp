// Single values of an event's tables: messages, encounter passes, special
// bonuses, shop items, combo bonuses and guild policy texts.
#include "event_test_support.h"

namespace {

// Checks lookups that go from an event id, through its kind and module, to one value in one of its
// tables. SetUp writes five events and the same message file for four modules; each test adds the
// tables it needs before asking. Texts such as pass messages and policy names are stored as
// message names, so they take a second lookup in the message table. Where a row, table or kind is
// missing, the answer is zero, an empty string or, for messages, the name itself.
class EventValuesTest : public EventMasterTest {
 protected:
  void SetUp() override {
    EventMasterTest::SetUp();
    // Event 5 shares the folder of event 2, but its capitalised kind is not recognised, so the
    // message file there is not used for it.
    WriteTable("event/manager", ScheduleHeader() +
                                    "1,pvr,0,m_pvr,,,,,,,,,,,\n2,tvr,0,m_tvr,,,,,,,,,,,\n3,mcp,0,m_mcp,,,,,,,,,,,\n"
                                    "4,dvr,0,m_dvr,,,,,,,,,,,\n5,Tvr,0,m_tvr,,,,,,,,,,,\n");
    for (const char* module : {"m_pvr", "m_tvr", "m_mcp", "m_dvr"}) {
      WriteTable(std::string("event/") + module + "/message",
                 "id,messageId,message,messageKo\n"
                 "1,title,ja title,ko title\n"
                 "2,title,second ja,second ko\n"
                 "0,hidden,ja hidden,ko hidden\n"
                 "3,pass,pass ja,pass ko\n"
                 "4,policy_a,A,Ak\n5,policy_b,B,Bk\n6,policy_c,C,Ck\n7,policy_far,FAR,FARk\n");
    }
  }
};

TEST_F(EventValuesTest, TheFirstMessageOfTheNameWinsInTheUiLanguage) {
  EXPECT_EQ(Events().GetMessage(1, "title"), "ja title");
  // With 2 the messageKo column is read, and with 1 the message column.
  Velmo::MasterData::MessageServices::SetUILanguageProvider([] { return 2; });
  EXPECT_EQ(Events().GetMessage(1, "title"), "ko title");
  EXPECT_EQ(Velmo::Game::MasterDataAccessor::eventMcpMessage().GetMessage(3, "title"), "ko title");
  Velmo::MasterData::MessageServices::SetUILanguageProvider([] { return 1; });
  EXPECT_EQ(Events().GetMessage(3, "title"), "ja title");
  // Missing names, rows with id below 1, ids without rows and kindless rows
  // give the name itself.
  EXPECT_EQ(Events().GetMessage(1, "nothing"), "nothing");
  EXPECT_EQ(Events().GetMessage(1, "hidden"), "hidden");
  EXPECT_EQ(Events().GetMessage(99, "title"), "title");
  EXPECT_EQ(Events().GetMessage(5, "title"), "title");
}

TEST_F(EventValuesTest, EncounterPassesComeFromTheWorkRow) {
  WriteTable("event/m_tvr/work", "id,encountPassId,encountPassMessage\n10,501,pass\n11,0,\n");
  // Repeats id 10 with another pass, so reading the encore table by mistake would give 999 instead
  // of 501.
  WriteTable("event/m_tvr/encore", "id,encountPassId\n10,999\n");
  EXPECT_EQ(Events().GetEncountPassItemId(2, 10), 501);
  EXPECT_TRUE(Events().NeedEncounterPass(2, 10));
  EXPECT_EQ(Events().GetEncountPassMessage(2, 10), "pass ja");
  // Row 11 exists with pass id 0 and row 12 does not exist; both mean that no pass is needed.
  EXPECT_FALSE(Events().NeedEncounterPass(2, 11));
  EXPECT_FALSE(Events().NeedEncounterPass(2, 12));
  EXPECT_EQ(Events().GetEncountPassMessage(3, 10), "");
  EXPECT_EQ(Events().GetEncountPassItemId(3, 10), 0);
}

TEST_F(EventValuesTest, SpecialCardValuesByLimitBreakCount) {
  WriteTable("event/m_pvr/special/card",
             "id,cardId,value0,value1,value2,value3,value4,gachaId\n1,100,10,20,30,40,50,0\n2,100,1,1,1,1,1,0\n"
             "0,200,7,7,7,7,7,0\n");
  // The count selects value0 to value4; anything outside 0 to 4 gives 0 and is not clamped to the
  // last column. Card 100 is listed twice, and the 1s of the second row must not appear.
  const std::pair<int, int> cases[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 0}, {-1, 0}, {100, 0}};
  for (auto [exceed, value] : cases) {
    SCOPED_TRACE(exceed);
    EXPECT_EQ(Events().GetSpecialCardValue(1, 100, exceed), value);
  }
  EXPECT_EQ(Events().GetSpecialCardValue(1, 300, 0), 0);
  EXPECT_EQ(Events().GetSpecialCardValue(1, 200, 0), 0);  // a row with id below 1 counts as missing
  EXPECT_EQ(Events().GetSpecialCardValue(3, 100, 0), 0);
}

TEST_F(EventValuesTest, SpecialCostumeValuesAndTheirTotalOverOwnedCostumes) {
  WriteTable("event/m_tvr/special/costume", "id,masterId,value,title\n1,31,5,a\n2,32,7,a\n3,31,100,b\n");
  EXPECT_EQ(Events().GetSpecialCostumeValue(2, 31), 5);
  EXPECT_EQ(Events().GetSpecialCostumeValue(2, 40), 0);
  // No owned-costume provider has been set yet, so the total is 0 even though the table has
  // values.
  EXPECT_EQ(Events().CalculateSpecialCostumeValueTotal(2), 0);
  Velmo::MasterData::EventServices::SetOwnedCostumes([] { return std::vector<int>{31, 32, 31, 40}; });
  // Each owned entry counts, repeats included: 5 + 7 + 5 + 0 = 17. The later row for costume 31,
  // worth 100, is ignored.
  EXPECT_EQ(Events().CalculateSpecialCostumeValueTotal(2), 17);
  EXPECT_EQ(Events().CalculateSpecialCostumeValueTotal(3), 0);
}

TEST_F(EventValuesTest, ShopItemPictureAndLimit) {
  WriteTable("event/m_dvr/shop/item", "id,upperLimit,imageName\n8,3,shop_icon\n");
  EXPECT_EQ(Events().GetShopItemImageName(4, 8), "shop_icon");
  EXPECT_EQ(Events().GetShopItemUpperLimit(4, 8), 3);
  EXPECT_EQ(Events().GetShopItemUpperLimit(4, 9), 0);
  EXPECT_EQ(Events().GetShopItemImageName(3, 8), "");
}

TEST_F(EventValuesTest, ComboBonusColumnsFollowTheHandTypesNotTheColumnOrder) {
  // Flush stands before straight here, while the cases below list straight first, so reading by
  // position would swap 10 and 20.
  const char* header = "id,level,noPairBonus,flushBonus,straightBonus,straightFlushBonus\n";
  WriteTable("event/m_tvr/work/stage/4", std::string(header) + "2,1,5,10,20,40\n");
  // Every encore bonus is one higher than its work counterpart, which shows which file was used.
  WriteTable("event/m_tvr/encore/stage/4", std::string(header) + "2,1,6,11,21,41\n");
  WriteTable("event/m_pvr/work/stage/4", std::string(header) + "2,1,5,10,20,40\n");
  using T = WorkConfig::AppealChanceType;
  const std::pair<T, int> cases[] = {{T::Normal, 5}, {T::Straight, 20}, {T::Flush, 10}, {T::StraightFlush, 40}};
  for (auto [type, bonus] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_EQ(Events().GetWorkComboBonus(2, false, 4, 2, type), bonus);
    EXPECT_EQ(Events().GetWorkComboBonus(2, true, 4, 2, type), bonus + 1);
    EXPECT_EQ(Events().GetWorkComboBonus(1, false, 4, 2, type), 0);  // Pvr skips the appeal chance
    // The stage file 4 exists but has no row with id 3.
    EXPECT_EQ(Events().GetWorkComboBonus(2, false, 4, 3, type), 0);
  }
  // A hand type that matches none of the columns gives no bonus.
  EXPECT_EQ(Events().GetWorkComboBonus(2, false, 4, 2, static_cast<T>(7)), 0);
}

TEST_F(EventValuesTest, PolicyTextJoinsTheSetPoliciesInFileOrder) {
  WriteTable("event/m_tvr/team/playstyle",
             "id,description\n1,policy_a\n2,policy_b\n3,policy_c\n65,policy_far\n64,policy_far\n");
  // Policy id n is bit n - 1, so the mask 5, binary 101, selects policies 1 and 3.
  EXPECT_EQ(Events().GetPolicyText(2, 5), "A・C");
  EXPECT_EQ(Events().GetPolicyText(2, 0), "");
  EXPECT_EQ(Events().GetPolicyText(2, 2), "B");
  // Policy 65 lies past the 64-bit mask: it never shows, not even for bit 0.
  EXPECT_EQ(Events().GetPolicyText(2, 1), "A");
  // Only bit 63 is set in this value, which is policy 64. Row 65 has the same text, so a single
  // FAR shows that it was not added.
  EXPECT_EQ(Events().GetPolicyText(2, INT64_MIN), "FAR");
  EXPECT_EQ(Events().GetPolicyText(1, 5), "");
}

}  // namespace
