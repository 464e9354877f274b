/*
 * Fills a device description from the host and keeps it in one static object that the accessors of
 * Device read and change. The first call of state() builds it through HostState, and Reset builds
 * it again.
 */
#include "engine/core/device.h"

#include <sys/utsname.h>

namespace Velmo::Engine {

namespace {
// Only the two host strings are set here; the other fields keep the defaults of DeviceState.
DeviceState HostState() {
  DeviceState s;
  utsname u{};
  if (uname(&u) == 0) {
    s.deviceModel = u.machine;
    s.operatingSystem = std::string(u.sysname) + " " + u.release;
  } else {
    s.deviceModel = "unknown";
    s.operatingSystem = "unknown";
  }
  return s;
}
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Vietnamese: return "Vietnamese";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::Unknown: break;
  }
  return "Unknown";
}

DeviceState& Device::state() {
  static DeviceState s = HostState();
  return s;
}

// Assigns into the same object, so references taken from state() stay valid, while earlier
// settings and a quit request are dropped.
void Device::Reset() { state() = HostState(); }

}  // namespace Velmo::Engine
