#include "masterdata/lookups/story_order_lookups.h"

#include "masterdata/lookups/table_rows.h"

namespace DTO::Accessor {

DTOMemoryStoryChara MemoryStoryCharaMasterAccessor::FindByStoryId(int charaId, int storyId) {
  for (const DTOMemoryStoryChara& row : Velmo::MasterData::Rows(*this, charaId)) {
    if (row.storyId == storyId) return row;
  }
  return DTOMemoryStoryChara{};
}

DTOMemoryStoryChara MemoryStoryCharaMasterAccessor::NextStory(int charaId, int storyId) {
  const DTOMemoryStoryChara current = FindByStoryId(charaId, storyId);
  if (current.id < 1) return DTOMemoryStoryChara{};
  return Find(charaId, current.id + 1);
}

}  // namespace DTO::Accessor
