#include "assets/variant_bundle_resolver.h"

#include <algorithm>

namespace Velmo::Networking::AssetBundle {

void VariantBundleInfo::AddVariant(std::string variant) {
  if (std::find(variants.begin(), variants.end(), variant) == variants.end()) variants.push_back(std::move(variant));
}

void VariantBundleResolver::Initialize(const Engine::AssetBundleManifest& manifest) {
  Initialize(manifest.GetAllAssetBundlesWithVariant());
}

void VariantBundleResolver::Initialize(const std::vector<std::string>& bundlesWithVariant) {
  _variantBundles.clear();
  for (const std::string& fullName : bundlesWithVariant) {
    auto split = SplitBundleNameAndVariant(fullName);
    if (!split) continue;
    auto it = _variantBundles.find(split->first);
    if (it == _variantBundles.end()) {
      _variantBundles.emplace(split->first, CreateVariantBundleInfo(split->first, split->second));
    } else {
      it->second.AddVariant(split->second);
    }
  }
  _isReady = true;
}

void VariantBundleResolver::Clear() {
  _variantBundles.clear();
  _isReady = false;
}

std::optional<std::pair<std::string, std::string>> VariantBundleResolver::SplitBundleNameAndVariant(
    std::string_view fullName) {
  const size_t dot = fullName.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view rest = fullName.substr(dot + 1);
  return std::make_pair(std::string(fullName.substr(0, dot)), std::string(rest.substr(0, rest.find('.'))));
}

bool VariantBundleResolver::IsVariantBundle(std::string_view name) const {
  return _variantBundles.count(std::string(name)) != 0;
}

bool VariantBundleResolver::IsVariantBundleWithFullName(std::string_view fullName) const {
  auto split = SplitBundleNameAndVariant(fullName);
  if (!split) return false;
  const VariantBundleInfo* info = FindInfo(split->first);
  return info != nullptr &&
         std::find(info->variants.begin(), info->variants.end(), split->second) != info->variants.end();
}

const VariantBundleInfo* VariantBundleResolver::FindInfo(std::string_view name) const {
  auto it = _variantBundles.find(std::string(name));
  return it == _variantBundles.end() ? nullptr : &it->second;
}

bool VariantBundleResolver::IsFullName(std::string_view name) const {
  return name.find('.') != std::string_view::npos && IsVariantBundleWithFullName(name);
}

std::string VariantBundleResolver::RecreateFullNameWithVariant(std::string_view fullName,
                                                               std::string_view variant) const {
  if (variant.empty() || !IsFullName(fullName)) return std::string(fullName);
  return SplitBundleNameAndVariant(fullName)->first + "." + std::string(variant);
}

std::string VariantBundleResolver::RecreateBundleNameWithVariant(std::string_view name,
                                                                 std::string_view variant) const {
  if (variant.empty() || !IsVariantBundle(name)) return std::string(name);
  return std::string(name) + "." + std::string(variant);
}

}  // namespace Velmo::Networking::AssetBundle
