// One exchange end to end against the local server: bodies plain and
// encrypted, every kind of failure reaching the callbacks, the queue that
// keeps one request in flight, the no-progress time-out, and a log that
// holds no secret.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/device.h"
#include "engine/net/http_client.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/time_get_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "server/wire_protocol.h"
#include "tests/net/net_fixture.h"
#include "tests/net/test_endpoints.h"

namespace Velmo::NetTests {
namespace {

namespace NetAPI = Networking::API;
namespace HTTP = Networking::HTTP;
using Game::APIManager;
using Server::Fault;

// What the callbacks of one request saw.
struct Calls {
  std::shared_ptr<EchoRecord> success;
  std::optional<NetAPI::APIErrorResponseData> error;
  // Counters and not flags, so that a callback which runs twice shows up as 2.
  int successes = 0;
  int errors = 0;
  int completes = 0;
  // Waits on the completion callback because it follows success and failure alike, and also comes
  // when a handler suppresses the success callback.
  bool done() const { return completes > 0; }
};

class ApiExchangeTest : public NetTest {
 protected:
  // The order matters: the base creates the server, the echo endpoint is added to it, and then the
  // login runs. The handler's records are cleared last, because registration and login are
  // exchanges too and would be counted in the tests. The server's log is not cleared here.
  void SetUp() override {
    NetTest::SetUp();
    RegisterEchoEndpoint(*server);
    RegisterAndLogin();
    handler.events.clear();
    handler.errors.clear();
    handler.preConnects = 0;
  }

  // Sends one echo request and returns at once; the caller steps the frames. The callbacks hold a
  // reference to the caller's Calls, which must therefore stay at its address until they have run.
  // The returned pointer lets a test read the merge count and the error state afterwards.
  std::shared_ptr<TestEchoRequest> Echo(Calls& calls, const EchoRecord& post = EchoRecord{"ping", 7, {1, 2, 3}}) {
    auto request = APIManager::instance().CreateRequest<TestEchoRequest>();
    EXPECT_TRUE(request);
    // The check above does not stop the function, so a missing request must leave here before it
    // is used.
    if (!request) return nullptr;
    request->SetData(post);
    request->set_onRequestComplete([&calls] { ++calls.completes; });
    request->Send(
        [&calls](const std::shared_ptr<EchoRecord>& r) {
          calls.success = r;
          ++calls.successes;
        },
        [&calls](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) {
          calls.error = e;
          ++calls.errors;
        });
    return request;
  }
};

TEST_F(ApiExchangeTest, BodiesTravelPlainOrEncryptedBothWays) {
  struct Case {
    bool encryptRequest;
    Server::ResponseEncryption answers;
    bool answerEncrypted;
  };
  // Text beyond ASCII and escaped quotes must survive JSON encoding and the cipher in both
  // directions.
  const EchoRecord post{"こんにちは \"quoted\"", 42, {4, 5}};
  // LikeRequest makes the answer follow the request. On and Off turn it the other way, a plain
  // request with an encrypted answer and the reverse, so the client cannot read an answer by its
  // own encryption setting.
  for (const Case& c : std::vector<Case>{{false, Server::ResponseEncryption::LikeRequest, false},
                                         {true, Server::ResponseEncryption::LikeRequest, true},
                                         {false, Server::ResponseEncryption::On, true},
                                         {true, Server::ResponseEncryption::Off, false}}) {
    SCOPED_TRACE(std::string(c.encryptRequest ? "encrypted" : "plain") + " request, answer " +
                 (c.answerEncrypted ? "encrypted" : "plain"));
    // Emptied for each case, so that the first echo entry read below belongs to this request.
    server->Log().Clear();
    server->SetResponseEncryption(c.answers);
    APIManager::instance().set_doEncrypt(c.encryptRequest);
    Calls calls;
    auto request = Echo(calls, post);
    ASSERT_TRUE(RunUntil([&] { return calls.done(); }));

    const Server::RequestRecord seen = LogFor("test/echo").at(0);
    EXPECT_EQ(seen.headers.Value("X-ENCRYPTED"), c.encryptRequest ? "1" : "0");
    EXPECT_EQ(seen.bodyEncrypted, c.encryptRequest);
    EXPECT_EQ(seen.post, boost::json::parse(R"({"text":"こんにちは \"quoted\"","number":42,"list":[4,5]})"));
    if (c.encryptRequest) {
      EXPECT_EQ(seen.rawBody.find("こんにちは"), std::string::npos) << "the cipher hides the record";
    } else {
      // On the wire the record is wrapped under "d"; the post compared above is the inner record,
      // already unwrapped.
      EXPECT_EQ(seen.rawBody, R"({"d":{"text":"こんにちは \"quoted\"","number":42,"list":[4,5]}})");
    }
    EXPECT_EQ(seen.responseEncrypted, c.answerEncrypted);
    // Stops the test here on a failure, because the lines below read through the success pointer.
    ASSERT_EQ(calls.successes, 1) << (calls.error ? calls.error->message() : "");
    EXPECT_EQ(calls.success->text, post.text);
    EXPECT_EQ(calls.success->number, 42);
    EXPECT_EQ(calls.success->list, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(request->merges, 1);
  }
}

TEST_F(ApiExchangeTest, RequestWithoutSetDataGoesWithAnEmptyBody) {
  auto request = APIManager::instance().CreateRequest<API::TimeGetRequest>();
  ASSERT_TRUE(request);
  // Not signed: the answer needs no "x-signature".
  server->Faults().Add(Fault::MissingSignature().ForPath("time/get"));
  bool ok = false;
  // There is no error callback, so a failed exchange would show as the wait running out.
  request->Send([&](const auto&) { ok = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return ok; }));
  const Server::RequestRecord seen = LogFor("time/get").at(0);
  // Without SetData the body has no bytes at all, not even an empty "d" wrapper, yet the content
  // type is still sent.
  EXPECT_TRUE(seen.rawBody.empty());
  EXPECT_TRUE(seen.post.is_null());
  EXPECT_EQ(seen.headers.Value("Content-Type"), "application/json");
}

