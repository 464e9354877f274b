// Platform name and app version as the API headers, the asset store folder
// and the settings file want them; read from the engine's device facade.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/device.h"

namespace Velmo::Util {

class DeviceUtil {
 public:
  // None on platforms outside the five the services know (this host).
  static std::optional<std::string_view> PlatformName() { return GetPlatform(Engine::Device::platform()); }

  static std::optional<std::string_view> GetPlatform(Engine::RuntimePlatform platform) {
    using Engine::RuntimePlatform;
    switch (platform) {
      case RuntimePlatform::Android: return "Android";
      case RuntimePlatform::IPhonePlayer: return "iOS";
      case RuntimePlatform::OSXPlayer: return "OSX";
      case RuntimePlatform::WindowsPlayer: return "Windows";
      case RuntimePlatform::WebGLPlayer: return "WebGL";
      default: return std::nullopt;
    }
  }

  static const std::string& AppliVersion() { return Engine::Device::appVersion(); }
};

}  // namespace Velmo::Util
