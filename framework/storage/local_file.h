// Every file the client writes goes through LocalFile: it checks the free
// storage first, creates the parent folder and replaces the file
// atomically. PersistentFile and TemporaryFile address files by name in the
// app's two data folders. Main thread; no state of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"

namespace Velmo::Storage {

enum class LocalFileError {
  None,
  // The content would not fit in the free storage; nothing was written.
  NotEnoughCapacity,
  // Any other failure of the file system; `ioError` tells which.
  IoError,
};

class LocalFileStatus {
 public:
  LocalFileStatus() = default;
  static LocalFileStatus Ok() { return {}; }
  static LocalFileStatus NotEnoughCapacity(uint64_t space, uint64_t bytes);
  static LocalFileStatus FromIo(const Engine::IoStatus& status);

  bool ok() const { return error_ == LocalFileError::None; }
  explicit operator bool() const { return ok(); }
  LocalFileError error() const { return error_; }
  bool IsNotEnoughCapacity() const { return error_ == LocalFileError::NotEnoughCapacity; }
  Engine::IoError ioError() const { return ioError_; }
  const std::string& message() const { return message_; }

 private:
  LocalFileError error_ = LocalFileError::None;
  Engine::IoError ioError_ = Engine::IoError::None;
  std::string message_;
};

// A value with the status it was read under; the value stays empty when
// the status is a failure.
template <class T>
struct LocalFileResult {
  T value{};
  LocalFileStatus status;
  bool ok() const { return status.ok(); }
  explicit operator bool() const { return ok(); }
};

class LocalFile {
 public:
  static bool IsExistsFile(const std::string& path);
  static bool IsExistsDirectory(const std::string& path);
  static LocalFileStatus CreateDirectory(const std::string& path);
  static LocalFileStatus CreateParentDirectory(const std::string& path);

  // A missing file is a failure.
  static LocalFileResult<std::vector<uint8_t>> LoadByte(const std::string& path);
  // UTF-8 text; a leading byte-order mark (UTF-8 or UTF-16) is honoured and
  // dropped.
  static LocalFileResult<std::string> LoadString(const std::string& path);

  // Free-space check against the byte count, then the parent folder, then
  // an atomic replace of the whole file: on any failure the previous file
  // is left as it was. Text is written as UTF-8 without a byte-order mark.
  static LocalFileStatus Save(const std::string& path, std::span<const uint8_t> bytes);
  static LocalFileStatus Save(const std::string& path, std::string_view text);

  // Missing files and folders are no error.
  static LocalFileStatus Delete(const std::string& path);
  static LocalFileStatus DeleteDirectory(const std::string& path);
};

class PersistentFile {
 public:
  static std::string GetPersistentPath();
  // Where earlier app versions kept their saves; only read, to move them.
  static std::string GetPersistentPathOld();
  static std::string AppendPersistentPath(std::string_view name);

  static LocalFileStatus Save(std::string_view name, std::span<const uint8_t> bytes);
  static LocalFileStatus Save(std::string_view name, std::string_view text);
  static LocalFileResult<std::vector<uint8_t>> LoadByte(std::string_view name);
  static LocalFileResult<std::string> LoadString(std::string_view name);
  static bool Exists(std::string_view name);
  static LocalFileStatus Delete(std::string_view name);
};

class TemporaryFile {
 public:
  // Inside the persistent folder; the download cache and temporary saves.
  static std::string GetTemporaryPath();
  static std::string AppendTemporaryPath(std::string_view name);

  static LocalFileStatus Save(std::string_view name, std::span<const uint8_t> bytes);
  static LocalFileStatus Save(std::string_view name, std::string_view text);
  static LocalFileResult<std::vector<uint8_t>> LoadByte(std::string_view name);
  static LocalFileResult<std::string> LoadString(std::string_view name);
  static bool Exists(std::string_view name);
  static LocalFileStatus Delete(std::string_view name);
  static LocalFileStatus DeleteRootDirectory();
};

}  // namespace Velmo::Storage

namespace Velmo::Util {

// Free bytes of the file system that holds the persistent data folder.
class StorageUtil {
 public:
  // 0 when the file system cannot be asked (the error goes to the console).
  static uint64_t GetFreeSpaceWithByteFromAndroid();
  static uint64_t GetFreeSpaceWithByte();
  // The same value, with the failure when there is one.
  static Engine::IoResult<uint64_t> ReadFreeSpaceWithByte();
};

}  // namespace Velmo::Util
