/*
 * Supplies the names that the shared loading code of the base class asks for, one group of methods
 * per kind of screen. Texture bundles, texture asset names and atlas bundles have to agree by
 * position, with the character first and the common entry last. Bundle paths come from the name
 * factory, while the asset names inside the bundles are put together here from the ids. An entry
 * added or moved in one list has to be added or moved in the others too, including the texture and
 * atlas names given in the class declarations.
 */
#include "story/skeleton/skeleton_builders.h"

namespace Velmo::ApplicationSkeleton {

namespace {
// Last in each asset list, as the common bundle is last in each bundle list.
constexpr const char* kCommonTexture = "common";
}  // namespace

// The costume page.

void MinimumSkeletonBuilder::AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const {
  // Entries are appended, so anything the list already holds stays in front and shifts the
  // positions; the base class passes an empty list.
  list.push_back(nameFactory().CreateCharacterTextureName(_costumeId, _characterID));
  list.push_back(nameFactory().CreateCommonTextureName());
}
std::string MinimumSkeletonBuilder::GetNeededSkeletonDataFileAssetBundleName() const {
  return nameFactory().CreateMinimumMotionDataFileName();
}
void MinimumSkeletonBuilder::AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterAtlasName());
  list.push_back(nameFactory().CreateCommonAtlasName());
}
std::vector<std::string> MinimumSkeletonBuilder::TextureAssetNames() const {
  // The unqualified call is the base class's static method, which gives an asset name, not the
  // factory's bundle path. The costume id plays no part in it: character 7 is looked up as "07" in
  // the bundle of whichever costume is chosen.
  return {CreateCharacterTextureName(_characterID), kCommonTexture};
}

// The event roulette.

void RouletteSkeletonBuilder::AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterTextureName(_costumeId, _characterID));
  // The same chapter and stage are written out again in CreateLessonTextureName below. Both must
  // change together, or the asset name no longer fits the bundle.
  list.push_back(nameFactory().CreateLessonTextureName(1, 1));
  list.push_back(nameFactory().CreateCommonTextureName());
}
std::string RouletteSkeletonBuilder::GetNeededSkeletonDataFileAssetBundleName() const {
  return nameFactory().CreateRouletteMotionDataFileName();
}
void RouletteSkeletonBuilder::AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterAtlasName());
  list.push_back(nameFactory().CreateLessonAtlasName());
  list.push_back(nameFactory().CreateCommonAtlasName());
}
std::vector<std::string> RouletteSkeletonBuilder::TextureAssetNames() const {
  return {CreateCharacterTextureName(_characterID), CreateLessonTextureName(), kCommonTexture};
}
std::string RouletteSkeletonBuilder::CreateLessonTextureName() const {
  // Gives "l011": "01" for the chapter, then the stage digit 1.
  return "l" + PadNumber(1, 2) + std::to_string(StageDigit(1));
}

// The skill cut-in.

void SkillSkeletonBuilder::AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateSkillCharacterTextureName(_characterID));
  list.push_back(nameFactory().CreateSkillItemTextureName(_characterID));
  list.push_back(nameFactory().CreateCommonTextureName());
}
std::string SkillSkeletonBuilder::GetNeededSkeletonDataFileAssetBundleName() const {
  return nameFactory().CreateSkillMotionDataFileName();
}
void SkillSkeletonBuilder::AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterAtlasName());
  list.push_back(nameFactory().CreateSkillAtlasName());
  list.push_back(nameFactory().CreateCommonAtlasName());
}
std::vector<std::string> SkillSkeletonBuilder::TextureAssetNames() const {
  // For character 7 the first two names are both "07". They stay apart because each is looked up
  // in the bundle at its own position, and the base class later renames the textures to "chara"
  // and "skill".
  return {CreateCharacterTextureName(_characterID), CreateSkillTextureName(), kCommonTexture};
}
std::string SkillSkeletonBuilder::CreateSkillTextureName() const { return PadNumber(_characterID, 2); }

// Main lessons.

void LessonSkeletonBuilder::AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterTextureName(_costumeId, _characterID));
  list.push_back(nameFactory().CreateLessonTextureName(_chapterId, _stageNo));
  list.push_back(nameFactory().CreateCommonTextureName());
}
std::string LessonSkeletonBuilder::GetNeededSkeletonDataFileAssetBundleName() const {
  // The chapter alone selects the skeleton file, so the stages of a chapter share it.
  return nameFactory().CreateLessonMotionDataFileName(_chapterId);
}
void LessonSkeletonBuilder::AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterAtlasName());
  list.push_back(nameFactory().CreateLessonAtlasName());
  list.push_back(nameFactory().CreateCommonAtlasName());
}
std::vector<std::string> LessonSkeletonBuilder::TextureAssetNames() const {
  return {CreateCharacterTextureName(_characterID), CreateLessonTextureName(), kCommonTexture};
}
std::string LessonSkeletonBuilder::CreateLessonTextureName() const {
  // Chapter 2, stage 5 gives "l022": 5 modulo 3 leaves 2, so stages 2 and 5 of a chapter use the
  // same asset name.
  return "l" + PadNumber(_chapterId, 2) + std::to_string(StageDigit(_stageNo));
}
std::string LessonSkeletonBuilder::CreateLessonSkeltonName() const {
  return "lesson_" + PadNumber(_chapterId, 2) + ".skel";
}

// Daily lessons.

void DailyLessonSkeletonBuilder::AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterTextureName(_costumeId, _characterID));
  // The bundle is the daily lesson's own, but the asset names are inherited, so for chapter 2,
  // stage 5 it is still searched for "l022".
  list.push_back(nameFactory().CreateDailyLessonTextureName(_chapterId, _stageNo));
  list.push_back(nameFactory().CreateCommonTextureName());
}
std::string DailyLessonSkeletonBuilder::GetNeededSkeletonDataFileAssetBundleName() const {
  return nameFactory().CreateDailyLessonMotionDataFileName(_chapterId);
}
void DailyLessonSkeletonBuilder::AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const {
  // The class name in the call is needed: without it this method would call itself without end.
  LessonSkeletonBuilder::AddNeededBuildAtlasAssetAssetBundleNameList(list);
}

// Event lessons.

void EventLessonSkeletonBuilder::AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterTextureName(_costumeId, _characterID));
  list.push_back(nameFactory().CreateEventLessonTextureName(_eventId, _stageNo));
  list.push_back(nameFactory().CreateCommonTextureName());
}
std::string EventLessonSkeletonBuilder::GetNeededSkeletonDataFileAssetBundleName() const {
  return nameFactory().CreateEventLessonMotionDataFileName(_eventId);
}
void EventLessonSkeletonBuilder::AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const {
  list.push_back(nameFactory().CreateCharacterAtlasName());
  list.push_back(nameFactory().CreateLessonAtlasName());
  list.push_back(nameFactory().CreateCommonAtlasName());
}
std::vector<std::string> EventLessonSkeletonBuilder::TextureAssetNames() const {
  return {CreateCharacterTextureName(_characterID), CreateLessonTextureName(), kCommonTexture};
}
std::string EventLessonSkeletonBuilder::CreateLessonTextureName() const {
  // Event 12, stage 5 gives "e0125". The stage is not reduced, so stages 2 and 5 have separate
  // names here.
  return "e" + PadNumber(_eventId, 3) + PadNumber(_stageNo, 1);
}
std::string EventLessonSkeletonBuilder::CreateLessonSkeltonName() const {
  // Event 12 gives "event_012.skel", whatever the stage.
  return "event_" + PadNumber(_eventId, 3) + ".skel";
}

}  // namespace Velmo::ApplicationSkeleton
