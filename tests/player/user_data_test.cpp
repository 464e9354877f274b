/*
 * Exercises the static player store: setters and merges change its tables and mark it dirty, and
 * the end of the next frame turns any number of marks into one notification and clears them. Tests
 * therefore step the harness between phases, both to deliver notifications and to start the next
 * check from an unmarked store. Plain values are compared by content, whole tables by object
 * identity, and items by item id.
 */
#include "player/store/user_data.h"

#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"

namespace Velmo::Player {
namespace {

class UserDataTest : public ::testing::Test {
 protected:
  // Counts the store's notifications.
  void Listen() {
    // The fixture's address is the key of this listener; the same key serves to add it again or to
    // remove it.
    UserData::UpdateDelegate().Add(this, [this] { ++notifications; });
  }

  Engine::Testing::FrameHarness harness{0.1};
  int notifications = 0;
};

TEST_F(UserDataTest, SettersMarkOnlyOnARealChangeAndNotifyOncePerFrame) {
  Listen();
  // These three values equal what the store already holds, so they must leave no mark.
  UserData::set_experience(0);
  UserData::set_nickName(std::string());
  UserData::set_userRepaymentCashpost(false);
  EXPECT_FALSE(UserData::IsDirty());
  harness.Step(1);
  EXPECT_EQ(notifications, 0);

  UserData::set_experience(10);
  UserData::set_level(3);
  UserData::set_nickName(std::string("Aoi"));
  UserData::set_isShowAppealPopup(true);
  EXPECT_TRUE(UserData::IsDirty());
  EXPECT_EQ(notifications, 0);  // not before the end of the frame
  harness.Step(1);
  EXPECT_EQ(notifications, 1);
  EXPECT_FALSE(UserData::IsDirty());
  harness.Step(2);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(UserData::experience(), 10);
  EXPECT_EQ(UserData::nickName(), "Aoi");
}

TEST_F(UserDataTest, AnUnsetStoredTextTakesAnyValueWithAMark) {
  ASSERT_FALSE(UserData::loginAt().has_value());
  // Nothing is stored and nothing is passed, yet this marks: an unset text never counts as equal.
  // Once a text is stored, passing the same one again leaves no mark.
  UserData::set_loginAt(std::nullopt);
  EXPECT_TRUE(UserData::IsDirty());
  harness.Step(1);
  UserData::set_loginAt(std::string("2024-04-01 10:00:00"));
  EXPECT_TRUE(UserData::IsDirty());
  harness.Step(1);
  UserData::set_loginAt(std::string("2024-04-01 10:00:00"));
  EXPECT_FALSE(UserData::IsDirty());
}

TEST_F(UserDataTest, TableSettersCompareByIdentity) {
  std::vector<Card> cards(1);
  cards[0].id = 7;
  // Passing the stored table back to its own setter is the one case where a table counts as
  // unchanged; contents are not compared.
  UserData::set_Card(UserData::Card());  // the stored object itself
  EXPECT_FALSE(UserData::IsDirty());
  UserData::set_Card(cards);
  EXPECT_TRUE(UserData::IsDirty());
  harness.Step(1);
  const std::vector<Card> same = UserData::Card();  // equal contents, another object
  UserData::set_Card(same);
  EXPECT_TRUE(UserData::IsDirty());

  harness.Step(1);
  UserData::set_Login(nullptr);  // none stored: a none still counts
  EXPECT_TRUE(UserData::IsDirty());
  harness.Step(1);
  auto login = std::make_shared<UserLogin>();
  // The setter compares pointers: the same login object a second time leaves no mark, although
  // replacing none with none did.
  UserData::set_Login(login);
  harness.Step(1);
  UserData::set_Login(login);
  EXPECT_FALSE(UserData::IsDirty());
}

TEST_F(UserDataTest, AMarkSetByAHandlerGoesWithItsNotification) {
  UserData::UpdateDelegate().Add(this, [this] {
    ++notifications;
    // The mark set here is cleared together with the one being delivered. If it survived, the
    // store would notify again on each of the three frames below.
    UserData::SetDirty();
  });
  UserData::UpdateCurrency({});  // an empty merge still marks
  harness.Step(3);
  EXPECT_EQ(notifications, 1);
}

TEST_F(UserDataTest, AHandlerAddedTwiceRunsOnceAndAThrowingOneDoesNotStopTheOthers) {
  Listen();
  Listen();
  int other = 0;
  int thrower = 0;
  // Registered before the last listener under its own key, the address of a local. The exception
  // must end up as console text and not stop the frame.
  UserData::UpdateDelegate().Add(&thrower, [] { throw std::runtime_error("listener broke"); });
  UserData::UpdateDelegate().Add(&other, [&other] { ++other; });
  UserData::SetDirty();
  harness.Step(1);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(harness.ConsoleContains("listener broke"));
  // After removal this count stays at 1 while the other listener goes on to 2.
  UserData::UpdateDelegate().Remove(this);
  UserData::SetDirty();
  harness.Step(1);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(other, 2);
}

// A player with one or two rows in several tables; the tables it leaves empty let the update test
// show what survives.
User SampleUser() {
  User user;
  user.nickName = "Aoi";
  user.gender = 2;
  user.experience = 500;
  user.Card = {Card{1, 10}, Card{2, 20}};
  user.Currency = {UserCurrency{1, 1, 100, 5}};
  user.Item = {UserItem{5, 100, 3}};
  user.Memory.Movie = {UserMemoryMovie{1, 0, 3, 1, 4}};
  user.Memory.Story.Main = {UserMemoryMainStory{1, 5, 2, 3}};
  user.Login = std::make_shared<UserLogin>();
  return user;
}

TEST_F(UserDataTest, TheFullUpdateReplacesTablesMergesCurrenciesAndKeepsTheRest) {
  UserData::UpdateUserData(SampleUser());
  // Rows are added straight through the store's references. None of them is in the incoming
  // answer, so each shows whether its table is replaced or kept.
  UserData::Currency().push_back(UserCurrency{2, 2, 0, 70});
  UserData::Gacha().Count.push_back(UserGachaCount{1, 1, 1, 2, ""});
  UserData::Challenge().Achieve.Common.push_back(UserChallengeCommon{1, 1, 1, 0, 0});
  UserData::Link().Code.push_back(UserCode{1, std::string("CODE"), std::string("pw")});
  UserData::set_isShowMypageBirthdayPopup(true);
  std::int32_t genderHeard = 0;
  UserData::SetGenderListener([&genderHeard](std::int32_t gender) { genderHeard = gender; });
  // Delivers the marks from the setup before the counter is attached; otherwise the single
  // notification below could not be told apart from them.
  harness.Step(1);
  Listen();

  User incoming = SampleUser();
  // Cards are replaced as a whole: 1 disappears, 2 takes master 21, and 3 is new. Currencies are
  // merged by id instead, so 1 drops from 100 to 90 paid and 2 stays.
  incoming.Card = {Card{2, 21}, Card{3, 30}};  // card 1 is gone from the answer
  incoming.Currency = {UserCurrency{1, 1, 90, 5}};
  incoming.gender = 1;
  UserData::UpdateUserData(incoming);
  harness.Step(1);

  EXPECT_EQ(notifications, 1);
  // The gender goes from 2 to 1 and the listener receives the new value.
  EXPECT_EQ(genderHeard, 1);
  ASSERT_EQ(UserData::Card().size(), 2u);
  EXPECT_EQ(UserData::Card()[0].masterId, 21);
  ASSERT_EQ(UserData::Currency().size(), 2u);  // currency 2 stays
  EXPECT_EQ(UserData::Currency()[0].paid, 90);
  EXPECT_EQ(UserData::Gacha().Count.size(), 1u);
  EXPECT_EQ(UserData::Challenge().Achieve.Common.size(), 1u);
  EXPECT_EQ(UserData::Link().Code.size(), 1u);
  EXPECT_TRUE(UserData::isShowMypageBirthdayPopup());
  EXPECT_EQ(UserData::Memory().Movie.size(), 1u);
}

TEST_F(UserDataTest, TheMemoryMergeReplacesByIdAndAppendsTheRest) {
  UserData::UpdateUserData(SampleUser());
  User incoming;
  // Movie 1 exists and is overwritten in place, while 9 is unknown and appended. The main story is
  // left out of the answer and must survive.
  incoming.Memory.Movie = {UserMemoryMovie{1, 0, 7, 7, 4}, UserMemoryMovie{9, 0, 1, 0, 5}};
  UserData::UpdateMemoryUserData(incoming);
  ASSERT_EQ(UserData::Memory().Movie.size(), 2u);
  EXPECT_EQ(UserData::Memory().Movie[0].readMasterIds, 7);
  EXPECT_EQ(UserData::Memory().Movie[1].id, 9);
  EXPECT_EQ(UserData::Memory().Story.Main.size(), 1u);
}

TEST_F(UserDataTest, SetOrAddItemWorksByItemIdAndMarksOnlyWhenAnItemChanges) {
  // Each case starts from the single row {5, 100, 3} and gives the call, the rows expected
  // afterwards, and whether the store must be marked.
  struct Case {
    const char* name;
    std::int32_t id, itemId, number;
    std::vector<UserItem> after;
    bool marked;
  };
  const Case cases[] = {
      {"add", 6, 200, 2, {{5, 100, 3}, {6, 200, 2}}, true},      {"change by item id", 5, 100, 4, {{5, 100, 4}}, true},
      {"row id rewritten", 9, 100, 3, {{9, 100, 3}}, true},      {"same values", 5, 100, 3, {{5, 100, 3}}, false},
      {"remove at 0 whatever the row id", 77, 100, 0, {}, true}, {"remove below 0", 5, 100, -2, {}, true},
      {"nothing to remove", 5, 300, 0, {{5, 100, 3}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::set_Item({UserItem{5, 100, 3}});
    // Clears the mark made by filling the table, so the dirty flag below reflects SetOrAddItem
    // alone.
    harness.Step(1);
    UserData::SetOrAddItem(c.id, c.itemId, c.number);
    EXPECT_EQ(UserData::IsDirty(), c.marked);
    ASSERT_EQ(UserData::Item().size(), c.after.size());
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(UserData::Item()[i].id, c.after[i].id);
      EXPECT_EQ(UserData::Item()[i].itemId, c.after[i].itemId);
      EXPECT_EQ(UserData::Item()[i].number, c.after[i].number);
    }
  }
}

TEST_F(UserDataTest, AccountLinkQueries) {
  EXPECT_FALSE(UserData::IsAlreadyRegisterTransferCode());
  // With no code registered the password check still answers true. It turns false only once a code
  // without a password exists, so it must be read together with the registration check.
  EXPECT_TRUE(UserData::IsRegisteredTransferCodePwValid());
  EXPECT_FALSE(UserData::IsAlreadyRegisteredTransferSocial(TransferTarget::APPLE));
  UserData::Link().Code.push_back(UserCode{1, std::string("C"), std::nullopt});
  // The 4 in this row is what matches APPLE; the same row must not answer for LINE.
  UserData::Link().Social.push_back(UserSocial{1, 4, "x"});
  EXPECT_TRUE(UserData::IsAlreadyRegisterTransferCode());
  EXPECT_FALSE(UserData::IsRegisteredTransferCodePwValid());
  EXPECT_TRUE(UserData::IsAlreadyRegisteredTransferSocial(TransferTarget::APPLE));
  EXPECT_FALSE(UserData::IsAlreadyRegisteredTransferSocial(TransferTarget::LINE));
}

}  // namespace
}  // namespace Velmo::Player
