// A request goes on the wire at most once: when a kept-alive connection
// closes after the request went out and before any answer, the exchange
// fails; it is never sent again on a new connection behind the caller's back.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/engine/net/test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Bytes;
using Testing::RunUntilDone;
using Testing::Text;

// A bare HTTP/1.1 server on 127.0.0.1 that answers every request with a
// kept-alive "ok", except the request numbered `dropAt` (counting from 1
// over all connections) when it comes on connection `dropOn` (any, when 0):
// that one it reads whole and then closes its connection without a byte.
// It writes down which connection carried each request, so a test can tell
// a reused connection from a new one. `keepAlive` is the idle time its
// answers say it keeps a connection for, in seconds (unsaid when empty).
class DroppingServer {
 public:
  explicit DroppingServer(int dropAt, int dropOn = 0, const std::string& keepAlive = "")
      : dropAt_(dropAt), dropOn_(dropOn), answer_(Answer(keepAlive)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listener_, 8) == 0 &&
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
    accepter_ = std::thread([this] { Accept(); });
  }
  DroppingServer(const DroppingServer&) = delete;
  DroppingServer& operator=(const DroppingServer&) = delete;
  ~DroppingServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    accepter_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/exchange"; }

  // The connection number of each request read so far, in arrival order.
  std::vector<int> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Accept() {
    for (int number = 1; !stopping_; ++number) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      connections_.emplace_back([this, fd, number] { Serve(fd, number); });
    }
  }

  void Serve(int fd, int connection) {
    std::string pending;
    for (;;) {
      std::size_t headerEnd = 0;
      while ((headerEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        if (!Receive(fd, pending)) return Close(fd);
      }
      std::size_t bodyLength = 0;
      const std::size_t at = pending.find("Content-Length: ");
      if (at != std::string::npos && at < headerEnd) bodyLength = std::stoul(pending.substr(at + 16));
      while (pending.size() < headerEnd + 4 + bodyLength) {
        if (!Receive(fd, pending)) return Close(fd);
      }
      pending.erase(0, headerEnd + 4 + bodyLength);
      int number = 0;
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(connection);
        number = static_cast<int>(requests_.size());
      }
      if (number == dropAt_ && (dropOn_ == 0 || dropOn_ == connection)) return Close(fd);
      if (::send(fd, answer_.data(), answer_.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer_.size()))
        return Close(fd);
    }
  }

  static std::string Answer(const std::string& keepAlive) {
    const std::string header = keepAlive.empty() ? "" : "Keep-Alive: timeout=" + keepAlive + ", max=100\r\n";
    return "HTTP/1.1 200 OK\r\n" + header + "Content-Length: 2\r\n\r\nok";
  }

  static bool Receive(int fd, std::string& into) {
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  static void Close(int fd) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }

  const int dropAt_;
  const int dropOn_;
  const std::string answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread accepter_;
  std::vector<std::thread> connections_;  // touched by the accepting thread only, until it is joined
  std::mutex mutex_;
  std::vector<int> requests_;
};

struct DropCase {
  const char* name;
  const char* method;
  bool withBody;
};

TEST(HttpResendTest, ARequestWhoseKeptAliveConnectionDiesIsNotSentAgain) {
  for (const DropCase& c : {DropCase{"POST with a body", "POST", true}, DropCase{"bare GET", "GET", false}}) {
    SCOPED_TRACE(c.name);
    DroppingServer server(2);
    HttpClient client;

    auto first = client.CreateRequest(server.Url(), c.method);
    if (c.withBody) first->SetRequestBody(Bytes("{\"draw\":1}"));
    ASSERT_TRUE(first->Start());
    ASSERT_TRUE(RunUntilDone(client, *first));
    ASSERT_FALSE(first->HasNetworkError()) << first->Error();
    EXPECT_EQ(Text(first->Body()), "ok");

    auto second = client.CreateRequest(server.Url(), c.method);
    if (c.withBody) second->SetRequestBody(Bytes("{\"draw\":2}"));
    ASSERT_TRUE(second->Start());
    ASSERT_TRUE(RunUntilDone(client, *second));
    EXPECT_TRUE(second->HasNetworkError());
    EXPECT_FALSE(second->IsAborted()) << "the caller did not abort it";
    EXPECT_EQ(second->StatusCode(), 0);
    EXPECT_TRUE(second->Body().empty());
    EXPECT_NE(second->Error().find("not sent again"), std::string::npos) << second->Error();
    // Both went on the first connection; nothing came after the drop.
    EXPECT_EQ(server.Requests(), (std::vector<int>{1, 1}));

    // The client goes on with a new connection for the next request.
    auto third = client.CreateRequest(server.Url(), c.method);
    ASSERT_TRUE(third->Start());
    ASSERT_TRUE(RunUntilDone(client, *third));
    EXPECT_FALSE(third->HasNetworkError()) << third->Error();
    const std::vector<int> requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_GT(requests[2], 1) << "on another connection";
  }
}

