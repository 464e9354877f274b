/*
 * Asks statvfs for the space open to this process, climbing from a missing path towards its
 * parents until one answers. A process-wide override, when set, replaces that measurement for the
 * persistent folder only.
 */
#include "engine/io/free_space.h"

#include <sys/statvfs.h>

#include <cerrno>

#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"

namespace Velmo::Engine {

std::optional<uint64_t>& FreeSpace::Override() {
  static std::optional<uint64_t> value;
  return value;
}

void FreeSpace::SetOverride(uint64_t bytes) { Override() = bytes; }
void FreeSpace::ClearOverride() { Override().reset(); }
std::optional<uint64_t> FreeSpace::override_value() { return Override(); }

IoResult<uint64_t> FreeSpace::AvailableBytes(const std::string& path) {
  std::string probe = path.empty() ? std::string(".") : path;
  for (;;) {
    struct statvfs info {};
    if (::statvfs(probe.c_str(), &info) == 0) {
      // Both fields are widened before the product: on 32-bit hosts they
      // are 32 bits each and a large disk would wrap.
      return static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
    }
    // Saved at once, since the calls below may change errno.
    const int error = errno;
    std::string parent = FileSystem::ParentOf(probe);
    if (parent.empty()) parent.assign(1, '.');
    // Only a missing element is worth climbing past; "a/b" tries "a", then ".". A parent equal to
    // the probe means nothing is left to try.
    if ((error != ENOENT && error != ENOTDIR) || parent == probe)
      return FailureFromErrno(error, "Cannot read free space of", path);
    probe = std::move(parent);
  }
}

IoResult<uint64_t> FreeSpace::PersistentAvailableBytes() {
  // Tests presence, not value, so an override of 0 bytes counts.
  if (Override()) return *Override();
  return AvailableBytes(AppFolders::persistentDataPath());
}

}  // namespace Velmo::Engine
