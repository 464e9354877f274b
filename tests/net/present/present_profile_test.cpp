// Presents, profiles and logs: a receipt merges its rewards but never the
// present list; an edit stores the server's answer, not the value posted;
// the behaviour log goes out in lower case and unsigned.
#include "net/endpoints/log_behavior_request.h"
#include "net/endpoints/present/present_requests.h"
#include "net/endpoints/profile/profile_requests.h"

#include "server/answer_additions.h"
#include "server/master_tables.h"
#include "tests/net/endpoint_test_support.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Player::UserData;
namespace json = boost::json;

class PresentMergeTest : public NetTests::MergeTest {};

TEST_F(PresentMergeTest, AReceiptMergesItsRewardsAndLeavesThePresentList) {
  Logic::Present held;
  held.id = 5;
  UserData::set_Present({held});
  // Lets the notification of the seeding go out before the count is cleared, so the 1 expected at
  // the end belongs to the merge.
  harness.Step(1);
  notifications = 0;
  auto response = Decode<Presents::ReceiveResponse>(R"({"User": {
      "Present": [{"id": 9}], "Currency": [{"id": 1, "masterId": 1, "free": 30}],
      "Item": [{"id": 4, "itemId": 101, "number": 2}]},
      "NotReceivedIds": [8], "Reward": [{"type": 1, "masterId": 1, "number": 30}]})");
  // Only the User part is merged. The same 30 diamonds stand in Currency and in Reward, and the
  // store ends at 30, not 60: Reward is not paid in on top.
  response->User.UpdateToUserData();
  EXPECT_EQ(UserData::Currency().at(0).free, 30);
  EXPECT_EQ(UserData::Item().at(0).number, 2);
  ASSERT_EQ(UserData::Present().size(), 1u);
  // Still the seeded present 5; the 9 from the answer neither replaced it nor joined it.
  EXPECT_EQ(UserData::Present()[0].id, 5);
  EXPECT_EQ(NotificationsAfter(), 1);
}

class PresentExchangeTest : public NetTests::EndpointTest {
 protected:
  static std::int32_t FreeDiamonds() { return UserData::Currency().at(0).free; }
};

TEST_F(PresentExchangeTest, ReceivedPresentsMoveIntoTheirTablesAndIntoTheHistory) {
  LoginWithFixture();
  using NetAPI = Networking::API::NullPost;
  auto list = Send<PresentListRequest>(NetAPI{});
  // Counted from the answer and not from the store, since listing does not merge. The counts
  // further down are all measured against this number.
  const std::size_t waiting = list->Response()->User.Present.size();
  ASSERT_GT(waiting, 2u);
  // The store's own count, which may differ from waiting; it has to stay the same through the
  // receipt.
  const std::size_t stored = UserData::Present().size();
  const std::int32_t free = FreeDiamonds();

  auto one = Send<PresentReceiveOneRequest>(Presents::ReceiveOnePost{70000});  // one diamond
  EXPECT_EQ(LastPost("present/receive/one"), (json::value{{"id", 70000}}));
  EXPECT_EQ(FreeDiamonds(), free + 1);
  EXPECT_TRUE(one->Response()->NotReceivedIds.empty());
  EXPECT_EQ(UserData::Present().size(), stored) << "the present list is read, never merged";

  auto unknown = Send<PresentReceiveOneRequest>(Presents::ReceiveOnePost{1});
  // An id that is not in the box is no error: the request succeeds and hands the id back as not
  // received.
  EXPECT_EQ(unknown->Response()->NotReceivedIds, std::vector<std::int32_t>{1});
  // One less than at the start, for 70000 alone; the unknown id took nothing away. The history
  // likewise holds one entry.
  EXPECT_EQ(Send<PresentListRequest>(NetAPI{})->Response()->User.Present.size(), waiting - 1);
  EXPECT_EQ(Send<PresentHistoryRequest>(NetAPI{})->Response()->User.Present.size(), 1u);

  // The free diamonds (reward type 1 of the first kind) the presents still
  // waiting carry.
  std::int64_t waitingDiamonds = 0;
  // This list was read before 70000 was received, so that present is left out here; its diamond is
  // already the 1 in free + 1.
  for (const auto& present : list->Response()->User.Present) {
    if (present.id != 70000 && present.rewardTypeId == 1 && present.masterId == 1)
      waitingDiamonds += present.rewardNumber;
  }
  const std::size_t cards = UserData::Card().size();
  auto all = Send<PresentReceiveAllRequest>(NetAPI{});
  // Reward may be absent, so it is checked before it is dereferenced. It then has one entry for
  // each present that was still waiting.
  ASSERT_TRUE(all->Response()->Reward);
  EXPECT_EQ(all->Response()->Reward->size(), waiting - 1);
  EXPECT_EQ(FreeDiamonds(), free + 1 + waitingDiamonds) << "the diamonds of the presents are added";
  EXPECT_GT(UserData::Card().size(), cards);
  EXPECT_TRUE(Send<PresentListRequest>(NetAPI{})->Response()->User.Present.empty());
}

