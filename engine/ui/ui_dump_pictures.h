// The UI dump with pictures: the lines UIDump::Dump writes, each object that
// shows a picture given a part for it as the describer words it (the front
// ends name a content picture by the bundle it came from), and an object
// whose picture is all it shows given a line of its own. What a describer
// leaves empty stays out, so frames and backgrounds need not crowd the
// lines.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"

namespace Velmo::Engine::UIDumpPictures {

// "picture \"card/m/bg/1000101\"", or empty to leave the picture out.
using Describer = std::function<std::string(const Image& image)>;

std::string Dump(const Describer& describe);

}  // namespace Velmo::Engine::UIDumpPictures
