// Reward picture names, names and descriptions over a small master package
// with one event, including the table digits of movie and voice ids.
#include "ui/icon_maker.h"

#include <gtest/gtest.h>

#include "tools/master_fixture.h"

namespace Velmo::UI::IconMaker {
namespace {

using ::EnumList::RewardType;

// Writes a small set of master tables and loads them anew for each test. Name columns hold message
// keys, not texts, so a name takes two lookups: item 301 leads to "item_candy", and that to
// "Candy".
class IconMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master.Table("message", {"id", "messageId", "message", "messageKo"},
                 {{134, "menu_button_opening_movie", "Opening", "Opening"},
                  {765, "form_icon", "[{0}] {1}", "[{0}] {1}"},
                  {987, "collection_play_movie", "Play the movie", "Play the movie"},
                  {988, "collection_play_voice", "Play the voice", "Play the voice"},
                  {9001, "item_candy", "Candy", "Candy"},
                  {9002, "item_candy_text", "Sweet", "Sweet"},
                  {9003, "series_spring", "Spring", "Spring"},
                  {9004, "chara_aoi", "Aoi", "Aoi"},
                  {9005, "movie_three", "Third movie", "Third movie"},
                  {9006, "voice_two", "Second voice", "Second voice"}});
    master.Table("item", {"id", "name", "description"}, {{301, "item_candy", "item_candy_text"}});
    // One card joins three tables: series 2 gives "Spring", character 7 gives "Aoi", and the
    // form_icon message puts them together as "[Spring] Aoi".
    master.Table("card", {"id", "seriesId", "charaId"}, {{1001, 2, 7}});
    master.Table("card/series", {"id", "name"}, {{2, "series_spring"}});
    master.Table("chara", {"id", "name"}, {{7, "chara_aoi"}});
    // The number in the table name must match the digits within the ids: movie 1003001 belongs to
    // table 3 and voice 1020304 to table 2.
    master.Table("memory/movie/3", {"id", "title"}, {{1003001, "movie_three"}});
    master.Table("memory/voice/2", {"id", "title"}, {{1020304, "voice_two"}});
    master.Load();
  }

  Tools::MasterFixture master{"icon_maker"};
};

// Stories, voices and movies get a fixed picture whatever their id, as stories 55 and 1 show. An
// item uses its own id as the picture name.
TEST_F(IconMakerTest, PictureNamesShareOnePictureForStoriesVoicesAndMovies) {
  EXPECT_EQ(GetImageName(RewardType::StoryChara, 55), "10001");
  EXPECT_EQ(GetImageName(RewardType::StoryMain, 1), "10001");
  EXPECT_EQ(GetImageName(RewardType::Voice, 1020304), "8001");
  EXPECT_EQ(GetImageName(RewardType::Movie, 1003001), "7001");
  EXPECT_EQ(GetImageName(RewardType::Item, 301), "301");
}

// Missing rows and kinds without a name give an empty text, not an error. Movies differ from
// voices when the id names no table: a movie falls back to the opening, a voice to nothing.
TEST_F(IconMakerTest, NamesComeFromEachKindsTable) {
  struct Case {
    RewardType type;
    int id;
    const char* name;
  };
  const Case cases[] = {
      {RewardType::Item, 301, "Candy"},
      {RewardType::Item, 999, ""},  // no such row
      {RewardType::Card, 1001, "[Spring] Aoi"},
      {RewardType::Movie, 1003001, "Third movie"},   // table 3: the 3rd and 4th digit
      {RewardType::Movie, 1000001, "Opening"},       // table 0: the opening movie
      {RewardType::Movie, 12, "Opening"},            // too short to name a table
      {RewardType::Voice, 1020304, "Second voice"},  // table 2: the 2nd and 3rd digit
      {RewardType::Voice, 1000001, ""},
      {RewardType::Voice, 7, ""},
      {RewardType::StoryMain, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetItemName(c.type, c.id, 0), c.name) << static_cast<int>(c.type) << " " << c.id;
  EXPECT_EQ(GetItemDescription(RewardType::Item, 301, 0), "Sweet");
  EXPECT_EQ(GetItemDescription(RewardType::Movie, 1003001, 0), "Play the movie");
  // Voice id 1 is too short to name a table, yet the description comes out, since it is one text
  // for the whole kind. Cards have none.
  EXPECT_EQ(GetItemDescription(RewardType::Voice, 1, 0), "Play the voice");
  EXPECT_EQ(GetItemDescription(RewardType::Card, 1001, 0), "");
}

// The second argument is the position, counted from 1 at the left, of the first of two digits.
// 1120304 from position 2 reads "12"; 100 from position 3 has no fourth digit and gives 0, as a
// negative id does.
TEST(IconMakerDigits, TableNumbersNeedTheirDigits) {
  EXPECT_EQ(TableNumberOf(1003001, 3), 3);
  EXPECT_EQ(TableNumberOf(1020304, 2), 2);
  EXPECT_EQ(TableNumberOf(1120304, 2), 12);
  EXPECT_EQ(TableNumberOf(100, 3), 0);
  EXPECT_EQ(TableNumberOf(10, 2), 0);
  EXPECT_EQ(TableNumberOf(-5, 1), 0);
}

}  // namespace
}  // namespace Velmo::UI::IconMaker
