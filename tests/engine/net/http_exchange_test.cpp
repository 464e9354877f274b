// Requests and answers against a plain-http server on 127.0.0.1: what goes on
// the wire, what comes back, and how bad input ends.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/engine/net/test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Bytes;
using Testing::LoopbackServer;
using Testing::RunUntilDone;
using Testing::Text;

// What the server saw of the last request to /echo.
struct Received {
  // A copy of the parts the tests compare, so it stays readable after the handler has returned and
  // its request is gone.
  std::string method;
  httplib::Headers headers;
  std::string body;
};

// Runs a loopback server and a client for each test. The handlers run on the server's side while
// the test pumps the client, so what /echo records passes between them through a mutex and an
// optional that stays empty until a request arrives.
class HttpExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto echo = [this](const httplib::Request& request, httplib::Response& response) {
      {
        // Held only for the store into received_; the answer is built outside the lock.
        std::lock_guard lock(mutex_);
        received_ = Received{request.method, request.headers, request.body};
      }
      // The recording comes before the answer, so once a test sees its request done, LastReceived
      // already holds that request.
      response.set_content(request.body, "application/octet-stream");
    };
    auto& routes = server_.Routes();
    routes.Get("/echo", echo);
    routes.Post("/echo", echo);
    routes.Put("/echo", echo);
    routes.Patch("/echo", echo);
    routes.Delete("/echo", echo);
    routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const int status = std::stoi(request.matches[1]);
      response.status = status;
      // The value is derived from the status, so a header left over from another answer would not
      // match.
      response.set_header("X-Signature", "sig-" + std::to_string(status));
      // HTTP allows no body with 204 and 304, so these two answer with headers alone.
      if (status != 204 && status != 304) response.set_content("status " + std::to_string(status), "text/plain");
    });
    routes.Get("/headers", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-Repeated", "one");
      // httplib adds a header rather than replacing it, so the name goes out twice and the client
      // has two values to join.
      response.set_header("X-Repeated", "two");
      response.set_header("x-session-key", "c2Vzc2lvbg==");
      response.set_content("ok", "text/plain");
    });
    routes.Get("/index", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("index " + request.get_header_value("X-Index"), "text/plain");
    });
    routes.Get("/large", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(size_t{256} * 1024, 'x'), "application/octet-stream");
    });
    ASSERT_TRUE(server_.Start());
  }

  // The server is stopped here and not left to its destructor: members are destroyed in reverse
  // order, so received_ and mutex_, which the echo handler uses, would go before server_.
  void TearDown() override {
    client_.reset();
    server_.Stop();
  }

  // Returns a copy taken under the lock. It is empty when nothing has reached /echo in this test.
  std::optional<Received> LastReceived() {
    std::lock_guard lock(mutex_);
    return received_;
  }

  LoopbackServer server_;
  std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
  std::mutex mutex_;
  std::optional<Received> received_;
};

// The "(none)" text keeps a missing header apart from one sent with an empty value. The httplib
// map ignores case in names; for a repeated header this gives just one value, so tests check
// count() where repeats matter.
std::string HeaderOf(const httplib::Headers& headers, const std::string& name) {
  auto it = headers.find(name);
  return it == headers.end() ? std::string("(none)") : it->second;
}

