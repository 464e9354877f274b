// The mask layouts the app carries itself, built in code and registered as
// built-in layouts on first use (unless the app registered its own under the
// same path): a black colour fade, a transparent fade that only blocks taps,
// the screenshot mask and the card wipe.
#pragma once

namespace Velmo::Game {

class MaskLayouts {
 public:
  static constexpr const char* kBasicMask = "components/mask/BasicMask";
  static constexpr const char* kTransparentMask = "components/mask/TransparentMask";
  static constexpr const char* kCaptureMask = "components/mask/CaptureMask";
  static constexpr const char* kCardSceneMask = "components/mask/CardSceneMask";

  // Registers the layout of `path` when nothing is registered there yet.
  static void EnsureRegistered(const char* path);
  static void RegisterBuiltInLayouts();
};

}  // namespace Velmo::Game
