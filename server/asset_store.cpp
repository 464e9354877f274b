/*
 * Answers GET requests with files below a root folder or with texts held in memory, and plays
 * faults on the way. Start binds the port, then listens on a thread of its own; one handler takes
 * each request through path check, body look-up, fault, byte corruption and range check to a
 * provider that sends the body in pieces. A request is logged before its body goes out, so the log
 * tells what was decided, not what arrived. Held texts and pending corruptions each have their own
 * mutex, since requests are answered in parallel. Stop must finish before Start can succeed again.
 */
#include "server/asset_store.h"

#include "server/connection_drop.h"
#include "server/server_options.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace Velmo::Server {

namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// Refusing empty, "." and ".." segments keeps a path from climbing out of the root folder; "a..b"
// is an ordinary name and passes.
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
  // The count is read after the increment, so it includes this request: one that arrives alone
  // sees 1.
  explicit OpenRequest(std::atomic<std::size_t>& counter) : counter_(counter), atArrival_(++counter_) {}
  ~OpenRequest() { --counter_; }
  // A copy would lower the counter twice for one arrival.
  OpenRequest(const OpenRequest&) = delete;
  OpenRequest& operator=(const OpenRequest&) = delete;
  std::size_t atArrival() const { return atArrival_; }

 private:
  std::atomic<std::size_t>& counter_;
  std::size_t atArrival_;
};

// Whether every requested range starts inside a body of `size` bytes
// (a suffix range asks for at least one byte); the library answers the
// ranges that do, and the store refuses the others itself.
bool RangesFit(const httplib::Ranges& ranges, std::uint64_t size) {
  // With size 100, "50-" (held as 50, -1) and "50-500" fit, while "100-" does not. No ranges at
  // all also fits.
  return std::all_of(ranges.begin(), ranges.end(), [size](const httplib::Range& range) {
    if (range.first < 0) return range.second > 0;
    return static_cast<std::uint64_t>(range.first) < size && (range.second < 0 || range.second >= range.first);
  });
}

constexpr std::size_t kPieceBytes = std::size_t{64} * 1024;

}  // namespace

// What an answer's body is read from: a text held by the store, or an
// open file of the tree, whose size is taken once when it is opened.
struct AssetStore::ServedBody {
  ServedBody() = default;
  // The destructor closes the descriptor, so a copy would close it a second time.
  ServedBody(const ServedBody&) = delete;
  ServedBody& operator=(const ServedBody&) = delete;
  ~ServedBody() {
    if (fd >= 0) ::close(fd);
  }

