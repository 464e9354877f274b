// The bundles of the offline album from a saved offline record over small
// master tables and an extras list: each part's names and order, repeats
// once, and the player store as it was after the call.
#include "app/download/offline_data_assets_list_exporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings/appli_save_data.h"
#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::App {
namespace {

using Player::UserData;
using Strings = std::vector<std::string>;

// Creates the missing parent folders first, since an output stream does not, and replaces a file
// that is already there. The stream is a temporary, so the text is flushed and the file closed
// before the next statement.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Sets up two players that differ on purpose: the saved offline record, which the lists are made
// from, and a live one in UserData, which has to be back in place afterwards. The master tables
// are small CSV files in a temporary package, with rows that must be listed next to rows that must
// not.
class OfflineAssetListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path p = std::filesystem::path(dir.path()) / "package";
    Write(p / "chara.csv", "id,name,levelUpperLimit\n1,A,50\n2,B,50\n3,C,50\n");
    Write(p / "memory/story/main.csv", "id,chapter,episode,storyId,title,isPlayEndingMovie\n7,1,1,1234,t,0\n");
    // Story 5003 lies beyond the saved progress of 2, so it must not appear in the list.
    Write(p / "memory/story/chara/1.csv",
          "id,chapter,episode,level,storyId,title,rewardGroupId,background,startAt\n"
          "1,1,1,1,5001,t,0,b,\n2,1,2,1,5002,t,0,b,\n3,1,3,1,5003,t,0,b,\n");
    Write(p / "memory/story/card/2.csv",
          "id,chapter,episode,storyId,title,startAt,conditionText,cardId\n1,1,1,6001,t,,c,0\n2,1,2,6002,t,,c,0\n");
    Write(p / "tutorial/story.csv", "id,storyId,title\n1,9001,t\n2,9002,t\n");
    Write(p / "memory/movie/1.csv", "id,title,startAt,conditionText,movieName\n1,t,,c,m_one\n2,t,,c,m_two\n");
    Write(p / "memory/voice/2.csv", "id,title,startAt,conditionText,voice\n1,t,,c,02_001\n2,t,,c,02_002\n");
    // The artwork names are built from this row: imageId 2, rarity 3 and charaId 5 give the name
    // plate l_02_03_05, and rarity 3 also ends the frame l_01_03.
    Write(p / "card.csv",
          "id,rarity,seriesId,charaId,attribute,imageId,frameTypeId,skillId,hasSpecial,baseParam1,baseParam2,"
          "baseParam3,maxParam1,maxParam2,maxParam3,extraParam\n"
          "345,3,1,5,1,2,1,1,1,0,0,0,0,0,0,0\n");
    Write(p / "chara/level/1.csv", "id,totalExperience\n1,0\n2,100\n");
    // Level 2 has two rows, p1_b and p1_c; the later one wins and gives member/1/1_c.
    Write(p / "chara/concierge/memory/1.csv", "id,charaLevel,charaImgId,serif\n1,1,p1_a,s\n2,2,p1_b,s\n3,2,p1_c,s\n");
    // The player has no character 2, so level 1 applies, and the later of its two rows, p2_d,
    // gives member/2/2_d. Character 3 has no such table and adds nothing.
    Write(p / "chara/concierge/memory/2.csv", "id,charaLevel,charaImgId,serif\n1,1,p2_a,s\n4,1,p2_d,s\n");
    Game::MasterDataManager::instance().UseFolder(p);
    // A line pairs a story file with an extra bundle. Fields after the second are ignored, and a
    // line without a comma is skipped. The female extra is listed first here but comes out second,
    // so the result does not follow the order of this text.
    Engine::Resources::RegisterText(OfflineDataAssetsListExporter::kStoryExtrasResource,
                                    "main/1234_02,extra/female\nmain/1234_01,extra/male,ignored\nbroken line\n"
                                    "chara/5001_01,extra/chara\n");

    Player::User saved;
    // The 7 is the id of the main story row, which leads to story 1234.
    saved.Memory.Story.Main.push_back({1, 7, 0, 0});
    // Unlocked up to story 2 for the female side only; two records of one
    // character.
    saved.Memory.Story.Chara.push_back({1, 2, 0, 1, 2});
    saved.Memory.Story.Chara.push_back({2, 1, 0, 1, 2});
    // The third value is a bit mask over the rows: 0b10 has only the second bit set, so story 6002
    // is listed and 6001 is not.
    saved.Memory.Story.Card.push_back({1, 1, 0b10, 2, 0, 0});
    saved.Memory.Story.Tutorial.push_back({1});
    // The mask 0b01 unlocks the first row alone, so m_one is listed and m_two is not.
    saved.Memory.Movie.push_back({1, 1, 0b01, 0, 1});
    // The third value is 0 here, yet both voices of character 2 are expected: the record itself is
    // enough.
    saved.Memory.Voice.push_back({1, 1, 0, 0, 2});
    // The same master card is saved twice, as a special memory and as an owned card with exceed 0,
    // so both the bg2 and the bg pictures are needed.
    Player::UserMemoryCard memoryCard;
    memoryCard.masterId = 345;
    memoryCard.isSpecial = 1;
    saved.Memory.Card.push_back(memoryCard);
    Player::Card owned;
    owned.id = 10;
    owned.masterId = 345;
    owned.exceed = 0;
    saved.Card.push_back(owned);
    Logic::Chara chara1;
    chara1.masterId = 1;
    // 150 is past the 100 that level 2 asks for, so this character counts as level 2.
    chara1.experience = 150;
    saved.Chara.push_back(chara1);
    AppliSaveData::set_offlineUser(saved);

