// The download queue against the local asset store: one transfer per
// address, at most five at once (seen at the server), a retry ahead of the
// waiting requests, a failure that pauses the queue and aborts the others,
// a clear that fails only the requests not yet started, the no-progress
// time-out, the failure table, empty bodies, the screen sleep, and bundle
// files that reach the cache only when whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "assets/cache/download_asset_file_util.h"
#include "assets/download/download_manager.h"
#include "engine/core/device.h"
#include "engine/io/file_system.h"
#include "server/fault_switches.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::AssetsTests {
namespace {

using Game::DownloadManager;
using Networking::Download::BundleDownloadRequest;
using Networking::Download::DownloadRequest;
using Networking::HTTP::HTTPResult;
using Server::Fault;

// Collects what the callbacks of one request report. The callbacks hold it by reference, so a test
// declares it before registering and keeps it alive until the transfer has ended. The two counts
// are numbers rather than flags so that a result reported twice shows as 2.
struct Outcome {
  int finished = 0;
  int failed = 0;
  // Kept for comparing addresses; the pointer does not keep the request alive.
  const DownloadRequest* heardWith = nullptr;
  // Shared with the request, so it stays readable after the request is gone. It stays null when a
  // failure carries no record, as with an empty body.
  std::shared_ptr<Networking::HTTP::ErrorResponseData> error;
  // Stays true after the first report of either kind. A test that retries a failed request
  // therefore waits on finished instead, since the earlier failure already satisfies this.
  bool done() const { return finished + failed > 0; }
};

DownloadRequest::Finish OnFinish(Outcome& outcome) {
  return [&outcome](DownloadRequest& request) {
    ++outcome.finished;
    outcome.heardWith = &request;
  };
}

// Copies the request's error even when it is null, so after several failures the record is that of
// the latest one.
DownloadRequest::Finish OnError(Outcome& outcome) {
  return [&outcome](DownloadRequest& request) {
    ++outcome.failed;
    outcome.heardWith = &request;
    outcome.error = request.error;
  };
}

// Runs each test against a store filled with the sample bundles. The manager is reached through
// instance(), and some tests lower its connection limit to 1 or 3, so SetUp sets it to five each
// time.
class DownloadQueueTest : public AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    ServeStore(SampleStore());
    manager().set_maxConnection(5);
  }
  static DownloadManager& manager() { return DownloadManager::instance(); }
  // Returns the request so that a test can compare its address, read its error or data, or hand it
  // to RetryDownload. No frame runs in here, so checks made right after the call see the queue as
  // registration left it.
  std::shared_ptr<DownloadRequest> Register(const std::string& url, Outcome& outcome) {
    auto request = manager().CreateRequest(url, OnFinish(outcome), OnError(outcome));
    manager().RegisterRequest(request);
    return request;
  }
  // Store path of one numbered card bundle: Card(2) is the path of "initial/image/card/2" in the
  // group "initial". Different numbers give different addresses, so these requests are not joined
  // to each other.
  std::string Card(int i) const { return BundlePath("initial", "initial/image/card/" + std::to_string(i)); }
};

TEST_F(DownloadQueueTest, OneTransferServesEveryCallerOfAnAddress) {
  const std::string path = BundlePath("initial", "initial/page/common");
  Outcome first;
  Outcome second;
  auto request = Register(store->UrlOf(path), first);
  auto joining = std::make_shared<DownloadRequest>(store->UrlOf(path), OnFinish(second), OnError(second));
  // Priority and time-out are set by hand on the joining request; it is still matched by its
  // address, and its own values do not give it a transfer of its own.
  joining->priority = -50;
  joining->timeout = 0;
  manager().RegisterRequest(joining);
  // Checked before a frame runs: the joining happens inside RegisterRequest, not later in the
  // queue's update.
  EXPECT_EQ(manager().requestQuantity(), 1u);

  ASSERT_TRUE(RunUntil([&] { return first.done() && second.done(); }));
  EXPECT_EQ(first.finished, 1);
  EXPECT_EQ(second.finished, 1);
  EXPECT_EQ(second.heardWith, request.get()) << "callers hear of the request that went to the queue";
  // Both outcomes finished, yet the store logged one request, so the two callers were served by
  // the same transfer.
  EXPECT_EQ(store->Log().EntriesFor(path).size(), 1u);
  ASSERT_TRUE(request->data);
  EXPECT_EQ(static_cast<int64_t>(request->data->size()), Bundle("initial", "initial/page/common").size);
  EXPECT_EQ(manager().requestQuantity(), 0u);
}