TEST_F(HttpExchangeTest, SendsMethodHeadersAndExactBodyAndReadsTheEcho) {
  struct Case {
    std::string method;
    // No value means SetRequestBody is not called at all, while an empty string sets a body of
    // zero bytes. On the wire the first sends no Content-Length and the second sends 0.
    std::optional<std::string> body;
    std::string contentType;  // empty: none set
    std::string expectedLength;
  };
  // The length is given because the text starts with a NUL, which would otherwise end it at once.
  // Five raw bytes and the seven of the JSON text make 12.
  const std::string binary("\0\x01\r\n\xff{\"a\":1}\0", 12);
  // 2 MiB and 7 bytes, 2097159 in all, so the body takes many reads and does not end on a round
  // buffer size.
  const std::string large(2 * 1024 * 1024 + 7, 'b');
  const std::vector<Case> cases = {
      {"GET", std::nullopt, "", "(none)"},
      {"POST", std::string("{\"playerId\":\"42\"}"), "application/json", "17"},
      {"POST", std::string(), "application/json", "0"},
      {"POST", large, "", std::to_string(large.size())},
      {"PUT", binary, "application/octet-stream", "12"},
      {"PATCH", std::string("patch"), "text/plain", "5"},
      {"DELETE", std::string("gone"), "", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method + " with " + (c.body ? std::to_string(c.body->size()) + " bytes" : "no body"));
    auto request = client_->CreateRequest(server_.Url("/echo"), c.method);
    ASSERT_TRUE(request->SetRequestHeader("X-Device-Id", "device-1"));
    if (!c.contentType.empty()) {
      ASSERT_TRUE(request->SetRequestHeader("Content-Type", c.contentType));
    }
    if (c.body) {
      ASSERT_TRUE(request->SetRequestBody(Bytes(*c.body)));
    }
    ASSERT_TRUE(request->Start());
    ASSERT_TRUE(RunUntilDone(*client_, *request));

    EXPECT_FALSE(request->HasNetworkError()) << request->Error();
    EXPECT_EQ(request->StatusCode(), 200);
    const std::string sent = c.body.value_or("");
    EXPECT_EQ(Text(request->Body()), sent);
    EXPECT_EQ(request->BytesReceived(), static_cast<std::int64_t>(sent.size()));
    EXPECT_EQ(request->BytesSent(), static_cast<std::int64_t>(sent.size()));
    EXPECT_EQ(request->Progress(), 1.0);

    auto received = LastReceived();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->method, c.method);
    EXPECT_EQ(received->body, sent);
    EXPECT_EQ(HeaderOf(received->headers, "X-Device-Id"), "device-1");
    EXPECT_EQ(HeaderOf(received->headers, "Content-Length"), c.expectedLength);
    // With no type set, none may arrive. curl by itself labels a POST body as form data, so this
    // check fails if that default gets through.
    EXPECT_EQ(HeaderOf(received->headers, "Content-Type"), c.contentType.empty() ? "(none)" : c.contentType);
    EXPECT_EQ(received->headers.count("Transfer-Encoding"), 0u);
    // curl by itself announces large bodies with Expect: 100-continue and then waits for the
    // server's consent; the 2 MiB case would show it here.
    EXPECT_EQ(received->headers.count("Expect"), 0u);
  }
}

TEST_F(HttpExchangeTest, SettingAHeaderAgainReplacesItsValue) {
  auto request = client_->CreateRequest(server_.Url("/echo"), "POST");
  ASSERT_TRUE(request->SetRequestHeader("X-Request-Id", "first"));
  ASSERT_TRUE(request->SetRequestHeader("X-Other", "kept"));
  // Differs from the first name in case only. It must overwrite the first entry in its place,
  // which is why the list keeps two entries and index 0 holds the new value.
  ASSERT_TRUE(request->SetRequestHeader("x-request-id", "second"));
  ASSERT_EQ(request->RequestHeaders().size(), 2u);
  EXPECT_EQ(request->RequestHeaders()[0].second, "second");
  ASSERT_TRUE(request->Start());
  ASSERT_TRUE(RunUntilDone(*client_, *request));

  auto received = LastReceived();
  ASSERT_TRUE(received);
  EXPECT_EQ(received->headers.count("X-Request-Id"), 1u);
  EXPECT_EQ(HeaderOf(received->headers, "X-Request-Id"), "second");
  EXPECT_EQ(HeaderOf(received->headers, "X-Other"), "kept");
}

