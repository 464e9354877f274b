// The registry members of the lesson tables.
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::LessonDailyChapterMasterAccessor& MasterDataAccessorTables::lessonDailyChapter() {
  // Asks the registry for the accessor by type, the one pattern this whole file repeats. Adding a
  // lesson table takes three matching pieces: the class in lesson_accessors.h, the declaration in
  // MasterDataAccessorTables and a definition like this one. If the definition is left out, the
  // calls still compile and the failure appears at link time.
  return MasterDataRegistry::Member<::DTO::Accessor::LessonDailyChapterMasterAccessor>();
}

::DTO::Accessor::LessonDailyMasterAccessor& MasterDataAccessorTables::lessonDaily() {
  // Sits after lessonDailyChapter because the order follows the class names, where LessonDailyC
  // comes before LessonDailyM.
  return MasterDataRegistry::Member<::DTO::Accessor::LessonDailyMasterAccessor>();
}

::DTO::Accessor::LessonDailyMissionMasterAccessor& MasterDataAccessorTables::lessonDailyMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonDailyMissionMasterAccessor>();
}

::DTO::Accessor::LessonDailyTalkMessageMasterAccessor& MasterDataAccessorTables::lessonDailyTalkMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonDailyTalkMessageMasterAccessor>();
}

::DTO::Accessor::LessonDailyTalkPartner1MasterAccessor& MasterDataAccessorTables::lessonDailyTalkPartner1() {
  // Daily talk has a partner1 member alone in this family, while main talk and plain talk each
  // have partner1 to partner3. Code shared between the three kinds cannot assume the same set of
  // members.
  return MasterDataRegistry::Member<::DTO::Accessor::LessonDailyTalkPartner1MasterAccessor>();
}

::DTO::Accessor::LessonDailyTalkTitleMasterAccessor& MasterDataAccessorTables::lessonDailyTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonDailyTalkTitleMasterAccessor>();
}

::DTO::Accessor::LessonDropOddsMasterAccessor& MasterDataAccessorTables::lessonDropOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonDropOddsMasterAccessor>();
}

::DTO::Accessor::LessonEntrymessageMasterAccessor& MasterDataAccessorTables::lessonEntrymessage() {
  // The lower-case m is deliberate in the sense that it must match: the class is
  // LessonEntrymessageMasterAccessor and its file is entrymessage, one word in both.
  return MasterDataRegistry::Member<::DTO::Accessor::LessonEntrymessageMasterAccessor>();
}

::DTO::Accessor::LessonMainChapterMasterAccessor& MasterDataAccessorTables::lessonMainChapter() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainChapterMasterAccessor>();
}

::DTO::Accessor::LessonMainMasterAccessor& MasterDataAccessorTables::lessonMain() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainMasterAccessor>();
}

::DTO::Accessor::LessonMainMissionMasterAccessor& MasterDataAccessorTables::lessonMainMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainMissionMasterAccessor>();
}

::DTO::Accessor::LessonMainTalkMessageMasterAccessor& MasterDataAccessorTables::lessonMainTalkMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainTalkMessageMasterAccessor>();
}

::DTO::Accessor::LessonMainTalkPartner1MasterAccessor& MasterDataAccessorTables::lessonMainTalkPartner1() {
  // The partner number is part of the type, not an argument, so a caller that has the number at
  // run time must branch to the right member itself.
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainTalkPartner1MasterAccessor>();
}

::DTO::Accessor::LessonMainTalkPartner2MasterAccessor& MasterDataAccessorTables::lessonMainTalkPartner2() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainTalkPartner2MasterAccessor>();
}

::DTO::Accessor::LessonMainTalkPartner3MasterAccessor& MasterDataAccessorTables::lessonMainTalkPartner3() {
  // Partners 2 and 3 have their own container and record types as well, so their results cannot
  // share a variable with those of partner 1 without a template or a common conversion.
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainTalkPartner3MasterAccessor>();
}

::DTO::Accessor::LessonMainTalkTitleMasterAccessor& MasterDataAccessorTables::lessonMainTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMainTalkTitleMasterAccessor>();
}

::DTO::Accessor::LessonMasterAccessor& MasterDataAccessorTables::lesson() {
  // The shortest lesson name, yet it comes after the main group, because LessonMai sorts before
  // LessonMas.
  return MasterDataRegistry::Member<::DTO::Accessor::LessonMasterAccessor>();
}

::DTO::Accessor::LessonTalkMessageMasterAccessor& MasterDataAccessorTables::lessonTalkMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonTalkMessageMasterAccessor>();
}

::DTO::Accessor::LessonTalkPartner1MasterAccessor& MasterDataAccessorTables::lessonTalkPartner1() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonTalkPartner1MasterAccessor>();
}

::DTO::Accessor::LessonTalkPartner2MasterAccessor& MasterDataAccessorTables::lessonTalkPartner2() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonTalkPartner2MasterAccessor>();
}

::DTO::Accessor::LessonTalkPartner3MasterAccessor& MasterDataAccessorTables::lessonTalkPartner3() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonTalkPartner3MasterAccessor>();
}

::DTO::Accessor::LessonTalkTitleMasterAccessor& MasterDataAccessorTables::lessonTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::LessonTalkTitleMasterAccessor>();
}

::DTO::Accessor::LevelMasterAccessor& MasterDataAccessorTables::level() {
  // Belongs to this family by header, not by name: LevelMasterAccessor is declared in
  // lesson_accessors.h. It is unrelated to CharaLevelMasterAccessor, which reads chara/level.
  return MasterDataRegistry::Member<::DTO::Accessor::LevelMasterAccessor>();
}

}  // namespace Velmo::Game
