// Records of the lesson tables: stages, chapters, missions, talk titles and
// talk scripts per lesson kind, plus the player level table.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_container.h"
#include "masterdata/records/lesson_shapes.h"

namespace DTO {

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOLesson {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLesson, (), (id))
class DTOLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOLesson> {};

// A daily-lesson stage: the stage shape of the main lessons.
struct DTOLessonDaily : LessonStageColumns {};
BOOST_DESCRIBE_STRUCT(DTOLessonDaily, (LessonStageColumns), ())
class DTOLessonDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonDaily> {};

struct DTOLessonDailyChapter {
  int id = 0;
  std::string title;
  int sunday = 0;
  int monday = 0;
  int tuesday = 0;
  int wednesday = 0;
  int thursday = 0;
  int friday = 0;
  int saturday = 0;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOLessonDailyChapter, (),
                      (id, title, sunday, monday, tuesday, wednesday, thursday, friday, saturday, startAt))
class DTOLessonDailyChapterContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonDailyChapter> {};

struct DTOLessonDailyMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOLessonDailyMission, (), (id, name, text))
class DTOLessonDailyMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonDailyMission> {};

struct DTOLessonDailyTalkMessage {
  int id = 0;
  std::string messageId;
  std::string message;
  std::string messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOLessonDailyTalkMessage, (), (id, messageId, message, messageKo))
class DTOLessonDailyTalkMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonDailyTalkMessage> {};

struct DTOLessonDailyTalkPartner1 : LessonTalkPartnerColumns {};
BOOST_DESCRIBE_STRUCT(DTOLessonDailyTalkPartner1, (LessonTalkPartnerColumns), ())
class DTOLessonDailyTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOLessonDailyTalkPartner1> {};

struct DTOLessonDailyTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOLessonDailyTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOLessonDailyTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonDailyTalkTitle> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOLessonDropOdds {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLessonDropOdds, (), (id))
class DTOLessonDropOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonDropOdds> {};

struct DTOLessonEntrymessage {
  int id = 0;
  int charaId = 0;
  int type = 0;
  int colorful = 0;
  std::string message;
  std::string voice;
};
BOOST_DESCRIBE_STRUCT(DTOLessonEntrymessage, (), (id, charaId, type, colorful, message, voice))
class DTOLessonEntrymessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonEntrymessage> {};

// A main-lesson stage. Daily and tutorial stages have the same 37 columns and
// are handed out in this shape; partner and mission columns come in
// numbered triples, read by number.
struct DTOLessonMain : LessonStageColumns {};
BOOST_DESCRIBE_STRUCT(DTOLessonMain, (LessonStageColumns), ())
class DTOLessonMainContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonMain> {};

struct DTOLessonMainChapter {
  int id = 0;
  std::string title;
  int unlockWorkId = 0;
  int workStageLevel = 0;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOLessonMainChapter, (), (id, title, unlockWorkId, workStageLevel, startAt))
class DTOLessonMainChapterContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonMainChapter> {};

struct DTOLessonMainMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOLessonMainMission, (), (id, name, text))
class DTOLessonMainMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonMainMission> {};

struct DTOLessonMainTalkMessage {
  int id = 0;
  std::string messageId;
  std::string message;
  std::string messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOLessonMainTalkMessage, (), (id, messageId, message, messageKo))
class DTOLessonMainTalkMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonMainTalkMessage> {};

struct DTOLessonMainTalkPartner1 : LessonTalkPartnerColumns {};
BOOST_DESCRIBE_STRUCT(DTOLessonMainTalkPartner1, (LessonTalkPartnerColumns), ())
class DTOLessonMainTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOLessonMainTalkPartner1> {};

struct DTOLessonMainTalkPartner2 : LessonTalkPartnerColumns {};
BOOST_DESCRIBE_STRUCT(DTOLessonMainTalkPartner2, (LessonTalkPartnerColumns), ())
class DTOLessonMainTalkPartner2Container : public Velmo::DTO::MasterDataContainer<int, DTOLessonMainTalkPartner2> {};

struct DTOLessonMainTalkPartner3 : LessonTalkPartnerColumns {};
BOOST_DESCRIBE_STRUCT(DTOLessonMainTalkPartner3, (LessonTalkPartnerColumns), ())
class DTOLessonMainTalkPartner3Container : public Velmo::DTO::MasterDataContainer<int, DTOLessonMainTalkPartner3> {};

// One file per stage id. The partner number and the character of a talk
// are encoded in `talkId`, not in `partnerIndex`/`charaId`.
struct DTOLessonMainTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;

  // Whether the talk is listed under partner number `partner` (1 to 3): the
  // decimal digits of `talkId` hold four digits, then that digit, then two
  // more. For the usual seven-digit id that is the third digit from the right.
  bool IsTalkOfPartner(int partner) const;
  // The character who talks: the last two decimal digits of `talkId`.
  int TalkCharaId() const;
};
BOOST_DESCRIBE_STRUCT(DTOLessonMainTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOLessonMainTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonMainTalkTitle> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOLessonTalkMessage {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLessonTalkMessage, (), (id))
class DTOLessonTalkMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonTalkMessage> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOLessonTalkPartner1 {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLessonTalkPartner1, (), (id))
class DTOLessonTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOLessonTalkPartner1> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOLessonTalkPartner2 {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLessonTalkPartner2, (), (id))
class DTOLessonTalkPartner2Container : public Velmo::DTO::MasterDataContainer<int, DTOLessonTalkPartner2> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOLessonTalkPartner3 {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLessonTalkPartner3, (), (id))
class DTOLessonTalkPartner3Container : public Velmo::DTO::MasterDataContainer<int, DTOLessonTalkPartner3> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOLessonTalkTitle {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLessonTalkTitle, (), (id))
class DTOLessonTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOLessonTalkTitle> {};

// One row per player level, in ascending order; the last row of the file is
// the highest level and bounds the normal work deck slots.
struct DTOLevel {
  int id = 0;
  int totalExperience = 0;
  int maxLp = 0;
  int maxAp = 0;
  int maxWorkDeckMember = 0;
  int gradeId = 0;
  int rank = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLevel, (), (id, totalExperience, maxLp, maxAp, maxWorkDeckMember, gradeId, rank))
class DTOLevelContainer : public Velmo::DTO::MasterDataContainer<int, DTOLevel> {};

// The player's level row for an amount of experience: the last row, in file
// order, whose `totalExperience` the experience reaches; the default record
// (`id` 0) when even the first row is out of reach or the table is empty.
DTOLevel FindLevelByExperience(const std::vector<DTOLevel>& levels, int experience);

}  // namespace DTO
