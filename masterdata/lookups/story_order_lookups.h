// The order of the character stories: each character's file (numbered by
// character id) lists its stories in `id` order, and the member memory page
// asks which story follows the one just read.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/memory.h"

namespace DTO::Accessor {

class MemoryStoryCharaMasterAccessor
    : public Velmo::MasterData::SequenceMasterAccessor<MemoryStoryCharaMasterAccessor, DTOMemoryStoryCharaContainer,
                                                       DTOMemoryStoryChara> {
 public:
  static constexpr std::string_view FILE_PATH = "memory/story/chara";

  // The first row of the character's file that tells the story; the default
  // record when none does.
  DTOMemoryStoryChara FindByStoryId(int charaId, int storyId);
  // The row whose id follows the story's row; the default record when the
  // story is not in the character's file or is its last one. (An unknown
  // story has no successor: it does not lead to the character's first.)
  DTOMemoryStoryChara NextStory(int charaId, int storyId);
};

}  // namespace DTO::Accessor
