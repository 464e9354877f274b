// The pictures of the browser view: a sprite an image names, as the PNG a
// downloaded bundle of that name holds. A bundle holds its picture as a
// sprite named after the bundle's last part ("partial/textures/card/m/bg/1"
// holds "1"), so a sprite name is looked up among the catalog rows whose
// last part it is, and read from the download cache only once the client
// has stored that bundle. Pictures of one name in bundles of different
// kinds (a card and an item of one id) are told apart by the pixel size the
// image took with its sprite. A sprite that no stored bundle holds is read
// from the content set's built-in pictures ("<name>.png" in a folder), the
// backgrounds, frames, buttons and marks the layouts name. Main thread (it
// reads the client's catalogs).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Velmo::Cli::Play {

class WebSprites {
 public:
  // What the picture of that name and size is served as: the name, with
  // "@WxH" when the size is known.
  static std::string Key(const std::string& sprite, int width, int height);
  // The PNG bytes; none while no stored bundle holds a picture of the name
  // (and of that size, when it is not 0) and `builtIn` (a folder, or
  // empty) has none either.
  std::shared_ptr<const std::string> Find(const std::string& sprite, int width, int height,
                                          const std::string& builtIn = {});
  // Whether a sprite name may name a file: [0-9A-Za-z_.-]+, not "." or "..".
  static bool IsPlainName(const std::string& sprite);

  // The stored bundle that holds a picture of the name (and size) and the
  // picture; none while there is none.
  struct Stored {
    std::string bundle;  // empty for a built-in picture
    std::shared_ptr<const std::string> png;
  };
  std::optional<Stored> FindStored(const std::string& sprite, int width, int height);

 private:
  std::map<std::string, Stored> found_;
};

}  // namespace Velmo::Cli::Play
