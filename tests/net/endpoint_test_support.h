// What the endpoint tests share: decoding a fixture answer into an
// endpoint's response record the way the exchange does, a store fresh for
// each merge case with its change notifications counted, and exchanges
// with the local game server run to their end.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/user_info_request.h"
#include "net/game/api_manager.h"
#include "player/store/user_data.h"
#include "server/server_options.h"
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

// Runs an endpoint's merge as the request object runs it once an answer has
// passed its checks.
template <class R>
void RunMerge(const std::shared_ptr<typename R::ResponseObject>& response) {
  struct Exposed : R {
    using R::OnReceived;
  };
  Exposed().OnReceived(Engine::HttpHeaderMap(), response);
}

// A moment of the local clock given as "yyyy-MM-dd HH:mm:ss".
inline std::chrono::system_clock::time_point LocalTime(const std::string& text) {
  const std::optional<Engine::DateTime> at = Engine::DateTime::Parse(text);
  EXPECT_TRUE(at) << text;
  if (!at) return {};
  std::tm parts{};
  parts.tm_year = at->Year() - 1900;
  parts.tm_mon = at->Month() - 1;
  parts.tm_mday = at->Day();
  parts.tm_hour = at->Hour();
  parts.tm_min = at->Minute();
  parts.tm_sec = at->Second();
  parts.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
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

  // Restarts the server with its clock standing at `text`.
  void PinServerClock(const std::string& text) {
    Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
    const auto at = LocalTime(text);
    options.clock = [at] { return at; };
    RestartServer(std::move(options));
  }

  // Creates, fills and sends one request, naming it when the exchange does
  // not end as expected.
  template <class R, class Post>
  std::shared_ptr<R> SendPost(const Post& post, bool expectSuccess = true) {
    auto request = Create<R>();
    if (!request) return nullptr;
    EXPECT_TRUE(request->SetData(post));
    EXPECT_EQ(SendAndWait(*request), expectSuccess) << request->apiName();
    return request;
  }

  template <class R>
  std::shared_ptr<R> SendBare(bool expectSuccess = true) {
    auto request = Create<R>();
    if (!request) return nullptr;
    EXPECT_EQ(SendAndWait(*request), expectSuccess) << request->apiName();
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

  void LoginWithUserInfo() { LoginWithFixture(); }

  // The one logged post of a path.
  boost::json::value PostOf(const std::string& path) const {
    auto entries = LogFor(path);
    EXPECT_EQ(entries.size(), 1u) << path;
    return entries.empty() ? boost::json::value() : entries.back().post;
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
