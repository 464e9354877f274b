// The HTTP connectors against the local game server: what counts as
// success, the no-progress time-out, abort, an unreachable network, a
// download into a file, and the packaged-file reader.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/net/http_client.h"
#include "net/http/http_client_pump.h"
#include "net/http/streaming_assets_connector.h"
#include "net/http/web_request_connector.h"
#include "server/fault_switches.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/net_fixture.h"

namespace Velmo::NetTests {
namespace {

using namespace Networking::HTTP;
using Server::Fault;

// What one exchange reported.
struct Outcome {
  std::shared_ptr<ResponseData> success;
  std::shared_ptr<ErrorResponseData> error;
  // Both callbacks raise the same counter, so an exchange that reported twice, or once as a
  // success and once as an error, shows up as 2.
  int callbacks = 0;
  bool done() const { return callbacks > 0; }
};

class ConnectorTest : public NetTest {
 protected:
  std::string Url(const std::string& path = "time/get") const { return server->BaseUrl() + "/" + path; }

  // The callbacks hold the outcome by reference, so it has to outlive the exchange; the tests
  // declare it locally and run until done before they leave its scope.
  void Send(IConnector& connector, Outcome& outcome) {
    connector.Send(
        [&outcome](std::shared_ptr<ResponseData> r) {
          outcome.success = std::move(r);
          ++outcome.callbacks;
        },
        [&outcome](std::shared_ptr<ErrorResponseData> e) {
          outcome.error = std::move(e);
          ++outcome.callbacks;
        },
        false);
  }

  // Sends a body, so that the progress moves once when it has gone out and
  // then stands still while the server stalls.
  std::shared_ptr<WebRequestBufferConnector> StalledExchange(Outcome& outcome, int& lastProgressFrame) {
    // The stall is registered before the request goes out, so that the request cannot be answered
    // ahead of it.
    server->Faults().Add(Fault::StallUntilReleased().ForPath("time/get"));
    auto connector = std::make_shared<WebRequestBufferConnector>(Url(), HTTPMethod::Post);
    // The two bytes of this body are what the wait below looks for in BytesSent.
    connector->SetRawData({'{', '}'});
    // The frame is preset to the current one, so the count has a start even before the first
    // progress callback.
    lastProgressFrame = static_cast<int>(Engine::Runtime::Current().time().frameCount);
    connector->set_onProgress([&lastProgressFrame](double, double) {
      lastProgressFrame = static_cast<int>(Engine::Runtime::Current().time().frameCount);
    });
    Send(*connector, outcome);
    // The body goes out before the first frame looks, so the progress has
    // moved once (to one half) when the count starts.
    for (int waits = 0; waits < 400 && connector->request().BytesSent() < 2; ++waits) {
      // The client is polled directly and the harness is not stepped, so the frame count stands
      // still while the body goes out. The number of waits is bounded, so a request that never
      // sends its body fails the check below instead of hanging.
      Engine::HttpClient::Default().WaitForActivity(50);
      Engine::HttpClient::Default().Poll();
    }
    // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns the connector.
    EXPECT_EQ(connector->request().BytesSent(), 2);
    return connector;
  }
};

TEST(ConnectorRules, SuccessStatuses) {
  struct Case {
    int status;
    bool success;
  };
  // The pairs 199/200 and 299/300 mark the two ends of the success range. 304 is the one status
  // outside it that also counts as success.
  for (const Case& c : std::vector<Case>{{199, false},
                                         {200, true},
                                         {204, true},
                                         {299, true},
                                         {300, false},
                                         {304, true},
                                         {404, false},
                                         {500, false}}) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(IsSuccessStatus(c.status), c.success);
  }
}

TEST(ConnectorRules, PlainHttpOnlyForLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c : std::vector<Case>{
           {"https://api.example.com/api", true},
           {"HTTPS://api.example.com", true},
           {"http://127.0.0.1:8080/api", true},
           {"http://127.12.0.3/api", true},
           {"http://localhost:9000/api", true},
           {"http://[::1]:9000/api", true},
           {"http://api.example.com/api", false},
           {"http://127.0.0.1.example.com/api", false},
           {"http://127.0.0.1@example.com/api", false},
           {"http://1270.0.0.1/api", false},
           {"ftp://127.0.0.1/file", false},
           {"127.0.0.1/api", false},
       }) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsAllowedAddress(c.url), c.allowed);
  }
}

