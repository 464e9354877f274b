// What the story page and its story cell share with the memory pages before
// those pages have a folder of their own: the parameters of "memory_member"
// and "memory_member_card_story" (the pages the story page returns to after
// a character or card story), and one entry of the memory lists. The
// memory pages take them over from here.
#pragma once

#include <cstdint>
#include <string>

#include "ui/scene_change_param.h"

namespace Velmo::App {

class MemoryMemberParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "memory_member";
  std::int32_t charaId = 0;
};

class MemoryMemberCardStoryParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "memory_member_card_story";
  std::int32_t charaId = 0;
};

// One story of a memory list, as its cell shows it.
struct MemoryListItem {
  std::int32_t charaId = 0;
  std::int32_t masterId = 0;
  std::int32_t storyType = 0;
  bool isLock = false;
  bool isNew = false;
  std::string title;
  std::string lockText;
};

}  // namespace Velmo::App
