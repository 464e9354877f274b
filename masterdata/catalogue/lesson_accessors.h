// The accessors of the lesson tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/lesson.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Maps the lesson tables onto a directory tree that has a plain, a daily and a main branch, with
// similar tables repeated under them. Each class hands its own type, its container and its record
// to the base, which does the reading. Chapter, mission and message tables use MasterAccessor with
// a separate FILE_NAME. Talk partner, talk title and drop odds tables use SequenceMasterAccessor,
// where FILE_PATH is the complete location.
class LessonDailyChapterMasterAccessor
    : public MasterAccessor<LessonDailyChapterMasterAccessor, DTOLessonDailyChapterContainer, DTOLessonDailyChapter> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/daily";
  static constexpr std::string_view FILE_NAME = "chapter";
};

class LessonDailyMasterAccessor
    : public MasterAccessor<LessonDailyMasterAccessor, DTOLessonDailyContainer, DTOLessonDaily> {
 public:
  // Gives lesson/daily once the name is added. The same words are the directory of the daily
  // chapter and mission tables, so daily serves both as a file name and as a directory.
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "daily";
};

class LessonDailyMissionMasterAccessor
    : public MasterAccessor<LessonDailyMissionMasterAccessor, DTOLessonDailyMissionContainer, DTOLessonDailyMission> {
 public:
  // Three words, three parts: Lesson and Daily form the path, and Mission becomes the file name
  // below.
  static constexpr std::string_view FILE_PATH = "lesson/daily";
  static constexpr std::string_view FILE_NAME = "mission";
};

class LessonDailyTalkMessageMasterAccessor
    : public MasterAccessor<LessonDailyTalkMessageMasterAccessor, DTOLessonDailyTalkMessageContainer,
                            DTOLessonDailyTalkMessage> {
 public:
  // The message table sits in the talk directory beside the partner1 and title locations, but uses
  // the other base, hence the shorter path and the separate name.
  static constexpr std::string_view FILE_PATH = "lesson/daily/talk";
  static constexpr std::string_view FILE_NAME = "message";
};

class LessonDailyTalkPartner1MasterAccessor
    : public SequenceMasterAccessor<LessonDailyTalkPartner1MasterAccessor, DTOLessonDailyTalkPartner1Container,
                                    DTOLessonDailyTalkPartner1> {
 public:
  // The digit stays attached to its word, so TalkPartner1 becomes talk/partner1 and not
  // talk/partner/1.
  static constexpr std::string_view FILE_PATH = "lesson/daily/talk/partner1";
};

class LessonDailyTalkTitleMasterAccessor
    : public SequenceMasterAccessor<LessonDailyTalkTitleMasterAccessor, DTOLessonDailyTalkTitleContainer,
                                    DTOLessonDailyTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/daily/talk/title";
};

class LessonDropOddsMasterAccessor
    : public SequenceMasterAccessor<LessonDropOddsMasterAccessor, DTOLessonDropOddsContainer, DTOLessonDropOdds> {
 public:
  // Drop and Odds are separate words in the class name and so become separate directories, unlike
  // Entrymessage in the next class.
  static constexpr std::string_view FILE_PATH = "lesson/drop/odds";
};

class LessonEntrymessageMasterAccessor
    : public MasterAccessor<LessonEntrymessageMasterAccessor, DTOLessonEntrymessageContainer, DTOLessonEntrymessage> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  // One word with no slash or capital, in step with the class name LessonEntrymessage. Splitting
  // it into entry and message would point at a different location.
  static constexpr std::string_view FILE_NAME = "entrymessage";
};

class LessonMainChapterMasterAccessor
    : public MasterAccessor<LessonMainChapterMasterAccessor, DTOLessonMainChapterContainer, DTOLessonMainChapter> {
 public:
  // Differs from the daily chapter table in this one word. The record types differ too, so a class
  // copied from the daily branch needs its container, record and path all changed.
  static constexpr std::string_view FILE_PATH = "lesson/main";
  static constexpr std::string_view FILE_NAME = "chapter";
};

class LessonMainMasterAccessor
    : public MasterAccessor<LessonMainMasterAccessor, DTOLessonMainContainer, DTOLessonMain> {
 public:
  // Follows the same scheme as the daily table: lesson plus main gives lesson/main, which is also
  // the directory used by the chapter and mission tables of this branch.
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "main";
};