TEST_F(ConnectorTest, StatusDecidesBetweenSuccessAndError) {
  struct Case {
    int status;
    bool success;
    HTTPResult result;
  };
  // 304 comes last: the local server sends a body with it, which no client
  // reads, so the connection it leaves behind is not fit for reuse.
  for (const Case& c : std::vector<Case>{{200, true, HTTPResult::Success},
                                         {299, true, HTTPResult::Success},
                                         {300, false, HTTPResult::UnknownError},
                                         {404, false, HTTPResult::UnknownError},
                                         {500, false, HTTPResult::ServerError},
                                         {304, true, HTTPResult::Success}}) {
    SCOPED_TRACE(c.status);
    // Status 200 is the server's ordinary answer and needs no fault. The others replace the status
    // of the same endpoint.
    if (c.status != 200) server->Faults().Add(Fault::Status(c.status, true, 0).ForPath("time/get"));
    auto connector = std::make_shared<WebRequestBufferConnector>(Url(), HTTPMethod::Post);
    Outcome outcome;
    Send(*connector, outcome);
    connector.reset();  // the running exchange keeps itself alive
    ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
    // The counter is compared with 1 because RunUntil stops at one callback or more and would not
    // notice a second.
    EXPECT_EQ(outcome.callbacks, 1);
    if (c.success) {
      ASSERT_TRUE(outcome.success);
      EXPECT_EQ(outcome.success->statusCode, c.status);
      ASSERT_TRUE(outcome.success->headers);
      // The name is asked for in lower case on purpose, since header names have no case in HTTP.
      EXPECT_TRUE(outcome.success->Header("x-encrypted").has_value()) << "header names match without case";
    } else {
      ASSERT_TRUE(outcome.error);
      EXPECT_EQ(outcome.error->statusCode, c.status) << outcome.error->message;
      // Of the statuses here, 500 maps to ServerError, while 300 and 404 both come out as
      // UnknownError; the status code beside the result tells those apart.
      EXPECT_EQ(outcome.error->result, c.result);
      // The API client still reads the server's envelope from an error.
      ASSERT_TRUE(outcome.error->data);
      EXPECT_NE(std::string(outcome.error->data->begin(), outcome.error->data->end()).find("\"r\":"),
                std::string::npos);
    }
  }
}

// A broken transfer is an error, and the memory receiver's error record
// keeps what had arrived of the body; the file receiver's keeps none.
TEST_F(ConnectorTest, ACutAnswerIsAnErrorThatKeepsWhatArrived) {
  for (bool toFile : {false, true}) {
    SCOPED_TRACE(toFile ? "file" : "memory");
    server->Faults().Add(Fault::DropMidBody().ForPath("time/get"));
    // Both receivers are held through their common base, so the rest of the round is the same code
    // and differs only in what it expects of the body.
    std::shared_ptr<WebRequestConnector> connector;
    if (toFile) {
      connector = std::make_shared<WebRequestFileConnector>(Url(), dir / "cut.json", HTTPMethod::Post);
    } else {
      connector = std::make_shared<WebRequestBufferConnector>(Url(), HTTPMethod::Post);
    }
    Outcome outcome;
    Send(*connector, outcome);
    ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.callbacks, 1);
    EXPECT_EQ(outcome.error->result, HTTPResult::UnknownError);
    // The status line had arrived before the connection was cut, so the record says 200 and is an
    // error all the same. A success needs a complete transfer as well as a good status.
    EXPECT_EQ(outcome.error->statusCode, 200);
    const std::int64_t announced = connector->request().ExpectedBytes();
    if (toFile) {
      EXPECT_FALSE(outcome.error->data.has_value());
    } else {
      ASSERT_TRUE(outcome.error->data);
      EXPECT_FALSE(outcome.error->data->empty());
      // The part kept is neither empty nor whole: it must be shorter than the length the server
      // announced.
      EXPECT_LT(static_cast<std::int64_t>(outcome.error->data->size()), announced);
    }
  }
}