// The finished request must have given up its address before its success callback runs. Otherwise
// the new request would join a transfer that is already over and its callbacks would wait for
// nothing.
TEST_F(DownloadQueueTest, ASuccessCallbackMayFetchTheSameAddressAgain) {
  const std::string url = store->UrlOf(BundlePath("initial", "initial/page/common"));
  Outcome again;
  int firstDone = 0;
  manager().RegisterRequest(
      url,
      [&](DownloadRequest&) {
        // Counted apart from the second outcome, to show that the first callback is not run again
        // when the second transfer of the same address ends.
        ++firstDone;
        Register(url, again);
      },
      nullptr);
  ASSERT_TRUE(RunUntil([&] { return again.done(); }));
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(again.finished, 1);
  // Two log entries for one address: the second request was really sent, not answered from the
  // first one's data.
  EXPECT_EQ(store->Log().Size(), 2u);
}

TEST_F(DownloadQueueTest, AtMostFiveTransfersRunAtOnce) {
  std::vector<Outcome> outcomes(8);
  for (int i = 0; i < 8; ++i) {
    // Slowing the bodies makes the transfers overlap. At full speed the early ones could end
    // before the fifth began, and the peak would say nothing about the limit.
    store->Faults().Add(Fault::Trickle(256, std::chrono::milliseconds(10)).ForPath(Card(i)));
    Register(store->UrlOf(Card(i)), outcomes[i]);
  }
  // The client's own count, sampled each time RunUntil checks its condition. The store's PeakOpen
  // measures the same limit from the other side, so a wrong count in the manager cannot hide an
  // extra connection.
  size_t mostRunning = 0;
  ASSERT_TRUE(RunUntil([&] {
    mostRunning = std::max(mostRunning, manager().runningTransferCount());
    return std::all_of(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.done(); });
  }));
  for (const Outcome& outcome : outcomes) EXPECT_EQ(outcome.finished, 1);
  EXPECT_EQ(store->Log().PeakOpen(), 5u) << "the server saw the limit, and the limit filled";
  EXPECT_EQ(mostRunning, 5u);
}

TEST_F(DownloadQueueTest, AFinishedTransferHandsItsSlotOnInTheSameFrame) {
  // With a single slot the second request can start only in the place the first one leaves.
  manager().set_maxConnection(1);
  Outcome first;
  Outcome second;
  Register(store->UrlOf(Card(0)), first);
  Register(store->UrlOf(Card(1)), second);
  ASSERT_TRUE(RunUntil([&] { return first.done(); }));
  // No frame has passed since the first one ended: the second is already
  // the one active entry, its transfer under way.
  EXPECT_TRUE(manager().executer().waitingRequests().empty());
  EXPECT_EQ(manager().executer().updatingRequests().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return second.done(); }));
  EXPECT_EQ(second.finished, 1);
  EXPECT_EQ(store->Log().PeakOpen(), 1u);
}