TEST(HttpResendTest, AFreshConnectionThatDiesAfterTheRequestFailsTheSameWay) {
  DroppingServer server(1);
  HttpClient client;
  auto request = client.CreateRequest(server.Url(), "POST");
  request->SetRequestBody(Bytes("{}"));
  ASSERT_TRUE(request->Start());
  ASSERT_TRUE(RunUntilDone(client, *request));
  EXPECT_TRUE(request->HasNetworkError());
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_EQ(server.Requests(), std::vector<int>{1});
}

// A server closes a kept-alive connection once it has been idle for the
// time its answers name, and a request that meets the close dies unanswered
// (and is not sent again, above). A connection is reused only for half
// that time; a request after a longer pause takes a new one.
TEST(HttpResendTest, AConnectionIdleForHalfItsServersKeepAliveIsNotReused) {
  // The third request dies if it comes on the first connection, as it would
  // at a server whose keep-alive of one second ran out just then.
  DroppingServer server(3, 1, "1");
  HttpClient client;
  const auto send = [&] {
    auto request = client.CreateRequest(server.Url(), "POST");
    request->SetRequestBody(Bytes("{}"));
    EXPECT_TRUE(request->Start());
    EXPECT_TRUE(RunUntilDone(client, *request));
    EXPECT_FALSE(request->HasNetworkError()) << request->Error();
  };
  send();
  send();
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  send();
  EXPECT_EQ(server.Requests(), (std::vector<int>{1, 1, 2})) << "reused at once, not after the pause";
}

// A TLS server closing an idle kept-alive connection sends a close alert
// before it closes, and curl takes the waiting alert for a live connection.
// A request must not be lost on it: it moves to a new connection before
// anything is sent.
TEST(HttpResendTest, ARequestLeavesAConnectionTheServerIsClosingBeforeSending) {
  const Testing::TestCertificates& certificates = Testing::Certificates();
  ASSERT_TRUE(certificates.error.empty()) << certificates.error;
  Testing::LoopbackServer server(certificates.serverCertificate, certificates.serverKey);
  std::atomic<int> served{0};
  server.Routes().set_keep_alive_timeout(1);
  server.Routes().Post("/draw", [&served](const httplib::Request&, httplib::Response& response) {
    ++served;
    // The answer names five seconds of keep-alive, longer than the server
    // keeps the connection (one), so that its age does not send the client
    // to a new connection: only the alert tells it.
    response.set_header("Keep-Alive", "timeout=5");
    response.set_content("drawn", "text/plain");
  });
  ASSERT_TRUE(server.Start());
  HttpClient client;
  client.SetCaFile(certificates.caFile.string());
  const auto draw = [&] {
    auto request = client.CreateRequest(server.Url("/draw"), "POST");
    request->SetRequestBody(Bytes("{}"));
    EXPECT_TRUE(request->Start());
    EXPECT_TRUE(RunUntilDone(client, *request));
    return request;
  };

  auto first = draw();
  ASSERT_FALSE(first->HasNetworkError()) << first->Error();
  ASSERT_EQ(first->ResponseHeader("Keep-Alive").rfind("timeout=5,", 0), 0u) << first->ResponseHeader("Keep-Alive");
  // Past the server's one second of keep-alive, so that it has closed the
  // idle connection; there is no event of the server's to wait on instead.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  auto second = draw();
  EXPECT_FALSE(second->HasNetworkError()) << second->Error();
  EXPECT_EQ(Text(second->Body()), "drawn");
  EXPECT_EQ(served.load(), 2);
}

}  // namespace
}  // namespace Velmo::Engine
