// The rules of a member's character-story list: which stories are listed,
// which are locked or new, the lock text, where the list opens and the tab
// badges. They read the player's marks through `StoryMarks`, so a table of
// cases can run them without a player record.
//
// A story opens once it is unlocked in the tab's gender and the story
// before it (row id - 1) has been read in that gender; after the end of the
// service it opens when unlocked in either gender, in any order. A story is
// new when it would open by the first rule and is not read yet.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/navigation/memory_params.h"
#include "masterdata/records/memory.h"

namespace Velmo::Pages::Memory {

struct StoryMarks {
  // The member's marks in gender g (1 male, 2 female).
  std::function<bool(std::int32_t id, std::int32_t g)> unlocked;
  std::function<bool(std::int32_t id, std::int32_t g)> read;
  // The member's level in gender g.
  std::function<std::int32_t(std::int32_t g)> level;

  // The player's marks for the member.
  static StoryMarks OfPlayer(std::int32_t charaId);
};

struct StoryListContext {
  std::int32_t charaId = 0;
  std::int32_t gender = 1;  // the tab's
  bool serviceEnd = false;
  bool tutorial = false;  // locked stories are not listed during a tutorial step
  // The row's opening time has come (an empty or unreadable one has).
  std::function<bool(const std::string& startAt)> started;
};

struct CharaStoryList {
  std::vector<App::MemoryListItem> items;
  // The position (among the rows whose time has come) of the last story
  // that is not locked; 0 when none is.
  std::int32_t openIndex = 0;
  bool maleNew = false;
  bool femaleNew = false;
};

App::MemoryListItem CreateCharaStoryItem(const ::DTO::DTOMemoryStoryChara& row, const StoryListContext& context,
                                         const StoryMarks& marks);
bool HaveNewStory(const ::DTO::DTOMemoryStoryChara& row, std::int32_t gender, const StoryMarks& marks);
CharaStoryList BuildCharaStoryList(const std::vector<::DTO::DTOMemoryStoryChara>& rows, const StoryListContext& context,
                                   const StoryMarks& marks);

}  // namespace Velmo::Pages::Memory