TEST_F(DownloadQueueTest, ARetryStartsBeforeTheWaitingRequests) {
  manager().set_maxConnection(1);
  // The fault answers one request for this card. The retry of the same path below is served
  // normally, which is why it can finish.
  store->Faults().Add(Fault::Status(500, false, 0).ForPath(Card(0)));
  Outcome failing;
  Outcome second;
  Outcome third;
  auto request = Register(store->UrlOf(Card(0)), failing);
  Register(store->UrlOf(Card(1)), second);
  Register(store->UrlOf(Card(2)), third);
  ASSERT_TRUE(RunUntil([&] { return failing.failed == 1; }));
  EXPECT_TRUE(manager().isPaused());
  // Gives an unpaused queue several frames in which it would start the next card; the log must
  // still hold the failed request alone.
  StepFrames(5);
  EXPECT_EQ(store->Log().Size(), 1u) << "a failure pauses the queue";

  // The same request object goes back with its callbacks, so this outcome ends with one failure
  // and one success.
  manager().RetryDownload(request);
  ASSERT_TRUE(RunUntil([&] { return failing.finished == 1 && second.done() && third.done(); }));
  std::vector<std::string> order;
  for (const auto& record : store->Log().Entries()) order.push_back(record.path);
  // With one connection the log order is the start order. Card 0 appears twice, the failure and
  // then its retry, ahead of cards 1 and 2 although both were registered before the retry.
  EXPECT_EQ(order, (std::vector<std::string>{Card(0), Card(0), Card(1), Card(2)}));
}

TEST_F(DownloadQueueTest, AFailureAbortsTheRunningTransfersAndPausesTheRest) {
  manager().set_maxConnection(3);
  store->Faults().Add(Fault::StallUntilReleased().ForPath(Card(0)));
  store->Faults().Add(Fault::StallUntilReleased().ForPath(Card(1)));
  std::vector<Outcome> outcomes(4);
  for (int i = 0; i < 2; ++i) Register(store->UrlOf(Card(i)), outcomes[i]);
  // Both stalled requests must have reached the store before the failing one is registered.
  // Otherwise the failure could come while they still wait, and they would be paused rather than
  // aborted.
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 2; }));
  store->Faults().Add(Fault::Status(403, false, 0).ForPath(Card(2)));
  Register(store->UrlOf(Card(2)), outcomes[2]);
  Register(store->UrlOf(Card(3)), outcomes[3]);  // waits: three are running

  ASSERT_TRUE(RunUntil([&] { return outcomes[0].done() && outcomes[1].done() && outcomes[2].done(); }));
  EXPECT_EQ(outcomes[2].error->statusCode, 403);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(outcomes[i].error);
    // The aborted requests hear their own result, not the 403 of the request that caused the
    // abort.
    EXPECT_EQ(outcomes[i].error->result, HTTPResult::Aborted);
  }
  EXPECT_FALSE(manager().isDownloading()) << "false at once after a failure";
  // The fourth request is neither failed nor started by the other's failure; it keeps its place
  // until the queue resumes.
  StepFrames(5);
  EXPECT_FALSE(outcomes[3].done());
  EXPECT_TRUE(store->Log().EntriesFor(Card(3)).empty());

  store->Faults().ReleaseStalls();
  Outcome resumer;
  Register(store->UrlOf(Card(4)), resumer);  // any registration resumes the queue
  ASSERT_TRUE(RunUntil([&] { return outcomes[3].done() && resumer.done(); }));
  EXPECT_EQ(outcomes[3].finished, 1);
}

TEST_F(DownloadQueueTest, ClearingKeepsTheRunningTransferAndFailsTheWaitingOnesAsAborted) {
  manager().set_maxConnection(1);
  store->Faults().Add(Fault::StallUntilReleased().ForPath(Card(0)));
  Outcome running;
  Outcome waiting;
  Register(store->UrlOf(Card(0)), running);
  // Waiting for the stall proves that the first request is under way. Cleared any earlier, it
  // could count as not started and fail like the second.
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  Register(store->UrlOf(Card(1)), waiting);

  manager().ClearReqest();
  // Zero although the first transfer is still stalled at the store: after a clear the running
  // request no longer counts here.
  EXPECT_EQ(manager().requestQuantity(), 0u);
  // No frame has run since the clear, so the failure is delivered inside the call itself.
  EXPECT_EQ(waiting.failed, 1) << "a request that never started would never hear";
  ASSERT_TRUE(waiting.error);
  EXPECT_EQ(waiting.error->result, HTTPResult::Aborted);
  EXPECT_FALSE(running.done());

  store->Faults().ReleaseStalls();
  ASSERT_TRUE(RunUntil([&] { return running.done(); }));
  EXPECT_EQ(running.finished, 1) << "the transfer under way still reports its result";
  // The sum stays 1 after the queue has moved on: the cleared request is told once and is not
  // started later.
  EXPECT_EQ(waiting.failed + waiting.finished, 1);
  EXPECT_TRUE(store->Log().EntriesFor(Card(1)).empty());
}

