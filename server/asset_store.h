// The local asset store: serves a folder tree (written by the fixture
// builder) over HTTPS on 127.0.0.1 by GET, on a thread of its own from
// Start until Stop: the settings files, the group catalogs and the bundle
// and raw files by the paths the client builds. Files are read piece by
// piece while their answer is written, so a large file costs the store
// one piece of memory per open request. Fault switches make it
// misbehave per path; its log records every request with the number of
// requests it was serving at once.
#pragma once

#include "server/bounded_log.h"
#include "server/fault_switches.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Velmo::Server {

struct AssetStoreOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  bool https = true;
  std::string certFile;
  std::string keyFile;
  std::string caFile;
  // The served tree: the URL path "/a/b" is the file "<rootFolder>/a/b".
  std::string rootFolder;

  // The fixtures' certificate and key, serving `rootFolder`.
  static AssetStoreOptions Defaults(std::string rootFolder);
};

struct AssetRequestRecord {
  std::string path;  // without the leading "/"
  int httpStatus = 0;
  std::uint64_t bodyBytes = 0;  // what the answer announced
  std::string fault;            // the fault applied, or empty
  // Requests being served when this one arrived, itself included.
  std::size_t openAtArrival = 0;
};

// Bounded like the game server's log: the latest 1,000 requests by
// default. The peak counts every request since the last Clear, also those
// no longer kept.
class AssetRequestLog {
 public:
  static constexpr std::size_t kDefaultCapacity = BoundedLog<AssetRequestRecord>::kDefaultCapacity;

  explicit AssetRequestLog(std::size_t capacity = kDefaultCapacity) : records_(capacity) {}

  void SetCapacity(std::size_t capacity) { records_.SetCapacity(capacity); }
  std::size_t Capacity() const { return records_.Capacity(); }
  void Add(AssetRequestRecord record);
  std::vector<AssetRequestRecord> Entries() const { return records_.Entries(); }
  std::vector<AssetRequestRecord> EntriesFor(std::string_view path) const;
  std::size_t Size() const { return records_.Size(); }
  // The most requests that were ever served at once.
  std::size_t PeakOpen() const { return peak_.load(); }
  void Clear();

 private:
  BoundedLog<AssetRequestRecord> records_;
  std::atomic<std::size_t> peak_{0};
};

class AssetStore {
 public:
  explicit AssetStore(AssetStoreOptions options);
  ~AssetStore();
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  bool Start(std::string* error = nullptr);
  void Stop();
  bool IsRunning() const;

  int Port() const { return port_; }
  std::string Origin() const;
  // The address of a path inside the served tree.
  std::string UrlOf(std::string_view path) const;
  const std::string& CaFile() const { return options_.caFile; }
  const std::string& RootFolder() const { return options_.rootFolder; }

  // Answers the request path (without the leading "/") with `body` instead
  // of the tree's file: a file made at run time, such as a settings file
  // naming the servers' addresses, while the tree itself stays read-only.
  void ServeText(std::string path, std::string body);

  // Per request path (without the leading "/"): HttpStatus (no body),
  // EmptyBody, Stall, DropMidBody, DropAfterRequest and Trickle apply;
  // other kinds are ignored here.
  FaultSwitches& Faults() { return faults_; }
  // The next `times` answers for the path carry the byte at `offset`
  // inverted (an offset past the end changes the last byte).
  void CorruptByte(std::string path, std::uint64_t offset, int times = 1);
  AssetRequestLog& Log() { return log_; }
  // Requests being served at this moment.
  std::size_t OpenRequests() const { return open_.load(); }

 private:
  struct Corruption {
    std::string path;
    std::uint64_t offset = 0;
    int count = 0;
  };
  struct ServedBody;
  std::optional<std::uint64_t> TakeCorruption(const std::string& path);
  // A text set by ServeText, or the tree's regular file; null for neither.
  std::shared_ptr<const ServedBody> OpenServed(const std::string& path);

  AssetStoreOptions options_;
  FaultSwitches faults_;
  AssetRequestLog log_;
  std::mutex corruptionMutex_;
  std::vector<Corruption> corruptions_;
  std::mutex servedMutex_;
  std::map<std::string, std::string> served_;
  std::atomic<std::size_t> open_{0};
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
  int port_ = 0;
};

// Whether a request path may name a file of the tree: segments of
// [0-9A-Za-z_.-] that are not "." or "..", joined by single "/".
bool IsServablePath(std::string_view path);

}  // namespace Velmo::Server
