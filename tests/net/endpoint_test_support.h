// Support for the endpoint tests: an endpoint's merge run on a record
// without any exchange (`RunMerge`), records decoded from JSON text, the
// local server's clock pinned, and exchanges sent and awaited frame by
// frame against the local server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/json/record_mapper.h"
#include "net/endpoints/user_info_request.h"
#include "net/game/api_manager.h"
#include "server/server_options.h"
#include "tests/net/net_fixture.h"

namespace Velmo::NetTests {

// Runs an endpoint's merge as the request object runs it once an answer has
// passed its checks.
template <class R>
void RunMerge(const std::shared_ptr<typename R::ResponseObject>& response) {
  struct Exposed : R {
    using R::OnReceived;
  };
  Exposed().OnReceived(Engine::HttpHeaderMap(), response);
}

template <class T>
std::shared_ptr<T> Decode(std::string_view json) {
  auto record = std::make_shared<T>();
  const Engine::Json::ReadResult read = Engine::Json::Read(json, *record);
  EXPECT_TRUE(read.IsOk()) << read.path << ": " << read.message;
  return record;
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

class EndpointTest : public NetTest {
 protected:
  // Restarts the server with its clock standing at `text`.
  void PinServerClock(const std::string& text) {
    Server::GameServerOptions options = Server::GameServerOptions::Defaults();
    const auto at = LocalTime(text);
    options.clock = [at] { return at; };
    RestartServer(std::move(options));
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

  template <class R, class Post>
  std::shared_ptr<R> SendPost(const Post& post, bool expectSuccess = true) {
    auto request = Game::APIManager::instance().CreateRequest<R>();
    EXPECT_TRUE(request);
    if (!request) return nullptr;
    EXPECT_TRUE(request->SetData(post));
    EXPECT_EQ(SendAndWait(*request), expectSuccess) << request->apiName();
    return request;
  }

  template <class R>
  std::shared_ptr<R> SendBare(bool expectSuccess = true) {
    auto request = Game::APIManager::instance().CreateRequest<R>();
    EXPECT_TRUE(request);
    if (!request) return nullptr;
    EXPECT_EQ(SendAndWait(*request), expectSuccess) << request->apiName();
    return request;
  }

  // Registers, logs in and fetches the user info, so the server's record
  // and the client's store both hold the user-info fixture.
  void LoginWithUserInfo() {
    RegisterAndLogin();
    SendBare<API::UserInfoRequest>();
    StepFrames(1);
  }

  // The one logged post of a path.
  boost::json::value PostOf(const std::string& path) {
    auto entries = LogFor(path);
    EXPECT_EQ(entries.size(), 1u) << path;
    return entries.empty() ? boost::json::value() : entries.back().post;
  }
};

}  // namespace Velmo::NetTests