TEST_F(DownloadQueueTest, AStalledTransferTimesOut) {
  manager().set_timeout(1.0f);
  store->Faults().Add(Fault::StallUntilReleased().ForPath(Card(0)));
  Outcome stalled;
  Register(store->UrlOf(Card(0)), stalled);
  ASSERT_TRUE(RunUntil([&] { return stalled.done(); }));
  ASSERT_TRUE(stalled.error);
  EXPECT_EQ(stalled.error->result, HTTPResult::TimedOut);
  EXPECT_EQ(stalled.error->message, "TimeOut");
}

// The time-out measures time without progress, not total time. The pauses of 25 milliseconds
// between pieces are far shorter than the one second allowed, so each piece arrives in time.
TEST_F(DownloadQueueTest, ASlowMovingTransferOutlastsTheTimeOut) {
  manager().set_timeout(1.0f);
  store->Faults().Add(Fault::Trickle(48, std::chrono::milliseconds(25)).ForPath(Card(1)));
  Outcome slow;
  const uint64_t startFrame = harness->runtime().time().frameCount;
  Register(store->UrlOf(Card(1)), slow);
  ASSERT_TRUE(RunUntil([&] { return slow.done(); }));
  EXPECT_EQ(slow.finished, 1);
  // Time is taken from the frame count at 30 frames a second, so a transfer that lasts 45 frames
  // counts as 1.5 seconds.
  const double frameSeconds = static_cast<double>(harness->runtime().time().frameCount - startFrame) / 30.0;
  EXPECT_GT(frameSeconds, 1.0) << "the transfer took longer than the time-out and was not cut";
}

TEST_F(DownloadQueueTest, FailuresCarryTheirResultAndStatus) {
  // A port that refuses: a store started and stopped again.
  Server::AssetStore closed(Server::AssetStoreOptions::Defaults(dir.path()));
  ASSERT_TRUE(closed.Start());
  const std::string refusedUrl = closed.UrlOf(Card(0));
  closed.Stop();

  struct Case {
    const char* label;
    int status;  // fault status, 0 for none
    bool refused;
    bool unreachable;
    HTTPResult result;
    int statusCode;
  };
  // An answer from the server keeps its status code, and among these the 500 alone becomes
  // ServerError. Without an answer the status is 0, and the result tells a missing network from a
  // refused connection.
  const Case cases[] = {
      {"403", 403, false, false, HTTPResult::UnknownError, 403},
      {"404", 404, false, false, HTTPResult::UnknownError, 404},
      {"500", 500, false, false, HTTPResult::ServerError, 500},
      {"refused", 0, true, false, HTTPResult::UnknownError, 0},
      {"no network", 0, false, true, HTTPResult::NotReachable, 0},
  };
  // Each case ends in a failure and so leaves the queue paused. The registration in the next pass
  // resumes it, so the loop needs no restart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.status != 0) store->Faults().Add(Fault::Status(c.status, false, 0).ForPath(Card(0)));
    // Set in both directions on every pass, so that no case depends on the state the one before it
    // left.
    Engine::Device::state().reachability = c.unreachable ? Engine::NetworkReachability::NotReachable
                                                         : Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Outcome outcome;
    Register(c.refused ? refusedUrl : store->UrlOf(Card(0)), outcome);
    ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
    ASSERT_EQ(outcome.failed, 1);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->result, c.result);
    EXPECT_EQ(outcome.error->statusCode, c.statusCode);
    if (c.unreachable) {
      EXPECT_EQ(outcome.error->message, "NoneConnect");
    }
  }
}

