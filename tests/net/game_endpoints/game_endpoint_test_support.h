// Helpers of the endpoint tests: an answer fixture read into an endpoint's
// answer record and handed to its merge, as the request does once the
// answer passed its checks; and an exchange with the local server that
// waits for either callback.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "net/api/api_error_response_data.h"
#include "net/endpoints/user_info_request.h"
#include "net/game/api_manager.h"
#include "player/store/user_data.h"
#include "tests/net/net_fixture.h"

namespace Velmo::EndpointTests {

// The endpoint with its merge callable from a test.
template <class Request>
struct Exposed : Request {
  using Request::OnReceived;
};

// Reads the fixture into a new answer record and merges it; the record is
// returned for the cases that look at it after the merge.
template <class Request>
std::shared_ptr<typename Request::ResponseObject> MergeAnswer(Exposed<Request>& request, std::string_view json) {
  auto response = std::make_shared<typename Request::ResponseObject>();
  const Engine::Json::ReadResult read = Engine::Json::Read(json, *response);
  EXPECT_TRUE(read.IsOk()) << json;
  request.OnReceived(Engine::HttpHeaderMap(), response);
  return response;
}

template <class Request>
std::shared_ptr<typename Request::ResponseObject> MergeAnswer(std::string_view json) {
  Exposed<Request> request;
  return MergeAnswer(request, json);
}

// Merge tests: a runtime for the store and one notification counter.
class MergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::UserData::set_data(Player::User());
    harness.Step(1);
    Player::UserData::UpdateDelegate().Add(this, [this] { ++notifications; });
  }
  // Steps one frame, so a change mark reaches the notification.
  void Settle() { harness.Step(1); }

  Engine::Testing::FrameHarness harness{0.1};
  int notifications = 0;
};

// Exchange tests: a registered player with a session on the local server.
class ExchangeTest : public NetTests::NetTest {
 protected:
  void SetUp() override {
    NetTests::NetTest::SetUp();
    Player::UserData::set_data(Player::User());
  }

  template <class R>
  bool SendAndWait(R& request, std::optional<Networking::API::APIErrorResponseData>* error = nullptr) {
    bool done = false;
    bool ok = false;
    request.Send([&](const auto&) { ok = done = true; },
                 [&](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData& e) {
                   done = true;
                   if (error) *error = e;
                 });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return ok;
  }

  // A registered player whose record, on the server and in the store, is
  // the user-info fixture's: rows with ids of their own, as a long-running
  // account has them.
  void LoginWithFixture() {
    RegisterAndLogin();
    auto info = Game::APIManager::instance().CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(SendAndWait(*info));
  }

  // The player's record as the server holds it now.
  boost::json::object ServerUser() const {
    const auto ids = server->Players().PlayerIds();
    if (ids.empty()) return {};
    auto player = server->Players().Find(ids.back());
    const boost::json::value* user = player ? player->state.if_contains("User") : nullptr;
    return user && user->is_object() ? user->get_object() : boost::json::object();
  }

  // Changes the player's record on the server (a grant the test needs),
  // then lets the client's store take it through user info.
  void EditServerUser(const std::function<void(boost::json::object&)>& edit) {
    // A first user info fills a fixture player before the change.
    auto first = Game::APIManager::instance().CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(SendAndWait(*first));
    const auto ids = server->Players().PlayerIds();
    ASSERT_FALSE(ids.empty());
    std::optional<Server::Player> player = server->Players().Find(ids.back());
    ASSERT_TRUE(player);
    edit(player->state["User"].as_object());
    server->Players().Put(*player);
    auto info = Game::APIManager::instance().CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(SendAndWait(*info));
  }

  // The post record of the last request to a path; null when none came.
  boost::json::value LastPost(const std::string& path) const {
    const auto records = LogFor(path);
    return records.empty() ? boost::json::value() : records.back().post;
  }
};

}  // namespace Velmo::EndpointTests
