// Loading a bundle's picture into an image: item and card pictures show the
// built-in spinner while they download, member pictures stay invisible
// until they are in place, trophies of the higher ranks get the shine
// effect once. Loads complete on later frames; the image may be gone by
// then, which the completion checks through its handle.
//
// An image shows the picture of its LAST request: every load into an image
// takes the next number of that image, and a completion whose number is no
// longer the latest is dropped (no picture, no callback), whatever order
// the downloads end in. A failed load leaves the image as it was and never
// calls back, so callers must not wait on the callback to go on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/shell/sprite_type.h"

#include "engine/core/object.h"

namespace Velmo::Engine {
class Graphic;
class Image;
}  // namespace Velmo::Engine
namespace Velmo::Networking::DownloadAsset {
class LoadBundleData;
}  // namespace Velmo::Networking::DownloadAsset

namespace Velmo::App::SpriteUtils {

using ::EnumList::SpriteType;
using Callback = std::function<void()>;

// The lowest level rank whose trophy gets the shine effect.
inline constexpr int GLOSSY_MIN_RANK = 3;
// The bundle of the effect (directory part) and its asset (last part).
inline constexpr std::string_view GLOSSY_TEMPLATE_PATH = "initial/animations/zemra/prefab/GlossyAnimation";

// The names by which the master tables say there is no picture.
bool IsNoPicture(std::string_view name);

void LoadSprite(const std::string& bundlePath, SpriteType type, const std::string& name, Engine::Image* image,
                Callback callback);
void SetSpriteCard(SpriteType type, const std::string& name, Engine::Image* image, bool exceeded, Callback callback);
void SetSprite(SpriteType type, const std::string& name, Engine::Image* image, Callback callback);
// By bundle path (lower-cased): no spinner; a failure does nothing at all.
void SetSprite(const std::string& bundlePath, Engine::Image* image, Callback callback);
// Hidden (alpha 0) while loading; the alpha the image had before the first
// of its pending member loads comes back with the picture.
void SetMemberSprite(int charaId, const std::string& name, Engine::Image* image, Callback callback);
void SetTrophySprite(int playerLevel, Engine::Image* image);
void SetEmblemSprite(int emblemMasterId, Engine::Image* image, Callback callback);
// Keeps the colour and replaces its alpha.
void SetImageAlpha(Engine::Graphic* graphic, float alpha);

// The trophy's sprite name: the rank, then the grade id as at least three
// digits (rank 3, grade 12: "3012").
std::string TrophySpriteName(int rank, int gradeId);

// The same numbering for a widget that fills several images from one load
// (the large card's three layers): BeginLoad takes the owner's next number,
// EndLoad ends it and says whether it is still the owner's latest request.
struct LoadTicket {
  Engine::ObjectId key;
  std::uint64_t number = 0;
};
LoadTicket BeginLoad(const Engine::Object& owner);
bool EndLoad(const LoadTicket& ticket);

// Puts the bundle's picture (its first sprite) on the image; false when the
// bundle holds none.
bool ShowBundleSprite(const Networking::DownloadAsset::LoadBundleData& data, Engine::Image& image);

// Loads into images that have not ended yet (for tests and diagnostics).
std::size_t PendingImageCount();

}  // namespace Velmo::App::SpriteUtils
