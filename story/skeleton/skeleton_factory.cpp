/*
 * Builds a character's game object from asset bundles in a routine that spreads over frames.
 * CreateSkeleton hands the current builder to that routine; each step starts one load on it and
 * waits on a shared StepResult, and the textures of the first step feed the atlases of the third.
 * The skeleton file and the atlases then meet in CreateObject, which makes a scene or a UI object.
 * Setting an id replaces the builder, while a build already running keeps the one it began with.
 */
#include "story/skeleton/skeleton_factory.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/rect_transform.h"
#include "framework/game/main_thread_delegator.h"

namespace Velmo::ApplicationSkeleton {

namespace {

using ObjectResult = Engine::Result<Engine::GameObject*, Engine::SkeletonError>;

// Parses before it creates anything, so data that cannot be read leaves no half-made object
// behind.
template <class Renderer>
ObjectResult CreateObject(const Engine::TextAsset& skeletonFile, const AtlasArray& atlases, bool ui) {
  auto data = Engine::SkeletonData::Create(skeletonFile.text(), atlases, SkeletonFactoryBase::kSkeletonScale);
  // The file's name goes in front so the text still tells which asset failed: file "hero" with
  // message "bad header" gives "hero: bad header".
  if (!data) return ObjectResult::Fail(data.error(), skeletonFile.name() + ": " + data.message());
  Engine::GameObject* object =
      Engine::GameObject::Create((*data)->name().empty() ? skeletonFile.name() : (*data)->name());
  if (ui) object->AddComponent<Engine::RectTransform>();
  auto* renderer = object->AddComponent<Renderer>();
  // The data must be in place before Initialize, which sets the renderer up from it.
  renderer->skeletonData = *data;
  renderer->Initialize(false);
  return object;
}

// Waits, one frame at a time, until the step's callbacks have run.
Engine::Routine WaitFor(const bool& waiting) {
  while (waiting) co_await Engine::NextFrame();
}

}  // namespace

// The builder stays empty here, since a virtual call to CreateBuilder would not reach the derived
// class from this constructor; builder() makes it on first use. A null nameFactory keeps the
// default one.
SkeletonFactoryBase::SkeletonFactoryBase(int costumeId, int characterId,
                                         std::shared_ptr<ISkeletonAssetBundleNameFactory> nameFactory)
    : _assetBundleNameFactory(std::make_shared<SkeletonAssetBundleNameFactory>()),
      _costumeId(costumeId),
      _characterId(characterId) {
  if (nameFactory) _assetBundleNameFactory = std::move(nameFactory);
}

const std::shared_ptr<ISkeletonBuilder>& SkeletonFactoryBase::builder() {
  if (!_builder) _builder = CreateBuilder();
  return _builder;
}

void SkeletonFactoryBase::RecreateBuilder() { _builder = CreateBuilder(); }

// Sets both ids before a single rebuild. The two single setters in a row would also make a builder
// for a mixed pair, such as the new costume on the old character.
void SkeletonFactoryBase::SetCharacterParameter(int costumeId, int characterId) {
  _costumeId = costumeId;
  _characterId = characterId;
  RecreateBuilder();
}

void SkeletonFactoryBase::SetCostumeId(int costumeId) {
  _costumeId = costumeId;
  RecreateBuilder();
}

void SkeletonFactoryBase::SetCharacterID(int characterId) {
  _characterId = characterId;
  RecreateBuilder();
}

std::vector<std::string> SkeletonFactoryBase::CreateNeededAssetBundleList() {
  const std::shared_ptr<ISkeletonBuilder>& b = builder();
  std::vector<std::string> list;
  b->AddNeededTexturesAssetBundleNameList(list);
  list.push_back(b->GetNeededSkeletonDataFileAssetBundleName());
  b->AddNeededBuildAtlasAssetAssetBundleNameList(list);
  return list;
}

void SkeletonFactoryBase::CreateSkeleton(SkeletonSuccess onSuccess, BuildErrorCallback onError) {
  // The routine is static and takes the builder and callbacks by value, so it does not touch this
  // factory, which may be gone or hold other ids before the build ends.
  Game::MainThreadDelegator::instance().StartRoutine(
      CreateSkeletonFromBuilder(builder(), std::move(onSuccess), std::move(onError)));
}

void SkeletonFactoryBase::LoadTextures(TexturesFinish onSuccess, BuildErrorCallback onError) {
  builder()->BuildTextures(std::move(onSuccess), std::move(onError));
}

// An empty callback is allowed; the error is then dropped.
void SkeletonFactoryBase::BuildError(const SplineBuildError& error, const BuildErrorCallback& errorCallBack) {
  if (errorCallBack) errorCallBack(error);
}

ObjectResult SkeletonFactoryBase::CreateSceneSkeletonObject(const Engine::TextAsset& skeletonFile,
                                                            const AtlasArray& atlases) {
  return CreateObject<Engine::SkeletonAnimation>(skeletonFile, atlases, false);
}

ObjectResult SkeletonFactoryBase::CreateUISkeletonObject(const Engine::TextAsset& skeletonFile,
                                                         const AtlasArray& atlases) {
  return CreateObject<Engine::SkeletonGraphic>(skeletonFile, atlases, true);
}

// Each step's callbacks write into a result the step shares with them, so a
// callback that comes after the build was cancelled touches nothing gone.
Engine::Routine SkeletonFactoryBase::BuildTextures(std::shared_ptr<ISkeletonBuilder> builder,
                                                   std::shared_ptr<StepResult<TextureArray>> out) {
  builder->BuildTextures(
      [out](const TextureArray& textures) {
        out->value = textures;
        out->waiting = false;
      },
      [out](const SplineBuildError& error) {
        out->error = error;
        out->waiting = false;
      });
  // If a callback already ran inside the call above, the flag is clear and no frame is waited.
  // Otherwise the builder must run one of the two later, as nothing else ends the wait. The flag
  // is passed by reference and stays alive because this routine holds `out` too.
  co_await WaitFor(out->waiting);
}

Engine::Routine SkeletonFactoryBase::BuildSkeletonDataFile(
    std::shared_ptr<ISkeletonBuilder> builder, std::shared_ptr<StepResult<std::shared_ptr<Engine::TextAsset>>> out) {
  builder->BuildSkeletonDataFile(
      [out](const std::shared_ptr<Engine::TextAsset>& text) {
        out->value = text;
        out->waiting = false;
      },
      [out](const SplineBuildError& error) {
        out->error = error;
        out->waiting = false;
      });
  co_await WaitFor(out->waiting);
}

// Textures come by value, so the routine has its own copy for as long as it is suspended.
Engine::Routine SkeletonFactoryBase::BuildAtlasAsset(std::shared_ptr<ISkeletonBuilder> builder, TextureArray textures,
                                                     std::shared_ptr<StepResult<AtlasArray>> out) {
  builder->BuildAtlasAsset(
      textures,
      [out](const AtlasArray& atlases) {
        out->value = atlases;
        out->waiting = false;
      },
      [out](const SplineBuildError& error) {
        out->error = error;
        out->waiting = false;
      });
  co_await WaitFor(out->waiting);
}

Engine::Routine SkeletonFactoryBase::CreateSkeletonFromBuilder(std::shared_ptr<ISkeletonBuilder> builder,
                                                               SkeletonSuccess onSuccess, BuildErrorCallback onError) {
  auto textures = std::make_shared<StepResult<TextureArray>>();
  co_await BuildTextures(builder, textures);
  // The error is checked before the value is used, because after a failed step the value is still
  // its default.
  if (textures->error) {
    BuildError(*textures->error, onError);
    co_return;
  }
  auto file = std::make_shared<StepResult<std::shared_ptr<Engine::TextAsset>>>();
  co_await BuildSkeletonDataFile(builder, file);
  if (file->error) {
    BuildError(*file->error, onError);
    co_return;
  }
  auto atlases = std::make_shared<StepResult<AtlasArray>>();
  co_await BuildAtlasAsset(builder, textures->value, atlases);
  if (atlases->error) {
    BuildError(*atlases->error, onError);
    co_return;
  }
  ObjectResult object = builder->isUIGraphic() ? CreateUISkeletonObject(*file->value, atlases->value)
                                               : CreateSceneSkeletonObject(*file->value, atlases->value);
  if (!object) {
    // The parse failure has another error type, so only its text, with the file name in front,
    // goes on to the caller.
    BuildError(SplineBuildError(object.message()), onError);
    co_return;
  }
  if (onSuccess) onSuccess(*object);
}

}  // namespace Velmo::ApplicationSkeleton