TEST_F(ApiExchangeTest, EachResultTypeReachesTheErrorCallback) {
  for (int type = 1; type <= 9; ++type) {
    // Gives one code for each leading digit, for example 3 * 100000 + 42 = 300042. The last,
    // 900042, lies near the client's own codes and must still arrive as the server sent it.
    const std::int32_t code = type * 100000 + 42;
    SCOPED_TRACE(code);
    const std::string text = "server says " + std::to_string(code);
    server->Faults().Add(Fault::Result(code, text).ForPath("test/echo"));
    Calls calls;
    auto request = Echo(calls);
    ASSERT_TRUE(RunUntil([&] { return calls.done(); }));
    EXPECT_EQ(calls.successes, 0);
    ASSERT_EQ(calls.errors, 1);
    EXPECT_EQ(calls.error->result, code);
    EXPECT_EQ(calls.error->apiError, text);
    EXPECT_EQ(calls.error->message(), text);
    // The HTTP exchange itself went well, so there is no transport error; the code is found in the
    // decoded envelope, under r.
    EXPECT_FALSE(calls.error->httpError);
    ASSERT_TRUE(calls.error->data);
    EXPECT_EQ(calls.error->data->r, code);
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(request->merges, 0);
    ASSERT_FALSE(handler.errors.empty());
    EXPECT_EQ(handler.errors.back().result, code) << "the handlers hear it first";
  }
}

// Answers that fail on the client's side: nothing is merged and the
// client's own code reaches the callback.
TEST_F(ApiExchangeTest, BrokenAnswersGiveTheClientCodes) {
  struct Case {
    Fault fault;
    std::int32_t code;
    // True for the signature faults, where the body decodes and fails only the later check. The
    // other faults leave nothing decoded to pass on.
    bool withEnvelope;
  };
  // The codes follow the step that fails: 900000 for the signature, 900001 for a body that does
  // not decode, 900002 for an empty one.
  for (const Case& c : std::vector<Case>{{Fault::WrongSignature(), 900000, true},
                                         {Fault::MissingSignature(), 900000, true},
                                         {Fault::NonJsonBody(), 900001, false},
                                         {Fault::TruncatedBody(), 900001, false},
                                         // Half a body, then the connection closes: the
                                         // half that came is read, and does not decode.
                                         {Fault::DropMidBody(), 900001, false},
                                         {Fault::EmptyBody(), 900002, false}}) {
    SCOPED_TRACE(Server::FaultName(c.fault.kind));
    Fault fault = c.fault;
    server->Faults().Add(fault.ForPath("test/echo"));
    Calls calls;
    auto request = Echo(calls);
    ASSERT_TRUE(RunUntil([&] { return calls.done(); }));
    EXPECT_EQ(calls.successes, 0);
    ASSERT_EQ(calls.errors, 1);
    EXPECT_EQ(calls.error->result, c.code);
    EXPECT_EQ(static_cast<bool>(calls.error->data), c.withEnvelope);
    EXPECT_EQ(request->merges, 0) << "an answer that failed its checks is never merged";
    EXPECT_TRUE(request->isError());
    EXPECT_FALSE(request->Response()) << "nor kept as the response";
  }
}

