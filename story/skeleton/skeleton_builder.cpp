/*
 * Loads what a skeletal character is assembled from in three separate steps: the textures, the
 * skeleton file, and the atlases that join texts to textures. A derived class supplies parallel
 * lists of names, and the entries at one position belong together. Each step gathers its names,
 * checks the bundles against the catalog, asks the download manager for them and picks the assets
 * out in a callback. The atlas step takes finished textures as input, so the texture step has to
 * come first. Failures are reported through SkeletonDataLoadError.
 */
#include "story/skeleton/skeleton_builder.h"

#include "assets/download_asset_manager.h"

namespace Velmo::ApplicationSkeleton {

namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::TextErrorCallback;

// The asset of a loaded bundle, or none with the reason in `error`.
template <class T>
std::shared_ptr<T> TakeAsset(const std::map<std::string, LoadBundleData>& loaded, const std::string& bundle,
                             const std::string& asset, std::string& error) {
  // A bundle absent from the map, a bundle without a loader and a failed asset lookup all end as
  // null with the same message. `error` is written only on failure, so a caller can share one
  // string across several lookups.
  auto it = loaded.find(bundle);
  auto loader = it == loaded.end() ? nullptr : it->second.assetBundleLoader();
  std::shared_ptr<T> found = loader ? loader->template LoadAsset<T>(asset) : nullptr;
  if (!found) error = "the bundle " + bundle + " holds no asset " + asset;
  return found;
}

// A bundle the download catalog does not list is not asked for: its failed
// download would open the broken-file error and send the player to the
// title, where a skeleton that cannot be built only leaves its member out.
std::string Unlisted(const std::vector<std::string>& bundleNames) {
  // Gives the first unlisted name in list order, or an empty string when the catalog knows them
  // all, which is what the callers test for.
  for (const std::string& name : bundleNames) {
    if (DownloadAssetManager::instance().FindDownloadAssetInfo(name) == nullptr) return name;
  }
  return {};
}

}  // namespace

std::string SkeletonBuilderBase::CreateCharacterTextureName(int characterID) { return PadNumber(characterID, 2); }

// Wraps the text in a SplineBuildError. A null callback is allowed, and the failure then goes
// unreported.
void SkeletonBuilderBase::SkeletonDataLoadError(const std::string& message, const BuildErrorCallback& onError) {
  if (onError) onError(SplineBuildError(message));
}

void SkeletonBuilderBase::LoadFromCacheOrDownloadSkeletonData(const std::string& bundleName,
                                                              std::function<void(const LoadBundleData&)> onFinish,
                                                              const BuildErrorCallback& onError) {
  if (const std::string missing = Unlisted({bundleName}); !missing.empty()) {
    SkeletonDataLoadError("the catalog lists no bundle " + missing, onError);
    return;
  }
  // The error lambda copies onError, since the reference parameter may be gone by the time a
  // download fails.
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundleName, std::move(onFinish),
      TextErrorCallback([onError](const std::string& message) { SkeletonDataLoadError(message, onError); }));
}

void SkeletonBuilderBase::LoadFromCacheOrDownloadSkeletonData(
    const std::vector<std::string>& bundleNames,
    std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish, const BuildErrorCallback& onError) {
  // One unlisted name fails the whole set before any download starts, and onFinish is then not
  // called.
  if (const std::string missing = Unlisted(bundleNames); !missing.empty()) {
    SkeletonDataLoadError("the catalog lists no bundle " + missing, onError);
    return;
  }
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundleNames, std::move(onFinish),
      TextErrorCallback([onError](const std::string& message) { SkeletonDataLoadError(message, onError); }));
}

void SkeletonBuilderBase::BuildTextures(TexturesFinish onFinish, BuildErrorCallback onError) {
  // The lists are read here and copied into the callback, which captures no `this`, so the builder
  // need not outlive the download.
  std::vector<std::string> bundles;
  AddNeededTexturesAssetBundleNameList(bundles);
  std::vector<std::string> assets = TextureAssetNames();
  LoadFromCacheOrDownloadSkeletonData(
      bundles,
      [bundles, assets, onFinish, onError](const std::map<std::string, LoadBundleData>& loaded) {
        // Sized up front so that textures[i] belongs to bundles[i]. One missing sprite gives up
        // the whole set instead of leaving a null in it.
        TextureArray textures(bundles.size());
        for (std::size_t i = 0; i < bundles.size(); ++i) {
          std::string error;
          auto sprite =
              i < assets.size() ? TakeAsset<Engine::SpriteAsset>(loaded, bundles[i], assets[i], error) : nullptr;
          if (!sprite) {
            // An empty `error` means there were fewer asset names than bundles, since TakeAsset
            // fills it on a failed lookup.
            SkeletonDataLoadError(error.empty() ? "no texture name for " + bundles[i] : error, onError);
            return;
          }
          textures[i] = std::make_shared<Engine::SkeletonTexture>(Engine::SkeletonTexture{sprite->name(), sprite});
        }
        if (onFinish) onFinish(textures);
      },
      onError);
}

