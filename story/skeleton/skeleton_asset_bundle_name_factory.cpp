/*
 * Builds the bundle paths of skeletal textures, motions and atlases by joining one root, a fixed
 * folder and padded numbers. PadNumber sets the width of the ids and StageDigit folds lesson
 * stages into groups of three. No path is checked against real bundles, so changing a folder or a
 * width here silently asks for another name.
 */
#include "story/skeleton/skeleton_asset_bundle_name_factory.h"

#include <cstdlib>

namespace Velmo::ApplicationSkeleton {

namespace {
constexpr const char* kRoot = "partial/spine/";
std::string Path(const std::string& rest) { return kRoot + rest; }
}  // namespace

// The width counts digits without the sign and is a minimum: 7 at width 2 gives "07", -5 gives
// "-05", and 123 stays "123".
std::string PadNumber(int value, int width) {
  // Widened before taking the magnitude, because that of the smallest int does not fit an int.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  std::string digits = std::to_string(magnitude);
  // The size is compared as an int and the subtraction runs only when digits are lacking, so the
  // unsigned difference cannot wrap.
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Stages 1, 2, 3 keep their number and 4, 5, 6 start over at 1, 2, 3. The result is 1 to 3 for any
// stage from 0 up, with 0 giving 3.
int StageDigit(int stageNo) {
  const int r = stageNo % 3;
  return r == 0 ? 3 : r;
}

// Only the character id is padded: costume 12 with character 3 ends in "textures/12/03".
std::string SkeletonAssetBundleNameFactory::CreateCharacterTextureName(int costumeId, int characterID) const {
  return Path("textures/" + std::to_string(costumeId) + "/" + PadNumber(characterID, 2));
}
// Chapter 2, stage 5 gives "l022": the chapter as "02", then 2 as the stage digit.
std::string SkeletonAssetBundleNameFactory::CreateLessonTextureName(int chapterId, int stageNo) const {
  return Path("textures/lesson/l" + PadNumber(chapterId, 2) + std::to_string(StageDigit(stageNo)));
}
// Numbered like the normal lessons, so the folder alone keeps the two apart.
std::string SkeletonAssetBundleNameFactory::CreateDailyLessonTextureName(int chapterId, int stageNo) const {
  return Path("textures/daily_lesson/l" + PadNumber(chapterId, 2) + std::to_string(StageDigit(stageNo)));
}
// Event stages are not folded and the id takes three digits: event 7, stage 4 gives "e0074".
std::string SkeletonAssetBundleNameFactory::CreateEventLessonTextureName(int eventId, int stageNo) const {
  return Path("textures/event/e" + PadNumber(eventId, 3) + std::to_string(stageNo));
}
// Textures and atlas share one bundle here, so renaming the common atlas moves both.
std::string SkeletonAssetBundleNameFactory::CreateCommonTextureName() const { return CreateCommonAtlasName(); }
std::string SkeletonAssetBundleNameFactory::CreateSkillCharacterTextureName(int characterID) const {
  return Path("textures/skill/costume/" + PadNumber(characterID, 2));
}
std::string SkeletonAssetBundleNameFactory::CreateSkillItemTextureName(int characterID) const {
  return Path("textures/skill/item/" + PadNumber(characterID, 2));
}
std::string SkeletonAssetBundleNameFactory::CreateMinimumMotionDataFileName() const { return Path("motion/minimum"); }
// Takes no stage, so the stages of a chapter share one motion file.
std::string SkeletonAssetBundleNameFactory::CreateLessonMotionDataFileName(int chapterId) const {
  return Path("motion/lesson/" + PadNumber(chapterId, 2));
}
std::string SkeletonAssetBundleNameFactory::CreateDailyLessonMotionDataFileName(int chapterId) const {
  return Path("motion/daily_lesson/" + PadNumber(chapterId, 2));
}
// Pads to three digits like the event textures, so event 7 is "007" in both names.
std::string SkeletonAssetBundleNameFactory::CreateEventLessonMotionDataFileName(int eventId) const {
  return Path("motion/event/" + PadNumber(eventId, 3));
}
std::string SkeletonAssetBundleNameFactory::CreateRouletteMotionDataFileName() const { return Path("motion/roulette"); }
std::string SkeletonAssetBundleNameFactory::CreateSkillMotionDataFileName() const { return Path("motion/skill"); }
std::string SkeletonAssetBundleNameFactory::CreateCharacterAtlasName() const { return Path("atlas/chara"); }
std::string SkeletonAssetBundleNameFactory::CreateCommonAtlasName() const { return Path("atlas/common"); }
std::string SkeletonAssetBundleNameFactory::CreateLessonAtlasName() const { return Path("atlas/lesson"); }
std::string SkeletonAssetBundleNameFactory::CreateSkillAtlasName() const { return Path("atlas/skill"); }

}  // namespace Velmo::ApplicationSkeleton
