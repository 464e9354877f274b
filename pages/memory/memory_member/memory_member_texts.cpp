/*
 * Makes a story's display title from the message master's story-title format, filled with chapter
 * and episode, then a space and the story's own title.
 */
#include "pages/memory/memory_member/memory_member_texts.h"

#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Memory {

std::string StoryTitle(std::int32_t chapter, std::int32_t episode, const std::string& title) {
  using ::DTO::Accessor::MessageMasterAccessor;
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_story_title, {chapter, episode}) + " " + title;
}

}  // namespace Velmo::Pages::Memory
