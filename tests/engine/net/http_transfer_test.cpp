// Transfers over time: progress while data flows and while it does not,
// bodies streamed to a file, aborts, dropped connections, and requests or
// clients that go away mid-flight. The server sends only when the test opens
// its gate, so every step is driven by data, never by the clock.
#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/engine/net/test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Bytes;
using Testing::Gate;
using Testing::LoopbackServer;
using Testing::PatternByte;
using Testing::RunUntil;
using Testing::RunUntilDone;
using Testing::Text;

// Four chunks of 64 KiB make a body of 262144 bytes on the two /chunks routes.
constexpr std::size_t kChunk = std::size_t{64} * 1024;
constexpr std::size_t kChunks = 4;
// Half of this is 4 MiB, exactly 64 chunks, so no slice of /big straddles the point where the
// handler starts to wait for the second opening.
constexpr std::size_t kBigFile = std::size_t{8} * 1024 * 1024;

// Takes the offset within the whole body, not within the slice, so that slices sent one after
// another join into the sequence MatchesPattern expects from offset 0.
std::string Pattern(std::size_t offset, std::size_t length) {
  std::string out(length, '\0');
  for (std::size_t i = 0; i < length; ++i) out[i] = PatternByte(offset + i);
  return out;
}

bool MatchesPattern(const std::vector<std::uint8_t>& bytes) {
  // An empty vector matches, so a caller has to check the size as well.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (static_cast<char>(bytes[i]) != PatternByte(i)) return false;
  return true;
}

// The handlers run on the server's threads and block at gate_, while the test thread polls the
// client. A test that opens the gate n times knows how many bytes can arrive and can wait for
// exactly that count.
class HttpTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server_.Routes();
    // kChunks chunks of known total length; chunk n goes out after the n-th
    // opening of the gate.
    routes.Get("/chunks/known", [this](const httplib::Request&, httplib::Response& response) {
      // The library calls the provider again with the new offset until the announced length is
      // written, so the offset alone tells which chunk is due.
      response.set_content_provider(
          kChunk * kChunks, "application/octet-stream",
          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) { return SendChunk(offset, sink); });
    });
    // The same without a length: chunked transfer coding.
    routes.Get("/chunks/unknown", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/octet-stream",
                                            [this](std::size_t offset, httplib::DataSink& sink) {
                                              // With no length announced the provider has to say
                                              // when the body ends. At offset 262144 done()
                                              // finishes the chunked coding; without it the client
                                              // would go on waiting for data.
                                              if (offset >= kChunk * kChunks) {
                                                sink.done();
                                                return true;
                                              }
                                              return SendChunk(offset, sink);
                                            });
    });
    // A large body whose first half goes out at the first opening and the
    // rest at the second.
    routes.Get("/big", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(kBigFile, "application/octet-stream",
                                    [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      // Wait compares with the total number of openings, so one
                                      // opening frees every slice of the first half: offsets below
                                      // 4194304 need step 1, the others step 2.
                                      if (!gate_.Wait(offset < kBigFile / 2 ? 1 : 2)) return false;
                                      const std::size_t slice = std::min<std::size_t>(length, kChunk);
                                      const std::string bytes = Pattern(offset, slice);
                                      return sink.write(bytes.data(), bytes.size());
                                    });
    });
    // Reads the whole upload, then answers with its size once the gate opens.
    routes.Post("/hold", [this](const httplib::Request& request, httplib::Response& response) {
      // The library has read the body before it calls this handler, so a client can have sent
      // everything while no answer is on its way yet.
      if (!gate_.Wait(1)) return;
      response.set_content(std::to_string(request.body.size()), "text/plain");
    });
    // Announces 1 MiB, sends one chunk, then drops the connection.
    routes.Get("/drop", [](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(size_t{1024} * 1024, "application/octet-stream",
                                    [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The second call comes at offset 65536 and returns false,
                                      // which makes the library give up the connection short of
                                      // the 1048576 bytes announced.
                                      if (offset > 0) return false;
                                      const std::string bytes = Pattern(0, kChunk);
                                      return sink.write(bytes.data(), bytes.size());
                                    });
    });
    routes.Get("/small", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("small", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
  }

  void TearDown() override {
    // The gate goes first: a handler still blocked in Wait would keep the server's thread from
    // ending, and Stop joins that thread. The client may be gone already, in which case the reset
    // does nothing.
    gate_.Close();
    client_.reset();
    server_.Stop();
  }

  // Turns the offset into the step to wait for: offset 0 needs opening 1, offset 131072 needs
  // opening 3. It relies on offsets being multiples of kChunk, which holds because it writes
  // exactly one chunk per call.
  bool SendChunk(std::size_t offset, httplib::DataSink& sink) {
    if (!gate_.Wait(static_cast<int>(offset / kChunk) + 1)) return false;
    const std::string bytes = Pattern(offset, kChunk);
    return sink.write(bytes.data(), bytes.size());
  }

  // Polls a while with nothing let through and checks that nothing moved.
  void ExpectStill(const HttpRequest& request) {
    const double progress = request.Progress();
    const std::int64_t received = request.BytesReceived();
    // Polling on both sides of the wait takes in whatever woke it before the values are compared.
    // The comparison of progress is exact on purpose: a value that crept forward with time would
    // fail it. A failed ASSERT leaves this helper, not the calling test.
    for (int i = 0; i < 10; ++i) {
      client_->Poll();
      client_->WaitForActivity(10);
      client_->Poll();
      ASSERT_FALSE(request.IsDone());
      ASSERT_EQ(request.Progress(), progress);
      ASSERT_EQ(request.BytesReceived(), received);
    }
  }

  // Returns with exactly one chunk received and the handler blocked before the second. The gate
  // must not have been opened before, or more bytes could arrive and the equality might be missed.
  // It uses EXPECT because ASSERT cannot return from a function that has a result.
  std::unique_ptr<HttpRequest> StartWithFirstChunk(const std::string& path) {
    auto request = client_->CreateRequest(server_.Url(path), "GET");
    EXPECT_TRUE(request->Start());
    gate_.Open();
    EXPECT_TRUE(RunUntil(*client_, [&] { return request->BytesReceived() == static_cast<std::int64_t>(kChunk); }));
    return request;
  }

  LoopbackServer server_;
  std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
  // Destroyed before server_, being declared after it, so no handler may still use it by then;
  // TearDown has stopped the server at that point.
  Gate gate_;
};

