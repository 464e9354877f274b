// The account and event endpoints against the local game server: the user
// info replaces the player state only once its signature has been checked.
#include <gtest/gtest.h>

#include "framework/game/velmo_save_data.h"
#include "net/endpoints/event_api_request.h"
#include "net/endpoints/resource_requests.h"
#include "net/endpoints/user_authorize_request.h"
#include "net/endpoints/user_info_request.h"
#include "player/store/user_data.h"
#include "tests/net/net_fixture.h"
#include "tests/player/fake_event_rules.h"

#include <boost/json.hpp>

namespace Velmo::API {

// An event endpoint of the test server: "event/test/merge".
class EventTestMergeRequest : public EventAPIRequest {};

namespace {

using Game::APIManager;
using Player::UserData;
namespace NetAPI = Networking::API;

// Adds two helpers to the network fixture: one sends a request and waits for its answer, the other
// counts the store's update notifications.
class AccountEndpointsTest : public NetTests::NetTest {
 protected:
  // Turns the asynchronous Send into a call that returns true only when the success callback ran.
  // The callbacks write to locals held by reference, so the frames must run until one of them has
  // set done. On failure the error goes to the caller's optional, if one was passed.
  template <class R>
  bool SendAndWait(R& request, std::optional<NetAPI::APIErrorResponseData>* error = nullptr) {
    bool done = false;
    bool ok = false;
    request.Send([&](const auto&) { ok = done = true; },
                 [&](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) {
                   done = true;
                   if (error) *error = e;
                 });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return ok;
  }

  void CountNotifications() {
    // Counting starts with this call, so a test makes it after its login and its own store
    // changes; otherwise those would be in the count as well.
    UserData::UpdateDelegate().Add(this, [this] { ++notifications; });
  }

  int notifications = 0;
};

TEST_F(AccountEndpointsTest, UserInfoFillsTheStoreWithThePlayersRecord) {
  RegisterAndLogin();
  CountNotifications();
  auto info = APIManager::instance().CreateRequest<UserInfoRequest>();
  ASSERT_TRUE(info);
  std::size_t cardsSeen = 0;
  bool done = false;
  info->Send(
      [&](const std::shared_ptr<UserInfoResponse>& response) {
        cardsSeen = response->User.Card.size();
        done = true;
      },
      nullptr);
  ASSERT_TRUE(RunUntil([&] { return done; }));
  // One more frame lets the store's update reach the delegate before the count is read.
  StepFrames(1);
  EXPECT_EQ(cardsSeen, 600u);  // the answer record stays whole for the page
  EXPECT_EQ(UserData::Card().size(), 600u);
  EXPECT_EQ(UserData::nickName(), "Mio");  // the player's own name over the fixture's
  EXPECT_EQ(UserData::level(), 142);
  EXPECT_EQ(UserData::Deck().Work.size(), 20u);
  EXPECT_EQ(notifications, 1);
}

TEST_F(AccountEndpointsTest, AUserInfoWithABadSignatureLeavesTheStoreUntouched) {
  RegisterAndLogin();
  // A marker value to recognise the untouched store by. The frame after it delivers this change's
  // own notification before the counting starts, which keeps the expected count at 0.
  UserData::set_nickName(std::string("before"));
  StepFrames(1);
  CountNotifications();
  // The fault is bound to the user info path and added after the login, which therefore goes
  // through normally.
  server->Faults().Add(Server::Fault::WrongSignature().ForPath("user/info"));
  auto info = APIManager::instance().CreateRequest<UserInfoRequest>();
  ASSERT_TRUE(info);
  std::optional<NetAPI::APIErrorResponseData> error;
  EXPECT_FALSE(SendAndWait(*info, &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->result, static_cast<int>(NetAPI::APIErrorCode::VALIDATION_ERROR));
  // The frame gives a wrongly raised notification the time to show up; without it the zero count
  // would prove little.
  StepFrames(1);
  EXPECT_EQ(UserData::nickName(), "before");
  EXPECT_TRUE(UserData::Card().empty());
  EXPECT_EQ(notifications, 0);
}

TEST_F(AccountEndpointsTest, AuthorizeStoresTheKeyAndTheSessionGoesOn) {
  RegisterAndLogin();
  auto authorize = APIManager::instance().CreateWithGUIDRequest<UserAuthorizeRequest>();
  ASSERT_TRUE(authorize);
  EXPECT_TRUE(SendAndWait(*authorize));
  EXPECT_EQ(Game::VelmoSaveData::immutableData().registerType, Game::REGISTER_TYPE::INHERITANCE);
  // A second request after the authorization shows that the session still works with what was
  // stored.
  auto info = APIManager::instance().CreateRequest<UserInfoRequest>();
  ASSERT_TRUE(info);
  EXPECT_TRUE(SendAndWait(*info));
}

TEST_F(AccountEndpointsTest, ResourceGetNeedsNoPlayer) {
  // There is no RegisterAndLogin before this request; it has to succeed without a player id or
  // session key.
  auto resource = APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<ResourceGetRequest>();
  ASSERT_TRUE(resource);
  EXPECT_TRUE(SendAndWait(*resource));
  ASSERT_TRUE(resource->Response());
  ASSERT_EQ(resource->Response()->Client.Version.size(), 1u);
  EXPECT_EQ(resource->Response()->Client.Version[0].resourceVersion, "1");
}

TEST_F(AccountEndpointsTest, AnEventAnswerMergesOnlyTheModuleOfItsEvent) {
  PlayerTests::ScopedEventRules rules;
  // The rules decide which module belongs to an event. With event 12 as a Tvr event, only the Tvr
  // part of the answer may be merged.
  rules.rules->kinds[12] = Logic::EventType::Tvr;
  namespace json = boost::json;
  // The handler sends the posted event id back inside the Tvr module, so the id found in the store
  // also proves that the post data arrived. The Pvr module comes with event id 0, which stands for
  // no event.
  server->RegisterHandler("event/test/merge", [](const json::value& post, Server::PlayerContext&) {
    const std::int64_t eventId = post.at("eventId").as_int64();
    return Server::HandlerResult::Ok(json::object{
        {"Event",
         json::object{
             {"Tvr", json::object{{"eventId", eventId},
                                  {"User", json::object{{"Item", json::array{json::object{
                                                                     {"id", 1}, {"itemId", 7}, {"number", 4}}}}}}}},
             {"Pvr", json::object{{"eventId", 0}}}}}});
  });
  RegisterAndLogin();
  auto request = APIManager::instance().CreateRequest<EventTestMergeRequest>();
  ASSERT_TRUE(request);
  EventAPIRequestPostObject post;
  post.eventId = 12;
  request->SetData(post);
  EXPECT_TRUE(SendAndWait(*request));
  EXPECT_EQ(UserData::Event().Tvr.eventId, 12);
  // The lookup goes from event 12 to its kind Tvr and then to item id 7, not to the record id 1.
  EXPECT_EQ(UserData::Event().GetItem(12, 7).number, 4);
  EXPECT_EQ(UserData::Event().Pvr.eventId, 0);
}

}  // namespace
}  // namespace Velmo::API