TEST_F(ConnectorTest, BufferedSuccessCarriesTheBody) {
  auto connector = std::make_shared<WebRequestBufferConnector>(Url(), HTTPMethod::Post);
  Outcome outcome;
  Send(*connector, outcome);
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
  ASSERT_TRUE(outcome.success && outcome.success->data);
  const std::string body(outcome.success->data->begin(), outcome.success->data->end());
  EXPECT_NE(body.find("\"r\":300001"), std::string::npos) << body;  // no API headers were sent
}

// Frames of one second: the exchange is cut exactly `timeout` frames after
// the progress last moved, and it is reported as a time-out, not an abort.
TEST_F(ConnectorTest, StalledExchangeTimesOutAfterWholeSecondsWithoutProgress) {
  // A fraction is cut off, not rounded: 10.7 becomes 10 and the exchange ends ten frames after the
  // last progress. The value 3.0 shows that a limit below the default is honoured too.
  for (float timeout : {10.7f, 3.0f}) {
    SCOPED_TRACE(timeout);
    // At one second a frame, a number of frames can be compared directly with a number of seconds.
    harness->SetFrameTime(1.0);
    Outcome outcome;
    int lastProgress = 0;
    auto connector = StalledExchange(outcome, lastProgress);
    // The limit is set while the exchange is already running and must still apply to it.
    connector->set_timeout(timeout);
    EXPECT_FLOAT_EQ(connector->timeout(), static_cast<float>(static_cast<int>(timeout)));
    // The bound of 100 frames is well above the longest limit of 10, so a time-out that never
    // comes fails here.
    ASSERT_TRUE(RunUntil([&] { return outcome.done(); }, 100));
    const int errorFrame = static_cast<int>(Engine::Runtime::Current().time().frameCount);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->result, HTTPResult::TimedOut);
    EXPECT_EQ(outcome.error->message, "TimeOut");
    // No answer arrived, so there is no status to report and the code stays 0.
    EXPECT_EQ(outcome.error->statusCode, 0);
    EXPECT_EQ(errorFrame - lastProgress, static_cast<int>(timeout));
    // The time-out stops the request by aborting it, so this flag is set here as well. Callers
    // tell the two apart by the result, which is TimedOut and not Aborted.
    EXPECT_TRUE(connector->isAbort());
    // The server would otherwise go on holding the first round's request while the second round
    // stalls its own.
    server->Faults().ReleaseStalls();
  }
}

TEST_F(ConnectorTest, DefaultTimeoutIsTenSeconds) {
  WebRequestBufferConnector connector(Url(), HTTPMethod::Get);
  EXPECT_FLOAT_EQ(connector.timeout(), 10.0f);
}

// A slow answer whose bytes keep coming is never cut, however many seconds
// of frames it takes in all.
TEST_F(ConnectorTest, SlowButMovingExchangeIsNeverCut) {
  // Three frames of four seconds without progress make 12 seconds, past the default limit of 10,
  // so the exchange survives only if arriving bytes restart the count.
  harness->SetFrameTime(4.0);
  server->Faults().Add(Fault::Trickle(2, std::chrono::milliseconds(20)).ForPath("time/get"));
  auto connector = std::make_shared<WebRequestBufferConnector>(Url(), HTTPMethod::Post);
  Outcome outcome;
  int frames = 0;
  Send(*connector, outcome);
  for (; frames < 2000 && !outcome.done(); ++frames) {
    // Let at least one more chunk arrive before the next frame looks.
    const double before = connector->progress();
    // The wait ends as soon as the progress moves or the request is finished. Stepping without it
    // could run several long frames between two chunks and cause a time-out that has nothing to do
    // with the connector.
    for (int waits = 0; waits < 400 && connector->progress() == before && !connector->request().IsDone(); ++waits) {
      Engine::HttpClient::Default().WaitForActivity(50);
      Engine::HttpClient::Default().Poll();
    }
    harness->Step();
  }
  ASSERT_TRUE(outcome.success) << (outcome.error ? outcome.error->message : "no answer");
  // At four seconds a frame this needs at least three frames. A quicker answer would pass without
  // ever having been at risk of a time-out.
  EXPECT_GT(frames * 4.0, 10.0) << "the answer should span more than one time-out of frame time";
}

