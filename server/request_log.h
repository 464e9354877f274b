// The latest exchanges the server answered, in arrival order, for tests to
// read. Only the last `Capacity()` are kept, so a long-running server does
// not grow without bound. Written by the worker threads, read from any thread.
#pragma once

#include "server/header_map.h"

#include <boost/json/value.hpp>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Velmo::Server {

enum class CheckOutcome {
  NotChecked,  // the endpoint does not need it, or an earlier check failed
  Passed,
  Failed,
};

struct RequestRecord {
  std::string path;  // endpoint path, without the API root
  HeaderMap headers;
  std::string rawBody;
  // The post record after the envelope and any encryption are taken off;
  // null for a request without body.
  boost::json::value post;
  bool bodyEncrypted = false;
  std::string playerId;
  // The request id hashes the client's local clock, which never reaches the
  // server, so only its form (64 lower-case hex digits) can be checked.
  CheckOutcome requestIdForm = CheckOutcome::NotChecked;
  CheckOutcome signature = CheckOutcome::NotChecked;
  CheckOutcome authorization = CheckOutcome::NotChecked;
  CheckOutcome maskData = CheckOutcome::NotChecked;
  std::string failure;  // which check failed, or empty
  std::string fault;    // the fault switch applied, or empty
  std::int32_t resultCode = 0;
  int httpStatus = 0;
  bool responseEncrypted = false;
  bool responseSigned = false;
};

class RequestLog {
 public:
  static constexpr std::size_t kDefaultCapacity = 1000;

  explicit RequestLog(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  // Drops the oldest records beyond the new capacity.
  void SetCapacity(std::size_t capacity);
  std::size_t Capacity() const;

  void Add(RequestRecord record);
  std::vector<RequestRecord> Entries() const;
  std::size_t Size() const;
  // The latest record, or an empty one when nothing was logged yet.
  RequestRecord Last() const;
  void Clear();
  // Lets a test wait, without sleeping, for records a worker thread is still
  // to write (a stalled request once it is let go): true once at least
  // `count` are kept. The limit only keeps a broken test from hanging.
  bool WaitForSize(std::size_t count, std::chrono::milliseconds limit) const;

 private:
  void TrimLocked();

  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  std::size_t capacity_;
  std::deque<RequestRecord> records_;
};

}  // namespace Velmo::Server