// The parameter is the path, so the same expectations run with and without a known body length.
class HttpProgressTest : public HttpTransferTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HttpProgressTest, ProgressMovesWithTheBytesAndStaysPutWhileTheServerStalls) {
  auto request = client_->CreateRequest(server_.Url(GetParam()), "GET");
  ASSERT_TRUE(request->Start());
  EXPECT_EQ(request->Progress(), 0.0);

  // The headers come first; they are bytes too.
  ASSERT_TRUE(RunUntil(*client_, [&] { return request->StatusCode() == 200; }));
  // The status arrives while the gate is still shut, because the server sends the headers before
  // it asks the provider for data. Progress is therefore above zero with no body byte received.
  const double afterHeaders = request->Progress();
  EXPECT_GT(afterHeaders, 0.0);
  ExpectStill(*request);

  std::vector<double> seen{afterHeaders};
  // Stops one chunk short, after three of four, so that progress must still be below 1.0 at every
  // check. The last chunk is let through after the loop, where the request has to finish.
  for (std::size_t chunk = 1; chunk < kChunks; ++chunk) {
    SCOPED_TRACE("chunk " + std::to_string(chunk));
    const double before = request->Progress();
    gate_.Open();
    // RunUntil evaluates the condition after each poll, so the condition also samples progress
    // between the chunk borders, not just at them.
    ASSERT_TRUE(RunUntil(*client_, [&] {
      seen.push_back(request->Progress());
      return request->BytesReceived() == static_cast<std::int64_t>(chunk * kChunk);
    }));
    EXPECT_GT(request->Progress(), before);
    EXPECT_LT(request->Progress(), 1.0);
    ExpectStill(*request);
  }

  gate_.Open();
  ASSERT_TRUE(RunUntil(*client_, [&] {
    seen.push_back(request->Progress());
    return request->IsDone();
  }));
  EXPECT_FALSE(request->HasNetworkError()) << request->Error();
  EXPECT_EQ(request->Progress(), 1.0);
  // Equal neighbours count as sorted: progress may stand still but not drop.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never goes back";
  EXPECT_EQ(request->Body().size(), kChunk * kChunks);
  EXPECT_TRUE(MatchesPattern(request->Body()));
}

INSTANTIATE_TEST_SUITE_P(KnownAndUnknownLength, HttpProgressTest,
                         ::testing::Values("/chunks/known", "/chunks/unknown"));