// The server knows an answer it holds back by the port the request came
// from, which is the port of the client's connection: frames on a test's
// clock skip their socket wait for it while it is held, and only then. A
// stall of a set duration ends by itself, so it is never counted as held.
TEST_F(ConnectorTest, AHeldAnswerIsKnownByTheClientsPortUntilReleased) {
  Outcome outcome;
  int lastProgress = 0;
  auto connector = StalledExchange(outcome, lastProgress);
  // The port can be looked up only once the server has the request in hand, so the test waits for
  // the stall to be counted.
  ASSERT_TRUE(RunUntil([&] { return server->Faults().StalledCount() == 1; }));
  std::vector<int> asked;
  // The predicate notes each port it is asked about, which tells the test both the client's port
  // and how many transfers were consulted.
  const auto held = [&](int port) {
    asked.push_back(port);
    return server->Faults().HoldsAnswerTo(port);
  };
  Engine::HttpClient::Default().WaitForActivity(10, held);
  ASSERT_EQ(asked.size(), 1u) << "one running transfer";
  EXPECT_TRUE(server->Faults().HoldsAnswerTo(asked[0]));
  // The neighbouring port shows that the answer depends on the port and is not simply true while
  // something is stalled.
  EXPECT_FALSE(server->Faults().HoldsAnswerTo(asked[0] + 1));
  server->Faults().ReleaseStalls();
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
  EXPECT_TRUE(outcome.success);
  // The same port is asked again after the release: the entry must go with the held answer, or
  // later waits would be skipped for nothing.
  EXPECT_FALSE(server->Faults().HoldsAnswerTo(asked[0]));

  server->Faults().Add(Fault::StallFor(std::chrono::milliseconds(300)).ForPath("time/get"));
  Outcome timed;
  auto second = std::make_shared<WebRequestBufferConnector>(Url(), HTTPMethod::Post);
  Send(*second, timed);
  // The 300 milliseconds may run out before the loop sees the stall, so a finished exchange ends
  // the wait as well.
  ASSERT_TRUE(RunUntil([&] { return server->Faults().StalledCount() == 1 || timed.done(); }));
  // The list still holds the first connection's port, which would spoil the count below.
  asked.clear();
  Engine::HttpClient::Default().WaitForActivity(10, held);
  // Once the exchange is finished no transfer may be left to ask about, so the count is checked
  // only while it was still running. The loop after it accepts an empty list.
  if (!timed.done()) EXPECT_EQ(asked.size(), 1u);
  for (int port : asked) EXPECT_FALSE(server->Faults().HoldsAnswerTo(port));
  ASSERT_TRUE(RunUntil([&] { return timed.done(); }));
  EXPECT_TRUE(timed.success);
}

TEST_F(ConnectorTest, AbortEndsTheExchangeAsAborted) {
  Outcome outcome;
  int lastProgress = 0;
  auto connector = StalledExchange(outcome, lastProgress);
  // The abort must hit a request that has reached the server, not one still connecting.
  ASSERT_TRUE(RunUntil([&] { return server->Faults().StalledCount() == 1; }));
  StepFrames(2);
  // Two frames with no callback show that the exchange was really pending, so the end that follows
  // comes from the abort.
  EXPECT_FALSE(outcome.done());
  connector->Abort();
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }, 10));
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->result, HTTPResult::Aborted);
  EXPECT_EQ(outcome.callbacks, 1);
}

TEST_F(ConnectorTest, UnreachableNetworkFailsInsideSend) {
  Engine::Device::state().reachability = Engine::NetworkReachability::NotReachable;
  auto connector = std::make_shared<WebRequestBufferConnector>(Url(), HTTPMethod::Post);
  Outcome outcome;
  Send(*connector, outcome);
  ASSERT_TRUE(outcome.done()) << "the error comes before Send returns";
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->result, HTTPResult::NotReachable);
  EXPECT_EQ(outcome.error->message, "NoneConnect");
  EXPECT_EQ(outcome.error->statusCode, 0);
  // The error was given from inside Send. The extra frames would bring out a second report if the
  // connector had also started a request, and the empty server log confirms that nothing was sent.
  StepFrames(3);
  EXPECT_EQ(outcome.callbacks, 1);
  EXPECT_EQ(server->Log().Size(), 0u);
}

