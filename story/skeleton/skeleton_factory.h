// The skeletal character factories: a screen makes one per character with
// the ids it knows and asks it for the bundles the character needs (to
// download them all beforehand) or for a finished character object. A build
// runs across frames on the frame host (it outlives the screen that asked),
// in three waiting steps: the textures, the skeleton file, the atlases; the
// first error ends it with one call of the caller's error callback and no
// object. Each build makes a new, independent object, which belongs to the
// caller: active, without a parent, at the origin.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/game_object.h"
#include "engine/core/result.h"
#include "engine/core/routine.h"
#include "story/skeleton/skeleton_builder.h"

namespace Velmo::ApplicationSkeleton {

using SkeletonSuccess = std::function<void(Engine::GameObject*)>;

class ISkeletonFactory {
 public:
  virtual ~ISkeletonFactory() = default;
  virtual void CreateSkeleton(SkeletonSuccess onSuccess, BuildErrorCallback onError) = 0;
  virtual std::vector<std::string> CreateNeededAssetBundleList() = 0;
};

class SkeletonFactoryBase : public ISkeletonFactory {
 public:
  // Skeleton data is made at this scale of the file's units.
  static constexpr double kSkeletonScale = 0.01;

  int costumeId() const { return _costumeId; }
  int characterId() const { return _characterId; }
  const std::shared_ptr<ISkeletonAssetBundleNameFactory>& assetBundleNameFactory() const {
    return _assetBundleNameFactory;
  }
  // Made on first read and kept until an id changes.
  const std::shared_ptr<ISkeletonBuilder>& builder();

  void CreateSkeleton(SkeletonSuccess onSuccess, BuildErrorCallback onError) override;
  // The texture bundles, the skeleton bundle, the atlas bundles, in that
  // order; nothing removed (the common bundle comes twice).
  std::vector<std::string> CreateNeededAssetBundleList() override;
  // Only the textures, e.g. to put a new costume on a character built earlier.
  void LoadTextures(TexturesFinish onSuccess, BuildErrorCallback onError);

  void RecreateBuilder();
  void SetCharacterParameter(int costumeId, int characterId);
  void SetCostumeId(int costumeId);
  void SetCharacterID(int characterId);

  static void BuildError(const SplineBuildError& error, const BuildErrorCallback& errorCallBack);
  static Engine::Result<Engine::GameObject*, Engine::SkeletonError> CreateSceneSkeletonObject(
      const Engine::TextAsset& skeletonFile, const AtlasArray& atlases);
  static Engine::Result<Engine::GameObject*, Engine::SkeletonError> CreateUISkeletonObject(
      const Engine::TextAsset& skeletonFile, const AtlasArray& atlases);

 protected:
  SkeletonFactoryBase(int costumeId, int characterId, std::shared_ptr<ISkeletonAssetBundleNameFactory> nameFactory);
  virtual std::shared_ptr<ISkeletonBuilder> CreateBuilder() const = 0;

  // What one waiting step gives: its result or its error.
  template <class T>
  struct StepResult {
    bool waiting = true;
    T value{};
    std::optional<SplineBuildError> error;
  };
  static Engine::Routine BuildTextures(std::shared_ptr<ISkeletonBuilder> builder,
                                       std::shared_ptr<StepResult<TextureArray>> out);
  static Engine::Routine BuildSkeletonDataFile(std::shared_ptr<ISkeletonBuilder> builder,
                                               std::shared_ptr<StepResult<std::shared_ptr<Engine::TextAsset>>> out);
  static Engine::Routine BuildAtlasAsset(std::shared_ptr<ISkeletonBuilder> builder, TextureArray textures,
                                         std::shared_ptr<StepResult<AtlasArray>> out);
  static Engine::Routine CreateSkeletonFromBuilder(std::shared_ptr<ISkeletonBuilder> builder, SkeletonSuccess onSuccess,
                                                   BuildErrorCallback onError);

  std::shared_ptr<ISkeletonAssetBundleNameFactory> _assetBundleNameFactory;
  std::shared_ptr<ISkeletonBuilder> _builder;
  int _costumeId;
  int _characterId;
};

}  // namespace Velmo::ApplicationSkeleton
