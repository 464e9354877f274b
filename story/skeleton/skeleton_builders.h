// The builder of each kind of screen: which bundles, assets and texture
// names its character takes. Every builder draws a character texture, a
// second texture of its kind where it has one, and the common texture, each
// with the atlas of the same position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/skeleton/skeleton_builder.h"

namespace Velmo::ApplicationSkeleton {

using NameFactoryRef = std::shared_ptr<ISkeletonAssetBundleNameFactory>;

// The costume page's character, drawn as a UI graphic.
class MinimumSkeletonBuilder : public SkeletonBuilderBase {
 public:
  MinimumSkeletonBuilder(NameFactoryRef names, int costumeId, int characterID)
      : SkeletonBuilderBase(std::move(names)), _costumeId(costumeId), _characterID(characterID) {}
  bool isUIGraphic() const override { return true; }
  void AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const override;
  std::string GetNeededSkeletonDataFileAssetBundleName() const override;
  void AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const override;
  std::vector<std::string> AtlasTextureNames() const override { return {"chara", "common"}; }
  std::vector<std::string> TextureAssetNames() const override;
  std::string SkeletonAssetName() const override { return "minimum.skel"; }
  std::vector<std::string> AtlasAssetNames() const override { return {"chara.atlas", "common.atlas"}; }

 private:
  int _costumeId;
  int _characterID;
};

// The event roulette's character: always the lesson texture of chapter 1,
// stage 1.
class RouletteSkeletonBuilder : public SkeletonBuilderBase {
 public:
  RouletteSkeletonBuilder(NameFactoryRef names, int costumeId, int characterID)
      : SkeletonBuilderBase(std::move(names)), _costumeId(costumeId), _characterID(characterID) {}
  bool isUIGraphic() const override { return false; }
  void AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const override;
  std::string GetNeededSkeletonDataFileAssetBundleName() const override;
  void AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const override;
  std::vector<std::string> AtlasTextureNames() const override { return {"chara", "lesson", "common"}; }
  std::vector<std::string> TextureAssetNames() const override;
  std::string SkeletonAssetName() const override { return "roulette.skel"; }
  std::vector<std::string> AtlasAssetNames() const override { return {"chara.atlas", "lesson.atlas", "common.atlas"}; }
  // "l{0:D2}{1}" of chapter 1 and stage 1.
  std::string CreateLessonTextureName() const;

 private:
  int _costumeId;
  int _characterID;
};

// The lesson cut-in's character, by character only.
class SkillSkeletonBuilder : public SkeletonBuilderBase {
 public:
  SkillSkeletonBuilder(NameFactoryRef names, int characterID)
      : SkeletonBuilderBase(std::move(names)), _characterID(characterID) {}
  bool isUIGraphic() const override { return false; }
  void AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const override;
  std::string GetNeededSkeletonDataFileAssetBundleName() const override;
  void AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const override;
  std::vector<std::string> AtlasTextureNames() const override { return {"chara", "skill", "common"}; }
  std::vector<std::string> TextureAssetNames() const override;
  std::string SkeletonAssetName() const override { return "skill.skel"; }
  std::vector<std::string> AtlasAssetNames() const override { return {"chara.atlas", "skill.atlas", "common.atlas"}; }
  // "{0:D2}" of the character id.
  std::string CreateSkillTextureName() const;

 private:
  int _characterID;
};

// A main lesson's stage character.
class LessonSkeletonBuilder : public SkeletonBuilderBase {
 public:
  LessonSkeletonBuilder(NameFactoryRef names, int costumeId, int characterID, int chapterId, int stageNo)
      : SkeletonBuilderBase(std::move(names)),
        _costumeId(costumeId),
        _characterID(characterID),
        _chapterId(chapterId),
        _stageNo(stageNo) {}
  bool isUIGraphic() const override { return false; }
  void AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const override;
  std::string GetNeededSkeletonDataFileAssetBundleName() const override;
  void AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const override;
  std::vector<std::string> AtlasTextureNames() const override { return {"chara", "lesson", "common"}; }
  std::vector<std::string> TextureAssetNames() const override;
  std::string SkeletonAssetName() const override { return CreateLessonSkeltonName(); }
  std::vector<std::string> AtlasAssetNames() const override { return {"chara.atlas", "lesson.atlas", "common.atlas"}; }
  // "l{0:D2}{1}" of the chapter and the stage digit.
  std::string CreateLessonTextureName() const;
  // "lesson_{0:D2}.skel" of the chapter.
  std::string CreateLessonSkeltonName() const;

 protected:
  int _costumeId;
  int _characterID;
  int _chapterId;
  int _stageNo;
};

// A daily lesson's character: its stage texture and skeleton file come from
// the daily lesson folders, named inside as a main lesson's.
class DailyLessonSkeletonBuilder : public LessonSkeletonBuilder {
 public:
  using LessonSkeletonBuilder::LessonSkeletonBuilder;
  void AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const override;
  std::string GetNeededSkeletonDataFileAssetBundleName() const override;
  void AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const override;
};

// An event lesson's stage character: its stage number is kept whole.
class EventLessonSkeletonBuilder : public SkeletonBuilderBase {
 public:
  EventLessonSkeletonBuilder(NameFactoryRef names, int costumeId, int characterID, int eventId, int stageNo)
      : SkeletonBuilderBase(std::move(names)),
        _costumeId(costumeId),
        _characterID(characterID),
        _eventId(eventId),
        _stageNo(stageNo) {}
  bool isUIGraphic() const override { return false; }
  void AddNeededTexturesAssetBundleNameList(std::vector<std::string>& list) const override;
  std::string GetNeededSkeletonDataFileAssetBundleName() const override;
  void AddNeededBuildAtlasAssetAssetBundleNameList(std::vector<std::string>& list) const override;
  std::vector<std::string> AtlasTextureNames() const override { return {"chara", "lesson", "common"}; }
  std::vector<std::string> TextureAssetNames() const override;
  std::string SkeletonAssetName() const override { return CreateLessonSkeltonName(); }
  std::vector<std::string> AtlasAssetNames() const override { return {"chara.atlas", "lesson.atlas", "common.atlas"}; }
  // "e{0:D3}{1:D1}" of the event and the stage.
  std::string CreateLessonTextureName() const;
  // "event_{0:D3}.skel" of the event.
  std::string CreateLessonSkeltonName() const;

 private:
  int _costumeId;
  int _characterID;
  int _eventId;
  int _stageNo;
};

}  // namespace Velmo::ApplicationSkeleton