// Error statuses: a body is read as the server's envelope; an error status
// whose body claims success still fails, without a merge. A connection that
// closes after the request, before any answer, is a transport failure.
TEST_F(ApiExchangeTest, ErrorStatusesTakeTheErrorRoute) {
  struct Case {
    Fault fault;
    std::int32_t result;
    bool httpError;
    int status;
  };
  // A failure code in the body wins over the status: 500 with 200123 is reported as 200123 without
  // a transport error. With code 0, with no body or with no answer, the result is 0 and the
  // transport error tells what happened. A dropped connection has status 0.
  for (const Case& c : std::vector<Case>{{Fault::Status(500, true, 0), 0, true, 500},
                                         {Fault::Status(500, true, 200123), 200123, false, 500},
                                         {Fault::Status(503, false, 0), 0, true, 503},
                                         {Fault::DropAfterRequest(), 0, true, 0}}) {
    SCOPED_TRACE(c.status);
    Fault fault = c.fault;
    server->Faults().Add(fault.ForPath("test/echo"));
    Calls calls;
    auto request = Echo(calls);
    ASSERT_TRUE(RunUntil([&] { return calls.done(); }));
    EXPECT_EQ(calls.successes, 0);
    ASSERT_EQ(calls.errors, 1);
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(calls.error->result, c.result);
    // Must hold before the optional is read below.
    ASSERT_EQ(static_cast<bool>(calls.error->httpError), c.httpError);
    if (c.httpError) {
      EXPECT_EQ(calls.error->httpError->statusCode, c.status);
      // Here 500 maps to ServerError, while 503 and the dropped connection both map to
      // UnknownError.
      EXPECT_EQ(calls.error->httpError->result,
                c.status == 500 ? HTTP::HTTPResult::ServerError : HTTP::HTTPResult::UnknownError);
    }
    EXPECT_EQ(request->merges, 0);
  }
}

// The server acted on the request and its answer was lost with the kept-alive
// connection: the request is not sent again behind the caller's back (a draw
// would be paid twice); the caller hears the failure.
TEST_F(ApiExchangeTest, ARequestWhoseConnectionDropsGoesOutOnce) {
  Calls before;
  auto first = Echo(before);  // leaves a connection open for the next one
  ASSERT_TRUE(RunUntil([&] { return before.done(); }));
  ASSERT_EQ(before.successes, 1);

  server->Faults().Add(Fault::DropAfterRequest().ForPath("test/echo"));
  Calls calls;
  auto request = Echo(calls);
  ASSERT_TRUE(RunUntil([&] { return calls.done(); }));
  EXPECT_EQ(calls.successes, 0);
  ASSERT_EQ(calls.errors, 1);
  ASSERT_TRUE(calls.error->httpError);
  EXPECT_EQ(calls.error->httpError->result, HTTP::HTTPResult::UnknownError);
  // Extra frames give a repeated request time to reach the server before the log is counted.
  StepFrames(5);
  const auto log = LogFor("test/echo");
  // One entry from the first echo and one from the dropped request; a resend would make it 3.
  ASSERT_EQ(log.size(), 2u) << "the dropped request reached the server once";
  EXPECT_EQ(log[1].fault, "drop-after-request");
}

TEST_F(ApiExchangeTest, StalledServerTimesOutAsATransportError) {
  // Long frames bring the no-progress time-out within few steps, so the test need not sit through
  // it in real time.
  harness->SetFrameTime(1.0);
  server->Faults().Add(Fault::StallUntilReleased().ForPath("test/echo"));
  Calls calls;
  auto request = Echo(calls);
  ASSERT_TRUE(RunUntil([&] { return calls.done(); }, 60));
  ASSERT_EQ(calls.errors, 1);
  // As with other transport failures the result stays 0; the cause stands in httpError and the
  // message comes from there.
  EXPECT_EQ(calls.error->result, 0);
  ASSERT_TRUE(calls.error->httpError);
  EXPECT_EQ(calls.error->httpError->result, HTTP::HTTPResult::TimedOut);
  EXPECT_EQ(calls.error->message(), "TimeOut");
  ASSERT_EQ(handler.errors.size(), 1u);
  EXPECT_TRUE(handler.errors[0].httpError);
  // The stalled request is still held on the server after the client has given up, so it is let go
  // before the test ends.
  server->Faults().ReleaseStalls();
}

