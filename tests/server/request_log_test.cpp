/*
 * Tests the two request logs as bounded queues: records go in at the back, and the oldest go first
 * once the capacity is passed or lowered. The asset log also tracks a peak of open requests, which
 * trimming must leave alone and Clear must reset.
 */
#include "server/request_log.h"

#include "server/asset_store.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmo::Server {
namespace {

// The number in the path lets a test tell which records survived.
RequestRecord Numbered(int n) {
  RequestRecord r;
  r.path = "p/" + std::to_string(n);
  return r;
}

TEST(RequestLog, KeepsOnlyTheLatestRequestsUpToItsCapacity) {
  RequestLog log(3);
  for (int n = 1; n <= 5; ++n) log.Add(Numbered(n));
  ASSERT_EQ(log.Size(), 3u);
  const std::vector<RequestRecord> entries = log.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries.front().path, "p/3");
  EXPECT_EQ(entries.back().path, "p/5");
  EXPECT_EQ(log.Last().path, "p/5");

  // Lowering the capacity trims at once, without waiting for the next Add, and keeps the newest
  // record.
  log.SetCapacity(1);
  EXPECT_EQ(log.Size(), 1u);
  EXPECT_EQ(log.Last().path, "p/5");
  log.Clear();
  EXPECT_EQ(log.Size(), 0u);
  // Last on an empty log gives a record with an empty path.
  EXPECT_EQ(log.Last().path, "");
}

TEST(RequestLog, DefaultCapacityIsAThousand) {
  RequestLog log;
  EXPECT_EQ(log.Capacity(), 1000u);
  for (int n = 1; n <= 1001; ++n) log.Add(Numbered(n));
  EXPECT_EQ(log.Size(), 1000u);
  EXPECT_EQ(log.Entries().front().path, "p/2");
}

TEST(RequestLog, ACapacityOfZeroKeepsNothing) {
  RequestLog log(0);
  log.Add(Numbered(1));
  EXPECT_EQ(log.Size(), 0u);
}

// The asset store serves every bundle of a download run; its log must not
// grow with a long-running store either.
TEST(AssetRequestLog, IsBoundedLikeTheGameServersLogAndKeepsItsPeak) {
  AssetRequestLog log;
  EXPECT_EQ(log.Capacity(), RequestLog().Capacity());
  for (int n = 1; n <= 1001; ++n) {
    AssetRequestRecord record;
    record.path = "p/" + std::to_string(n);
    // Only record 3 carries the peak of 7, so it can later be dropped while the peak is watched.
    record.openAtArrival = n == 3 ? 7 : 1;
    log.Add(record);
  }
  ASSERT_EQ(log.Size(), 1000u);
  EXPECT_EQ(log.Entries().front().path, "p/2");
  EXPECT_EQ(log.PeakOpen(), 7u);

  log.SetCapacity(2);
  // p/1000 and p/1001 are left, so the record behind the peak is gone.
  EXPECT_EQ(log.Size(), 2u);
  EXPECT_EQ(log.EntriesFor("p/1001").size(), 1u);
  EXPECT_TRUE(log.EntriesFor("p/3").empty());
  EXPECT_EQ(log.PeakOpen(), 7u) << "the peak outlives the records it came from";
  log.Clear();
  EXPECT_EQ(log.Size(), 0u);
  EXPECT_EQ(log.PeakOpen(), 0u);
}

}  // namespace
}  // namespace Velmo::Server
