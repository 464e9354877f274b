// One factory per kind of screen; each makes the builder of its kind from
// its current ids. All take an optional bundle-name factory (null: the
// default rules).
#pragma once

#include <memory>

#include "story/skeleton/skeleton_builders.h"
#include "story/skeleton/skeleton_factory.h"

namespace Velmo::ApplicationSkeleton {

// A builder copies the ids as they stand when CreateBuilder runs, so a later change of the
// factory's ids does not reach a builder already made.
class MinimumSkeletonFactory : public SkeletonFactoryBase {
 public:
  MinimumSkeletonFactory(int costumeId, int characterId, NameFactoryRef nameFactory = nullptr)
      : SkeletonFactoryBase(costumeId, characterId, std::move(nameFactory)) {}

 protected:
  std::shared_ptr<ISkeletonBuilder> CreateBuilder() const override {
    // The builder dereferences the name factory without a null test, so _assetBundleNameFactory
    // must be set by now, even when the constructor was given null.
    return std::make_shared<MinimumSkeletonBuilder>(_assetBundleNameFactory, _costumeId, _characterId);
  }
};

// Takes no chapter or stage, since its builder uses fixed ones for the lesson texture.
class RouletteSkeletonFactory : public SkeletonFactoryBase {
 public:
  RouletteSkeletonFactory(int costumeId, int characterId, NameFactoryRef nameFactory = nullptr)
      : SkeletonFactoryBase(costumeId, characterId, std::move(nameFactory)) {}

 protected:
  std::shared_ptr<ISkeletonBuilder> CreateBuilder() const override {
    return std::make_shared<RouletteSkeletonBuilder>(_assetBundleNameFactory, _costumeId, _characterId);
  }
};

// Costume id 0: the skill cut-in is indexed by character only.
class SkillSkeletonFactory : public SkeletonFactoryBase {
 public:
  explicit SkillSkeletonFactory(int characterId, NameFactoryRef nameFactory = nullptr)
      : SkeletonFactoryBase(0, characterId, std::move(nameFactory)) {}

 protected:
  std::shared_ptr<ISkeletonBuilder> CreateBuilder() const override {
    // The 0 given to the base class goes no further, as this builder takes no costume id.
    return std::make_shared<SkillSkeletonBuilder>(_assetBundleNameFactory, _characterId);
  }
};

class LessonSkeletonFactory : public SkeletonFactoryBase {
 public:
  // The ids are all plain ints, so swapped arguments still compile; the order is costume,
  // character, chapter, stage.
  LessonSkeletonFactory(int costumeId, int characterId, int chapterId, int stageNo,
                        NameFactoryRef nameFactory = nullptr)
      : SkeletonFactoryBase(costumeId, characterId, std::move(nameFactory)), _chapterId(chapterId), _stageNo(stageNo) {}

 protected:
  std::shared_ptr<ISkeletonBuilder> CreateBuilder() const override {
    // The stage is handed on as given, for instance 5; it is reduced to its digit only when names
    // are made.
    return std::make_shared<LessonSkeletonBuilder>(_assetBundleNameFactory, _costumeId, _characterId, _chapterId,
                                                   _stageNo);
  }
  // Protected because the daily lesson factory reads both ids for its own builder.
  int _chapterId;
  int _stageNo;
};

// Takes the main lesson factory's arguments through the inherited constructors and differs only in
// the builder it makes.
class DailyLessonSkeletonFactory : public LessonSkeletonFactory {
 public:
  using LessonSkeletonFactory::LessonSkeletonFactory;

 protected:
  std::shared_ptr<ISkeletonBuilder> CreateBuilder() const override {
    return std::make_shared<DailyLessonSkeletonBuilder>(_assetBundleNameFactory, _costumeId, _characterId, _chapterId,
                                                        _stageNo);
  }
};

class EventLessonSkeletonFactory : public SkeletonFactoryBase {
 public:
  // The third id is an event, where LessonSkeletonFactory takes a chapter in the same place.
  EventLessonSkeletonFactory(int costumeId, int characterId, int eventId, int stageNo,
                             NameFactoryRef nameFactory = nullptr)
      : SkeletonFactoryBase(costumeId, characterId, std::move(nameFactory)), _eventId(eventId), _stageNo(stageNo) {}

 protected:
  std::shared_ptr<ISkeletonBuilder> CreateBuilder() const override {
    return std::make_shared<EventLessonSkeletonBuilder>(_assetBundleNameFactory, _costumeId, _characterId, _eventId,
                                                        _stageNo);
  }
  int _eventId;
  int _stageNo;
};

}  // namespace Velmo::ApplicationSkeleton
