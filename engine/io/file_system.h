// Files and folders on the local disk, by absolute path. Writes replace a
// file atomically: a crash or a full disk mid-write leaves the previous
// content whole. Called from the main thread; no state but the test hook.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"

namespace Velmo::Engine {

struct DirectoryEntry {
  std::string name;  // the last path element only
  bool isDirectory = false;
  uint64_t size = 0;  // bytes of a file; 0 for a folder
};

// Test hook: makes the next atomic write stop at a chosen point, to show
// what a crash or a full disk there leaves on disk.
enum class WriteFault {
  None,
  // The new content is written and flushed to the temporary file, then the
  // write stops as if the process died: no rename, the temporary file
  // stays, the target keeps its old content.
  StopBeforeRename,
  // The file system fills up halfway through the content.
  DiskFullWhileWriting,
};

class FileSystem {
 public:
  static IoResult<std::vector<uint8_t>> ReadAll(const std::string& path);

  // Writes the bytes to a temporary file beside `path`, flushes it to the
  // disk and renames it over `path`. The folder must exist. While a
  // SyncBatch collects, the flushes of the file and its folder are left to
  // the batch; the replace is atomic all the same.
  static IoStatus WriteAtomic(const std::string& path, std::span<const uint8_t> bytes);

  // Moves a finished file over `to` in one step (both on one file system):
  // readers see the old file or the new one, never a part. The folder
  // entry is flushed, or left to the SyncBatch collecting with the file's
  // contents.
  static IoStatus Rename(const std::string& from, const std::string& to);

  static bool FileExists(const std::string& path);
  static bool DirectoryExists(const std::string& path);
  static IoResult<uint64_t> FileSize(const std::string& path);

  // A missing file is no error; a folder at the path is.
  static IoStatus DeleteFile(const std::string& path);
  // Creates the folder and its missing parents; an existing folder is fine.
  static IoStatus CreateDirectories(const std::string& path);
  // Removes the folder and everything below it; a missing folder is no
  // error. Links inside are removed, never followed.
  static IoStatus DeleteDirectory(const std::string& path);
  // The entries of a folder, sorted by name.
  static IoResult<std::vector<DirectoryEntry>> List(const std::string& path);

  // The names of the entries of a folder that are not folders, in no
  // particular order, without asking for their sizes: one listing for a
  // folder of thousands of files.
  static IoResult<std::vector<std::string>> ListFileNames(const std::string& path);

  // The folder part of a path ("" when it has none).
  static std::string ParentOf(const std::string& path);

  // Whether a name from outside (the server, the catalog, the settings
  // file, master data) may become one element of a path: made of
  // [0-9A-Za-z_.-] only, and neither "." nor "..". Anything else could
  // climb out of the folder it is joined to or name a device.
  static bool IsSafeName(std::string_view name);

  // The temporary file of a write: ".<target name>.velmo-tmp" beside the
  // target. A write cut short leaves it behind; the next write of the same
  // target starts by truncating it, so leftovers do not pile up.
  static std::string TemporaryPathFor(const std::string& path);

  // Applies to the next WriteAtomic only.
  static void SetWriteFaultForTests(WriteFault fault);
};

}  // namespace Velmo::Engine
