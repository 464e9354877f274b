// The language variants of one bundle group, learnt from the group's
// manifest: which plain bundle names exist as "<name>.<variant>" files, and
// the rewriting between the plain names pages use and the full names the
// catalog holds. Refilled each time the group loads its manifest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/asset_bundle_manifest.h"

namespace Velmo::Networking::AssetBundle {

// Where a group's bundles come from; every group of this app is Remote.
enum class DownloadLocation : std::int32_t { Local = 0, Packaged = 1, Remote = 2 };

struct VariantBundleInfo {
  VariantBundleInfo(std::string name, std::string firstVariant) : bundleName(std::move(name)) {
    AddVariant(std::move(firstVariant));
  }
  void AddVariant(std::string variant);

  std::string bundleName;
  std::vector<std::string> variants;  // manifest order, no repeats
};

class VariantBundleResolver {
 public:
  virtual ~VariantBundleResolver() = default;

  void Initialize(const Engine::AssetBundleManifest& manifest);
  // The same from the manifest's list of full names with variants.
  void Initialize(const std::vector<std::string>& bundlesWithVariant);
  void Clear();
  bool isReady() const { return _isReady; }

  // The first two "."-separated parts, or none with fewer than two.
  static std::optional<std::pair<std::string, std::string>> SplitBundleNameAndVariant(std::string_view fullName);
  static VariantBundleInfo CreateVariantBundleInfo(std::string name, std::string variant) {
    return VariantBundleInfo(std::move(name), std::move(variant));
  }

  bool IsVariantBundle(std::string_view name) const;
  bool IsVariantBundleWithFullName(std::string_view fullName) const;
  const VariantBundleInfo* FindInfo(std::string_view name) const;
  bool IsFullName(std::string_view name) const;
  // A full name of a known variant, moved to `variant`; anything else as given.
  std::string RecreateFullNameWithVariant(std::string_view fullName, std::string_view variant) const;
  // A plain name of a variant bundle with `variant` appended.
  std::string RecreateBundleNameWithVariant(std::string_view name, std::string_view variant) const;

 protected:
  std::unordered_map<std::string, VariantBundleInfo> _variantBundles;
  bool _isReady = false;
};

// The local location's resolver knows no variant bundles.
class LocalVariantBundleResolver : public VariantBundleResolver {
 public:
  void Initialize() { Clear(); }
};

}  // namespace Velmo::Networking::AssetBundle