  // Copies [offset, offset + length) into `out`; false when the file ended
  // early or could not be read (it changed under the store).
  bool Read(std::uint64_t offset, std::size_t length, char* out) const {
    // A negative descriptor means a held text; OpenServed gives out no body for a file that failed
    // to open.
    if (fd < 0) {
      if (offset + length > text.size()) return false;
      std::copy_n(text.data() + offset, length, out);
      return true;
    }
    std::size_t done = 0;
    while (done < length) {
      // pread may return fewer bytes than asked, hence the loop. It takes its offset as an
      // argument, so no file position has to be kept between pieces.
      const ssize_t n = ::pread(fd, out + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  std::string text;
  int fd = -1;
  std::uint64_t size = 0;
};

bool IsServablePath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  for (;;) {
    // For "a/b.bin" the segments are "a" and "b.bin". A leading, trailing or doubled slash leaves
    // an empty segment, which is refused.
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
  // A failed exchange reloads `peak`, so the loop ends as soon as another thread has stored an
  // equal or higher value. This runs before the record is moved away below.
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

// A std::thread destroyed while joinable ends the program, so the listener is joined here at the
// latest.
AssetStore::~AssetStore() { Stop(); }

void AssetStore::CorruptByte(std::string path, std::uint64_t offset, int times) {
  // Without this, an entry with count 0 would still be played once, as TakeCorruption hands out
  // the offset whatever the count was.
  if (times == 0) return;
  std::lock_guard lock(corruptionMutex_);
  corruptions_.push_back({std::move(path), offset, times});
}

std::optional<std::uint64_t> AssetStore::TakeCorruption(const std::string& path) {
  std::lock_guard lock(corruptionMutex_);
  // The first entry for the path is used up before a later one gets its turn. A count of 2 serves
  // two calls: 2 to 1, then 1 to 0 and erased.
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

// A held text wins over a file of the same path. The path is joined to the root unchecked, so the
// caller must have passed it through IsServablePath.
std::shared_ptr<const AssetStore::ServedBody> AssetStore::OpenServed(const std::string& path) {
  auto body = std::make_shared<ServedBody>();
  {
    std::lock_guard lock(servedMutex_);
    if (auto it = served_.find(path); it != served_.end()) {
      // Copied under the lock, so a later ServeText does not change an answer already being sent.
      body->text = it->second;
      body->size = body->text.size();
      return body;
    }
  }
  const std::string file = options_.rootFolder + "/" + path;
  body->fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (body->fd < 0) return nullptr;
  struct stat info {};
  // A directory can be opened read-only too, so the type is checked. On this return the body's
  // destructor closes the descriptor.
  if (::fstat(body->fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  body->size = static_cast<std::uint64_t>(info.st_size);
  return body;
}

bool AssetStore::Start(std::string* error) {
  if (http_) {
    SetError(error, "the asset store is running already");
    return false;
  }
  // Kept local until the port is bound: a failed Start leaves `http_` empty and can be tried
  // again.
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
  // An answer goes out as its header and its pieces: without this each
  // later write waits for the client's delayed acknowledgement.
  http->set_tcp_nodelay(true);

  // httplib routes HEAD requests here as well, so they are logged and use up faults like a GET.
  http->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    auto open = std::make_shared<OpenRequest>(open_);
    AssetRequestRecord record;
    record.path = req.path.size() > 1 ? req.path.substr(1) : std::string();
    record.openAtArrival = open->atArrival();

    // A path that is not served returns before the faults are asked, so it uses none up.
    std::shared_ptr<const ServedBody> body = IsServablePath(record.path) ? OpenServed(record.path) : nullptr;
    if (!body) {
      res.status = 404;
      record.httpStatus = 404;
      log_.Add(std::move(record));
      return;
    }
    // Kinds this store does not play count as no fault.
    std::optional<Fault> taken = faults_.Take(record.path);
    // ResultCode stands for "no fault" here, as no branch below tests for it.
    FaultKind kind = FaultKind::ResultCode;
    Fault fault;
    if (taken) {
      fault = *taken;
      kind = fault.kind;
      record.fault = FaultName(kind);
    }
    if (kind == FaultKind::Stall) faults_.Stall(fault, req.remote_port);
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
    const std::uint64_t size = kind == FaultKind::EmptyBody ? 0 : body->size;
    // The inverted byte, as an offset into the body; past the end the last.
    std::optional<std::uint64_t> inverted;
    // One use is taken even when the requested range leaves the byte out or the body is empty.
    if (auto offset = TakeCorruption(record.path); offset && size > 0) {
      // With size 10, offset 50 becomes 9.
      inverted = std::min<std::uint64_t>(*offset, size - 1);
      record.fault = record.fault.empty() ? "corrupt-byte" : record.fault + "+corrupt-byte";
    }
    if (!RangesFit(req.ranges, size)) {
      res.status = 416;
      res.set_header("Content-Range", "bytes */" + std::to_string(size));
      record.httpStatus = 416;
      log_.Add(std::move(record));
      return;
    }
    // The status is left to the library: 200, or 206 for a range.
    record.httpStatus = req.ranges.empty() ? 200 : 206;
    // The size of the whole body, also when only a range is sent.
    record.bodyBytes = size;
    log_.Add(std::move(record));

    const char* type = "application/octet-stream";
    if (size == 0) {
      res.set_content(std::string(), type);
      return;
    }
    const bool trickle = kind == FaultKind::Trickle;
    // At least one byte, since a piece of zero would never move the answer forward.
    const std::size_t piece = trickle ? std::max<std::size_t>(fault.chunkSize, 1) : kPieceBytes;
    const auto interval = trickle ? fault.chunkInterval : std::chrono::milliseconds(0);
    // A broken answer ends after half its body.
    const std::uint64_t end = kind == FaultKind::DropMidBody ? size / 2 : size;
    auto buffer = std::make_shared<std::vector<char>>(std::min<std::uint64_t>(piece, size));
    // The full size is announced even when `end` is lower, so the client can tell that the body
    // broke off. httplib calls the provider with the next offset until all is written; false
    // cancels the answer.
    res.set_content_provider(static_cast<std::size_t>(size), type,
                             [this, body, buffer, inverted, end, interval, open](std::size_t offset, std::size_t length,
                                                                                 httplib::DataSink& sink) {
                               if (offset >= end) return false;
                               // A piece at offset 0 goes out at once; the pause comes before the
                               // later ones.
                               if (offset > 0 && interval.count() > 0 && !faults_.Pause(interval)) return false;
                               // A body of 100000 bytes goes out as 65536 and 34464. Broken at
                               // 50000, it sends 50000, and the next call stops at the check
                               // above.
                               const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(
                                   {length, buffer->size(), end - static_cast<std::uint64_t>(offset)}));
                               if (!body->Read(offset, n, buffer->data())) return false;
                               // The offset counts from the start of the body: byte 70000 is at
                               // index 4464 of the piece starting at 65536. Only the buffer is
                               // changed, so the source stays intact.
                               if (inverted && *inverted >= offset && *inverted < offset + n) {
                                 char& byte = (*buffer)[static_cast<std::size_t>(*inverted - offset)];
                                 byte = static_cast<char>(~static_cast<unsigned char>(byte));
                               }
                               return sink.write(buffer->data(), n);
                             });
  });

  // Binding before the thread starts lets Start report a failure itself and know the port when the
  // system picks it.
  const int port = options_.port == 0 ? http->bind_to_any_port(options_.host)
                                      : (http->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  if (port <= 0) {
    SetError(error, "cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    return false;
  }
  port_ = port;
  faults_.Reopen();
  http_ = std::move(http);
  // Cleared before the thread exists, or it could overwrite the thread's own `true` and leave the
  // wait below without an end if listening fails at once.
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
  // The join waits for the workers, also for one held by a fault, so the faults are shut down
  // first. The server is freed last because the thread uses it through a raw pointer.
  faults_.Shutdown();
  http_->stop();
  if (thread_.joinable()) thread_.join();
  http_.reset();
  port_ = 0;
}

bool AssetStore::IsRunning() const { return http_ && http_->is_running(); }

// Uses the bound port, so it is right with `options_.port` 0 too, but only while the store is
// started.
std::string AssetStore::Origin() const {
  return std::string(options_.https ? "https" : "http") + "://" + options_.host + ":" + std::to_string(port_);
}

std::string AssetStore::UrlOf(std::string_view path) const { return Origin() + "/" + std::string(path); }

}  // namespace Velmo::Server
