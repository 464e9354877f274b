#include "server/asset_store.h"

#include "server/connection_drop.h"
#include "server/server_options.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Velmo::Server {

namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = std::move(buffer).str();
  return static_cast<bool>(in) || in.eof();
}

bool IsPlainSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  return std::all_of(segment.begin(), segment.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' ||
           c == '-';
  });
}

// Counts a request as open from its arrival until its answer is written:
// the last owner is the answer's body provider when it has one.
class OpenRequest {
 public:
  explicit OpenRequest(std::atomic<std::size_t>& counter) : counter_(counter), atArrival_(++counter_) {}
  ~OpenRequest() { --counter_; }
  OpenRequest(const OpenRequest&) = delete;
  OpenRequest& operator=(const OpenRequest&) = delete;
  std::size_t atArrival() const { return atArrival_; }

 private:
  std::atomic<std::size_t>& counter_;
  std::size_t atArrival_;
};

}  // namespace

bool IsServablePath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!IsPlainSegment(segment)) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

AssetStoreOptions AssetStoreOptions::Defaults(std::string rootFolder) {
  AssetStoreOptions options;
  const std::string dir = FixturesDir();
  options.certFile = dir + "/server.pem";
  options.keyFile = dir + "/server.key";
  options.caFile = dir + "/ca.pem";
  options.rootFolder = std::move(rootFolder);
  return options;
}

void AssetRequestLog::Add(AssetRequestRecord record) {
  std::size_t peak = peak_.load();
  while (record.openAtArrival > peak && !peak_.compare_exchange_weak(peak, record.openAtArrival)) {
  }
  records_.Add(std::move(record));
}

std::vector<AssetRequestRecord> AssetRequestLog::EntriesFor(std::string_view path) const {
  std::vector<AssetRequestRecord> out;
  for (auto& record : records_.Entries()) {
    if (record.path == path) out.push_back(std::move(record));
  }
  return out;
}

void AssetRequestLog::Clear() {
  records_.Clear();
  peak_ = 0;
}

AssetStore::AssetStore(AssetStoreOptions options) : options_(std::move(options)) {}

AssetStore::~AssetStore() { Stop(); }

void AssetStore::CorruptByte(std::string path, std::uint64_t offset, int times) {
  if (times == 0) return;
  std::lock_guard lock(corruptionMutex_);
  corruptions_.push_back({std::move(path), offset, times});
}

std::optional<std::uint64_t> AssetStore::TakeCorruption(const std::string& path) {
  std::lock_guard lock(corruptionMutex_);
  for (auto it = corruptions_.begin(); it != corruptions_.end(); ++it) {
    if (it->path != path) continue;
    const std::uint64_t offset = it->offset;
    if (it->count != Fault::kUntilCleared && --it->count <= 0) corruptions_.erase(it);
    return offset;
  }
  return std::nullopt;
}

void AssetStore::ServeText(std::string path, std::string body) {
  std::lock_guard lock(servedMutex_);
  served_[std::move(path)] = std::move(body);
}

bool AssetStore::ReadServed(const std::string& path, std::string& body) {
  {
    std::lock_guard lock(servedMutex_);
    if (auto it = served_.find(path); it != served_.end()) {
      body = it->second;
      return true;
    }
  }
  return ReadWholeFile(options_.rootFolder + "/" + path, body);
}

bool AssetStore::Start(std::string* error) {
  if (http_) {
    SetError(error, "the asset store is running already");
    return false;
  }
  std::unique_ptr<httplib::Server> http;
  if (options_.https) {
    auto tls = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    if (!tls->is_valid()) {
      SetError(error, "cannot load the certificate " + options_.certFile + " or its key");
      return false;
    }
    http = std::move(tls);
  } else {
    http = std::make_unique<httplib::Server>();
  }
  http->set_keep_alive_timeout(1);

  http->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    auto open = std::make_shared<OpenRequest>(open_);
    AssetRequestRecord record;
    record.path = req.path.size() > 1 ? req.path.substr(1) : std::string();
    record.openAtArrival = open->atArrival();

    std::string body;
    if (!IsServablePath(record.path) || !ReadServed(record.path, body)) {
      res.status = 404;
      record.httpStatus = 404;
      log_.Add(std::move(record));
      return;
    }
    // Kinds this store does not play count as no fault.
    std::optional<Fault> taken = faults_.Take(record.path);
    FaultKind kind = FaultKind::ResultCode;
    Fault fault;
    if (taken) {
      fault = *taken;
      kind = fault.kind;
      record.fault = FaultName(kind);
    }
    if (kind == FaultKind::Stall) faults_.Stall(fault);
    if (kind == FaultKind::DropAfterRequest) {
      log_.Add(std::move(record));
      DropConnectionOf(req);
      return;
    }
    if (kind == FaultKind::HttpStatus) {
      res.status = fault.httpStatus;
      record.httpStatus = fault.httpStatus;
      log_.Add(std::move(record));
      return;
    }
    if (kind == FaultKind::EmptyBody) body.clear();
    if (auto offset = TakeCorruption(record.path); offset && !body.empty()) {
      const std::size_t at = static_cast<std::size_t>(std::min<std::uint64_t>(*offset, body.size() - 1));
      body[at] = static_cast<char>(~static_cast<unsigned char>(body[at]));
      record.fault = record.fault.empty() ? "corrupt-byte" : record.fault + "+corrupt-byte";
    }
    res.status = 200;
    record.httpStatus = 200;
    record.bodyBytes = body.size();
    log_.Add(std::move(record));

    const char* type = "application/octet-stream";
    if (body.empty()) {
      res.set_content(body, type);
      return;
    }
    auto shared = std::make_shared<const std::string>(std::move(body));
    if (kind == FaultKind::DropMidBody) {
      const std::size_t half = shared->size() / 2;
      res.set_content_provider(shared->size(), type,
                               [shared, half, open](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset >= half) return false;
                                 return sink.write(shared->data() + offset, half - offset);
                               });
      return;
    }
    const bool trickle = kind == FaultKind::Trickle;
    const std::size_t chunk = trickle ? fault.chunkSize : std::size_t{64} * 1024;
    const auto interval = trickle ? fault.chunkInterval : std::chrono::milliseconds(0);
    res.set_content_provider(
        shared->size(), type,
        [this, shared, chunk, interval, open](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          if (offset > 0 && interval.count() > 0 && !faults_.Pause(interval)) return false;
          return sink.write(shared->data() + offset, std::min(length, chunk));
        });
  });

  const int port = options_.port == 0 ? http->bind_to_any_port(options_.host)
                                      : (http->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  if (port <= 0) {
    SetError(error, "cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    return false;
  }
  port_ = port;
  faults_.Reopen();
  http_ = std::move(http);
  listenEnded_ = false;
  thread_ = std::thread([this, server = http_.get()] {
    server->listen_after_bind();
    listenEnded_ = true;
  });
  while (!http_->is_running() && !listenEnded_) std::this_thread::yield();
  return true;
}

void AssetStore::Stop() {
  if (!http_) return;
  faults_.Shutdown();
  http_->stop();
  if (thread_.joinable()) thread_.join();
  http_.reset();
  port_ = 0;
}

bool AssetStore::IsRunning() const { return http_ && http_->is_running(); }

std::string AssetStore::Origin() const {
  return std::string(options_.https ? "https" : "http") + "://" + options_.host + ":" + std::to_string(port_);
}

std::string AssetStore::UrlOf(std::string_view path) const { return Origin() + "/" + std::string(path); }

}  // namespace Velmo::Server
