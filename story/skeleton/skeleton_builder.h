// The builders of the skeletal characters: each knows, for its kind of
// screen, the bundles a character needs (textures, the skeleton file, one
// atlas text per texture) and the asset names inside them, and loads them
// through the asset facade. The concrete builders only name things; the
// loading is shared here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/loader/asset_loader.h"
#include "engine/anim/skeleton_atlas.h"
#include "engine/io/bundle_asset.h"
#include "story/skeleton/skeleton_asset_bundle_name_factory.h"
#include "story/skeleton/spline_build_error.h"

namespace Velmo::ApplicationSkeleton {

using SkeletonTextureRef = std::shared_ptr<Engine::SkeletonTexture>;
using TextureArray = std::vector<SkeletonTextureRef>;
using AtlasArray = std::vector<Engine::SkeletonAtlasRef>;
using BuildErrorCallback = std::function<void(const SplineBuildError&)>;
using TexturesFinish = std::function<void(const TextureArray&)>;
using SkeletonFileFinish = std::function<void(const std::shared_ptr<Engine::TextAsset>&)>;
using AtlasFinish = std::function<void(const AtlasArray&)>;
using LoadBundleData = Networking::DownloadAsset::LoadBundleData;

class ISkeletonBuilder {
 public:
  virtual ~ISkeletonBuilder() = default;
  // True when the character is drawn inside the UI canvas.
  virtual bool isUIGraphic() const = 0;
  virtual void AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const = 0;
  virtual std::string GetNeededSkeletonDataFileAssetBundleName() const = 0;
  virtual void AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const = 0;
  virtual void BuildTextures(TexturesFinish onFinish, BuildErrorCallback onError) = 0;
  virtual void BuildSkeletonDataFile(SkeletonFileFinish onFinish, BuildErrorCallback onError) = 0;
  virtual void BuildAtlasAsset(const TextureArray& textures, AtlasFinish onFinish, BuildErrorCallback onError) = 0;
};

class SkeletonBuilderBase : public ISkeletonBuilder {
 public:
  // The shader of the characters' materials: simple alpha blending, unlit.
  static constexpr const char* kMaterialShader = "Mobile/Particles/Alpha Blended";

  explicit SkeletonBuilderBase(std::shared_ptr<ISkeletonAssetBundleNameFactory> nameFactory)
      : _nameFactory(std::move(nameFactory)) {}

  const ISkeletonAssetBundleNameFactory& nameFactory() const { return *_nameFactory; }

  // The name each texture must bear, in texture order (the atlas pages
  // refer to their images by it).
  virtual std::vector<std::string> AtlasTextureNames() const = 0;
  // The asset names inside the loaded bundles, in the bundle lists' order.
  virtual std::vector<std::string> TextureAssetNames() const = 0;
  virtual std::string SkeletonAssetName() const = 0;
  virtual std::vector<std::string> AtlasAssetNames() const = 0;

  void BuildTextures(TexturesFinish onFinish, BuildErrorCallback onError) override;
  void BuildSkeletonDataFile(SkeletonFileFinish onFinish, BuildErrorCallback onError) override;
  void BuildAtlasAsset(const TextureArray& textures, AtlasFinish onFinish, BuildErrorCallback onError) override;

  // "{0:D2}" of the character id: the character texture's asset name.
  static std::string CreateCharacterTextureName(int characterID);

  static void LoadFromCacheOrDownloadSkeletonData(const std::string& bundleName,
                                                  std::function<void(const LoadBundleData&)> onFinish,
                                                  const BuildErrorCallback& onError);
  static void LoadFromCacheOrDownloadSkeletonData(
      const std::vector<std::string>& bundleNames,
      std::function<void(const std::map<std::string, LoadBundleData>&)> onFinish, const BuildErrorCallback& onError);
  static void SkeletonDataLoadError(const std::string& message, const BuildErrorCallback& onError);

  // One runtime atlas per texture, each texture first given its name; none
  // when the counts of texts, textures and names differ or a text does not
  // read (`error` says why).
  static std::optional<AtlasArray> CreateAtlasAssets(const std::vector<std::shared_ptr<Engine::TextAsset>>& textAssets,
                                                     const TextureArray& textures,
                                                     const std::vector<std::string>& textureNames, std::string& error);
  static std::optional<Engine::SkeletonAtlasRef> CreateAtlasAsset(const Engine::TextAsset& textAsset,
                                                                  const SkeletonTextureRef& texture,
                                                                  std::string& error);
  static std::shared_ptr<Engine::Material> CreateMaterial(const SkeletonTextureRef& texture);

 private:
  std::shared_ptr<ISkeletonAssetBundleNameFactory> _nameFactory;
};

}  // namespace Velmo::ApplicationSkeleton
