// Zip archives in memory: reading every file entry of an archive (from a
// path or from bytes) and writing a new one, with the format's traditional
// password protection. Damaged archives and wrong passwords come back as
// errors. Stateless; any thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"

namespace Velmo::Engine {

struct ZipEntry {
  std::string name;  // path inside the archive, "/" between folders
  std::vector<uint8_t> data;
};

// An opened archive. Holds its own copy of in-memory bytes, so the caller's
// buffer may go away after Open.
class ZipReader {
 public:
  static IoResult<ZipReader> OpenFile(const std::string& path);
  static IoResult<ZipReader> OpenMemory(std::span<const uint8_t> bytes);

  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;
  ~ZipReader();

  // Every entry that is not a folder, in archive order. `password` opens
  // protected entries; unprotected entries in the same archive read as
  // they are.
  IoResult<std::vector<ZipEntry>> ReadEntries(std::string_view password = {});

  // The number of entries the central directory lists, folders included.
  uint64_t EntryCount() const;

 private:
  struct State;
  explicit ZipReader(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

struct ZipWriteOptions {
  // Empty: no protection. Otherwise every entry gets the traditional
  // (ZipCrypto) encryption with this password.
  std::string password;
  // 0-9; the archives of the app use the best compression.
  int level = 9;
  // Whether the entry names are UTF-8 (marked so in the archive) or bytes
  // of another encoding, which readers then take in their own default.
  bool utf8Names = true;
  // Modification time stamped on every entry; 0 means now.
  std::time_t modified = 0;
};

class ZipArchive {
 public:
  static IoResult<std::vector<ZipEntry>> ReadFile(const std::string& path, std::string_view password = {});
  static IoResult<std::vector<ZipEntry>> ReadMemory(std::span<const uint8_t> bytes, std::string_view password = {});
  // Whether the bytes open as an archive (its directory reads); the entries
  // themselves are not tried.
  static bool IsZip(std::span<const uint8_t> bytes);

  // Entries in the order given. A name ending in "/" makes a folder entry.
  static IoResult<std::vector<uint8_t>> WriteMemory(const std::vector<ZipEntry>& entries,
                                                    const ZipWriteOptions& options = {});
  // The same, written atomically to `path` (FileSystem::WriteAtomic).
  static IoStatus WriteFile(const std::string& path, const std::vector<ZipEntry>& entries,
                            const ZipWriteOptions& options = {});
};

}  // namespace Velmo::Engine
