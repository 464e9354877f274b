#include "server/request_log.h"

namespace Velmo::Server {

void RequestLog::Add(RequestRecord record) {
  std::lock_guard lock(mutex_);
  records_.push_back(std::move(record));
}

std::vector<RequestRecord> RequestLog::Entries() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::size_t RequestLog::Size() const {
  std::lock_guard lock(mutex_);
  return records_.size();
}

RequestRecord RequestLog::Last() const {
  std::lock_guard lock(mutex_);
  return records_.empty() ? RequestRecord{} : records_.back();
}

void RequestLog::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace Velmo::Server
