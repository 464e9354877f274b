#include "framework/storage/local_file.h"

#include "engine/core/console.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/util/string_util.h"

namespace Velmo::Storage {
namespace {

using Engine::FileSystem;

std::string Join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += '/';
  path += name;
  return path;
}

void AppendUtf8(std::string& out, uint32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

// UTF-16 after its byte-order mark, as UTF-8; unpaired surrogates and an
// odd last byte become U+FFFD, as the platform's decoder does.
std::string Utf16ToUtf8(std::span<const uint8_t> bytes, bool bigEndian) {
  constexpr uint32_t kReplacement = 0xFFFD;
  auto unitAt = [&](size_t i) -> uint32_t {
    return bigEndian ? (uint32_t{bytes[i]} << 8) | bytes[i + 1] : (uint32_t{bytes[i + 1]} << 8) | bytes[i];
  };
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i + 1 < bytes.size()) {
    const uint32_t unit = unitAt(i);
    i += 2;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 1 < bytes.size()) {
        const uint32_t low = unitAt(i);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          i += 2;
          AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
          continue;
        }
      }
      AppendUtf8(out, kReplacement);
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

LocalFileStatus CheckCapacity(uint64_t bytes) {
  auto space = Util::StorageUtil::ReadFreeSpaceWithByte();
  if (!space) return LocalFileStatus::FromIo(space.status());
  if (*space < bytes) return LocalFileStatus::NotEnoughCapacity(*space, bytes);
  return LocalFileStatus::Ok();
}

}  // namespace

LocalFileStatus LocalFileStatus::NotEnoughCapacity(uint64_t space, uint64_t bytes) {
  LocalFileStatus status;
  status.error_ = LocalFileError::NotEnoughCapacity;
  status.message_ = "Not Enough Capacity : space = " + std::to_string(space) +
                    " : bytes = " + std::to_string(bytes);
  return status;
}

LocalFileStatus LocalFileStatus::FromIo(const Engine::IoStatus& io) {
  LocalFileStatus status;
  if (io.ok()) return status;
  status.error_ = LocalFileError::IoError;
  status.ioError_ = io.error();
  status.message_ = io.message();
  return status;
}

bool LocalFile::IsExistsFile(const std::string& path) { return FileSystem::FileExists(path); }

bool LocalFile::IsExistsDirectory(const std::string& path) {
  return FileSystem::DirectoryExists(path);
}

LocalFileStatus LocalFile::CreateDirectory(const std::string& path) {
  return LocalFileStatus::FromIo(FileSystem::CreateDirectories(path));
}

LocalFileStatus LocalFile::CreateParentDirectory(const std::string& path) {
  const std::string parent = FileSystem::ParentOf(path);
  if (parent.empty() || FileSystem::DirectoryExists(parent)) return LocalFileStatus::Ok();
  return CreateDirectory(parent);
}

LocalFileResult<std::vector<uint8_t>> LocalFile::LoadByte(const std::string& path) {
  auto read = FileSystem::ReadAll(path);
  if (!read) return {{}, LocalFileStatus::FromIo(read.status())};
  return {std::move(*read), LocalFileStatus::Ok()};
}

LocalFileResult<std::string> LocalFile::LoadString(const std::string& path) {
  auto read = FileSystem::ReadAll(path);
  if (!read) return {{}, LocalFileStatus::FromIo(read.status())};
  std::span<const uint8_t> bytes = *read;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return {Util::StringUtil::BytesToString(bytes.subspan(3)), LocalFileStatus::Ok()};
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    return {Utf16ToUtf8(bytes.subspan(2), false), LocalFileStatus::Ok()};
  if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
    return {Utf16ToUtf8(bytes.subspan(2), true), LocalFileStatus::Ok()};
  return {Util::StringUtil::BytesToString(bytes), LocalFileStatus::Ok()};
}

