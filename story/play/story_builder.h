// Building the steps of a story: a closing row (the largest id plus one,
// everything else empty) is appended, then every row, in file order, is
// offered to every controller in the root's order; the steps of a row are
// contiguous and the row id maps to the row's first step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "story/play/story_action.h"

namespace Velmo::Game::Story {

class AppTitleController;

struct StoryBuild {
  std::vector<std::unique_ptr<IStoryAction>> steps;
  std::map<int, int> idToActionIndex;  // row id -> index of its first step
  std::string error;                   // a second row with one id; no steps then
};

class StoryBuilder {
 public:
  explicit StoryBuilder(std::vector<IActionController*> controllers) : _controllers(std::move(controllers)) {}

  // Appends the closing row to `rows`.
  StoryBuild CreateActionList(std::vector<DTODefaultStory>& rows);
  // Prepares the resources of every controller in turn.
  Engine::Routine ResourceWorkers(ErrorCallback onError);

 private:
  std::vector<IActionController*> _controllers;
};

}  // namespace Velmo::Game::Story