// A file whose kept-alive connection closes right after the request is a
// failure for the owner to retry; the transport never fetches it again on
// its own.
TEST_F(DownloadQueueTest, ADroppedConnectionFailsTheDownloadUntilTheOwnerRetries) {
  Outcome warm;
  Register(store->UrlOf(Card(0)), warm);  // leaves a connection open for the next one
  ASSERT_TRUE(RunUntil([&] { return warm.done(); }));
  ASSERT_EQ(warm.finished, 1);

  store->Faults().Add(Fault::DropAfterRequest().ForPath(Card(1)));
  Outcome dropped;
  auto request = Register(store->UrlOf(Card(1)), dropped);
  ASSERT_TRUE(RunUntil([&] { return dropped.done(); }));
  ASSERT_EQ(dropped.failed, 1);
  ASSERT_TRUE(dropped.error);
  EXPECT_EQ(dropped.error->result, HTTPResult::UnknownError);
  // No response arrived, so there is no status to report.
  EXPECT_EQ(dropped.error->statusCode, 0);
  // Checked before the retry, while a second entry could only come from a repeat by the transport
  // itself.
  EXPECT_EQ(store->Log().EntriesFor(Card(1)).size(), 1u) << "asked for once";

  manager().RetryDownload(request);
  ASSERT_TRUE(RunUntil([&] { return dropped.finished == 1; }));
  EXPECT_EQ(store->Log().EntriesFor(Card(1)).size(), 2u);
}

TEST_F(DownloadQueueTest, AnEmptyBodyIsAFailureWithoutARecord) {
  store->Faults().Add(Fault::EmptyBody().ForPath(Card(0)));
  Outcome outcome;
  auto request = Register(store->UrlOf(Card(0)), outcome);
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
  EXPECT_EQ(outcome.failed, 1);
  // An error callback can run with a null error, so its code has to test the pointer before
  // reading a status or message.
  EXPECT_EQ(request->error, nullptr);
  EXPECT_FALSE(request->data);
}

TEST_F(DownloadQueueTest, TheScreenSleepsAgainOnlyWhenTheLastTransferEnds) {
  store->Faults().Add(Fault::Trickle(64, std::chrono::milliseconds(20)).ForPath(Card(1)));
  Outcome quick;
  Outcome slow;
  Register(store->UrlOf(Card(0)), quick);
  Register(store->UrlOf(Card(1)), slow);
  StepFrames(1);
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepNever);
  ASSERT_TRUE(RunUntil([&] { return quick.done(); }));
  // If the slow transfer were already over, the next check would prove nothing about two transfers
  // sharing the hold on the screen.
  ASSERT_FALSE(slow.done());
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepNever) << "another transfer still runs";
  ASSERT_TRUE(RunUntil([&] { return slow.done(); }));
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepSystemSetting);
}

TEST_F(DownloadQueueTest, AFailureInsideTheStartGivesTheScreenBack) {
  // Without a network the request fails without a body ever arriving. The screen hold must be
  // given back on that way out too, or the device would stay awake.
  Engine::Device::state().reachability = Engine::NetworkReachability::NotReachable;
  Outcome outcome;
  Register(store->UrlOf(Card(0)), outcome);
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
  EXPECT_EQ(Engine::Device::sleepTimeout(), Engine::kSleepSystemSetting);
}

