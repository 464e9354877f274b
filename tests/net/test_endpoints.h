// Endpoints that exist only for the tests: "test/echo" answers its post
// record back, signed like any logged-in call, and counts its merges.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "server/game_server.h"

namespace Velmo::NetTests {

struct EchoRecord {
  std::string text;
  std::int32_t number = 0;
  std::vector<std::int32_t> list;
};
BOOST_DESCRIBE_STRUCT(EchoRecord, (), (text, number, list))

class TestEchoRequest : public Networking::API::JsonAPIRequest<EchoRecord, EchoRecord> {
 public:
  int merges = 0;

 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<EchoRecord>&) override { ++merges; }
};

// The server side: answers the post record of "test/echo" as it came.
inline void RegisterEchoEndpoint(Server::GameServer& server) {
  server.RegisterHandler("test/echo", [](const boost::json::value& post, Server::PlayerContext&) {
    return Server::HandlerResult::Ok(post.is_object() ? post : boost::json::value(boost::json::object()));
  });
}

}  // namespace Velmo::NetTests
