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
  std::int32_t charaId = 1;
  // Carried for a page that reports a read back; no page sets them.
  std::int32_t storyId = 0;
  bool alreadyRead = true;
};

// The member page's sub-pages, each added on top of it for one member.
class MemoryProfileParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "memory_profile";
  std::int32_t charaId = 0;
};

class MemoryMemberCardListParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "memory_member_card_list";
  std::int32_t charaId = 1;
};

class MemoryMemberVoiceListParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "memory_member_voice_list";
  std::int32_t charaId = 1;
};

class MemoryMemberMovieListParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "memory_member_movie_list";
  std::int32_t charaId = 1;
};

class MemoryMemberCardStoryParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "memory_member_card_story";
  std::int32_t charaId = 1;
};

// One story of a memory list, as its cell shows it.
struct MemoryListItem {
  std::int32_t charaId = 0;
  std::int32_t masterId = 0;
  std::int32_t storyType = 0;
  bool isLock = true;
  bool isNew = false;
  std::string title;
  std::string lockText;
};

}  // namespace Velmo::App
