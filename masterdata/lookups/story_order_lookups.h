// The order of the character stories: each character's file (numbered by
// character id) lists its stories by `id`, and the member memory page asks
// which story follows the one just read.
#pragma once

#include "masterdata/records/memory.h"

namespace Velmo::MasterData::Lookups {

namespace MemoryStoryChara {
// The first row of the character's file that tells the story; the empty
// record when none does.
::DTO::DTOMemoryStoryChara FindByStoryId(int charaId, int storyId);
// The row whose id follows the story's row; the empty record when the story
// is the character's last or is not in the character's file (an unknown
// story has no successor, so it never leads back to the first story).
::DTO::DTOMemoryStoryChara NextStory(int charaId, int storyId);
}  // namespace MemoryStoryChara

}  // namespace Velmo::MasterData::Lookups