TEST_F(ApiExchangeTest, OneRequestInFlightAtATime) {
  server->Faults().Add(Fault::StallUntilReleased().ForPath("test/echo"));
  // Sized before the first send, because the callbacks keep references to the elements and a
  // growing vector would move them.
  std::vector<Calls> calls(3);
  std::vector<std::shared_ptr<TestEchoRequest>> requests;
  requests.reserve(3);
  for (int i = 0; i < 3; ++i) requests.push_back(Echo(calls[i], EchoRecord{"n" + std::to_string(i), i, {}}));
  // Waits until the first request is held at the server. The ten frames after that give the other
  // two every chance to go out too early.
  ASSERT_TRUE(RunUntil([&] { return server->Faults().StalledCount() == 1; }));
  StepFrames(10);
  EXPECT_EQ(handler.preConnects, 1);
  EXPECT_EQ(Engine::HttpClient::Default().RunningCount(), 1u);
  // The count includes the request in flight: one running and two waiting make 3.
  EXPECT_EQ(APIManager::instance().QueuedCount(), 3u);

  server->Faults().ReleaseStalls();
  ASSERT_TRUE(RunUntil([&] { return calls[0].done() && calls[1].done() && calls[2].done(); }));
  const auto log = LogFor("test/echo");
  ASSERT_EQ(log.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(log[i].post.at("text").as_string(), "n" + std::to_string(i)) << "in the order of sending";
    EXPECT_EQ(calls[i].successes, 1);
  }
  // Each connect is bracketed by its pre- and post-connect calls.
  std::vector<std::string> brackets;
  for (const auto& e : handler.events) {
    // Keeps the first word of the connect events and skips other kinds. Strict alternation in the
    // result means that a request connects only after the one before it has ended.
    if (e.rfind("pre ", 0) == 0 || e.rfind("post ", 0) == 0) brackets.push_back(e.substr(0, e.find(' ')));
  }
  EXPECT_EQ(brackets, (std::vector<std::string>{"pre", "post", "pre", "post", "pre", "post"}));
}

TEST_F(ApiExchangeTest, SendingTwiceBeforeTheEndQueuesOnce) {
  Calls calls;
  auto request = Echo(calls);
  // Passes no callbacks. The single success counted below shows that those of the first Send are
  // still in place.
  request->Send();
  ASSERT_TRUE(RunUntil([&] { return calls.done(); }));
  StepFrames(5);
  EXPECT_EQ(LogFor("test/echo").size(), 1u);
  EXPECT_EQ(calls.successes, 1);
}

// A request the queue cannot hold (made outside the API manager, so nothing
// shares it) is never sent; its caller must still hear of it, or a page
// waiting on the answer waits for ever.
TEST_F(ApiExchangeTest, ARequestTheQueueCannotHoldFailsAtOnce) {
  Calls calls;
  // Owned by a unique_ptr, so there is no shared owner from which the queue could take a share.
  auto request = std::make_unique<TestEchoRequest>();
  request->set_onRequestComplete([&calls] { ++calls.completes; });
  request->Send(nullptr, [&calls](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) {
    calls.error = e;
    ++calls.errors;
  });
  EXPECT_EQ(calls.errors, 1) << "before Send returns";
  EXPECT_EQ(calls.completes, 1);
  ASSERT_TRUE(calls.error);
  EXPECT_EQ(calls.error->result, static_cast<std::int32_t>(NetAPI::APIErrorCode::UNKNOWN_ERROR));
  // The handlers hear the error without any pre or post event, since no connect was tried.
  EXPECT_EQ(handler.events, (std::vector<std::string>{"error test/echo"}));
  // Later frames must neither send the request after all nor report the failure a second time.
  StepFrames(3);
  EXPECT_TRUE(LogFor("test/echo").empty());
  EXPECT_EQ(calls.errors, 1);
}

TEST_F(ApiExchangeTest, UnreachableNetworkTellsTheHandlersOnly) {
  Engine::Device::state().reachability = Engine::NetworkReachability::NotReachable;
  Calls calls;
  auto request = Echo(calls);
  StepFrames(5);
  // The post event comes here without a pre event, so handlers cannot count on the two being
  // paired when the network is missing.
  EXPECT_EQ(handler.events, (std::vector<std::string>{"post test/echo", "notReachable test/echo"}));
  // Not even completion is called. A caller that waits on it depends on a handler sending the
  // request again.
  EXPECT_EQ(calls.completes + calls.errors + calls.successes, 0);
  // The log still holds the fixture's registration and login, so the total must equal those
  // entries alone.
  EXPECT_EQ(server->Log().Size(), LogFor("user/register").size() + LogFor("session/create").size());
  EXPECT_EQ(APIManager::instance().QueuedCount(), 0u) << "the handler may send it again";

  Engine::Device::state().reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  // Sent again without callbacks: the ones given to the first Send were kept through the failed
  // try and run now.
  request->Send();
  ASSERT_TRUE(RunUntil([&] { return calls.done(); }));
  EXPECT_EQ(calls.successes, 1);
}