class LessonMainMissionMasterAccessor
    : public MasterAccessor<LessonMainMissionMasterAccessor, DTOLessonMainMissionContainer, DTOLessonMainMission> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/main";
  static constexpr std::string_view FILE_NAME = "mission";
};

class LessonMainTalkMessageMasterAccessor
    : public MasterAccessor<LessonMainTalkMessageMasterAccessor, DTOLessonMainTalkMessageContainer,
                            DTOLessonMainTalkMessage> {
 public:
  // The main counterpart of lesson/daily/talk, with the same file name, message. The path is what
  // separates the two files.
  static constexpr std::string_view FILE_PATH = "lesson/main/talk";
  static constexpr std::string_view FILE_NAME = "message";
};

class LessonMainTalkPartner1MasterAccessor
    : public SequenceMasterAccessor<LessonMainTalkPartner1MasterAccessor, DTOLessonMainTalkPartner1Container,
                                    DTOLessonMainTalkPartner1> {
 public:
  // The number appears in the class name, the container, the record and this path. All four have
  // to agree, and the compiler cannot check the path against the others.
  static constexpr std::string_view FILE_PATH = "lesson/main/talk/partner1";
};

class LessonMainTalkPartner2MasterAccessor
    : public SequenceMasterAccessor<LessonMainTalkPartner2MasterAccessor, DTOLessonMainTalkPartner2Container,
                                    DTOLessonMainTalkPartner2> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/main/talk/partner2";
};

class LessonMainTalkPartner3MasterAccessor
    : public SequenceMasterAccessor<LessonMainTalkPartner3MasterAccessor, DTOLessonMainTalkPartner3Container,
                                    DTOLessonMainTalkPartner3> {
 public:
  // Ends in the same partner3 as the plain talk table further down; the main directory tells them
  // apart.
  static constexpr std::string_view FILE_PATH = "lesson/main/talk/partner3";
};

class LessonMainTalkTitleMasterAccessor
    : public SequenceMasterAccessor<LessonMainTalkTitleMasterAccessor, DTOLessonMainTalkTitleContainer,
                                    DTOLessonMainTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/main/talk/title";
};

class LessonMasterAccessor : public MasterAccessor<LessonMasterAccessor, DTOLessonContainer, DTOLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lesson";
};

class LessonTalkMessageMasterAccessor
    : public MasterAccessor<LessonTalkMessageMasterAccessor, DTOLessonTalkMessageContainer, DTOLessonTalkMessage> {
 public:
  // The plain branch has no directory between lesson and talk, so this gives lesson/talk/message,
  // against lesson/main/talk/message and lesson/daily/talk/message.
  static constexpr std::string_view FILE_PATH = "lesson/talk";
  static constexpr std::string_view FILE_NAME = "message";
};

class LessonTalkPartner1MasterAccessor
    : public SequenceMasterAccessor<LessonTalkPartner1MasterAccessor, DTOLessonTalkPartner1Container,
                                    DTOLessonTalkPartner1> {
 public:
  // One level shorter than the main partner1 path, for the same reason as the message table above.
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner1";
};

class LessonTalkPartner2MasterAccessor
    : public SequenceMasterAccessor<LessonTalkPartner2MasterAccessor, DTOLessonTalkPartner2Container,
                                    DTOLessonTalkPartner2> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner2";
};

class LessonTalkPartner3MasterAccessor
    : public SequenceMasterAccessor<LessonTalkPartner3MasterAccessor, DTOLessonTalkPartner3Container,
                                    DTOLessonTalkPartner3> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner3";
};

class LessonTalkTitleMasterAccessor
    : public SequenceMasterAccessor<LessonTalkTitleMasterAccessor, DTOLessonTalkTitleContainer, DTOLessonTalkTitle> {
 public:
  // The third of the talk title tables, after lesson/daily/talk/title and lesson/main/talk/title.
  // Each has its own record type, so a change to one layout does not carry over to the others.
  static constexpr std::string_view FILE_PATH = "lesson/talk/title";
};

class LevelMasterAccessor : public MasterAccessor<LevelMasterAccessor, DTOLevelContainer, DTOLevel> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "level";
};

}  // namespace DTO::Accessor
