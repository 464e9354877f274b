// The operating system's API level, which some Android-only code paths
// test; 0 on every other platform.
#pragma once

#include "engine/core/device.h"

namespace Velmo::Util {

class AndroidUtil {
 public:
  static int FetchAPILevel() { return Engine::Device::osApiLevel(); }
};

}  // namespace Velmo::Util
