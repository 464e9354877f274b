/*
 * Turns a member's story rows into list items, with lock and new flags, an opening position and
 * one badge flag per gender. Rows pass through in table order: the opening time is checked first,
 * then the item is made from the marks, then the position and badges are updated. The marks are
 * plain callbacks, and OfPlayer binds them to the player's record.
 */
#include "pages/memory/memory_member/memory_story_rules.h"

#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/memory/memory_member/memory_member_texts.h"
#include "player/logic/deck_rules.h"
#include "player/logic/memory_marks.h"

namespace Velmo::Pages::Memory {

using ::DTO::Accessor::MessageMasterAccessor;

StoryMarks StoryMarks::OfPlayer(std::int32_t charaId) {
  StoryMarks marks;
  // The id is captured by value, so the marks stay usable after this call returns; each call asks
  // the player logic afresh.
  marks.unlocked = [charaId](std::int32_t id, std::int32_t g) {
    return Logic::IsUnlockMemoryCharaStory(id, charaId, g);
  };
  marks.read = [charaId](std::int32_t id, std::int32_t g) { return Logic::IsAlreadyReadCharaStory(id, charaId, g); };
  marks.level = [charaId](std::int32_t g) { return Logic::FindCharaGender(charaId, g).Level(); };
  return marks;
}

App::MemoryListItem CreateCharaStoryItem(const ::DTO::DTOMemoryStoryChara& row, const StoryListContext& context,
                                         const StoryMarks& marks) {
  const std::int32_t i = row.id;
  const std::int32_t g = context.gender;
  const bool unlocked = marks.unlocked(i, g);
  // Story 5 needs its own unlock and story 4 read in the same gender. Ids, not list positions, are
  // compared, so a gap in the ids matters.
  const bool lockedNormally = !unlocked || !marks.read(i - 1, g);
  const bool readThis = marks.read(i, g);
  App::MemoryListItem item;
  item.charaId = context.charaId;
  item.masterId = i;
  item.storyType = kCharaStoryType;
  // After the service end the tab's gender no longer matters for the lock, but isNew below still
  // follows the normal rule.
  item.isLock = context.serviceEnd ? !marks.unlocked(i, 2) && !marks.unlocked(i, 1) : lockedNormally;
  item.isNew = !lockedNormally && !readThis;
  item.title = StoryTitle(row.chapter, row.episode, MasterData::Lookups::MemoryMessage::GetMessage(row.title));
  // The text depends on the level alone, not on isLock: at level 3, a row of level 5 gets it even
  // when unlocked.
  if (marks.level(g) < row.level)
    item.lockText = MessageMasterAccessor::GetFormatMessage(kStoryLevelLockMessage, {row.level});
  return item;
}

bool HaveNewStory(const ::DTO::DTOMemoryStoryChara& row, std::int32_t gender, const StoryMarks& marks) {
  return marks.unlocked(row.id, gender) && marks.read(row.id - 1, gender) && !marks.read(row.id, gender);
}

CharaStoryList BuildCharaStoryList(const std::vector<::DTO::DTOMemoryStoryChara>& rows, const StoryListContext& context,
                                   const StoryMarks& marks) {
  CharaStoryList list;
  std::int32_t n = 0;
  for (const auto& row : rows) {
    // A skipped row takes no position and sets no badge. Without a started callback, all rows
    // count as started.
    if (context.started && !context.started(row.startAt)) continue;
    App::MemoryListItem item = CreateCharaStoryItem(row, context, marks);
    // Later open stories overwrite earlier ones: open, open, locked gives 1.
    if (!item.isLock) list.openIndex = n;
    // Locked stories stay out of the tutorial's list, but still count for
    // the position the list opens at.
    if (!(context.tutorial && item.isLock)) list.items.push_back(std::move(item));
    // Badges look at both genders whatever tab is shown; once set, a flag stays set for the rest
    // of the rows.
    if (!list.maleNew) list.maleNew = HaveNewStory(row, 1, marks);
    ++n;
    if (!list.femaleNew) list.femaleNew = HaveNewStory(row, 2, marks);
  }
  return list;
}

}  // namespace Velmo::Pages::Memory
