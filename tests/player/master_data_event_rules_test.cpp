// The player state's event rules answered from the event master data: the
// kind and tables of a scheduled event reach the player state once the
// master rules are installed, and an id without a schedule row has no kind.
#include <memory>

#include "player/event/master_data_event_rules.h"
#include "tests/masterdata/event/event_test_support.h"

namespace {

using Velmo::Logic::EventMasterRules;
using Velmo::Logic::MasterDataEventRules;
using Velmo::Tools::EventFolderFixture;
namespace Logic = Velmo::Logic;

class MasterEventRulesTest : public EventMasterTest {
 protected:
  void TearDown() override {
    EventMasterRules::Set(nullptr);
    EventMasterTest::TearDown();
  }
};

TEST_F(MasterEventRulesTest, KindsAndTablesComeFromTheScheduleOnceInstalled) {
  WriteTable("event/manager", ScheduleHeader() + "1,pvr,0,m_pvr,,,,,,,,,,,\n2,prd,0,m_prd,,,,,,,,,,,\n");
  EventFolderFixture::WriteKindFolder(Root(), EventType::Pvr, "m_pvr");
  EventFolderFixture::WriteKindFolder(Root(), EventType::Prd, "m_prd");

  EXPECT_EQ(EventMasterRules::Get().GetType(1), Logic::EventType::None) << "nothing installed yet";

  EventMasterRules::Set(std::make_shared<MasterDataEventRules>());
  const auto& rules = EventMasterRules::Get();
  EXPECT_EQ(rules.GetType(1), Logic::EventType::Pvr);
  EXPECT_EQ(rules.GetType(2), Logic::EventType::Prd);
  EXPECT_TRUE(rules.IsSpecialWork(2));
  EXPECT_EQ(rules.GetType(3), Logic::EventType::None) << "an id without a schedule row has no kind";
  EXPECT_EQ(rules.GetType(0), Logic::EventType::None);

  EXPECT_EQ(rules.WorkAll(1, false).size(), Events().WorkAll(1, false).size());
  EXPECT_FALSE(rules.WorkAll(1, false).empty());
  EXPECT_EQ(rules.WorkStageAll(1, EventFolderFixture::kSampleIndex, false).size(),
            Events().WorkStageAll(1, EventFolderFixture::kSampleIndex, false).size());
  EXPECT_EQ(rules.ItemAll(1).size(), Events().ItemAll(1).size());
  EXPECT_TRUE(rules.WorkAll(3, false).empty());
}

}  // namespace