// A bundle request streams into its temporary file; only a complete
// transfer replaces the cache file.
TEST_F(DownloadQueueTest, ABundleFileReachesTheCacheOnlyWhenWhole) {
  const Tools::WrittenBundle& row = Bundle("initial", "initial/page/common");
  Networking::DownloadAsset::DTODownloadAsset info;
  info.name = row.name;
  info.hash = row.hash;
  const std::string savePath =
      Networking::DownloadAsset::DownloadAssetFileUtil::PrependDownloadAssetCachePath(row.hash);
  // An older file is in the cache; a broken transfer must leave it alone.
  ASSERT_TRUE(Engine::FileSystem::CreateDirectories(Engine::FileSystem::ParentOf(savePath)));
  ASSERT_TRUE(Engine::FileSystem::WriteAtomic(savePath, Testing::Bytes("old file")));
  const std::string groupUrl = store->UrlOf(written.GroupPath("Android", "initial"));

  store->Faults().Add(Fault::DropMidBody().ForPath(row.relativePath));
  Outcome broken;
  auto request = std::make_shared<BundleDownloadRequest>(groupUrl, savePath, info, OnFinish(broken), OnError(broken));
  // The request builds its own address from the group address and the bundle's entry; the result
  // must match the path under which the store serves the file.
  EXPECT_EQ(request->url, store->UrlOf(row.relativePath));
  manager().RegisterRequest(request);
  ASSERT_TRUE(RunUntil([&] { return broken.done(); }));
  EXPECT_EQ(broken.failed, 1);
  EXPECT_EQ(Testing::ReadText(savePath), "old file");
  EXPECT_FALSE(Engine::FileSystem::FileExists(request->temporaryPath));

  // A whole file that its check refuses never reaches the cache either;
  // the check has heard the whole body by the time it is asked.
  struct Refusing : Networking::Download::IBodyCheck {
    int begun = 0;
    std::size_t heard = 0;
    // Stays at -1 if Accept is never called, a value no file size can have.
    std::int64_t onDiskWhenAsked = -1;
    std::string path;
    void Begin() override { ++begun; }
    void Append(std::span<const std::uint8_t> bytes) override { heard += bytes.size(); }
    bool Accept() override {
      // Measures the temporary file at the moment of the question. A size below the full length
      // would mean that bytes were still held back when the check was asked.
      onDiskWhenAsked = static_cast<std::int64_t>(std::filesystem::file_size(path));
      return false;
    }
  };
  Outcome refused;
  auto checked = std::make_shared<BundleDownloadRequest>(groupUrl, savePath, info, OnFinish(refused), OnError(refused));
  auto check = std::make_shared<Refusing>();
  // The request chooses its temporary path when it is built, so the check learns it afterwards,
  // but before registration starts the transfer.
  check->path = checked->temporaryPath;
  checked->check = check;
  manager().RegisterRequest(checked);
  ASSERT_TRUE(RunUntil([&] { return refused.done(); }));
  EXPECT_EQ(refused.failed, 1);
  EXPECT_EQ(check->begun, 1);
  EXPECT_EQ(static_cast<std::int64_t>(check->heard), row.size);
  EXPECT_EQ(check->onDiskWhenAsked, row.size);
  EXPECT_EQ(Testing::ReadText(savePath), "old file");
  EXPECT_FALSE(Engine::FileSystem::FileExists(checked->temporaryPath));

  Outcome whole;
  manager().RegisterRequest(
      std::make_shared<BundleDownloadRequest>(groupUrl, savePath, info, OnFinish(whole), OnError(whole)));
  ASSERT_TRUE(RunUntil([&] { return whole.done(); }));
  EXPECT_EQ(whole.finished, 1);
  auto bytes = Engine::FileSystem::ReadAll(savePath);
  ASSERT_TRUE(bytes);
  // Compared with the file the store serves from, so the cached copy must match in content and not
  // just in length.
  auto served = Engine::FileSystem::ReadAll(written.root + "/" + row.relativePath);
  EXPECT_EQ(*bytes, *served);
  EXPECT_FALSE(Engine::FileSystem::FileExists(request->temporaryPath));
}

}  // namespace
}  // namespace Velmo::AssetsTests
