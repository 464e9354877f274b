/*
 * Turns file names into paths below the app's data folder and runs reads, writes and deletes on
 * them, reporting failures as status values. PersistentFile and TemporaryFile only build the path
 * and pass the call to LocalFile, so both byte and text saves end in the one Save that takes
 * bytes. That one checks capacity, then the parent folder, then writes, and returns the first
 * failure it meets.
 */
#include "framework/storage/local_file.h"

#include "engine/core/console.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/util/utf_text.h"

namespace Velmo::Storage {
namespace {

using Engine::FileSystem;

// Puts exactly one slash between the parts and normalises nothing: "/data" and "a/b.json" give
// "/data/a/b.json". Save creates the folder "a" in such a name if it is not there yet.
std::string Join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += '/';
  path += name;
  return path;
}

// A failed free-space query counts as a failure, so nothing is written when the space is unknown.
LocalFileStatus CheckCapacity(uint64_t bytes) {
  auto space = Util::StorageUtil::ReadFreeSpaceWithByte();
  if (!space) return LocalFileStatus::FromIo(space.status());
  // An exact fit passes: with 100 bytes free, 100 bytes are accepted and 101 refused. The whole
  // new content is counted, with no credit for the size of a file it replaces.
  if (*space < bytes) return LocalFileStatus::NotEnoughCapacity(*space, bytes);
  return LocalFileStatus::Ok();
}

}  // namespace

// Leaves ioError at None, since no file system call failed; callers tell this case by
// IsNotEnoughCapacity. With 10 bytes free and 25 wanted the message ends in "space = 10 : bytes =
// 25".
LocalFileStatus LocalFileStatus::NotEnoughCapacity(uint64_t space, uint64_t bytes) {
  LocalFileStatus status;
  status.error_ = LocalFileError::NotEnoughCapacity;
  status.message_ = "Not Enough Capacity : space = " + std::to_string(space) + " : bytes = " + std::to_string(bytes);
  return status;
}

LocalFileStatus LocalFileStatus::FromIo(const Engine::IoStatus& io) {
  LocalFileStatus status;
  // The default status already means success, so a good result carries neither error nor message.
  if (io.ok()) return status;
  status.error_ = LocalFileError::IoError;
  status.ioError_ = io.error();
  status.message_ = io.message();
  return status;
}

bool LocalFile::IsExistsFile(const std::string& path) { return FileSystem::FileExists(path); }

bool LocalFile::IsExistsDirectory(const std::string& path) { return FileSystem::DirectoryExists(path); }

LocalFileStatus LocalFile::CreateDirectory(const std::string& path) {
  return LocalFileStatus::FromIo(FileSystem::CreateDirectories(path));
}

LocalFileStatus LocalFile::CreateParentDirectory(const std::string& path) {
  const std::string parent = FileSystem::ParentOf(path);
  // A path without a parent part has no folder to create, which counts as success.
  if (parent.empty() || FileSystem::DirectoryExists(parent)) return LocalFileStatus::Ok();
  return CreateDirectory(parent);
}

// Check the status, not the value: an empty value can also be the content of an empty file, a case
// LocalSaveDirect reports separately.
LocalFileResult<std::vector<uint8_t>> LocalFile::LoadByte(const std::string& path) {
  auto read = FileSystem::ReadAll(path);
  if (!read) return {{}, LocalFileStatus::FromIo(read.status())};
  return {std::move(*read), LocalFileStatus::Ok()};
}

LocalFileResult<std::string> LocalFile::LoadString(const std::string& path) {
  auto read = FileSystem::ReadAll(path);
  if (!read) return {{}, LocalFileStatus::FromIo(read.status())};
  return {Util::UtfText::DecodeMarkedText(*read), LocalFileStatus::Ok()};
}

LocalFileStatus LocalFile::Save(const std::string& path, std::span<const uint8_t> bytes) {
  // Comes before the folder step, so content that does not fit leaves no new folder behind.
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

// Lies beside the cache folder under ".Application", so DeleteRootDirectory of TemporaryFile does
// not touch it.
std::string PersistentFile::GetPersistentPathOld() { return GetPersistentPath() + "/.Application/Data"; }

std::string PersistentFile::AppendPersistentPath(std::string_view name) { return Join(GetPersistentPath(), name); }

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
bool PersistentFile::Exists(std::string_view name) { return LocalFile::IsExistsFile(AppendPersistentPath(name)); }
LocalFileStatus PersistentFile::Delete(std::string_view name) { return LocalFile::Delete(AppendPersistentPath(name)); }

// Being inside the persistent folder, it shares the free space that the capacity check reads.
std::string TemporaryFile::GetTemporaryPath() { return PersistentFile::GetPersistentPath() + "/.Application/Cache"; }

std::string TemporaryFile::AppendTemporaryPath(std::string_view name) { return Join(GetTemporaryPath(), name); }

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
bool TemporaryFile::Exists(std::string_view name) { return LocalFile::IsExistsFile(AppendTemporaryPath(name)); }
LocalFileStatus TemporaryFile::Delete(std::string_view name) { return LocalFile::Delete(AppendTemporaryPath(name)); }
// Removes the cache folder itself, not just its files; the next Save creates it again through
// CreateParentDirectory.
LocalFileStatus TemporaryFile::DeleteRootDirectory() { return LocalFile::DeleteDirectory(GetTemporaryPath()); }

}  // namespace Velmo::Storage

namespace Velmo::Util {

Engine::IoResult<uint64_t> StorageUtil::ReadFreeSpaceWithByte() {
  return Engine::FreeSpace::PersistentAvailableBytes();
}

// A full disk also gives 0, so a caller that must tell it from a failed query needs
// ReadFreeSpaceWithByte, as CheckCapacity does.
uint64_t StorageUtil::GetFreeSpaceWithByteFromAndroid() {
  auto space = ReadFreeSpaceWithByte();
  if (space) return *space;
  Engine::Console::Error(space.message());
  return 0;
}

uint64_t StorageUtil::GetFreeSpaceWithByte() { return GetFreeSpaceWithByteFromAndroid(); }

}  // namespace Velmo::Util
