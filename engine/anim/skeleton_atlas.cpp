/*
 * Parses an atlas text into a page and its named regions, then looks for the material that draws
 * the page. The text is first cut into non-blank lines, which are read by position: page name,
 * page size, then pairs of name and bounds. The first fault ends the read, so no partly filled
 * atlas is returned.
 */
#include "engine/anim/skeleton_atlas.h"

#include <charconv>
#include <set>

namespace Velmo::Engine {

namespace {

using AtlasOutcome = Result<SkeletonAtlasRef, SkeletonError>;

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// "key: a, b[, c, d]": the `count` whole numbers after the key.
bool ReadNumbers(std::string_view line, std::string_view key, std::size_t count, int* out) {
  line = Trim(line);
  // The colon must follow the key directly: "size: 64, 64" reads, "size : 64, 64" does not.
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ':') return false;
  line.remove_prefix(key.size() + 1);
  for (std::size_t i = 0; i < count; ++i) {
    line = Trim(line);
    const char* end = line.data() + line.size();
    auto [at, ec] = std::from_chars(line.data(), end, out[i]);
    // Fails on a missing number and on one too large for an int; a minus sign is accepted here, so
    // callers check the range.
    if (ec != std::errc() || at == line.data()) return false;
    line.remove_prefix(static_cast<std::size_t>(at - line.data()));
    line = Trim(line);
    if (i + 1 < count) {
      if (line.empty() || line.front() != ',') return false;
      line.remove_prefix(1);
    }
  }
  // Left-over text is a failure: "size: 64, 64, 1" stops here with ", 1" unread.
  return Trim(line).empty();
}

}  // namespace

AtlasOutcome SkeletonAtlas::Create(std::string_view text, const std::vector<std::shared_ptr<Material>>& materials) {
  const auto fail = [](std::string m) { return AtlasOutcome::Fail(SkeletonError::Invalid, "atlas: " + std::move(m)); };
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!Trim(line).empty()) lines.push_back(line);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
  }
  if (lines.size() < 2) return fail("a page name and its size are needed");
  auto atlas = std::make_shared<SkeletonAtlas>();
  atlas->page_ = std::string(Trim(lines[0]));
  int size[2] = {0, 0};
  if (!ReadNumbers(lines[1], "size", 2, size)) return fail("the page size does not read");
  if (size[0] <= 0 || size[1] <= 0 || size[0] > kMaxSide || size[1] > kMaxSide)
    return fail("the page size is out of range");
  atlas->width_ = size[0];
  atlas->height_ = size[1];
  std::set<std::string, std::less<>> names;
  // Steps by two because blank lines are already gone; a last name without a bounds line fails
  // below.
  for (std::size_t i = 2; i < lines.size(); i += 2) {
    AtlasRegion region;
    region.name = std::string(Trim(lines[i]));
    int b[4] = {0, 0, 0, 0};
    if (i + 1 >= lines.size() || !ReadNumbers(lines[i + 1], "bounds", 4, b))
      return fail("region \"" + region.name + "\": its bounds do not read");
    // Subtracting from the page side avoids the overflow that x + width could cause. On a page 64
    // wide, x = 32 with width 32 fits (32 > 32 is false), while x = 33 is refused.
    if (b[0] < 0 || b[1] < 0 || b[2] <= 0 || b[3] <= 0 || b[0] > size[0] - b[2] || b[1] > size[1] - b[3])
      return fail("region \"" + region.name + "\" lies outside the page");
    if (!names.insert(region.name).second) return fail("region \"" + region.name + "\" named twice");
    if (atlas->regions_.size() >= kMaxRegions) return fail("too many regions");
    region.x = b[0];
    region.y = b[1];
    region.width = b[2];
    region.height = b[3];
    atlas->regions_.push_back(std::move(region));
  }
  // Null entries are skipped; where several materials match, the last one is kept.
  for (const std::shared_ptr<Material>& m : materials)
    if (m && m->GetTexture(kMainTexture) == atlas->page_) atlas->material_ = m;
  if (!atlas->material_) return fail("no texture named \"" + atlas->page_ + "\" for its page");
  return SkeletonAtlasRef(std::move(atlas));
}

// The result points into `regions_`, so it lasts as long as the atlas does; null when the name is
// unknown.
const AtlasRegion* SkeletonAtlas::FindRegion(std::string_view name) const {
  for (const AtlasRegion& r : regions_)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace Velmo::Engine
