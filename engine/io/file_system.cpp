#include "engine/io/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/io/background_sync.h"
#include "engine/io/sync_batch.h"

namespace Velmo::Engine {
namespace {

namespace fs = std::filesystem;

WriteFault& PendingFault() {
  static WriteFault fault = WriteFault::None;
  return fault;
}

WriteFault TakeFault() {
  const WriteFault fault = PendingFault();
  PendingFault() = WriteFault::None;
  return fault;
}

IoFailure FromErrorCode(const std::error_code& ec, std::string_view what, std::string_view path) {
  if (ec.category() == std::generic_category() || ec.category() == std::system_category())
    return FailureFromErrno(ec.value(), what, path);
  return IoFailure{IoError::Other, std::string(what) + " '" + std::string(path) + "': " + ec.message()};
}

// Writes everything, going on after short writes and signals.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// The rename is only durable once the folder's entry is on disk as well.
// Some file systems refuse fsync on a folder; the file itself is safe then.
// A replaced file's own contents are on the disk before its new entry is
// made; the folder that holds the entry is synced on the background
// thread, so the writer does not wait a second time. Until then a power
// loss leaves the folder's previous entry: the old file, whole.
void SyncFolder(const std::string& folder) {
  SyncBatch entry;
  entry.AddFolder(folder);
  BackgroundSync::Default().Submit(std::move(entry));
}

}  // namespace

void FileSystem::SetWriteFaultForTests(WriteFault fault) { PendingFault() = fault; }

bool FileSystem::IsSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' ||
           c == '-';
  });
}

std::string FileSystem::ParentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string FileSystem::TemporaryPathFor(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameAt) + "." + path.substr(nameAt) + ".velmo-tmp";
}

IoResult<std::vector<uint8_t>> FileSystem::ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FailureFromErrno(errno, "Cannot open file", path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return FailureFromErrno(error, "Cannot read file", path);
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    return FailureFromErrno(EISDIR, "Cannot read file", path);
  }
  // The size is a hint only: the file may change while it is read. The
  // announced size is read straight into the result (bundles are loaded
  // from this buffer, so a second copy would cost as much as the read);
  // the room reserved beyond it takes the read that finds the end, or
  // what the file grew by, without moving the buffer.
  constexpr size_t kStep = size_t{64} * 1024;
  const size_t announced = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  std::vector<uint8_t> bytes;
  bytes.reserve(announced + kStep);
  bytes.resize(announced);
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(filled + kStep);
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return FailureFromErrno(error, "Cannot read file", path);
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  ::close(fd);
  return bytes;
}

IoStatus FileSystem::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return FailureFromErrno(errno, "Cannot rename file", from);
  if (SyncBatch* batch = SyncBatch::Collecting()) {
    batch->AddFile(to);
    batch->AddFolder(ParentOf(to));
  } else {
    SyncFolder(ParentOf(to));
  }
  return IoStatus::Ok();
}

IoStatus FileSystem::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  const WriteFault fault = TakeFault();
  if (path.empty() || path.back() == '/') {
    return IoStatus::Fail(IoError::InvalidArgument, "Cannot write file '" + path + "': no file name");
  }
  const std::string temporary = TemporaryPathFor(path);
  // O_NOFOLLOW: a link planted under the temporary name is not written through.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return FailureFromErrno(errno, "Cannot write file", path);

  auto fail = [&](int error) -> IoStatus {
    ::close(fd);
    ::unlink(temporary.c_str());
    return FailureFromErrno(error, "Cannot write file", path);
  };

  if (fault == WriteFault::DiskFullWhileWriting) {
    WriteFully(fd, bytes.data(), bytes.size() / 2);
    return fail(ENOSPC);
  }
  if (!WriteFully(fd, bytes.data(), bytes.size())) return fail(errno);
  SyncBatch* batch = SyncBatch::Collecting();
  if (batch == nullptr && ::fdatasync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return FailureFromErrno(error, "Cannot write file", path);
  }
  if (fault == WriteFault::StopBeforeRename) {
    return IoStatus::Fail(IoError::Interrupted, "Write of '" + path + "' stopped before the rename");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return FailureFromErrno(error, "Cannot replace file", path);
  }
  if (batch != nullptr) {
    batch->AddFile(path);
    batch->AddFolder(ParentOf(path));
  } else {
    SyncFolder(ParentOf(path));
  }
  return IoStatus::Ok();
}

bool FileSystem::FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool FileSystem::DirectoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

IoResult<uint64_t> FileSystem::FileSize(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FailureFromErrno(errno, "Cannot read file", path);
  if (S_ISDIR(info.st_mode)) return FailureFromErrno(EISDIR, "Cannot read file", path);
  return static_cast<uint64_t>(info.st_size);
}

IoStatus FileSystem::DeleteFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return IoStatus::Ok();
    return FailureFromErrno(errno, "Cannot delete file", path);
  }
  if (S_ISDIR(info.st_mode)) return FailureFromErrno(EISDIR, "Cannot delete file", path);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FailureFromErrno(errno, "Cannot delete file", path);
  return IoStatus::Ok();
}

IoStatus FileSystem::CreateDirectories(const std::string& path) {
  if (path.empty()) return IoStatus::Fail(IoError::InvalidArgument, "Cannot create folder '': no path");
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return FromErrorCode(ec, "Cannot create folder", path);
  // create_directories reports success when a file already holds the name.
  if (!DirectoryExists(path)) return FailureFromErrno(ENOTDIR, "Cannot create folder", path);
  return IoStatus::Ok();
}

IoStatus FileSystem::DeleteDirectory(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec || !fs::exists(status)) {
    if (!ec || ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return IoStatus::Ok();
    return FromErrorCode(ec, "Cannot delete folder", path);
  }
  if (!fs::is_directory(status)) return FailureFromErrno(ENOTDIR, "Cannot delete folder", path);
  fs::remove_all(path, ec);
  if (ec) return FromErrorCode(ec, "Cannot delete folder", path);
  return IoStatus::Ok();
}

IoResult<std::vector<DirectoryEntry>> FileSystem::List(const std::string& path) {
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  if (ec) return FromErrorCode(ec, "Cannot list folder", path);
  std::vector<DirectoryEntry> entries;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return FromErrorCode(ec, "Cannot list folder", path);
    DirectoryEntry entry;
    entry.name = it->path().filename().string();
    std::error_code entryError;
    entry.isDirectory = it->is_directory(entryError);
    if (!entry.isDirectory) {
      const auto size = it->file_size(entryError);
      entry.size = entryError ? 0 : static_cast<uint64_t>(size);
    }
    entries.push_back(std::move(entry));
  }
  if (ec) return FromErrorCode(ec, "Cannot list folder", path);
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

IoResult<std::vector<std::string>> FileSystem::ListFileNames(const std::string& path) {
  std::error_code ec;
  fs::directory_iterator it(path, ec);
  if (ec) return FromErrorCode(ec, "Cannot list folder", path);
  std::vector<std::string> names;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return FromErrorCode(ec, "Cannot list folder", path);
    std::error_code entryError;
    // The entry's type comes with the listing on most file systems, so
    // this asks the disk nothing per file.
    if (it->is_directory(entryError)) continue;
    names.push_back(it->path().filename().string());
  }
  if (ec) return FromErrorCode(ec, "Cannot list folder", path);
  return names;
}

}  // namespace Velmo::Engine