TEST_F(ConnectorTest, PlainHttpToAnotherHostIsRefusedBeforeConnecting) {
  // The top-level name "invalid" is reserved and never resolves, so the test cannot reach a real
  // host even if the check were not made.
  auto connector = std::make_shared<WebRequestBufferConnector>("http://velmo.invalid/api/time/get", HTTPMethod::Post);
  Outcome outcome;
  Send(*connector, outcome);
  // No frame is run between Send and this line, so the refusal has to come from within the call.
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->result, HTTPResult::UnknownError);
  EXPECT_EQ(outcome.error->statusCode, 0);
}

TEST_F(ConnectorTest, FileDownloadStoresTheBodyAndReportsOneZeroByte) {
  // Neither folder of this path exists beforehand, so the connector has to create the whole chain
  // when it is constructed, before anything is sent.
  const std::string path = dir / "downloads/nested/time.json";
  auto connector = std::make_shared<WebRequestFileConnector>(Url(), path, HTTPMethod::Post);
  EXPECT_TRUE(Engine::FileSystem::DirectoryExists(dir / "downloads/nested")) << "the folder is made at once";
  Outcome outcome;
  Send(*connector, outcome);
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(outcome.success->statusCode, 200);
  ASSERT_TRUE(outcome.success->data);
  // The body goes to the file and not into memory. The single zero byte takes its place, so
  // callers find data present but must read the content from the path.
  EXPECT_EQ(*outcome.success->data, std::vector<std::uint8_t>{0});
  EXPECT_NE(Testing::ReadText(path).find("\"r\":300001"), std::string::npos);
}

TEST_F(ConnectorTest, FileDownloadErrorsCarryNoBody) {
  server->Faults().Add(Fault::Status(500, true, 0).ForPath("time/get"));
  auto connector = std::make_shared<WebRequestFileConnector>(Url(), dir / "f.json", HTTPMethod::Post);
  Outcome outcome;
  Send(*connector, outcome);
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->result, HTTPResult::ServerError);
  // Unlike the buffer connector, which hands over the server's envelope with an error status, the
  // file connector leaves the data unset, and callers must not expect an error body.
  EXPECT_FALSE(outcome.error->data.has_value());
}

TEST_F(ConnectorTest, PackagedFileIsReadOnALaterFrame) {
  const std::string packaged = Engine::AppFolders::streamingAssetsPath();
  ASSERT_TRUE(Engine::FileSystem::CreateDirectories(packaged + "/bundles"));
  // The file is written under the streaming assets folder, while the connector is given only the
  // path relative to it.
  Testing::WriteText(packaged + "/bundles/a.bin", "packaged bytes");

  auto connector = std::make_shared<StreamingAssetsConnector>("bundles/a.bin", HTTPMethod::Get);
  Outcome outcome;
  Send(*connector, outcome);
  // The outcome is still open when Send returns, although the file is local, so callers can finish
  // their own setup before the callback comes. The five frames allowed next bound how late it may
  // be.
  EXPECT_FALSE(outcome.done());
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }, 5));
  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(outcome.success->statusCode, 200);
  // No HTTP exchange took place: the 200 lets callers treat the result like a download, but there
  // are no headers, and code that reads them has to allow for that.
  EXPECT_FALSE(outcome.success->headers.has_value());
  EXPECT_EQ(std::string(outcome.success->data->begin(), outcome.success->data->end()), "packaged bytes");
}

TEST_F(ConnectorTest, MissingPackagedFileIsAnError) {
  auto connector = std::make_shared<StreamingAssetsConnector>("bundles/missing.bin", HTTPMethod::Get);
  Outcome outcome;
  Send(*connector, outcome);
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }, 5));
  EXPECT_FALSE(outcome.success);
  ASSERT_TRUE(outcome.error);
  // A missing file is reported through the error callback with the general result, so callers have
  // the message, which must not be empty, to say what went wrong.
  EXPECT_EQ(outcome.error->result, HTTPResult::UnknownError);
  EXPECT_FALSE(outcome.error->message.empty());
}

}  // namespace
}  // namespace Velmo::NetTests
