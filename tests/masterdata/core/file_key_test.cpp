/*
 * Checks how record names turn into the slash-separated keys that tables are filed under, and
 * which keys are accepted as file paths. The first tests work on strings alone. The last writes
 * real files and reads them through the registry, so that the key, the file on disk and the cache
 * entry are seen to agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "master_data_test_support.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/file_key.h"

namespace {

using Velmo::MasterData::FileKey;

TEST(FileKeyTest, RuleOverRecordNames) {
  struct Case {
    const char* record;
    const char* key;
  };
  // The DTO prefix is dropped and each capital starts a new lowercase part; a digit stays with its
  // part, so Partner1 gives partner1. DTOGachaOddsRarityCsv is the exception: the rule alone would
  // end in "csv".
  const Case cases[] = {
      {"DTOAttribute", "attribute"},
      {"DTOCard", "card"},
      {"DTOBannerDetail", "banner/detail"},
      {"DTOCardSkill", "card/skill"},
      {"DTOLessonMainTalkTitle", "lesson/main/talk/title"},
      {"DTOLessonTalkPartner1", "lesson/talk/partner1"},
      {"DTOLessonEntrymessage", "lesson/entrymessage"},
      {"DTOCampaignSnsTypeTweet", "campaign/sns/type/tweet"},
      {"DTOGachaOddsRarity", "gacha/odds/rarity"},
      {"DTOGachaOddsRarityCsv", "gacha/odds/rarity/150703csv"},
      {"DTOMessage", "message"},
      {"DTOEventManager", "event/manager"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(FileKey::FromRecordName(c.record), c.key);
  }
}

TEST(FileKeyTest, EventTablesDropEventAndKind) {
  struct Case {
    const char* record;
    const char* path;
  };
  // The first two parts go: event/bds/encore/part becomes encore/part.
  const Case cases[] = {
      {"DTOEventBdsEncore", "encore"},
      {"DTOEventBdsEncorePart", "encore/part"},
      {"DTOEventBdsChallengeCommonDetail", "challenge/common/detail"},
      {"DTOEventPvrLessonTalkPartner1", "lesson/talk/partner1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(FileKey::EventTablePath(c.record), c.path);
  }
}

TEST(FileKeyTest, MakeSplitAndSafety) {
  EXPECT_EQ(FileKey::Make("", "attribute"), "attribute");
  EXPECT_EQ(FileKey::Make("chara/level", "3"), "chara/level/3");
  EXPECT_EQ(FileKey::Split("banner/detail").path, "banner");
  // The cut is at the last slash, so a key without one has an empty path.
  EXPECT_EQ(FileKey::Split("banner/detail").name, "detail");
  EXPECT_EQ(FileKey::Split("card").path, "");
  EXPECT_EQ(FileKey::Split("lesson/main/talk/title").path, "lesson/main/talk");

  struct Case {
    const char* key;
    bool safe;
  };
  // Every part must be non-empty and neither "." nor "..", though dots within a longer name are
  // allowed. Backslashes, blanks and non-ASCII characters are refused.
  const Case cases[] = {
      {"card", true},
      {"gacha/odds/rarity/150703csv", true},
      {"event/bds-01_x.y/encore", true},
      {"", false},
      {"..", false},
      {"a/../b", false},
      {"./a", false},
      {"/a", false},
      {"a/", false},
      {"a//b", false},
      {"a\\b", false},
      {"a b", false},
      {"行", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(FileKey::IsSafe(c.key), c.safe);
  }
}

// The one table whose key breaks the rule, read through the registry.
using RegistryFileKeyTest = MasterDataTest;

TEST_F(RegistryFileKeyTest, OddsTablesReadTheirFiles) {
  WriteTable("gacha/odds/rarity/150703csv", "id\n1\n");
  WriteTable("gacha/odds/rarity/2", "id\n5\n");
  using Velmo::Game::MasterDataAccessor;
  EXPECT_EQ(MasterDataAccessor::gachaOddsRarityCsv().Find(1).id, 1);
  // The first argument picks the file, the second the row within it.
  EXPECT_EQ(MasterDataAccessor::gachaOddsRarity().Find(2, 5).id, 5);
  EXPECT_TRUE(Velmo::Game::DTOCache::instance().Exists("gacha/odds/rarity/150703csv"));
  EXPECT_TRUE(Velmo::Game::DTOCache::instance().Exists("gacha/odds/rarity/2"));
}

}  // namespace