TEST_F(HttpTransferTest, ProgressHasAnUploadHalfThatFillsWithTheBytesSent) {
  const std::size_t size = std::size_t{4} * 1024 * 1024;
  auto request = client_->CreateRequest(server_.Url("/hold"), "POST");
  request->SetRequestBody(std::vector<std::uint8_t>(size, 0x5a));
  ASSERT_TRUE(request->Start());
  // The handler holds its answer back until the gate opens, so the client can be caught with the
  // upload complete and nothing received.
  ASSERT_TRUE(RunUntil(*client_, [&] { return request->BytesSent() == static_cast<std::int64_t>(size); }));
  // The upload fills the first half of the range, 0 to 0.5, and the response the second.
  EXPECT_EQ(request->Progress(), 0.5);
  ExpectStill(*request);

  gate_.Open();
  ASSERT_TRUE(RunUntilDone(*client_, *request));
  // The server answers with the size it read, "4194304", which shows that the whole upload
  // arrived.
  EXPECT_EQ(Text(request->Body()), std::to_string(size));
  EXPECT_EQ(request->Progress(), 1.0);
}

TEST_F(HttpTransferTest, FileSinkWritesAsDataArrivesAndHoldsTheWholeBody) {
  const auto path = Testing::ScratchFolder() / "big.bin";
  auto request = client_->CreateRequest(server_.Url("/big"), "GET");
  ASSERT_TRUE(request->SetResponseFile(path.string()));
  ASSERT_TRUE(request->Start());

  gate_.Open();
  // The count stops at 4194304 by itself, as the handler waits for the second opening there, so
  // the equality cannot be overrun.
  ASSERT_TRUE(RunUntil(*client_, [&] { return request->BytesReceived() == static_cast<std::int64_t>(kBigFile / 2); }));
  // Half the body has come and all of it is already on disk, none in memory.
  EXPECT_EQ(std::filesystem::file_size(path), kBigFile / 2);
  EXPECT_TRUE(request->Body().empty());
  // Stricter than being empty: a buffer that had been filled and then cleared would still have
  // capacity.
  EXPECT_EQ(request->Body().capacity(), 0u);

  gate_.Open();
  ASSERT_TRUE(RunUntilDone(*client_, *request));
  EXPECT_FALSE(request->HasNetworkError()) << request->Error();
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_TRUE(request->Body().empty());
  // An ASSERT, since the read below expects exactly this many bytes. If the read fell short, the
  // zeros left in the vector would break the pattern.
  ASSERT_EQ(std::filesystem::file_size(path), kBigFile);
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> onDisk(kBigFile);
  in.read(reinterpret_cast<char*>(onDisk.data()), static_cast<std::streamsize>(onDisk.size()));
  EXPECT_TRUE(MatchesPattern(onDisk));
}

TEST_F(HttpTransferTest, ABodyObserverHearsEachPieceInTheSamePassThatWritesIt) {
  const auto path = Testing::ScratchFolder() / "observed.bin";
  auto request = client_->CreateRequest(server_.Url("/big"), "GET");
  ASSERT_TRUE(request->SetResponseFile(path.string()));
  std::vector<std::uint8_t> observed;
  int pieces = 0;
  // Copies what it is given, because the span refers to memory that belongs to the caller.
  ASSERT_TRUE(request->SetBodyObserver([&](std::span<const std::uint8_t> bytes) {
    observed.insert(observed.end(), bytes.begin(), bytes.end());
    ++pieces;
  }));
  ASSERT_TRUE(request->Start());
  // Refused once the request runs, and the first observer stays in place: observed goes on growing
  // after this call.
  EXPECT_FALSE(request->SetBodyObserver(nullptr)) << "set before the start only";

  gate_.Open();
  ASSERT_TRUE(RunUntil(*client_, [&] { return request->BytesReceived() == static_cast<std::int64_t>(kBigFile / 2); }));
  // What is on disk is exactly what the observer has heard so far.
  EXPECT_EQ(observed.size(), kBigFile / 2);
  EXPECT_EQ(std::filesystem::file_size(path), observed.size());

  gate_.Open();
  ASSERT_TRUE(RunUntilDone(*client_, *request));
  EXPECT_FALSE(request->HasNetworkError()) << request->Error();
  ASSERT_EQ(observed.size(), kBigFile);
  EXPECT_TRUE(MatchesPattern(observed));
  // The gate splits the body in two, so a single call with everything at the end would mean the
  // pieces had been held back.
  EXPECT_GT(pieces, 1);
  EXPECT_TRUE(request->Body().empty());
}

TEST_F(HttpTransferTest, FileSinkThatCannotBeOpenedEndsTheRequestAtOnce) {
  auto request = client_->CreateRequest(server_.Url("/small"), "GET");
  // The parent folder does not exist, so the file cannot be created. The failure shows in Start
  // itself: the request is done with an error before any poll, and the client does not count it as
  // running.
  ASSERT_TRUE(request->SetResponseFile((Testing::ScratchFolder() / "no-such-folder" / "x.bin").string()));
  EXPECT_FALSE(request->Start());
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->HasNetworkError());
  EXPECT_NE(request->Error().find("Could not open"), std::string::npos) << request->Error();
  EXPECT_EQ(client_->RunningCount(), 0u);
}

