// The registry members of the memory and album tables.
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::MemoryMessageMasterAccessor& MasterDataAccessorTables::memoryMessage() {
  // Hands out the accessors of the memory, album and schedule tables. Each function asks
  // MasterDataRegistry::Member for an accessor by its type and passes the resulting reference
  // straight on, so these bodies hold no key, no state and no load step. The type is the whole
  // selection: the template argument must be the accessor in the return type, because the
  // accessors are unrelated classes and a reference to one cannot bind to another.
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryMessageMasterAccessor>();
}

::DTO::Accessor::MemoryMovieMasterAccessor& MasterDataAccessorTables::memoryMovie() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryMovieMasterAccessor>();
}

::DTO::Accessor::MemoryScheduleChapterMasterAccessor& MasterDataAccessorTables::memoryScheduleChapter() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryScheduleChapterMasterAccessor>();
}

::DTO::Accessor::MemoryScheduleEventCardMasterAccessor& MasterDataAccessorTables::memoryScheduleEventCard() {
  // Returns a sequence accessor, which declares only a path, while memoryScheduleEvent() returns
  // one with a path and a file name. The two are not interchangeable.
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryScheduleEventCardMasterAccessor>();
}

::DTO::Accessor::MemoryScheduleEventMasterAccessor& MasterDataAccessorTables::memoryScheduleEvent() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryScheduleEventMasterAccessor>();
}

::DTO::Accessor::MemoryScheduleGachaCardMasterAccessor& MasterDataAccessorTables::memoryScheduleGachaCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryScheduleGachaCardMasterAccessor>();
}

::DTO::Accessor::MemoryScheduleGachaMasterAccessor& MasterDataAccessorTables::memoryScheduleGacha() {
  // Not the same table as scheduleGacha(): both use the file name "gacha", but this one sits under
  // "memory/schedule" and the other under "schedule".
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryScheduleGachaMasterAccessor>();
}

::DTO::Accessor::MemoryScheduleMasterAccessor& MasterDataAccessorTables::memorySchedule() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryScheduleMasterAccessor>();
}

::DTO::Accessor::MemoryStoryCardMasterAccessor& MasterDataAccessorTables::memoryStoryCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryStoryCardMasterAccessor>();
}

::DTO::Accessor::MemoryStoryCharaMasterAccessor& MasterDataAccessorTables::memoryStoryChara() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryStoryCharaMasterAccessor>();
}

::DTO::Accessor::MemoryStoryMainMasterAccessor& MasterDataAccessorTables::memoryStoryMain() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryStoryMainMasterAccessor>();
}

::DTO::Accessor::MemoryVoiceMasterAccessor& MasterDataAccessorTables::memoryVoice() {
  return MasterDataRegistry::Member<::DTO::Accessor::MemoryVoiceMasterAccessor>();
}

::DTO::Accessor::ScheduleGachaMasterAccessor& MasterDataAccessorTables::scheduleGacha() {
  return MasterDataRegistry::Member<::DTO::Accessor::ScheduleGachaMasterAccessor>();
}

::DTO::Accessor::ScheduleMasterAccessor& MasterDataAccessorTables::schedule() {
  // Shares the file name "schedule" with memorySchedule(), so only the accessor type in the call
  // keeps the two tables apart.
  return MasterDataRegistry::Member<::DTO::Accessor::ScheduleMasterAccessor>();
}

}  // namespace Velmo::Game