TEST_F(HttpExchangeTest, RejectsHeadersThatWouldBreakTheRequest) {
  struct Case {
    std::string name;
    std::string value;
    bool accepted;
  };
  // The refused values contain a line break or a NUL, and the refused names are empty or contain a
  // space or a colon. Content-Length and Transfer-Encoding are refused in either case of letters,
  // because the client frames the body itself.
  const std::vector<Case> cases = {
      {"X-Plain", "value", true},
      {"X-Empty", "", true},
      {"X-Inject", "a\r\nX-Evil: 1", false},
      {"X-Line", "a\nX-Evil: 1", false},
      {"X-Nul", std::string("a\0b", 3), false},
      {"Bad Name", "v", false},
      {"X-Colon:", "v", false},
      {"", "v", false},
      {"Content-Length", "999", false},
      {"transfer-encoding", "chunked", false},
  };
  // One request takes all the cases, so the exchange below also shows that a refused header leaves
  // nothing behind and does not spoil the request.
  auto request = client_->CreateRequest(server_.Url("/echo"), "POST");
  for (const Case& c : cases) {
    SCOPED_TRACE("header '" + c.name + "'");
    EXPECT_EQ(request->SetRequestHeader(c.name, c.value), c.accepted);
  }
  ASSERT_TRUE(request->SetRequestBody(Bytes("abc")));
  ASSERT_TRUE(request->Start());
  EXPECT_FALSE(request->SetRequestHeader("X-Late", "v")) << "headers are fixed once started";
  EXPECT_FALSE(request->SetRequestBody(Bytes("late")));
  ASSERT_TRUE(RunUntilDone(*client_, *request));

  auto received = LastReceived();
  ASSERT_TRUE(received);
  EXPECT_EQ(HeaderOf(received->headers, "X-Plain"), "value");
  EXPECT_EQ(received->headers.count("X-Evil"), 0u);
  EXPECT_EQ(received->headers.count("X-Late"), 0u);
  // The length of "abc", not the 999 refused above.
  EXPECT_EQ(HeaderOf(received->headers, "Content-Length"), "3");
  EXPECT_EQ(received->body, "abc");
}

TEST_F(HttpExchangeTest, ReportsStatusCodesWithHeadersAndBody) {
  for (int status : {200, 201, 204, 304, 404, 500}) {
    SCOPED_TRACE("status " + std::to_string(status));
    auto request = client_->CreateRequest(server_.Url("/status/" + std::to_string(status)), "GET");
    ASSERT_TRUE(request->Start());
    ASSERT_TRUE(RunUntilDone(*client_, *request));
    // An error status is still a complete answer: the caller decodes its body.
    EXPECT_FALSE(request->HasNetworkError()) << request->Error();
    EXPECT_EQ(request->StatusCode(), status);
    // The same two codes for which the /status route sets no body; the others must give back their
    // own number in the text.
    const bool bodiless = status == 204 || status == 304;
    EXPECT_EQ(Text(request->Body()), bodiless ? "" : "status " + std::to_string(status));
    for (const char* name : {"X-Signature", "x-signature", "X-SIGNATURE"})
      EXPECT_EQ(request->ResponseHeader(name), "sig-" + std::to_string(status)) << name;
  }
}

TEST_F(HttpExchangeTest, ResponseHeadersMatchWithoutRegardToCaseAndJoinRepeats) {
  auto request = client_->CreateRequest(server_.Url("/headers"), "GET");
  ASSERT_TRUE(request->Start());
  ASSERT_TRUE(RunUntilDone(*client_, *request));
  ASSERT_EQ(request->StatusCode(), 200);

  EXPECT_EQ(request->ResponseHeader("X-Session-Key"), "c2Vzc2lvbg==");
  // Repeated headers come back as one value, joined in order with a comma and a space.
  EXPECT_EQ(request->ResponseHeader("x-repeated"), "one, two");
  EXPECT_EQ(request->ResponseHeader("CONTENT-LENGTH"), "2");
  // A missing header reads as an empty string, so ResponseHeader alone cannot tell it from an
  // empty one.
  EXPECT_EQ(request->ResponseHeader("X-Absent"), "");
  // The map itself ignores case, not just the ResponseHeader lookup.
  EXPECT_EQ(request->ResponseHeaders().count("x-SESSION-key"), 1u);
  // Taken from the answer's announced length, the two bytes of "ok".
  EXPECT_EQ(request->ExpectedBytes(), 2);
}

