#include "engine/io/sync_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

namespace Velmo::Engine {
namespace {

thread_local SyncBatch* collecting = nullptr;

// Opens for syncing; a file or folder gone since it was written is no
// failure (-1 with errno 0).
int OpenForSync(const std::string& path, int flags) {
  const int fd = ::open(path.empty() ? "." : path.c_str(), flags | O_CLOEXEC);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) errno = 0;
  return fd;
}

// Each wait for the disk is mostly the file system's commit and the
// device's cache flush; waits that are under way together share them, so
// a batch of many files is synced by a few threads at once.
constexpr std::size_t kFilesPerSyncThread = 8;
constexpr std::size_t kMostSyncThreads = 8;

}  // namespace

SyncBatch::Collect::Collect(SyncBatch& batch) : previous_(collecting) { collecting = &batch; }

SyncBatch::Collect::~Collect() { collecting = previous_; }

SyncBatch* SyncBatch::Collecting() { return collecting; }

void SyncBatch::AddFile(const std::string& path) {
  // The same file written again in one batch (a save per finished bundle)
  // is synced once; the last entries are the likely repeats.
  if (std::find(files_.rbegin(), files_.rend(), path) == files_.rend()) files_.push_back(path);
}

void SyncBatch::AddFolder(const std::string& folder) {
  if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
}

void SyncBatch::Absorb(SyncBatch&& other) {
  for (const std::string& file : other.files_) AddFile(file);
  for (const std::string& folder : other.folders_) AddFolder(folder);
  other.files_.clear();
  other.folders_.clear();
}

IoStatus SyncBatch::Flush() {
  IoStatus result = IoStatus::Ok();
  auto note = [&result](int error, const char* what, const std::string& path) {
    if (result.ok() && error != 0) result = FailureFromErrno(error, what, path);
  };
  // Start the write-back of every file, so the waits below overlap.
  for (const std::string& file : files_) {
    const int fd = OpenForSync(file, O_RDONLY);
    if (fd < 0) continue;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
  }
  std::atomic<std::size_t> next{0};
  std::mutex failure;
  const auto syncFiles = [&] {
    for (std::size_t i = next++; i < files_.size(); i = next++) {
      const std::string& file = files_[i];
      const int fd = OpenForSync(file, O_RDONLY);
      const int error = fd < 0 ? errno : (::fdatasync(fd) != 0 ? errno : 0);
      if (fd >= 0) ::close(fd);
      if (error != 0) {
        const std::lock_guard lock(failure);
        note(error, "Cannot sync file", file);
      }
    }
  };
  const std::size_t helpers = std::min(kMostSyncThreads, files_.size() / kFilesPerSyncThread);
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  try {
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(syncFiles);
  } catch (const std::system_error&) {
    // No thread to be had: the ones there are, this one included, do it all.
  }
  syncFiles();
  for (std::thread& thread : threads) thread.join();
  // Some file systems refuse fsync on a folder; its files are safe then.
  for (const std::string& folder : folders_) {
    const int fd = OpenForSync(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) continue;
    ::fsync(fd);
    ::close(fd);
  }
  files_.clear();
  folders_.clear();
  return result;
}

}  // namespace Velmo::Engine
