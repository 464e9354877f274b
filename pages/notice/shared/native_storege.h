// The free storage of the device as the notices show it: the space left on
// the file system that holds the app's temporary cache, in whole megabytes
// as decimal text.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Pages::Notice {

class NativeStorege {
 public:
  // "0" when the folder cannot be measured.
  static std::string NativeStorageMB();
  // Bytes to whole megabytes (1048576 bytes each, the rest dropped).
  static std::string ToMegabytesText(std::uint64_t bytes);
};

}  // namespace Velmo::Pages::Notice
