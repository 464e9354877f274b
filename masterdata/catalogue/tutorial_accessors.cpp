// The registry members of the tutorial tables.
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::TutorialCardMasterAccessor& MasterDataAccessorTables::tutorialCard() {
  // The type argument alone selects the accessor, as Member is called with no key or name. It must
  // match the declared return type, or the reference will not bind.
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialCardMasterAccessor>();
}

::DTO::Accessor::TutorialCostumeMasterAccessor& MasterDataAccessorTables::tutorialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialCostumeMasterAccessor>();
}

::DTO::Accessor::TutorialDeckLessonMasterAccessor& MasterDataAccessorTables::tutorialDeckLesson() {
  // The lesson and work deck accessors share the path "tutorial/deck" but are unrelated types, so
  // swapping them here fails to compile instead of serving the wrong table.
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialDeckLessonMasterAccessor>();
}

::DTO::Accessor::TutorialDeckWorkMasterAccessor& MasterDataAccessorTables::tutorialDeckWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialDeckWorkMasterAccessor>();
}

::DTO::Accessor::TutorialLessonChapterMasterAccessor& MasterDataAccessorTables::tutorialLessonChapter() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialLessonChapterMasterAccessor>();
}

::DTO::Accessor::TutorialLessonDetailMasterAccessor& MasterDataAccessorTables::tutorialLessonDetail() {
  // Detail, chapter and mission each have their own accessor. Nothing here ties their rows
  // together, so a caller who needs several of them goes through several members.
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialLessonDetailMasterAccessor>();
}

::DTO::Accessor::TutorialLessonMasterAccessor& MasterDataAccessorTables::tutorialLesson() {
  // This table has the name "lesson" under "tutorial", while the chapter, detail and mission
  // tables use the path "tutorial/lesson".
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialLessonMasterAccessor>();
}

::DTO::Accessor::TutorialLessonMissionMasterAccessor& MasterDataAccessorTables::tutorialLessonMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialLessonMissionMasterAccessor>();
}

::DTO::Accessor::TutorialLessonTalkPartner2MasterAccessor& MasterDataAccessorTables::tutorialLessonTalkPartner2() {
  // Partner2 and partner3 are separate accessor types, not one accessor with a parameter. Another
  // such table would need its own class and its own member.
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialLessonTalkPartner2MasterAccessor>();
}

::DTO::Accessor::TutorialLessonTalkPartner3MasterAccessor& MasterDataAccessorTables::tutorialLessonTalkPartner3() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialLessonTalkPartner3MasterAccessor>();
}

::DTO::Accessor::TutorialLessonTalkTitleMasterAccessor& MasterDataAccessorTables::tutorialLessonTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialLessonTalkTitleMasterAccessor>();
}

::DTO::Accessor::TutorialMessageMasterAccessor& MasterDataAccessorTables::tutorialMessage() {
  // Returned by reference, so repeated calls make no copy of the accessor in this function.
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialMessageMasterAccessor>();
}

::DTO::Accessor::TutorialNominateMasterAccessor& MasterDataAccessorTables::tutorialNominate() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialNominateMasterAccessor>();
}

::DTO::Accessor::TutorialStoryMasterAccessor& MasterDataAccessorTables::tutorialStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialStoryMasterAccessor>();
}

::DTO::Accessor::TutorialTalkMasterAccessor& MasterDataAccessorTables::tutorialTalk() {
  // Comes from the path "tutorial/talk", apart from the lesson talk tables, whose paths start with
  // "tutorial/lesson/talk".
  return MasterDataRegistry::Member<::DTO::Accessor::TutorialTalkMasterAccessor>();
}

}  // namespace Velmo::Game
