/*
 * Turns the bare picture names of a script row into slash-separated paths, and splits such paths
 * into bundle and asset. ReworkDTO sends member pictures through the character variant and the
 * front picture and background through the plain one. Both variants end in the stem twice, so
 * DevidePath yields a bundle whose last folder bears the asset's name.
 */
#include "story/script/story_resource_path.h"

namespace Velmo::Game::Story {

namespace {

// Without a "." the search gives npos and the whole name is kept; "a.b.png" gives "a".
std::string_view Stem(std::string_view name) { return name.substr(0, name.find('.')); }

std::string Join(std::string_view left, std::string_view right) {
  std::string out(left);
  // Prefixes may end in "/" or not, and both kinds are in use; an empty left part adds no slash.
  if (!out.empty() && out.back() != '/') out.push_back('/');
  out.append(right);
  return out;
}

}  // namespace

std::string StoryResourcePathController::StoryResourcePath(std::string_view prefix, std::string_view name) {
  const std::string_view stem = Stem(name);
  return Join(Join(prefix, stem), stem);
}

void StoryResourcePathController::ReCreateCharacterImageName(std::string_view name, std::string& charaId,
                                                             std::string& shortName) {
  if (!name.empty() && name.front() == 'p') name.remove_prefix(1);
  shortName = std::string(name);
  charaId = std::string(name.substr(0, name.find('_')));
}

// "p01_002.png" gives the id "01" and the stem "01_002", so the path ends in "/01/01_002/01_002".
std::string StoryResourcePathController::StoryCharacterResourcePath(std::string_view prefix, std::string_view name) {
  std::string charaId;
  std::string shortName;
  ReCreateCharacterImageName(name, charaId, shortName);
  const std::string_view stem = Stem(shortName);
  return Join(Join(Join(prefix, charaId), stem), stem);
}

void StoryResourcePathController::ReworkDTO(const DTODefaultStory& row, DTODefaultStory& out) {
  out = row;
  for (int slot = 0; slot < DTODefaultStory::kSlots; ++slot) {
    std::string& img = out.MemberImg(slot);
    // An empty slot must stay empty, or it would become a path made of the prefix alone. Run this
    // once per row, since a rewritten name would be taken for a bare one and prefixed again.
    if (!img.empty()) img = StoryCharacterResourcePath(kMemberPrefix, img);
  }
  if (!out.frontImg.empty()) out.frontImg = StoryResourcePath(kFrontPrefix, out.frontImg);
  if (!out.bg.empty()) out.bg = StoryResourcePath(kBackgroundPrefix, out.bg);
}

void StoryUtil::DevidePath(std::string_view fullpath, std::string& bundleName, std::string& assetName,
                           bool withExtension) {
  const std::size_t slash = fullpath.rfind('/');
  bundleName = slash == std::string_view::npos ? std::string() : std::string(fullpath.substr(0, slash));
  std::string_view last = slash == std::string_view::npos ? fullpath : fullpath.substr(slash + 1);
  if (!withExtension) last = Stem(last);
  assetName = std::string(last);
}

}  // namespace Velmo::Game::Story
