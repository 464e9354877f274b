// Records of the memory and album tables: main, character and card stories,
// voices, movies and the month-by-month album schedule.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

// The container is keyed by the integer `id`. `messageId` is a separate text column, so finding a
// row by it means going through the rows.
struct DTOMemoryMessage {
  int id = 0;
  std::string messageId;
  std::string message;
  std::string messageKo;
};
// This list, not the struct body, is what code walking the description sees. A field missing here
// still compiles but goes unseen and keeps its initial value, and a name the struct lacks fails to
// compile. Boost.Describe takes each name as spelled, so renaming a field also changes the column
// it stands for.
BOOST_DESCRIBE_STRUCT(DTOMemoryMessage, (), (id, messageId, message, messageKo))
class DTOMemoryMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryMessage> {};

struct DTOMemoryMovie {
  int id = 0;
  std::string title;
  // Kept as text, as in the other records here; nothing in the record parses it or checks its
  // form.
  std::string startAt;
  std::string conditionText;
  std::string movieName;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryMovie, (), (id, title, startAt, conditionText, movieName))
class DTOMemoryMovieContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryMovie> {};

// One album month.
struct DTOMemorySchedule {
  int id = 0;
  int type = 0;
  int year = 0;
  int month = 0;
  // Ten separate columns rather than a list, so a reader has to go through them by name. An empty
  // cell reads as 0: a row filled up to `gachaId3` has 0 in `gachaId4` to `gachaId10`.
  int gachaId1 = 0;
  int gachaId2 = 0;
  int gachaId3 = 0;
  int gachaId4 = 0;
  int gachaId5 = 0;
  int gachaId6 = 0;
  int gachaId7 = 0;
  int gachaId8 = 0;
  int gachaId9 = 0;
  int gachaId10 = 0;
  int eventId1 = 0;
  int eventId2 = 0;
  int eventId3 = 0;
  // Five slots on the same pattern, with 0 for an empty cell.
  int chapterId1 = 0;
  int chapterId2 = 0;
  int chapterId3 = 0;
  int chapterId4 = 0;
  int chapterId5 = 0;
  std::string startAt;
};
// All 23 fields are named here. One more slot takes both a field above and an entry in this list.
BOOST_DESCRIBE_STRUCT(DTOMemorySchedule, (),
                      (id, type, year, month, gachaId1, gachaId2, gachaId3, gachaId4, gachaId5, gachaId6, gachaId7,
                       gachaId8, gachaId9, gachaId10, eventId1, eventId2, eventId3, chapterId1, chapterId2, chapterId3,
                       chapterId4, chapterId5, startAt))
class DTOMemoryScheduleContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemorySchedule> {};

// `id` is the row's key and `chapterId` a column of its own, so a lookup by key does not search by
// chapter.
struct DTOMemoryScheduleChapter {
  int id = 0;
  int chapterId = 0;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryScheduleChapter, (), (id, chapterId, startAt))
class DTOMemoryScheduleChapterContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryScheduleChapter> {};

struct DTOMemoryScheduleEvent {
  int id = 0;
  int eventManagerId = 0;
  // Both message ids are text, like `messageId` of DTOMemoryMessage, and cannot serve as that
  // container's integer key.
  std::string topMessageId;
  std::string cardMessageId;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryScheduleEvent, (), (id, eventManagerId, topMessageId, cardMessageId, startAt))
class DTOMemoryScheduleEventContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryScheduleEvent> {};

// Has the same three columns as DTOMemoryScheduleGachaCard but is a type of its own, so rows of
// one table cannot be passed where the other's are expected.
struct DTOMemoryScheduleEventCard {
  int id = 0;
  int cardId = 0;
  int exceeded = 0;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryScheduleEventCard, (), (id, cardId, exceeded))
class DTOMemoryScheduleEventCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryScheduleEventCard> {};

struct DTOMemoryScheduleGacha {
  int id = 0;
  std::string messageId;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryScheduleGacha, (), (id, messageId, startAt))
class DTOMemoryScheduleGachaContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryScheduleGacha> {};

struct DTOMemoryScheduleGachaCard {
  int id = 0;
  int cardId = 0;
  int exceeded = 0;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryScheduleGachaCard, (), (id, cardId, exceeded))
class DTOMemoryScheduleGachaCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryScheduleGachaCard> {};

// `storyId` is separate from the key `id`; mixing them up compiles, since both are plain integers.
struct DTOMemoryStoryCard {
  int id = 0;
  int chapter = 0;
  int episode = 0;
  int storyId = 0;
  std::string title;
  std::string startAt;
  std::string conditionText;
  int cardId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryStoryCard, (), (id, chapter, episode, storyId, title, startAt, conditionText, cardId))
class DTOMemoryStoryCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryStoryCard> {};

struct DTOMemoryStoryChara {
  int id = 0;
  int chapter = 0;
  int episode = 0;
  // Neither DTOMemoryStoryCard nor DTOMemoryStoryMain has this column, so code shared by the three
  // story records cannot count on it.
  int level = 0;
  int storyId = 0;
  std::string title;
  int rewardGroupId = 0;
  std::string background;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryStoryChara, (),
                      (id, chapter, episode, level, storyId, title, rewardGroupId, background, startAt))
class DTOMemoryStoryCharaContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryStoryChara> {};

struct DTOMemoryStoryMain {
  int id = 0;
  int chapter = 0;
  int episode = 0;
  int storyId = 0;
  // Uses the Text type, while the card and character stories hold their title as std::string; code
  // handling all three has to accept both.
  Velmo::DTO::Text title;
  // An integer, not a bool: an empty cell gives 0, which tests as false.
  int isPlayEndingMovie = 0;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryStoryMain, (), (id, chapter, episode, storyId, title, isPlayEndingMovie))
class DTOMemoryStoryMainContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryStoryMain> {};

struct DTOMemoryVoice {
  int id = 0;
  std::string title;
  std::string startAt;
  std::string conditionText;
  std::string voice;
};
BOOST_DESCRIBE_STRUCT(DTOMemoryVoice, (), (id, title, startAt, conditionText, voice))
class DTOMemoryVoiceContainer : public Velmo::DTO::MasterDataContainer<int, DTOMemoryVoice> {};

// An older album schedule shape, loaded by the registry and read by nothing.
struct DTOSchedule {
  // Differs from DTOMemorySchedule in having five gacha slots instead of ten and no event slots,
  // so neither record can stand in for the other.
  int id = 0;
  int type = 0;
  int year = 0;
  int month = 0;
  int gachaId1 = 0;
  int gachaId2 = 0;
  int gachaId3 = 0;
  int gachaId4 = 0;
  int gachaId5 = 0;
  int chapterId1 = 0;
  int chapterId2 = 0;
  int chapterId3 = 0;
  int chapterId4 = 0;
  int chapterId5 = 0;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOSchedule, (),
                      (id, type, year, month, gachaId1, gachaId2, gachaId3, gachaId4, gachaId5, chapterId1, chapterId2,
                       chapterId3, chapterId4, chapterId5, startAt))
class DTOScheduleContainer : public Velmo::DTO::MasterDataContainer<int, DTOSchedule> {};

struct DTOScheduleGacha {
  int id = 0;
  int animationType = 0;
  int groupId = 0;
  int sort = 0;
  // Text here, whereas `type` in DTOSchedule is an integer.
  std::string type;
  int eventManagerId = 0;
  std::string name;
  std::string description;
  int isTermHidden = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOScheduleGacha, (),
                      (id, animationType, groupId, sort, type, eventManagerId, name, description, isTermHidden, startAt,
                       endAt))
class DTOScheduleGachaContainer : public Velmo::DTO::MasterDataContainer<int, DTOScheduleGacha> {};

}  // namespace DTO
