// The texts and the picture of a story's title card: the chapter ("chapter
// N"), the episode number, the kind of story (or the member's name), the
// story's title, and the card picture of the story's kind.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Game::Story {

struct StoryTitleTexts {
  std::string storyId;    // the chapter line; empty without a chapter
  std::string chapterId;  // the episode, in decimal
  std::string storyType;  // the kind of story, or the member's name
  std::string title;
  int imageIndex = 0;  // the card picture: the story kind's number
};

class StoryTitleAnimation {
 public:
  // The story id text is not shown; it is taken for the card's record only.
  static StoryTitleTexts Create(const std::string& storyIdText, const std::string& episodeText,
                                const std::string& chapterText, std::int32_t charaId, const std::string& title,
                                std::int32_t storyType);
};

}  // namespace Velmo::Game::Story
