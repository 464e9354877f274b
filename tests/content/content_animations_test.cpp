// Every animator of every layout names the controller it plays, and the
// content set holds that controller in a form that runs: a layout whose
// animator names none, or one the share folder lacks, would play nothing and
// report its end at once.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_controller_files.h"
#include "engine/ui/layout_files.h"

namespace {

namespace fs = std::filesystem;
using Velmo::Engine::AnimatorController;
using Velmo::Engine::AnimatorControllerFiles;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which then fails in the parser and not here.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct NamedAnimator {
  std::string where;  // layout file and object path
  std::string controller;
};

// Walks the tree depth first, a node before its children, and lengthens the path on the way down:
// root Page with child Icon in home/page.json gives home/page.json/Page/Icon. A node without a
// name adds just the slash.
void Collect(const boost::json::object& node, const std::string& where, std::vector<NamedAnimator>& out) {
  const std::string here = where + "/" + (node.contains("name") ? std::string(node.at("name").as_string()) : "");
  if (const auto* components = node.if_contains("components")) {
    for (const auto& c : components->as_array()) {
      const auto& component = c.as_object();
      if (!component.contains("type") || component.at("type").as_string() != "Animator") continue;
      const auto* controller = component.if_contains("controller");
      // An animator without a controller is recorded with an empty name, not skipped, so that the
      // test can report where it is.
      out.push_back({here, controller ? std::string(controller->as_string()) : ""});
    }
  }
  if (const auto* children = node.if_contains("children")) {
    for (const auto& child : children->as_array()) Collect(child.as_object(), here, out);
  }
}

std::vector<NamedAnimator> AnimatorsOfLayouts() {
  std::vector<NamedAnimator> out;
  const fs::path root = Velmo::Engine::LayoutFiles::SourceFolder();
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const boost::json::value layout = boost::json::parse(ReadText(entry.path()));
    if (!layout.is_object()) continue;
    const auto& object = layout.as_object();
    const auto* tree = object.if_contains("root");
    // A layout file either wraps its tree in "root" or is the top node itself. The path starts
    // with the file's place under the layout folder, with forward slashes on every platform.
    Collect(tree ? tree->as_object() : object, entry.path().lexically_relative(root).generic_string(), out);
  }
  return out;
}

TEST(ContentAnimationsTest, EveryAnimatorOfTheLayoutsNamesAControllerTheContentHoldsAndThatRuns) {
  const fs::path folder = fs::path(VELMO_SHARE_DIR) / "animations";
  const std::vector<std::string> held = AnimatorControllerFiles::List(folder);
  const std::set<std::string> heldSet(held.begin(), held.end());
  const std::vector<NamedAnimator> animators = AnimatorsOfLayouts();
  // Guards against an empty or shortened list, over which the loop below would pass without
  // checking much.
  ASSERT_GE(animators.size(), 81u) << "the layouts' animators were not found";
  std::set<std::string> used;
  for (const NamedAnimator& animator : animators) {
    SCOPED_TRACE(animator.where);
    ASSERT_FALSE(animator.controller.empty()) << "names no controller";
    const std::string prefix = AnimatorControllerFiles::kResourcePrefix;
    // rfind from position 0 is a test for the start of the string; it must hold before the prefix
    // is cut off by its length.
    ASSERT_EQ(animator.controller.rfind(prefix, 0), 0u) << animator.controller;
    const std::string path = animator.controller.substr(prefix.size());
    EXPECT_TRUE(heldSet.count(path)) << animator.controller << " is not in the content set";
    used.insert(path);
  }
  // The check in the other direction: each held controller must parse and be played by some
  // layout. It has to follow the first loop, which fills `used`.
  for (const std::string& path : held) {
    SCOPED_TRACE(path);
    auto read = AnimatorController::Read(ReadText(folder / (path + AnimatorControllerFiles::kExtension)));
    EXPECT_TRUE(read) << read.message();
    EXPECT_TRUE(used.count(path)) << "no layout plays it";
  }
}

}  // namespace
