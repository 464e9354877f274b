// Every bundle path of the skeletal characters: their textures, skeleton
// files ("motion") and atlases below "partial/spine/". Stage numbers of
// main and daily lessons are reduced to their stage digit (stages 1 to 6
// give 1, 2, 3, 1, 2, 3); event lessons keep the stage as it is.
#pragma once

#include <string>

namespace Velmo::ApplicationSkeleton {

// "{0:D2}": the number in decimal, left-padded with zeros to `width` digits.
std::string PadNumber(int value, int width);
// The stage number modulo 3, with 3 in place of a remainder of 0.
int StageDigit(int stageNo);

class ISkeletonAssetBundleNameFactory {
 public:
  virtual ~ISkeletonAssetBundleNameFactory() = default;
  virtual std::string CreateCharacterTextureName(int costumeId, int characterID) const = 0;
  virtual std::string CreateLessonTextureName(int chapterId, int stageNo) const = 0;
  virtual std::string CreateDailyLessonTextureName(int chapterId, int stageNo) const = 0;
  virtual std::string CreateEventLessonTextureName(int eventId, int stageNo) const = 0;
  virtual std::string CreateCommonTextureName() const = 0;
  virtual std::string CreateSkillCharacterTextureName(int characterID) const = 0;
  virtual std::string CreateSkillItemTextureName(int characterID) const = 0;
  virtual std::string CreateMinimumMotionDataFileName() const = 0;
  virtual std::string CreateLessonMotionDataFileName(int chapterId) const = 0;
  virtual std::string CreateDailyLessonMotionDataFileName(int chapterId) const = 0;
  virtual std::string CreateEventLessonMotionDataFileName(int eventId) const = 0;
  virtual std::string CreateRouletteMotionDataFileName() const = 0;
  virtual std::string CreateSkillMotionDataFileName() const = 0;
  virtual std::string CreateCharacterAtlasName() const = 0;
  virtual std::string CreateCommonAtlasName() const = 0;
  virtual std::string CreateLessonAtlasName() const = 0;
  virtual std::string CreateSkillAtlasName() const = 0;
};

class SkeletonAssetBundleNameFactory : public ISkeletonAssetBundleNameFactory {
 public:
  std::string CreateCharacterTextureName(int costumeId, int characterID) const override;
  std::string CreateLessonTextureName(int chapterId, int stageNo) const override;
  std::string CreateDailyLessonTextureName(int chapterId, int stageNo) const override;
  std::string CreateEventLessonTextureName(int eventId, int stageNo) const override;
  std::string CreateCommonTextureName() const override;
  std::string CreateSkillCharacterTextureName(int characterID) const override;
  std::string CreateSkillItemTextureName(int characterID) const override;
  std::string CreateMinimumMotionDataFileName() const override;
  std::string CreateLessonMotionDataFileName(int chapterId) const override;
  std::string CreateDailyLessonMotionDataFileName(int chapterId) const override;
  std::string CreateEventLessonMotionDataFileName(int eventId) const override;
  std::string CreateRouletteMotionDataFileName() const override;
  std::string CreateSkillMotionDataFileName() const override;
  std::string CreateCharacterAtlasName() const override;
  std::string CreateCommonAtlasName() const override;
  std::string CreateLessonAtlasName() const override;
  std::string CreateSkillAtlasName() const override;
};

}  // namespace Velmo::ApplicationSkeleton
