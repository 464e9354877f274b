// The picture names of a script become bundle paths: every picture is its
// own small bundle named after it, so a story downloads only what its rows
// name. The rewriter runs over every row before the steps are built.
#pragma once

#include <string>
#include <string_view>

#include "story/script/dto_default_story.h"

namespace Velmo::Game::Story {

// A row rewriter of the story root.
class CustomStoryDTOController {
 public:
  virtual ~CustomStoryDTOController() = default;
  virtual void ReworkDTO(const DTODefaultStory& row, DTODefaultStory& out) = 0;
};

class StoryResourcePathController : public CustomStoryDTOController {
 public:
  static constexpr const char* kMemberPrefix = "partial/textures/zemra/member";
  static constexpr const char* kFrontPrefix = "initial/page/story/frontobj/";
  static constexpr const char* kBackgroundPrefix = "partial/textures/bg/story/";

  void ReworkDTO(const DTODefaultStory& row, DTODefaultStory& out) override;

  // prefix/stem/stem, the stem being the name up to its first ".".
  static std::string StoryResourcePath(std::string_view prefix, std::string_view name);
  // prefix/cid/stem/stem after ReCreateCharacterImageName.
  static std::string StoryCharacterResourcePath(std::string_view prefix, std::string_view name);
  // Drops a leading lowercase "p"; the character id is the text before the
  // first "_" of what remains (all of it when there is none).
  static void ReCreateCharacterImageName(std::string_view name, std::string& charaId, std::string& shortName);
};

namespace StoryUtil {

// Splits at the last "/": the bundle is everything before it (empty without
// a "/"), the asset the last part, cut at its first "." unless withExtension.
void DevidePath(std::string_view fullpath, std::string& bundleName, std::string& assetName, bool withExtension);

}  // namespace StoryUtil

}  // namespace Velmo::Game::Story
