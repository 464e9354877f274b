// The accessors of the memory and album tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/memory.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Ties each memory and schedule table to its container type, its record type and its place among
// the master-data files. Each class passes itself as the first template argument of its base,
// which lets the base reach the constants of the derived class without virtual calls. Tables on
// MasterAccessor give a path and a file name, while those on SequenceMasterAccessor give a path
// alone. The classes add nothing but these constants, so a new table needs only the right base,
// the right types and its own location.
class MemoryMessageMasterAccessor
    : public MasterAccessor<MemoryMessageMasterAccessor, DTOMemoryMessageContainer, DTOMemoryMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "message";
};

class MemoryMovieMasterAccessor
    : public SequenceMasterAccessor<MemoryMovieMasterAccessor, DTOMemoryMovieContainer, DTOMemoryMovie> {
 public:
  // No FILE_NAME goes with this path. Moving the table to MasterAccessor would mean adding one, as
  // each MasterAccessor table in this header has.
  static constexpr std::string_view FILE_PATH = "memory/movie";
};

class MemoryScheduleChapterMasterAccessor
    : public MasterAccessor<MemoryScheduleChapterMasterAccessor, DTOMemoryScheduleChapterContainer,
                            DTOMemoryScheduleChapter> {
 public:
  // The chapter, event and gacha tables all use this path, so FILE_NAME alone separates them and
  // must stay different in each.
  static constexpr std::string_view FILE_PATH = "memory/schedule";
  static constexpr std::string_view FILE_NAME = "chapter";
};

class MemoryScheduleEventCardMasterAccessor
    : public SequenceMasterAccessor<MemoryScheduleEventCardMasterAccessor, DTOMemoryScheduleEventCardContainer,
                                    DTOMemoryScheduleEventCard> {
 public:
  // Extends the event table's location by one level: that table has the path "memory/schedule" and
  // the name "event", and this path continues with "/event/card". The strings are separate
  // literals, so a rename has to be made in both.
  static constexpr std::string_view FILE_PATH = "memory/schedule/event/card";
};

class MemoryScheduleEventMasterAccessor
    : public MasterAccessor<MemoryScheduleEventMasterAccessor, DTOMemoryScheduleEventContainer,
                            DTOMemoryScheduleEvent> {
 public:
  static constexpr std::string_view FILE_PATH = "memory/schedule";
  static constexpr std::string_view FILE_NAME = "event";
};

class MemoryScheduleGachaCardMasterAccessor
    : public SequenceMasterAccessor<MemoryScheduleGachaCardMasterAccessor, DTOMemoryScheduleGachaCardContainer,
                                    DTOMemoryScheduleGachaCard> {
 public:
  // Follows the gacha table in the same way as the event cards follow the event table.
  static constexpr std::string_view FILE_PATH = "memory/schedule/gacha/card";
};

class MemoryScheduleGachaMasterAccessor
    : public MasterAccessor<MemoryScheduleGachaMasterAccessor, DTOMemoryScheduleGachaContainer,
                            DTOMemoryScheduleGacha> {
 public:
  static constexpr std::string_view FILE_PATH = "memory/schedule";
  static constexpr std::string_view FILE_NAME = "gacha";
};

class MemoryScheduleMasterAccessor
    : public MasterAccessor<MemoryScheduleMasterAccessor, DTOMemoryScheduleContainer, DTOMemorySchedule> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  // This name is also the last part of the path "memory/schedule" used by the chapter, event and
  // gacha tables.
  static constexpr std::string_view FILE_NAME = "schedule";
};

class MemoryStoryCardMasterAccessor
    : public SequenceMasterAccessor<MemoryStoryCardMasterAccessor, DTOMemoryStoryCardContainer, DTOMemoryStoryCard> {
 public:
  static constexpr std::string_view FILE_PATH = "memory/story/card";
};

class MemoryStoryCharaMasterAccessor
    : public SequenceMasterAccessor<MemoryStoryCharaMasterAccessor, DTOMemoryStoryCharaContainer, DTOMemoryStoryChara> {
 public:
  static constexpr std::string_view FILE_PATH = "memory/story/chara";
};

class MemoryStoryMainMasterAccessor
    : public MasterAccessor<MemoryStoryMainMasterAccessor, DTOMemoryStoryMainContainer, DTOMemoryStoryMain> {
 public:
  static constexpr std::string_view FILE_PATH = "memory/story";
  // The only story table here with a file name. The card and chara tables are sequences under
  // "memory/story/card" and "memory/story/chara".
  static constexpr std::string_view FILE_NAME = "main";
};

class MemoryVoiceMasterAccessor
    : public SequenceMasterAccessor<MemoryVoiceMasterAccessor, DTOMemoryVoiceContainer, DTOMemoryVoice> {
 public:
  static constexpr std::string_view FILE_PATH = "memory/voice";
};

class ScheduleGachaMasterAccessor
    : public MasterAccessor<ScheduleGachaMasterAccessor, DTOScheduleGachaContainer, DTOScheduleGacha> {
 public:
  static constexpr std::string_view FILE_PATH = "schedule";
  // The same file name as the memory gacha table, told apart by the path "schedule" instead of
  // "memory/schedule".
  static constexpr std::string_view FILE_NAME = "gacha";
};

class ScheduleMasterAccessor : public MasterAccessor<ScheduleMasterAccessor, DTOScheduleContainer, DTOSchedule> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "schedule";
};

}  // namespace DTO::Accessor
