#include "server/request_log.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmo::Server {
namespace {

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

  log.SetCapacity(1);
  EXPECT_EQ(log.Size(), 1u);
  EXPECT_EQ(log.Last().path, "p/5");
  log.Clear();
  EXPECT_EQ(log.Size(), 0u);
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

}  // namespace
}  // namespace Velmo::Server
