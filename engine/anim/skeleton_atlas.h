// The atlas of one texture page of a skeletal character: which regions of
// the page image each attachment is cut from. Our own small text form, one
// text asset per texture:
//
//   chara                 the page image: the name its texture bears
//   size: 64, 64          the page's size in pixels
//   body                  a region, by the name slots attach
//     bounds: 0, 0, 32, 48
//   face
//     bounds: 32, 0, 32, 32
//
// Blank lines are skipped. Regions lie within the page. A runtime atlas
// joins the text to the material that draws its page: the material's main
// texture must bear the page's name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_file.h"
#include "engine/core/result.h"
#include "engine/io/bundle_asset.h"
#include "engine/ui/material.h"

namespace Velmo::Engine {

// A texture as the skeletal runtime takes it: a picture of a bundle and the
// name it bears (which the atlas pages refer to).
struct SkeletonTexture {
  std::string name;
  std::shared_ptr<const SpriteAsset> sprite;
};

struct AtlasRegion {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

class SkeletonAtlas {
 public:
  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr std::size_t kMaxRegions = 4096;
  static constexpr int kMaxSide = 16384;

  // Reads the atlas text and binds its page to the material whose main
  // texture bears the page's name.
  static Result<std::shared_ptr<const SkeletonAtlas>, SkeletonError> Create(
      std::string_view text, const std::vector<std::shared_ptr<Material>>& materials);

  const std::string& pageName() const { return page_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }
  const std::shared_ptr<Material>& material() const { return material_; }
  const AtlasRegion* FindRegion(std::string_view name) const;

 private:
  std::string page_;
  int width_ = 0, height_ = 0;
  std::vector<AtlasRegion> regions_;
  std::shared_ptr<Material> material_;
};

using SkeletonAtlasRef = std::shared_ptr<const SkeletonAtlas>;

}  // namespace Velmo::Engine