// The rewards of the running reward schedule rows, as the content's
// tables give them: (reward type, master id, quantity) per present.
std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> ScheduledRewards(const Server::MasterTables& m) {
  std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> rewards;
  for (const json::object& schedule : m.Rows("reward/schedule")) {
    // Joins each schedule row to the group rows with its rewardGroupId, then looks the reward up
    // by id. The order, schedule rows outside and group rows inside, matters: the test below
    // compares the box with this list position by position.
    for (const json::object& entry : m.Rows("reward/group")) {
      if (entry.at("groupId") != schedule.at("rewardGroupId")) continue;
      const json::object* reward = m.Find("reward", entry.at("rewardId").to_number<std::int64_t>());
      // A group entry whose reward is not in the table adds nothing, so it is not expected in the
      // box either.
      if (reward == nullptr) continue;
      rewards.emplace_back(reward->at("rewardTypeId").to_number<std::int64_t>(),
                           reward->at("masterId").to_number<std::int64_t>(),
                           reward->at("quantity").to_number<std::int64_t>());
    }
  }
  return rewards;
}

// The reward schedule's presents arrive once in every player's box, on a
// fresh player and on the fixture's, and pay what their rows say.
TEST_F(PresentExchangeTest, ScheduledPresentsArriveOnceAndPayTheirRows) {
  for (const bool fixture : {false, true}) {
    SCOPED_TRACE(fixture ? "fixture player" : "fresh player");
    // Each pass gets a new server, so presents delivered in the first pass cannot count in the
    // second.
    RestartServer(fixture ? Server::GameServerOptions::WithFixturePlayer() : Server::GameServerOptions::Defaults());
    LoginWithFixture();
    const auto expected = ScheduledRewards(server->Masters());
    ASSERT_FALSE(expected.empty());
    // Taken from the store after login and before the list is asked for, so it counts the presents
    // held without the scheduled ones.
    const std::size_t held = UserData::Present().size();
    EXPECT_EQ(held, fixture ? 120u : 0u);
    using NetAPI = Networking::API::NullPost;
    auto list = Send<PresentListRequest>(NetAPI{});
    const std::vector<Logic::Present>& box = list->Response()->User.Present;
    // Fatal, because the loop below indexes the box up to held + expected.size() - 1.
    ASSERT_EQ(box.size(), held + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Scheduled presents stand behind those already held: on the fixture's player the first is
      // box[120], on a fresh one box[0].
      const Logic::Present& present = box[held + i];
      EXPECT_EQ(present.rewardTypeId, std::get<0>(expected[i]));
      EXPECT_EQ(present.masterId, std::get<1>(expected[i]));
      EXPECT_EQ(present.rewardNumber, std::get<2>(expected[i]));
    }
    EXPECT_EQ(Send<PresentListRequest>(NetAPI{})->Response()->User.Present.size(), box.size()) << "only once";

    // Receiving one of them pays its row into the store.
    const Logic::Present item = *std::find_if(box.begin() + static_cast<std::ptrdiff_t>(held), box.end(),
                                              [](const Logic::Present& p) { return p.rewardTypeId == 4; });
    // Sums over the rows with this item id, so it also works when the player has no such row yet:
    // the sum is then 0 and the receipt has to bring it to rewardNumber.
    std::int32_t before = 0;
    for (const Player::UserItem& row : UserData::Item()) before += row.itemId == item.masterId ? row.number : 0;
    Send<PresentReceiveOneRequest>(Presents::ReceiveOnePost{item.id});
    std::int32_t after = 0;
    for (const Player::UserItem& row : UserData::Item()) after += row.itemId == item.masterId ? row.number : 0;
    EXPECT_EQ(after, before + item.rewardNumber);
  }
}

