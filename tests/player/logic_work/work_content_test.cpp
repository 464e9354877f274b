// The work tables of the content set (its checked-in master tables) as the
// client reads them, and the work
// rules over the player of the user-info fixture with those tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/dto_cache.h"
#include "masterdata/lookups/campaign_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/rule_hooks.h"
#include "player/logic/work_logic.h"
#include "player/records/work.h"
#include "player/store/user_data.h"
#include "tests/player/fixture_file.h"
#include "tools/pinned_clock.h"

namespace Velmo::PlayerTests {
namespace {

using Game::MasterDataAccessor;
using Player::AttributeType;
using WL = Logic::WorkLogic;

// Wraps the player the way the fixture nests it, under User, so one read fills the whole record.
struct UserInfo {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

class WorkContentTest : public ::testing::Test {
 protected:
  // Order matters: cached tables are dropped before the manager is pointed at the content folder,
  // and the player is stored once the read has succeeded. A failed ASSERT here is fatal, so
  // GoogleTest skips the test body but still runs TearDown.
  void SetUp() override {
    MasterDataAccessor::Clear();
    Game::MasterDataManager::instance().UseFolder(std::filesystem::path(VELMO_CONTENT_MASTER));
    UserInfo info;
    ASSERT_TRUE(Engine::Json::Read(ReadUserInfoFixture(), info).IsOk());
    Player::UserData::set_data(info.User);
    // Deals and draws come from a seeded generator; a fixed seed gives the same cards on every
    // run.
    WL::SeedRandom(5);
  }
  // The player, the tables and the caches are static and outlive the test object, so each is put
  // back here for the next test.
  void TearDown() override {
    Player::UserData::set_data(Player::User());
    MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
  }
  // The harness starts from a clean device clock, so the pin comes after it.
  Engine::Testing::FrameHarness harness{0.1};
  // The campaign lookup depends on the current date, so the pinned day decides which campaigns
  // count as in term.
  Tools::PinnedClock clock{Engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
};

TEST_F(WorkContentTest, MissingWorksAndLevelsReadAsEmptyRows) {
  // An unknown id yields a row of zeros, not an error, so callers tell a missing row by id 0.
  const ::DTO::DTOWork missing = Logic::Work::GetDTOWorkMaster(999, 0, false);
  EXPECT_EQ(missing.id, 0);
  EXPECT_EQ(missing.hasMovie, 0);
  EXPECT_EQ(missing.type, 0);
  EXPECT_EQ(missing.nextUnlockLevel, 0);
  EXPECT_EQ(Logic::Work::GetDTOWorkStageMaster(1, 0, 999, false).score, 0);
  // The counterpart to the missing level above: level 1 of the same work has a real row, so the
  // zero score there comes from the level and not from the work.
  const ::DTO::DTOWorkStage first = Logic::Work::GetDTOWorkStageMaster(1, 0, 1, false);
  EXPECT_EQ(first.id, 1);
  EXPECT_GT(first.score, 0);
}

TEST_F(WorkContentTest, TheSecondWorksCampaignIsInTermAndItsTextsExist) {
  // Id 0 means that no campaign is running for the work.
  EXPECT_EQ(MasterData::Lookups::CampaignWorkExtend::FindInTermCampaignWithWorkId(1).id, 0);
  const ::DTO::DTOCampaignWorkExtend campaign =
      MasterData::Lookups::CampaignWorkExtend::FindInTermCampaignWithWorkId(2);
  ASSERT_NE(campaign.id, 0);
  EXPECT_FLOAT_EQ(campaign.straightFlushBonus, 1.5f);
  // The campaign leads to its message row, and that row holds message names. Each name must then
  // resolve in the message table, where id 0 would again mean missing.
  const ::DTO::DTOCampaignWorkMessage texts = MasterDataAccessor::campaignWorkMessage().Find(campaign.messageMasterId);
  ASSERT_NE(texts.id, 0);
  for (const std::string& name :
       {texts.chapterMessageId, texts.chapterValueMessageId, texts.resultCardMessageId, texts.resultCardValueMessageId,
        texts.resultProducerMessageId, texts.resultProducerValueMessageId}) {
    EXPECT_NE(::DTO::Accessor::MessageMasterAccessor::GetDTOMessage(name).id, 0) << name;
  }
}

TEST_F(WorkContentTest, TheFixturePlayersFirstTeamPlaysByTheContentTables) {
  const auto deck = WL::GetWorkDeck(1, 0);
  const std::vector<const Player::Card*> line = deck->TopLineCardList();
  // A fatal check, because the loop below indexes the line by slot 0 to 5.
  ASSERT_EQ(line.size(), 6u);
  // The passive score, summed by hand from the part-skill file of each work.
  for (const auto& work : MasterDataAccessor::work().All()) {
    SCOPED_TRACE("work " + std::to_string(work.id));
    // Each slot adds Berry x 2 x value, where value stays 1 without a matching skill. The 2
    // mirrors the argument of the call below: a card of 100 Berry with a 1.5 skill would add 300.
    float expected = 0;
    bool anySkill = false;
    for (std::int32_t slot = 0; slot < 6; ++slot) {
      const Player::Card& card = *line[static_cast<std::size_t>(slot)];
      float value = 1.0f;
      for (const auto& row : MasterDataAccessor::workSkillPassive().All(work.id)) {
        // Rows of other parts are skipped; the break below then ends the search at the first row
        // of this part, whether or not it names the member. A later row for the same part
        // therefore has no effect.
        if (row.partId != WL::GetDeckPartType(slot)) continue;
        const int chara = card.Master().charaId;
        if (chara == row.charaId1 || chara == row.charaId2 || chara == row.charaId3 || chara == row.charaId4) {
          value = row.value;
          anySkill = true;
        }
        break;
      }
      expected += card.GetAttributeValue(AttributeType::Berry) * 2.0f * value;
    }
    std::vector<std::int32_t> members;
    EXPECT_FLOAT_EQ(WL::GetPassiveSkillScoreAndMember(work.id, 0, false, 1, AttributeType::Berry, 2, members),
                    expected);
    EXPECT_EQ(WL::IsPassiveSkill(work.id, 0, false, 1), anySkill);
    // The member list and the yes/no answer must agree: the list is empty exactly when no slot has
    // an active skill.
    EXPECT_EQ(members.empty(), !anySkill);
  }
  // Three turns of a play: dealt from the top line, five sets a turn, each
  // pick's combo judged on the cards dealt.
  const std::vector<Player::Card> dealt = WL::GetRandomAppealCardsFromDeck(1, 0);
  ASSERT_EQ(dealt.size(), 3u);
  for (const Player::Card& card : dealt) {
    // The deal returns copies, so they are matched to the line by owned card id and not by
    // address.
    EXPECT_TRUE(std::any_of(line.begin(), line.end(), [&](const Player::Card* c) { return c->id == card.id; }));
  }
  std::vector<Logic::AppealCardSet> offered;
  for (int turn = 1; turn <= 3; ++turn) {
    // The first turn starts with nothing carried and draws five sets. Later turns pass in the two
    // unpicked ones, so three are new.
    offered = WL::GetAppealCardSet(1, dealt, offered);
    ASSERT_EQ(offered.size(), 5u);
    const std::vector<Logic::AppealCardSet> pick = WL::GetBestCardSetSelectionsIn(offered);
    ASSERT_EQ(pick.size(), 3u);
    const WorkConfig::AppealChanceType combo = WL::CalcActiveSkill(1, pick[0], pick[1], pick[2], 0);
    // All three picks must share the master card; two alike do not count.
    const bool sameCard =
        pick[0].card.masterId == pick[1].card.masterId && pick[1].card.masterId == pick[2].card.masterId;
    const bool sameType = pick[0].type == pick[1].type && pick[1].type == pick[2].type;
    EXPECT_EQ(combo == WorkConfig::AppealChanceType::StraightFlush, sameCard && sameType);
    // Normal needs both conditions to fail. When just one holds, the two checks together only say
    // that the combo is neither Normal nor StraightFlush.
    EXPECT_EQ(combo == WorkConfig::AppealChanceType::Normal, !sameCard && !sameType);
    for (const auto& picked : pick) {
      // Picked sets are removed by id, because two sets can hold the same card and type. Five
      // minus three leaves the two to carry.
      std::erase_if(offered, [&](const Logic::AppealCardSet& s) { return s.id == picked.id; });
    }
    EXPECT_EQ(offered.size(), 2u);
  }
}

}  // namespace
}  // namespace Velmo::PlayerTests
