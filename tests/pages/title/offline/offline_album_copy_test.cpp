// The read marks of the offline copy over the user-info fixture's player:
// every unlocked story, movie and voice read, the tutorial read up to 3.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/json/record_mapper.h"
#include "pages/title/offline/offline_album_copy.h"

namespace Velmo::TitleTests {
namespace {

namespace Copy = Pages::Title::OfflineAlbumCopy;

// Stands for the outer object of the fixture's JSON, whose User key holds the player. The member
// name has to stay equal to that key.
struct UserInfo {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

Player::User FixturePlayer() {
  std::ifstream in(VELMO_USER_INFO_FIXTURE, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  UserInfo info;
  // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded here
  // and the caller goes on with whatever was read.
  EXPECT_TRUE(Engine::Json::Read(text.str(), info).IsOk());
  return info.User;
}

TEST(OfflineAlbumCopy, EveryUnlockedMemoryIsReadForBothGenders) {
  Player::User user = FixturePlayer();
  // The loops below check nothing on an empty list, so an unread fixture has to stop the test
  // here.
  ASSERT_FALSE(user.Memory.Story.Main.empty()) << "the fixture has main stories";
  Copy::MarkUnlockedAsRead(user);
  for (const auto& s : user.Memory.Story.Main) {
    EXPECT_EQ(s.maleReadMasterId, s.unlockedMasterId);
    EXPECT_EQ(s.femaleReadMasterId, s.unlockedMasterId);
  }
  for (const auto& s : user.Memory.Story.Card) {
    EXPECT_EQ(s.maleReadMasterIds, s.unlockedMasterIds);
    EXPECT_EQ(s.femaleReadMasterIds, s.unlockedMasterIds);
  }
  for (const auto& s : user.Memory.Story.Chara) EXPECT_EQ(s.readMasterId, s.unlockedMasterId);
  for (const auto& m : user.Memory.Movie) EXPECT_EQ(m.readMasterIds, m.unlockedMasterIds);
  for (const auto& v : user.Memory.Voice) EXPECT_EQ(v.readMasterIds, v.unlockedMasterIds);
  ASSERT_FALSE(user.Memory.Story.Tutorial.empty());
  EXPECT_EQ(user.Memory.Story.Tutorial.front().readMasterId, Copy::kTutorialReadMasterId);
}

TEST(OfflineAlbumCopy, AnEmptyTutorialListGetsOneEntryAndOnlyTheFirstIsSet) {
  struct Case {
    std::vector<int> before;
    std::vector<int> after;
  };
  // With {0, 7} only the front entry is raised, giving {3, 7}; an empty list gains a single 3, and
  // {1} is overwritten rather than extended.
  for (const Case& c : {Case{{}, {3}}, Case{{1}, {3}}, Case{{0, 7}, {3, 7}}}) {
    Player::User user;
    for (int id : c.before) user.Memory.Story.Tutorial.push_back({id});
    Copy::MarkUnlockedAsRead(user);
    std::vector<int> after;
    for (const auto& t : user.Memory.Story.Tutorial) after.push_back(t.readMasterId);
    EXPECT_EQ(after, c.after);
  }
}

TEST(OfflineAlbumCopy, EventMemoriesAreReadForBothGenders) {
  Logic::Event event;
  event.Memory.Story.push_back({});
  // Bits 0, 1 and 3 are set and bit 2 is clear. The gap shows that the marks equal the unlocked
  // bits and are not filled up to the highest one.
  event.Memory.Story.back().unlockedMasterIds = 0b1011;
  Copy::MarkUnlockedAsRead(event);
  EXPECT_EQ(event.Memory.Story.back().maleReadMasterIds, 0b1011);
  EXPECT_EQ(event.Memory.Story.back().femaleReadMasterIds, 0b1011);
}

}  // namespace
}  // namespace Velmo::TitleTests