// Skipping suppresses the callback alone. Completion still arrives, which is why the wait below
// ends.
TEST_F(ApiExchangeTest, HandlersMaySkipTheSuccessCallback) {
  handler.skipSuccess = true;
  Calls calls;
  auto request = Echo(calls);
  ASSERT_TRUE(RunUntil([&] { return calls.done(); }));
  EXPECT_EQ(calls.successes, 0);
  EXPECT_EQ(request->merges, 1) << "the merge is done all the same";
}

TEST_F(ApiExchangeTest, SuccessfulAnswersSetTheServerClock) {
  Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
  const auto serverNow = std::chrono::system_clock::from_time_t(1893456000);  // 2030-01-01 UTC
  // The server's clock stands still at one moment, so its text can be compared exactly, however
  // long the exchange takes.
  options.clock = [serverNow] { return serverNow; };
  const std::string serverText = Server::ServerTimeText(serverNow);
  // The device clock is pinned years behind the server's, so the two can agree only through the
  // offset taken from an answer.
  Engine::WallClock::Pin(Engine::DateTime::FromCivil(2026, 5, 5, 10, 0, 0));

  // A failed exchange leaves the clock alone.
  const Engine::TimeSpan before = Game::GameDateTime::Diff();
  server->Faults().Add(Fault::WrongSignature().ForPath("test/echo"));
  Calls failed;
  auto first = Echo(failed);
  ASSERT_TRUE(RunUntil([&] { return failed.done(); }));
  EXPECT_EQ(Game::GameDateTime::Diff(), before);

  // The new clock option needs a new server, and that one knows neither the echo endpoint nor the
  // player, so both are set up again. The answers to registration and login are enough to set the
  // clock.
  RestartServer(options);
  RegisterEchoEndpoint(*server);
  RegisterAndLogin();
  EXPECT_EQ(Game::GameDateTime::Now().ToString(), serverText);
}

// Keys, signatures, GUIDs, the device id and bodies stay out of the log,
// on the good path and on the failing ones alike.
TEST_F(ApiExchangeTest, LogHoldsNoSecret) {
  APIManager& api = APIManager::instance();
  api.set_doEncrypt(true);
  Calls good;
  auto echo = Echo(good, EchoRecord{"my secret answer", 1, {}});
  ASSERT_TRUE(RunUntil([&] { return good.done(); }));
  server->Faults().Add(Fault::WrongSignature().ForPath("test/echo"));
  Calls bad;
  auto rejected = Echo(bad, EchoRecord{"my secret answer", 2, {}});
  ASSERT_TRUE(RunUntil([&] { return bad.done(); }));

  // Collected after both exchanges, so the keys are those in use by then. The list also holds the
  // echo text and the player's name, which a logged body would reveal.
  std::vector<std::string> secrets = {api.commonKey(), api.sessionKey(),
                                      Game::VelmoSaveData::immutableData().deviceID(), "my secret answer", "Mio"};
  // Adds the header values and the raw body of each logged request, because values such as
  // signatures are known only once they have been sent.
  for (const auto& record : server->Log().Entries()) {
    for (const char* header : {"X-SIGNATURE", "X-AUTHORIZATION", "X-MASK-DATA", "X-REQUEST-ID"}) {
      if (record.headers.Has(header)) secrets.push_back(record.headers.Value(header));
    }
    // A request without a body gives no text to search for, so the opening of a plain body is
    // looked for instead.
    secrets.push_back(record.rawBody.empty() ? std::string("{\"d\":") : record.rawBody);
  }
  for (const auto& line : harness->console()) {
    for (const auto& secret : secrets) {
      // An empty text is found in any line, and one or two characters could match by chance.
      if (secret.size() < 3) continue;
      EXPECT_EQ(line.text.find(secret), std::string::npos) << "console line: " << line.text;
    }
  }

  // The debug setting is what lets a body through, so the capture is real.
  api.set_doEncrypt(false);
  Networking::NetworkingSettings settings = Networking::NetworkingConfig::settings();
  settings.outputPostDataLog = true;
  Networking::NetworkingConfig::SetSettings(settings);
  Calls logged;
  auto shown = Echo(logged, EchoRecord{"shown on purpose", 3, {}});
  ASSERT_TRUE(RunUntil([&] { return logged.done(); }));
  EXPECT_TRUE(harness->ConsoleContains("shown on purpose"));
}

}  // namespace
}  // namespace Velmo::NetTests
