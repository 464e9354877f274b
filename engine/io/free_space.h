// Free storage of a file system, in bytes. The check before every save asks
// for the file system that holds the persistent data folder; tests set an
// override so that "full disk" can be played without filling one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/io_result.h"

namespace Velmo::Engine {

class FreeSpace {
 public:
  // Blocks available to this (unprivileged) process times the fragment
  // size. A path that does not exist yet is measured at its nearest
  // existing parent folder, where it would be created.
  static IoResult<uint64_t> AvailableBytes(const std::string& path);

  // The same for the persistent data folder, or the override when one is set.
  static IoResult<uint64_t> PersistentAvailableBytes();

  // Stays in force until cleared.
  static void SetOverride(uint64_t bytes);
  static void ClearOverride();
  static std::optional<uint64_t> override_value();

 private:
  static std::optional<uint64_t>& Override();
};

}  // namespace Velmo::Engine
