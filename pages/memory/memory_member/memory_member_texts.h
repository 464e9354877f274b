// The texts and fixed values of the member memory page: the message ids it
// names, and the story title every memory list shows ("chapter, episode"
// and the story's own title).
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Pages::Memory {

inline constexpr std::int32_t kMemberTopTitleMessage = 28;
inline constexpr std::int32_t kMemberTitleMessage = 29;  // {0}: the member's name
inline constexpr std::int32_t kPlayStoryTitleMessage = 1033;
inline constexpr std::int32_t kStoryLevelLockMessage = 1371;  // {0}: the level the story needs
inline constexpr const char* kPlayStoryServiceEndMessage = "play_story_confirm_no_notice";
inline constexpr const char* kMemoryTipsKey = "MemoryTop";
inline constexpr std::int32_t kCharaStoryType = 2;

// Message 1562 with the chapter and episode, a space, then the title.
std::string StoryTitle(std::int32_t chapter, std::int32_t episode, const std::string& title);

}  // namespace Velmo::Pages::Memory
