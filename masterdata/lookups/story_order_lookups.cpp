/*
 * Walks a character's story file to find the row of a story, and steps from there to the next one
 * by row id.
 */
#include "masterdata/lookups/story_order_lookups.h"

#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

::DTO::DTOMemoryStoryChara MemoryStoryChara::FindByStoryId(int charaId, int storyId) {
  for (const ::DTO::DTOMemoryStoryChara& row : TableRows(Game::MasterDataAccessor::memoryStoryChara(), charaId)) {
    if (row.storyId == storyId) return row;
  }
  return ::DTO::DTOMemoryStoryChara{};
}

::DTO::DTOMemoryStoryChara MemoryStoryChara::NextStory(int charaId, int storyId) {
  const ::DTO::DTOMemoryStoryChara current = FindByStoryId(charaId, storyId);
  if (current.id < 1) return ::DTO::DTOMemoryStoryChara{};
  // The step is to the exact next id: from row 4 it asks for 5, so ids within a character's file
  // must run without gaps.
  return Game::MasterDataAccessor::memoryStoryChara().Find(charaId, current.id + 1);
}

}  // namespace Velmo::MasterData::Lookups
