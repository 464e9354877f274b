// The pictures of the browser view: a sprite an image names, as the PNG a
// downloaded bundle of that name holds. A bundle holds its picture as a
// sprite named after the bundle's last part ("partial/textures/card/m/bg/1"
// holds "1"), so a sprite name is looked up among the catalog rows whose
// last part it is, and read from the download cache only once the client
// has stored that bundle. Pictures of one name in bundles of different
// kinds (a card and an item of one id) are told apart by the pixel size the
// image took with its sprite. Main thread (it reads the client's catalogs).
#pragma once

#include <map>
#include <memory>
#include <string>

namespace Velmo::Cli::Play {

class WebSprites {
 public:
  // What the picture of that name and size is served as: the name, with
  // "@WxH" when the size is known.
  static std::string Key(const std::string& sprite, int width, int height);
  // The PNG bytes; none while no stored bundle holds a picture of the name
  // (and of that size, when it is not 0).
  std::shared_ptr<const std::string> Find(const std::string& sprite, int width, int height);

 private:
  std::map<std::string, std::shared_ptr<const std::string>> found_;
};

}  // namespace Velmo::Cli::Play
