/*
 * Divides the measured free bytes by 1048576 in integers: 1572864 bytes give "1", and a failed
 * measurement is taken as 0 bytes.
 */
#include "pages/notice/shared/native_storege.h"

#include "engine/io/app_folders.h"
#include "engine/io/free_space.h"

namespace Velmo::Pages::Notice {

std::string NativeStorege::ToMegabytesText(std::uint64_t bytes) { return std::to_string(bytes / 1048576u); }

std::string NativeStorege::NativeStorageMB() {
  const auto available = Engine::FreeSpace::AvailableBytes(Engine::AppFolders::temporaryCachePath());
  return ToMegabytesText(available.ok() ? available.value() : 0);
}

}  // namespace Velmo::Pages::Notice