void SkeletonBuilderBase::BuildSkeletonDataFile(SkeletonFileFinish onFinish, BuildErrorCallback onError) {
  const std::string bundle = GetNeededSkeletonDataFileAssetBundleName();
  const std::string asset = SkeletonAssetName();
  LoadFromCacheOrDownloadSkeletonData(
      bundle,
      [bundle, asset, onFinish, onError](const LoadBundleData& data) {
        std::string error;
        // A single load delivers its data bare, so it is wrapped in a one-entry map to go through
        // the same lookup as the list loads.
        auto text = TakeAsset<Engine::TextAsset>({{bundle, data}}, bundle, asset, error);
        if (!text) {
          SkeletonDataLoadError(error, onError);
          return;
        }
        if (onFinish) onFinish(text);
      },
      onError);
}

void SkeletonBuilderBase::BuildAtlasAsset(const TextureArray& textures, AtlasFinish onFinish,
                                          BuildErrorCallback onError) {
  std::vector<std::string> bundles;
  AddNeededBuildAtlasAssetAssetBundleNameList(bundles);
  std::vector<std::string> assets = AtlasAssetNames();
  std::vector<std::string> names = AtlasTextureNames();
  LoadFromCacheOrDownloadSkeletonData(
      bundles,
      [bundles, assets, names, textures, onFinish, onError](const std::map<std::string, LoadBundleData>& loaded) {
        std::vector<std::shared_ptr<Engine::TextAsset>> texts(bundles.size());
        std::string error;
        for (std::size_t i = 0; i < bundles.size(); ++i) {
          texts[i] = i < assets.size() ? TakeAsset<Engine::TextAsset>(loaded, bundles[i], assets[i], error) : nullptr;
          if (!texts[i]) {
            SkeletonDataLoadError(error.empty() ? "no atlas name for " + bundles[i] : error, onError);
            return;
          }
        }
        std::optional<AtlasArray> atlases = CreateAtlasAssets(texts, textures, names, error);
        if (!atlases) {
          SkeletonDataLoadError(error, onError);
          return;
        }
        if (onFinish) onFinish(*atlases);
      },
      onError);
}

std::optional<AtlasArray> SkeletonBuilderBase::CreateAtlasAssets(
    const std::vector<std::shared_ptr<Engine::TextAsset>>& textAssets, const TextureArray& textures,
    const std::vector<std::string>& textureNames, std::string& error) {
  // Checked before the loop because the three lists are indexed together: two textures need
  // exactly two texts and two names.
  if (textAssets.size() != textures.size() || textureNames.size() != textures.size()) {
    error = "the atlas texts, textures and texture names differ in number";
    return std::nullopt;
  }
  AtlasArray atlases;
  for (std::size_t i = 0; i < textures.size(); ++i) {
    if (!textures[i] || !textAssets[i]) {
      error = "an atlas text or a texture is missing";
      return std::nullopt;
    }
    // Renames the caller's texture, as the array shares its objects. This must come before
    // CreateAtlasAsset, because CreateMaterial binds the texture by its name. On the costume page,
    // character 7's texture is loaded as asset "07" but bound as "chara".
    textures[i]->name = textureNames[i];
    std::optional<Engine::SkeletonAtlasRef> atlas = CreateAtlasAsset(*textAssets[i], textures[i], error);
    // `error` is already set by CreateAtlasAsset. The atlases made so far are dropped, but the
    // textures handled so far keep their new names.
    if (!atlas) return std::nullopt;
    atlases.push_back(*atlas);
  }
  return atlases;
}

std::optional<Engine::SkeletonAtlasRef> SkeletonBuilderBase::CreateAtlasAsset(const Engine::TextAsset& textAsset,
                                                                              const SkeletonTextureRef& texture,
                                                                              std::string& error) {
  // The text is read against a single material, the one of its own texture.
  auto atlas = Engine::SkeletonAtlas::Create(textAsset.text(), {CreateMaterial(texture)});
  if (!atlas) {
    error = textAsset.name() + ": " + atlas.message();
    return std::nullopt;
  }
  return *atlas;
}

std::shared_ptr<Engine::Material> SkeletonBuilderBase::CreateMaterial(const SkeletonTextureRef& texture) {
  auto material = std::make_shared<Engine::Material>(kMaterialShader);
  material->SetTexture(Engine::SkeletonAtlas::kMainTexture, texture->name);
  return material;
}

}  // namespace Velmo::ApplicationSkeleton
