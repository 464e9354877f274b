// What the endpoint tests share: decoding a fixture answer into an
// endpoint's response record the way the exchange does, a store fresh for
// each merge case with its change notifications counted, and exchanges
// with the local game server run to their end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/user_info_request.h"
#include "player/store/user_data.h"
#include "tests/net/net_fixture.h"

namespace Velmo::NetTests {

// The record an answer's "d" decodes to; a fault fails the test.
template <class T>
std::shared_ptr<T> Decode(std::string_view json) {
  auto record = std::make_shared<T>();
  Engine::Json::ReadResult result = Engine::Json::Read(json, *record);
  EXPECT_TRUE(result.IsOk()) << result.Text();
  return record;
}

// A merge case: a store of its own, and the notifications it gives.
class MergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::UserData::instance();
    harness.Step(1);
    Player::UserData::UpdateDelegate().Add(this, [this] { ++notifications; });
  }
  // The notifications of one merge run: the store notifies at the end of
  // the frame.
  int NotificationsAfter() {
    harness.Step(1);
    return notifications;
  }

  Engine::Testing::FrameHarness harness{0.1};
  int notifications = 0;
};

class EndpointTest : public NetTest {
 protected:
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

  // Creates, fills and sends one request; the exchange must end as expected.
  template <class R, class Post>
  std::shared_ptr<R> Send(const Post& post, bool expectOk = true) {
    auto request = Create<R>();
    if (!request) return request;
    request->SetData(post);
    EXPECT_EQ(SendAndWait(*request), expectOk);
    return request;
  }

  template <class R>
  std::shared_ptr<R> Create() {
    auto request = Game::APIManager::instance().CreateRequest<R>();
    EXPECT_TRUE(request);
    return request;
  }

  // A new player whose record is the user-info fixture's, in the server
  // and in the client's store.
  void LoginWithFixture() {
    RegisterAndLogin();
    auto info = Create<API::UserInfoRequest>();
    ASSERT_TRUE(info && SendAndWait(*info));
    StepFrames(1);
  }

  // The post of the last request to that path, as the server read it.
  boost::json::value LastPost(const std::string& path) const {
    auto entries = LogFor(path);
    EXPECT_FALSE(entries.empty()) << path << " was not sent";
    return entries.empty() ? boost::json::value() : entries.back().post;
  }

  // The player's record as the server holds it.
  boost::json::object ServerUser() const {
    const std::string id = Game::VelmoSaveData::playerID();
    std::optional<Server::Player> player = server->Players().Find(id);
    EXPECT_TRUE(player);
    return player ? player->state.at("User").as_object() : boost::json::object();
  }
};

}  // namespace Velmo::NetTests
