// The accessors of the tutorial tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/tutorial.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Passes itself as the first template argument, so the base can reach the constants below through
// the type, with no object and no virtual call. The other two arguments fix the container and the
// row type.
class TutorialCardMasterAccessor
    : public MasterAccessor<TutorialCardMasterAccessor, DTOTutorialCardContainer, DTOTutorialCard> {
 public:
  // Public because a base class has no access to the private members of a class derived from it.
  static constexpr std::string_view FILE_PATH = "tutorial";
  static constexpr std::string_view FILE_NAME = "card";
};

class TutorialCostumeMasterAccessor
    : public MasterAccessor<TutorialCostumeMasterAccessor, DTOTutorialCostumeContainer, DTOTutorialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial";
  // The path equals that of the card table, so this name is what tells the two apart. A new table
  // under "tutorial" needs a name not yet taken there.
  static constexpr std::string_view FILE_NAME = "costume";
};

class TutorialDeckLessonMasterAccessor
    : public MasterAccessor<TutorialDeckLessonMasterAccessor, DTOTutorialDeckLessonContainer, DTOTutorialDeckLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/deck";
  // TutorialLessonMasterAccessor uses the name "lesson" too. The path keeps them distinct:
  // "tutorial/deck" here, "tutorial" there.
  static constexpr std::string_view FILE_NAME = "lesson";
};

// Differs from the lesson deck accessor in its name constant, container and row type, and all
// three have to change together when one class is copied to make another.
class TutorialDeckWorkMasterAccessor
    : public MasterAccessor<TutorialDeckWorkMasterAccessor, DTOTutorialDeckWorkContainer, DTOTutorialDeckWork> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/deck";
  static constexpr std::string_view FILE_NAME = "work";
};

class TutorialLessonChapterMasterAccessor
    : public MasterAccessor<TutorialLessonChapterMasterAccessor, DTOTutorialLessonChapterContainer,
                            DTOTutorialLessonChapter> {
 public:
  // Paths in this header have no leading or trailing slash, and names carry no extension. Keep new
  // entries in that form.
  static constexpr std::string_view FILE_PATH = "tutorial/lesson";
  static constexpr std::string_view FILE_NAME = "chapter";
};

class TutorialLessonDetailMasterAccessor
    : public MasterAccessor<TutorialLessonDetailMasterAccessor, DTOTutorialLessonDetailContainer,
                            DTOTutorialLessonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/lesson";
  static constexpr std::string_view FILE_NAME = "detail";
};

class TutorialLessonMasterAccessor
    : public MasterAccessor<TutorialLessonMasterAccessor, DTOTutorialLessonContainer, DTOTutorialLesson> {
 public:
  // The path stops at "tutorial" because "lesson" is the table name here, not a folder as it is
  // for the chapter, detail and mission tables.
  static constexpr std::string_view FILE_PATH = "tutorial";
  static constexpr std::string_view FILE_NAME = "lesson";
};

class TutorialLessonMissionMasterAccessor
    : public MasterAccessor<TutorialLessonMissionMasterAccessor, DTOTutorialLessonMissionContainer,
                            DTOTutorialLessonMission> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/lesson";
  static constexpr std::string_view FILE_NAME = "mission";
};

// Builds on the sequence base, so it gives a path and no FILE_NAME, as the other sequence
// accessors here do.
class TutorialLessonTalkPartner2MasterAccessor
    : public SequenceMasterAccessor<TutorialLessonTalkPartner2MasterAccessor, DTOTutorialLessonTalkPartner2Container,
                                    DTOTutorialLessonTalkPartner2> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/lesson/talk/partner2";
};

class TutorialLessonTalkPartner3MasterAccessor
    : public SequenceMasterAccessor<TutorialLessonTalkPartner3MasterAccessor, DTOTutorialLessonTalkPartner3Container,
                                    DTOTutorialLessonTalkPartner3> {
 public:
  // Only the last path segment differs from partner2, so a copied class that keeps the old segment
  // would still compile and name the wrong place.
  static constexpr std::string_view FILE_PATH = "tutorial/lesson/talk/partner3";
};

class TutorialLessonTalkTitleMasterAccessor
    : public SequenceMasterAccessor<TutorialLessonTalkTitleMasterAccessor, DTOTutorialLessonTalkTitleContainer,
                                    DTOTutorialLessonTalkTitle> {
 public:
  // A sibling of the partner2 and partner3 paths, under the same "tutorial/lesson/talk" prefix.
  static constexpr std::string_view FILE_PATH = "tutorial/lesson/talk/title";
};

class TutorialMessageMasterAccessor
    : public MasterAccessor<TutorialMessageMasterAccessor, DTOTutorialMessageContainer, DTOTutorialMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial";
  static constexpr std::string_view FILE_NAME = "message";
};

class TutorialNominateMasterAccessor
    : public MasterAccessor<TutorialNominateMasterAccessor, DTOTutorialNominateContainer, DTOTutorialNominate> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial";
  // The name is a plain string that the compiler cannot check against the data, so a misspelling
  // shows up only at run time.
  static constexpr std::string_view FILE_NAME = "nominate";
};

class TutorialStoryMasterAccessor
    : public MasterAccessor<TutorialStoryMasterAccessor, DTOTutorialStoryContainer, DTOTutorialStory> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial";
  static constexpr std::string_view FILE_NAME = "story";
};

// The choice of base goes with the constants: this class has no FILE_NAME, unlike the single
// tables above that derive from MasterAccessor.
class TutorialTalkMasterAccessor
    : public SequenceMasterAccessor<TutorialTalkMasterAccessor, DTOTutorialTalkContainer, DTOTutorialTalk> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/talk";
};

}  // namespace DTO::Accessor
