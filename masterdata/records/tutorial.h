// Records of the tutorial tables: its lesson, decks, cards, stories, talks
// and texts.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"
#include "masterdata/records/lesson_shapes.h"

namespace DTO {

struct DTOTutorialCard {
  int id = 0;
  int cardId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialCard, (), (id, cardId))
class DTOTutorialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialCard> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOTutorialCostume {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialCostume, (), (id))
class DTOTutorialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialCostume> {};

struct DTOTutorialDeckLesson {
  int id = 0;
  int tutorialCardId = 0;
  int tutorialViewCardId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialDeckLesson, (), (id, tutorialCardId, tutorialViewCardId))
class DTOTutorialDeckLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialDeckLesson> {};

struct DTOTutorialDeckWork {
  int id = 0;
  int tutorialCardId = 0;
  int tutorialViewCardId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialDeckWork, (), (id, tutorialCardId, tutorialViewCardId))
class DTOTutorialDeckWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialDeckWork> {};

// A tutorial-lesson stage: the stage shape of the main lessons.
// Also carried built into the app for the tutorial start.
struct DTOTutorialLesson : LessonStageColumns {};
BOOST_DESCRIBE_STRUCT(DTOTutorialLesson, (LessonStageColumns), ())
class DTOTutorialLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialLesson> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOTutorialLessonChapter {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialLessonChapter, (), (id))
class DTOTutorialLessonChapterContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialLessonChapter> {};

struct DTOTutorialLessonDetail {
  int id = 0;
  int turnId = 0;
  int partnerIndex = 0;
  int cardId = 0;
  int ifcolorful = 0;
  int itemId = 0;
  int quantity = 0;
  int experienceCard = 0;
  int experienceChara = 0;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialLessonDetail, (),
                      (id, turnId, partnerIndex, cardId, ifcolorful, itemId, quantity, experienceCard, experienceChara))
class DTOTutorialLessonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialLessonDetail> {};

struct DTOTutorialLessonMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialLessonMission, (), (id, name, text))
class DTOTutorialLessonMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialLessonMission> {};

struct DTOTutorialLessonTalkPartner2 : LessonTalkPartnerColumns {};
BOOST_DESCRIBE_STRUCT(DTOTutorialLessonTalkPartner2, (LessonTalkPartnerColumns), ())
class DTOTutorialLessonTalkPartner2Container
    : public Velmo::DTO::MasterDataContainer<int, DTOTutorialLessonTalkPartner2> {};

struct DTOTutorialLessonTalkPartner3 : LessonTalkPartnerColumns {};
BOOST_DESCRIBE_STRUCT(DTOTutorialLessonTalkPartner3, (LessonTalkPartnerColumns), ())
class DTOTutorialLessonTalkPartner3Container
    : public Velmo::DTO::MasterDataContainer<int, DTOTutorialLessonTalkPartner3> {};

struct DTOTutorialLessonTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialLessonTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOTutorialLessonTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialLessonTalkTitle> {};

struct DTOTutorialMessage {
  int id = 0;
  std::string messageId;
  std::string message;
  std::string messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialMessage, (), (id, messageId, message, messageKo))
class DTOTutorialMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialMessage> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOTutorialNominate {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialNominate, (), (id))
class DTOTutorialNominateContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialNominate> {};

struct DTOTutorialStory {
  int id = 0;
  int storyId = 0;
  std::string title;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialStory, (), (id, storyId, title))
class DTOTutorialStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialStory> {};

// One file per tutorial talk index; rows are shown in file order.
struct DTOTutorialTalk {
  int id = 0;
  std::string name;
  std::string message;
  std::string charaImg1;
  std::string charaImg2;
  std::string charaImg3;
  std::string charaImg4;
  std::string charaImg5;
  std::string focusType;
  std::string imageType;
};
BOOST_DESCRIBE_STRUCT(DTOTutorialTalk, (),
                      (id, name, message, charaImg1, charaImg2, charaImg3, charaImg4, charaImg5, focusType, imageType))
class DTOTutorialTalkContainer : public Velmo::DTO::MasterDataContainer<int, DTOTutorialTalk> {};

}  // namespace DTO