TEST_F(PresentExchangeTest, EditsStoreTheServersAnswerAndMarkOnlyRealChanges) {
  RegisterAndLogin();
  int notified = 0;
  UserData::set_nickName(std::string("Mio"));
  // Sends out the notification of the seeded nickname before the counter is attached.
  StepFrames(1);
  // Registered under this and writing to a local, so it has to be removed before the test ends.
  UserData::UpdateDelegate().Add(this, [&] { ++notified; });

  // The server keeps the old nickname.
  ASSERT_TRUE(Server::AddAnswerFields(server->Handlers(), "profile/edit/nickname",
                                      {{"User", json::object{{"nickName", "Mio"}}}}, 1));
  Send<ProfileEditNicknameRequest>(Profile::Nickname{"Rin"});
  EXPECT_EQ(LastPost("profile/edit/nickname"), (json::value{{"nickName", "Rin"}}));
  StepFrames(1);
  // Rin was posted and Mio answered, so Mio is stored. That equals the value already held, so
  // nothing counts as changed and notified stays 0.
  EXPECT_EQ(UserData::nickName(), "Mio");
  EXPECT_EQ(notified, 0);

  Send<ProfileEditNameRequest>(Profile::Name{"Aoi", "Sato"});
  Send<ProfileEditGenderRequest>(Profile::Gender{2});
  Send<ProfileEditDeckRequest>(Profile::DeckPost{3});
  Send<ProfileEditIntroductionRequest>(Profile::Introduction{"hello"});
  StepFrames(1);
  EXPECT_EQ(UserData::firstName(), "Aoi");
  EXPECT_EQ(UserData::lastName(), "Sato");
  EXPECT_EQ(UserData::gender(), 2);
  EXPECT_EQ(UserData::profileDeckNo(), 3);
  EXPECT_EQ(UserData::introduction(), "hello");
  // How many notifications four edits make depends on the frames they fall in, so at least one is
  // all that is asked.
  EXPECT_GE(notified, 1);
  // The false tells Send to expect a refusal; the gender stored before, 2, has to survive it.
  Send<ProfileEditGenderRequest>(Profile::Gender{5}, false);
  EXPECT_EQ(UserData::gender(), 2);

  auto view = Send<ProfileViewRequest>(Profile::ViewPost{Game::VelmoSaveData::playerID()});
  ASSERT_EQ(view->Response()->Profile.size(), 1u);
  EXPECT_EQ(view->Response()->Profile[0].introduction, "hello");
  EXPECT_TRUE(view->Response()->Profile[0].userEmblems.User.Emblem.empty()) << "a new player has set none";
  UserData::UpdateDelegate().Remove(this);
}

// A profile row carries the emblems its player has set.
TEST_F(PresentExchangeTest, AProfileShowsTheEmblemsItsPlayerHasSet) {
  LoginWithFixture();
  std::size_t set = 0;
  for (const auto& emblem : UserData::Emblem()) set += emblem.isSet ? 1 : 0;
  // With no emblem set the comparison below would pass on an empty list and show nothing.
  ASSERT_GT(set, 0u);
  auto view = Send<ProfileViewRequest>(Profile::ViewPost{Game::VelmoSaveData::playerID()});
  ASSERT_EQ(view->Response()->Profile.size(), 1u);
  const auto& shown = view->Response()->Profile[0].userEmblems.User.Emblem;
  ASSERT_EQ(shown.size(), set);
  for (const auto& emblem : shown) EXPECT_TRUE(emblem.isSet);
}

TEST_F(PresentExchangeTest, TheBehaviourLogGoesOutInLowerCaseAndIsTakenUnsigned) {
  RegisterAndLogin();
  // Makes the server sign this answer wrongly. Send is not told to expect a failure, so the test
  // passes only if the client takes the answer without checking its signature.
  server->Faults().Add(Server::Fault::WrongSignature().ForPath("log/behavior"));
  Send<LogBehaviorRequest>(LogBehaviorPost{LogBehaviorName(LogBehavior::Background)});
  EXPECT_EQ(LastPost("log/behavior"), (json::value{{"type", "background"}}));
}

}  // namespace
}  // namespace Velmo::API