TEST_F(HttpExchangeTest, BadAddressesAndMethodsEndWithAnErrorAndNoStatus) {
  struct Case {
    std::string url;
    std::string method;
  };
  // The first six have an unusable address: no scheme, a scheme other than http, port 0 or a line
  // break in the host. The last four have a good address, so only the method can stop them.
  const std::vector<Case> cases = {
      {"not an address", "GET"},
      {"", "GET"},
      {"file:///etc/passwd", "GET"},
      {"ftp://127.0.0.1/x", "GET"},
      {"http://127.0.0.1:0/", "GET"},
      {"http://127.0.0.1\r\nX-Evil: 1/echo", "GET"},
      {server_.Url("/echo"), "get"},
      {server_.Url("/echo"), "GE T"},
      {server_.Url("/echo"), "GET\r\nX-Evil: 1"},
      {server_.Url("/echo"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.url + "' '" + c.method + "'");
    auto request = client_->CreateRequest(c.url, c.method);
    // The result is not checked, since what counts is how the request ends: done, with an error
    // text and without a status.
    request->Start();
    ASSERT_TRUE(RunUntilDone(*client_, *request));
    EXPECT_TRUE(request->HasNetworkError());
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_TRUE(request->Body().empty());
    EXPECT_TRUE(request->ResponseHeaders().empty());
  }
  // The fixture is new for each test, so an empty record means that no case here got through to
  // /echo, even those with its real address.
  EXPECT_FALSE(LastReceived()) << "none of them may reach the server";
}

TEST_F(HttpExchangeTest, RefusedConnectionGivesTheTransportTextAndStatusZero) {
  // Kept alive for the whole test, so the port goes on refusing while the request runs.
  Testing::RefusingPort refusing;
  ASSERT_GT(refusing.Port(), 0);
  auto request = client_->CreateRequest("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/x", "POST");
  request->SetRequestBody(Bytes("{}"));
  ASSERT_TRUE(request->Start());
  ASSERT_TRUE(RunUntilDone(*client_, *request));
  EXPECT_TRUE(request->HasNetworkError());
  // The first letter is left out so that both "Connect" and "connect" match.
  EXPECT_NE(request->Error().find("onnect"), std::string::npos) << request->Error();
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_FALSE(request->IsAborted());
  // Progress reaches 1.0 on failure too, so a caller that waits on it does not hang.
  EXPECT_EQ(request->Progress(), 1.0);
}

TEST_F(HttpExchangeTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
  // Few enough that the server's accept queue never overflows.
  constexpr int kCount = 5;
  std::vector<std::unique_ptr<HttpRequest>> requests;
  for (int i = 0; i < kCount; ++i) {
    requests.push_back(client_->CreateRequest(server_.Url("/index"), "GET"));
    // The server puts this number into its answer, which ties each body to the request that asked
    // for it.
    requests.back()->SetRequestHeader("X-Index", std::to_string(i));
    ASSERT_TRUE(requests.back()->Start());
  }
  // All five count as running straight after their starts; the count must be back at zero once the
  // client has been pumped until every one is done.
  EXPECT_EQ(client_->RunningCount(), static_cast<std::size_t>(kCount));
  ASSERT_TRUE(Testing::RunUntil(*client_, [&] {
    return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); });
  }));
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(Text(requests[i]->Body()), "index " + std::to_string(i));
  EXPECT_EQ(client_->RunningCount(), 0u);
}

TEST_F(HttpExchangeTest, BodyIsHandedOverWithoutACopy) {
  auto request = client_->CreateRequest(server_.Url("/large"), "GET");
  ASSERT_TRUE(request->Start());
  ASSERT_TRUE(RunUntilDone(*client_, *request));
  ASSERT_EQ(request->Body().size(), 256u * 1024);
  // The address is noted before the body is taken. Finding the same address afterwards proves that
  // the buffer was moved, as a copy would have its own while this one still exists.
  const std::uint8_t* held = request->Body().data();
  std::vector<std::uint8_t> body = request->TakeBody();
  EXPECT_EQ(body.data(), held);
  EXPECT_TRUE(request->Body().empty());
}

TEST_F(HttpExchangeTest, ARequestServesOneExchangeOnly) {
  auto request = client_->CreateRequest(server_.Url("/index"), "GET");
  ASSERT_TRUE(request->Start());
  EXPECT_FALSE(request->Start());
  ASSERT_TRUE(RunUntilDone(*client_, *request));
  // Refused after the end as well as during the run. The checks below make sure that neither
  // refusal disturbs the result of the first exchange.
  EXPECT_FALSE(request->Start());
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_FALSE(request->HasNetworkError());
}

}  // namespace
}  // namespace Velmo::Engine