TEST_F(HttpTransferTest, AbortIsSafeBeforeDuringAndAfterTheExchange) {
  {
    SCOPED_TRACE("before the start");
    auto request = client_->CreateRequest(server_.Url("/small"), "GET");
    // An abort ends even a request that was never started, and the Start that follows is refused
    // instead of reviving it.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsAborted());
    EXPECT_FALSE(request->Start());
    EXPECT_EQ(client_->RunningCount(), 0u);
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_FALSE(request->Error().empty());
  }
  {
    SCOPED_TRACE("while data flows");
    auto request = StartWithFirstChunk("/chunks/known");
    ASSERT_FALSE(request->IsDone());
    // Takes effect without a poll. What had arrived by then stays readable: status 200 and the
    // first 65536 bytes.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsAborted());
    EXPECT_TRUE(request->HasNetworkError());
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(client_->RunningCount(), 0u);
    gate_.Open(kChunks);  // whatever the server still sends reaches nobody
    // Gives late data a chance to arrive. The byte count and the body must stay as they were at
    // the abort, also after the second Abort.
    for (int i = 0; i < 5; ++i) client_->Poll();
    request->Abort();
    EXPECT_EQ(request->BytesReceived(), static_cast<std::int64_t>(kChunk));
    EXPECT_EQ(request->Body().size(), kChunk);
  }
  {
    SCOPED_TRACE("after it is done");
    auto request = client_->CreateRequest(server_.Url("/small"), "GET");
    ASSERT_TRUE(request->Start());
    ASSERT_TRUE(RunUntilDone(*client_, *request));
    // The request has already succeeded, so the abort must not turn its result into a failure.
    request->Abort();
    EXPECT_FALSE(request->IsAborted());
    EXPECT_FALSE(request->HasNetworkError());
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(Text(request->Body()), "small");
  }
}

TEST_F(HttpTransferTest, DestroyingARunningRequestLeavesTheClientWorking) {
  auto request = StartWithFirstChunk("/chunks/unknown");
  ASSERT_EQ(client_->RunningCount(), 1u);
  // The client has to forget the request at once. The polls below run while the server is free to
  // send the rest, so a client still holding on to the destroyed request would touch freed memory
  // there.
  request.reset();
  EXPECT_EQ(client_->RunningCount(), 0u);
  gate_.Open(kChunks);
  for (int i = 0; i < 5; ++i) client_->Poll();

  auto next = client_->CreateRequest(server_.Url("/small"), "GET");
  ASSERT_TRUE(next->Start());
  ASSERT_TRUE(RunUntilDone(*client_, *next));
  EXPECT_EQ(Text(next->Body()), "small");
}

TEST_F(HttpTransferTest, RequestsOutlivingTheirClientEndWithAnError) {
  auto running = StartWithFirstChunk("/chunks/unknown");
  auto waiting = client_->CreateRequest(server_.Url("/small"), "GET");
  // One request is mid-body and the other has not been started. The first ends right here with an
  // error; the second stays open until Start is tried, which fails because there is no client left
  // to run it.
  client_.reset();

  EXPECT_TRUE(running->IsDone());
  EXPECT_TRUE(running->HasNetworkError());
  EXPECT_FALSE(waiting->IsDone());
  EXPECT_FALSE(waiting->Start());
  EXPECT_TRUE(waiting->IsDone());
  EXPECT_TRUE(waiting->HasNetworkError());
  // Aborting now must not reach into the destroyed client.
  running->Abort();
  waiting->Abort();
}

TEST_F(HttpTransferTest, ConnectionDroppedMidBodyIsAFailureNotASuccess) {
  for (bool toFile : {false, true}) {
    SCOPED_TRACE(toFile ? "file sink" : "memory sink");
    auto request = client_->CreateRequest(server_.Url("/drop"), "GET");
    if (toFile) request->SetResponseFile((Testing::ScratchFolder() / "dropped.bin").string());
    ASSERT_TRUE(request->Start());
    ASSERT_TRUE(RunUntilDone(*client_, *request));
    EXPECT_TRUE(request->HasNetworkError());
    EXPECT_FALSE(request->Error().empty());
    EXPECT_FALSE(request->IsAborted());
    // The headers came before the connection broke, so a 200 alone does not mean success;
    // HasNetworkError has to be asked too.
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->ExpectedBytes(), 1024 * 1024);
    // The server sent at most 65536 of the 1048576 announced bytes.
    EXPECT_LT(request->BytesReceived(), 1024 * 1024);
  }
}

}  // namespace
}  // namespace Velmo::Engine
