// Background forms of the runtime's host-scene operations. The runtime loads
// and unloads scenes at once; the transition loaders expect an operation
// that is asked for now and done later, so these run the operation at the
// end of the current frame and report it done from then on.
#pragma once

#include <memory>
#include <string>

namespace Velmo::Game {

struct SceneOperation {
  bool isDone = false;
  bool succeeded = false;
};

class HostScenes {
 public:
  static std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, bool additive);
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
  static std::string ActiveSceneName();
};

}  // namespace Velmo::Game
