// Each fault switch does what it says, hits only the requests it names, and
// never keeps the server from stopping.
#include "server/result_code.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;

constexpr auto kSyncLimit = 30s;  // only bounds a broken test; never reached when it passes

using FaultTest = ServerTest;

// Parses through the error_code overload, so malformed text gives false instead of an exception.
// Empty text counts as not JSON too.
bool IsJson(const std::string& text) {
  boost::system::error_code ec;
  json::parse(text, ec);
  return !ec;
}

// Every row runs the same loop against one shared server: log in, add the fault, send one request,
// let the row's check judge the reply, then send again. A row has to use up its fault, or the
// fault would spill into the next row.
TEST_F(FaultTest, AnswerFaultsShapeTheResponse) {
  struct Case {
    const char* name;
    std::string path;
    Fault fault;
    // The client is passed along because checking a signature needs it, not just the reply.
    std::function<void(const WireReply&, const TestClient&)> check;
  };
  const std::vector<Case> cases = {
      {"result code", "user/info", Fault::Result(700001, "maintenance until noon"),
       [](const WireReply& r, const TestClient&) {
         EXPECT_EQ(r.r, 700001);
         EXPECT_EQ(r.ed, "maintenance until noon");
         EXPECT_TRUE(r.record.is_null());
       }},
      {"wrong signature", "user/info", Fault::WrongSignature(),
       [](const WireReply& r, const TestClient& c) {
         EXPECT_TRUE(r.Ok());
         // ASSERT, because the next line dereferences the header. It returns from this lambda
         // only, so the loop's own checks after it still run.
         ASSERT_TRUE(r.Header("x-signature"));
         // The signature still decodes as Base64, so what fails below is the verification and not
         // the decoding.
         EXPECT_TRUE(ClientCrypto::FromBase64(*r.Header("x-signature")).has_value());
         EXPECT_FALSE(c.SignatureValid(r));
       }},
      {"missing signature", "user/info", Fault::MissingSignature(),
       [](const WireReply& r, const TestClient&) {
         EXPECT_TRUE(r.Ok());
         EXPECT_FALSE(r.Header("x-signature"));
       }},
      {"missing session key", "session/create", Fault::MissingKeyHeader(),
       [](const WireReply& r, const TestClient&) {
         EXPECT_TRUE(r.Ok());
         EXPECT_FALSE(r.Header("x-session-key"));
       }},
      {"truncated body", "user/info", Fault::TruncatedBody(),
       [](const WireReply& r, const TestClient&) {
         EXPECT_EQ(r.status, 200);
         EXPECT_FALSE(r.body.empty());
         // With start position 0, rfind can match only at the very beginning, so this is a
         // starts-with test: the cut body is the front of a genuine success envelope.
         EXPECT_EQ(r.body.rfind(R"({"r":0,)", 0), 0u) << r.body;
         EXPECT_FALSE(IsJson(r.body));
       }},
      {"empty body", "user/info", Fault::EmptyBody(),
       [](const WireReply& r, const TestClient&) {
         EXPECT_EQ(r.status, 200);
         EXPECT_TRUE(r.body.empty());
       }},
      {"non-JSON body", "user/info", Fault::NonJsonBody(),
       [](const WireReply& r, const TestClient&) {
         EXPECT_EQ(r.status, 200);
         EXPECT_FALSE(r.body.empty());
         EXPECT_FALSE(IsJson(r.body));
       }},
      {"500 with an error envelope", "user/info", Fault::Status(500, true, ResultCode::kInternalError),
       [](const WireReply& r, const TestClient&) {
         EXPECT_EQ(r.status, 500);
         EXPECT_EQ(r.r, ResultCode::kInternalError);
       }},
      {"500 with a success envelope", "user/info", Fault::Status(500, true, 0),
       [](const WireReply& r, const TestClient&) {
         // HTTP status and envelope are set independently: the handler's record arrives intact
         // under a 500.
         EXPECT_EQ(r.status, 500);
         EXPECT_EQ(r.r, 0);
         EXPECT_TRUE(r.record.at("User").is_object());
       }},
      {"503 without body", "user/info", Fault::Status(503, false, 0),
       [](const WireReply& r, const TestClient&) {
         EXPECT_EQ(r.status, 503);
         EXPECT_TRUE(r.body.empty());
         EXPECT_FALSE(r.Header("x-signature"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Logs in before the fault is added. The rows' faults name no path, so a login sent afterwards
    // would take the fault in place of the request under test.
    TestClient client = LoggedInClient();
    server->Faults().Add(c.fault);
    SendOptions options;
    // Both options get the same value: true for session/create, false for user/info.
    options.withGuid = options.withAuthorization = c.path == "session/create";
    const WireReply reply = client.Send(c.path, std::nullopt, options);
    // The error covers transport only, so the 500 and 503 rows pass here as well.
    ASSERT_EQ(reply.error, httplib::Error::Success);
    c.check(reply, client);
    EXPECT_EQ(server->Log().Last().fault, FaultName(c.fault.kind));
    EXPECT_EQ(server->Faults().Pending(), 0u) << "a fault hits one request by default";
    EXPECT_TRUE(client.Send(c.path, std::nullopt, options).Ok()) << "the next request is served";
  }
}

TEST_F(FaultTest, AResultCodeFaultKeepsTheHandlerFromRunning) {
  server->Faults().Add(Fault::Result(200007, "busy").ForPath("user/register"));
  TestClient client(*server);
  const WireReply reply = client.Register();
  EXPECT_EQ(reply.r, 200007);
  EXPECT_FALSE(reply.Header("x-authorization-key"));
  EXPECT_EQ(server->Players().Size(), 0u) << "no player was made";
}

TEST_F(FaultTest, FaultsHitOnlyTheirPathAndOnlyAsOftenAsAsked) {
  TestClient client = LoggedInClient();
  // The user/info request in between does not use up the count of 2: the two time/get requests
  // after it are refused and the third is served.
  server->Faults().Add(Fault::Result(100001, "first").ForPath("time/get").Times(2));
  EXPECT_TRUE(client.Send("user/info", std::nullopt).Ok());
  EXPECT_EQ(client.Send("time/get", std::nullopt).r, 100001);
  EXPECT_EQ(client.Send("time/get", std::nullopt).r, 100001);
  EXPECT_TRUE(client.Send("time/get", std::nullopt).Ok());

  // Without a path or a count this hits every request, user/info included, until Clear.
  server->Faults().Add(Fault::Result(600001, "always").UntilCleared());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Send("user/info", std::nullopt).r, 600001);
  server->Faults().Clear();
  EXPECT_TRUE(client.Send("user/info", std::nullopt).Ok());
}

TEST_F(FaultTest, AStalledHandlerAnswersOnceReleased) {
  TestClient client = LoggedInClient();
  // Compared with later instead of zero, since the login's own requests can already be in the log.
  const std::size_t logged = server->Log().Size();
  // The path keeps the stall away from the second client's login and user/info request below.
  server->Faults().Add(Fault::StallUntilReleased().ForPath("time/get"));
  // Written by the caller thread and read only after join, which is what makes the unlocked access
  // sound.
  WireReply reply;
  std::thread caller([&] { reply = client.Send("time/get", std::nullopt); });
  // Waits until the handler is really held. Otherwise the log check below could pass merely
  // because the request had not arrived yet.
  ASSERT_TRUE(server->Faults().WaitForStalled(1, kSyncLimit));
  EXPECT_EQ(server->Log().Size(), logged) << "nothing answered while stalled";

  // Other requests are served meanwhile.
  TestClient other = LoggedInClient();
  EXPECT_TRUE(other.Send("user/info", std::nullopt).Ok());

  // Has to come before join: the caller is still waiting for the held answer.
  server->Faults().ReleaseStalls();
  caller.join();
  EXPECT_TRUE(reply.Ok()) << reply.body;
  EXPECT_TRUE(client.SignatureValid(reply));
  EXPECT_EQ(server->Faults().StalledCount(), 0u);
}

TEST_F(FaultTest, StopReleasesAStalledHandler) {
  TestClient client = LoggedInClient();
  server->Faults().Add(Fault::StallUntilReleased());
  std::thread caller([&] { client.Send("time/get", std::nullopt); });
  ASSERT_TRUE(server->Faults().WaitForStalled(1, kSyncLimit));
  // Nothing here calls ReleaseStalls, so Stop alone must free the handler; if it did not, the join
  // below would never return.
  server->Stop();
  caller.join();
  EXPECT_EQ(server->Faults().StalledCount(), 0u);
  EXPECT_FALSE(server->IsRunning());
}

TEST_F(FaultTest, AStallForADurationEndsByItself) {
  TestClient client = LoggedInClient();
  server->Faults().Add(Fault::StallFor(5ms));
  EXPECT_TRUE(client.Send("time/get", std::nullopt).Ok());
  EXPECT_EQ(server->Log().Last().fault, "stall");
}

TEST_F(FaultTest, ADroppedConnectionDeliversNoWholeAnswer) {
  TestClient client = LoggedInClient();
  server->Faults().Add(Fault::DropMidBody());
  const WireReply reply = client.Send("user/info", std::nullopt);
  // The failure shows at transport level, so there is no envelope to judge by its result code.
  EXPECT_NE(reply.error, httplib::Error::Success);
  EXPECT_FALSE(reply.envelopeRead);
  EXPECT_EQ(server->Log().Last().fault, "drop-mid-body");
  EXPECT_TRUE(client.Send("user/info", std::nullopt).Ok());
}

// Reads a whole plain-HTTP exchange off a socket, up to the server's close.
std::string RawExchange(int port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string received;
  // The result is also empty when connect or send fails, so a caller expecting silence must
  // confirm from the server's log that the request arrived.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    // recv gives 0 on an orderly close and a negative value on an error; either ends the loop and
    // keeps what came so far.
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
      received.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return received;
}

TEST_F(FaultTest, ADroppedConnectionAnnouncesMoreThanItSends) {
  GameServerOptions options = GameServerOptions::Defaults();
  // RawExchange speaks no TLS, so the server has to listen in plain HTTP.
  options.https = false;
  StartServer(options);
  server->Faults().Add(Fault::DropMidBody());
  const std::string request =
      "POST /api/resource/get HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
      "X-OS-TYPE: 2\r\nX-APP-VERSION: 1.0.0\r\nX-MARKET: Google play\r\nX-ENCRYPTED: 0\r\n"
      "X-REQUEST-ID: " +
      std::string(64, 'a') + "\r\nContent-Length: 0\r\n\r\n";
  const std::string received = RawExchange(server->Port(), request);
  const std::size_t headerEnd = received.find("\r\n\r\n");
  ASSERT_NE(headerEnd, std::string::npos) << received;
  const std::size_t lengthAt = received.find("Content-Length: ");
  // Also fails when the header is missing, since npos is larger than any position.
  ASSERT_LT(lengthAt, headerEnd);
  // Skips the 16 characters of "Content-Length: "; stoul stops at the line's carriage return.
  const std::size_t announced = std::stoul(received.substr(lengthAt + 16));
  // The 4 is the blank line's "\r\n\r\n": with headerEnd 200 and 264 bytes received, 60 body bytes
  // were sent.
  const std::size_t sent = received.size() - headerEnd - 4;
  EXPECT_GT(sent, 0u);
  EXPECT_LT(sent, announced) << "the connection closed before the announced length";
  EXPECT_EQ(server->Log().Last().resultCode, 0);
}

TEST_F(FaultTest, ADropAfterTheRequestLetsItTakeEffectAndSendsNotAByte) {
  GameServerOptions options = GameServerOptions::Defaults();
  options.https = false;
  StartServer(options);
  server->Faults().Add(Fault::DropAfterRequest().ForPath("resource/get"));
  const std::string request =
      "POST /api/resource/get HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
      "X-OS-TYPE: 2\r\nX-APP-VERSION: 1.0.0\r\nX-MARKET: Google play\r\nX-ENCRYPTED: 0\r\n"
      "X-REQUEST-ID: " +
      std::string(64, 'a') + "\r\nContent-Length: 0\r\n\r\n";
  EXPECT_EQ(RawExchange(server->Port(), request), "") << "the connection closed before any answer";
  // Proves that the request reached the server and guards the Last() calls below.
  ASSERT_EQ(server->Log().Size(), 1u);
  EXPECT_EQ(server->Log().Last().fault, "drop-after-request");
  EXPECT_EQ(server->Log().Last().resultCode, 0) << "the request was handled";

  // A registration dropped this way has made its player all the same.
  server->Faults().Add(Fault::DropAfterRequest().ForPath("user/register"));
  TestClient client(*server);
  EXPECT_NE(client.Register().error, httplib::Error::Success);
  EXPECT_EQ(server->Players().Size(), 1u);
  // One raw request and one registration: a registration sent again after the drop would have
  // added a third entry.
  EXPECT_EQ(server->Log().Size(), 2u);
}

TEST_F(FaultTest, ATrickledBodyArrivesWholeInManyPieces) {
  // A bare player record: the fixture's tables would take minutes at this pace.
  GameServerOptions options = GameServerOptions::Defaults();
  options.userInfoFixture.clear();
  StartServer(options);
  TestClient client = LoggedInClient();
  server->Faults().Add(Fault::Trickle(8, 2ms));
  const WireReply reply = client.Send("user/info", std::nullopt);
  ASSERT_TRUE(reply.Ok()) << reply.body;
  // The signature matches only if the pieces were joined completely and in order.
  EXPECT_TRUE(client.SignatureValid(reply));
  EXPECT_GT(reply.chunks, 1u);
  EXPECT_EQ(reply.record.at("User").at("nickName"), "Mio");
}

}  // namespace
}  // namespace Velmo::Server::Testing