    // The live player has no story, movie or voice records, so a list made from it by mistake
    // would come out much shorter.
    Player::User live;
    live.nickName = "live";
    live.Card.push_back(owned);
    UserData::set_data(live);
  }
  // The resources, both players and the master data caches are shared by the whole process, so
  // they are emptied for the next test.
  void TearDown() override {
    Engine::Resources::Clear();
    AppliSaveData::set_offlineUser({});
    UserData::set_data({});
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
  }

  Engine::Testing::FrameHarness harness;
  Testing::TempFolder dir;
};

TEST_F(OfflineAssetListTest, EachPartListsItsBundlesInOrder) {
  const Strings all = OfflineDataAssetsListExporter().UserAssetList();
  const Strings expected{
      // Stories: main, chara (both files even when unlocked for one side,
      // once for two records), card, tutorial; then the extras.
      "partial/script/story/main/1234_02",
      "partial/script/story/main/1234_01",
      "partial/script/story/chara/5001_02",
      "partial/script/story/chara/5001_01",
      "partial/script/story/chara/5002_02",
      "partial/script/story/chara/5002_01",
      "partial/script/story/card/6002_02",
      "partial/script/story/card/6002_01",
      "partial/script/story/tutorial/9001_02",
      "partial/script/story/tutorial/9001_01",
      "extra/male",
      "extra/female",
      "extra/chara",
      // Reward movies of unlocked rows only, with their thumbnails.
      "raw/movie/reward1/m_one",
      "partial/textures/zemra/movie_thumbnail/m_one_thumbnail",
      // Every voice of a character with a voice record.
      "initial/audio/voice/02_001",
      "initial/audio/voice/02_002",
      // The memory card limit-broken, the owned one not: both artworks.
      "partial/textures/card/l/bg2/345",
      "partial/textures/card/s/bg2/345",
      "partial/textures/card/m/bg2/345",
      "partial/textures/card/l/frame/l_01_03",
      "partial/textures/card/l/name/l_02_03_05",
      "partial/textures/card/l/bg/345",
      "partial/textures/card/s/bg/345",
      "partial/textures/card/m/bg/345",
      // Members: the last row of the member's level, level 1 for a member
      // the player lacks, nothing where no row matches.
      "partial/textures/zemra/member/1/1_c",
      "partial/textures/zemra/member/2/2_d",
  };
  EXPECT_EQ(all, expected);
}

// The nickname and the empty main story list tell the two players apart; the card count alone
// would not, as both own one card.
TEST_F(OfflineAssetListTest, TheStoreHoldsItsOwnRecordsAfterTheCall) {
  OfflineDataAssetsListExporter().UserAssetList();
  EXPECT_EQ(UserData::data().nickName, "live");
  EXPECT_TRUE(UserData::data().Memory.Story.Main.empty());
  EXPECT_EQ(UserData::data().Card.size(), 1u);
}

TEST_F(OfflineAssetListTest, AMissingExtrasListGivesNoExtras) {
  Engine::Resources::Clear();
  std::vector<std::string> stories;
  {
    // A single part reads the player straight from UserData, so the saved record has to be put
    // there by hand; UserAssetList does this itself.
    UserData::set_data(AppliSaveData::offlineUser());
    OfflineDataAssetsListExporter().ExportStoryAssetList(stories);
  }
  EXPECT_EQ(std::count_if(stories.begin(), stories.end(), [](const auto& s) { return s.rfind("extra/", 0) == 0; }), 0);
  // Five stories with two files each: 1234, 5001, 5002, 6002 and 9001.
  EXPECT_EQ(stories.size(), 10u);
}

TEST_F(OfflineAssetListTest, ExtrasLinesWithoutTwoFieldsAreSkipped) {
  const auto pairs = OfflineDataAssetsListExporter::ReadStoryExtras("a/1_01,b\nno comma\n,\nc/2_02,d,e\n\n");
  // A lone comma still separates two fields, both empty, so it gives a pair; the line without a
  // comma and the blank lines give none.
  const std::vector<std::pair<std::string, std::string>> expected{{"a/1_01", "b"}, {"", ""}, {"c/2_02", "d"}};
  EXPECT_EQ(pairs, expected);
}

}  // namespace
}  // namespace Velmo::App