LocalFileStatus LocalFile::Save(const std::string& path, std::span<const uint8_t> bytes) {
  if (auto capacity = CheckCapacity(bytes.size()); !capacity) return capacity;
  if (auto parent = CreateParentDirectory(path); !parent) return parent;
  // Atomic, so that a crash or a full disk mid-write leaves the previous
  // save readable instead of a cut-off file.
  return LocalFileStatus::FromIo(FileSystem::WriteAtomic(path, bytes));
}

LocalFileStatus LocalFile::Save(const std::string& path, std::string_view text) {
  // A std::string holds UTF-8 already, so its bytes are the ones counted.
  return Save(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

LocalFileStatus LocalFile::Delete(const std::string& path) {
  return LocalFileStatus::FromIo(FileSystem::DeleteFile(path));
}

LocalFileStatus LocalFile::DeleteDirectory(const std::string& path) {
  return LocalFileStatus::FromIo(FileSystem::DeleteDirectory(path));
}

std::string PersistentFile::GetPersistentPath() { return Engine::AppFolders::persistentDataPath(); }

std::string PersistentFile::GetPersistentPathOld() {
  return GetPersistentPath() + "/.Application/Data";
}

std::string PersistentFile::AppendPersistentPath(std::string_view name) {
  return Join(GetPersistentPath(), name);
}

LocalFileStatus PersistentFile::Save(std::string_view name, std::span<const uint8_t> bytes) {
  return LocalFile::Save(AppendPersistentPath(name), bytes);
}
LocalFileStatus PersistentFile::Save(std::string_view name, std::string_view text) {
  return LocalFile::Save(AppendPersistentPath(name), text);
}
LocalFileResult<std::vector<uint8_t>> PersistentFile::LoadByte(std::string_view name) {
  return LocalFile::LoadByte(AppendPersistentPath(name));
}
LocalFileResult<std::string> PersistentFile::LoadString(std::string_view name) {
  return LocalFile::LoadString(AppendPersistentPath(name));
}
bool PersistentFile::Exists(std::string_view name) {
  return LocalFile::IsExistsFile(AppendPersistentPath(name));
}
LocalFileStatus PersistentFile::Delete(std::string_view name) {
  return LocalFile::Delete(AppendPersistentPath(name));
}

std::string TemporaryFile::GetTemporaryPath() {
  return PersistentFile::GetPersistentPath() + "/.Application/Cache";
}

std::string TemporaryFile::AppendTemporaryPath(std::string_view name) {
  return Join(GetTemporaryPath(), name);
}

LocalFileStatus TemporaryFile::Save(std::string_view name, std::span<const uint8_t> bytes) {
  return LocalFile::Save(AppendTemporaryPath(name), bytes);
}
LocalFileStatus TemporaryFile::Save(std::string_view name, std::string_view text) {
  return LocalFile::Save(AppendTemporaryPath(name), text);
}
LocalFileResult<std::vector<uint8_t>> TemporaryFile::LoadByte(std::string_view name) {
  return LocalFile::LoadByte(AppendTemporaryPath(name));
}
LocalFileResult<std::string> TemporaryFile::LoadString(std::string_view name) {
  return LocalFile::LoadString(AppendTemporaryPath(name));
}
bool TemporaryFile::Exists(std::string_view name) {
  return LocalFile::IsExistsFile(AppendTemporaryPath(name));
}
LocalFileStatus TemporaryFile::Delete(std::string_view name) {
  return LocalFile::Delete(AppendTemporaryPath(name));
}
LocalFileStatus TemporaryFile::DeleteRootDirectory() {
  return LocalFile::DeleteDirectory(GetTemporaryPath());
}

}  // namespace Velmo::Storage

namespace Velmo::Util {

Engine::IoResult<uint64_t> StorageUtil::ReadFreeSpaceWithByte() {
  return Engine::FreeSpace::PersistentAvailableBytes();
}

uint64_t StorageUtil::GetFreeSpaceWithByteFromAndroid() {
  auto space = ReadFreeSpaceWithByte();
  if (space) return *space;
  Engine::Console::Error(space.message());
  return 0;
}

uint64_t StorageUtil::GetFreeSpaceWithByte() { return GetFreeSpaceWithByteFromAndroid(); }

}  // namespace Velmo::Util
