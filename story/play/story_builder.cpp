/*
 * Turns a story script into an ordered list of steps, then has the controllers load their assets.
 * CreateActionList belongs before ResourceWorkers, because an asset holder ignores needs that are
 * added once its preparation has started.
 */
#include "story/play/story_builder.h"

#include <algorithm>

#include "story/play/story_stage_controllers.h"

namespace Velmo::Game::Story {

StoryBuild StoryBuilder::CreateActionList(std::vector<DTODefaultStory>& rows) {
  StoryBuild build;
  // The largest id of the script, negative ones too (the reader refuses the
  // largest int, so one more always fits).
  std::int32_t largest = rows.empty() ? 0 : rows.front().id;
  for (const DTODefaultStory& row : rows) largest = std::max(largest, row.id);
  DTODefaultStory closing;
  closing.id = rows.empty() ? 1 : largest + 1;
  // The closing row goes into the caller's own vector and passes through the controllers like the
  // others. Ids 10, 30 and 20 give it id 31.
  rows.push_back(closing);
  for (IActionController* controller : _controllers) {
    if (auto* title = dynamic_cast<AppTitleController*>(controller)) {
      title->set_StoryLastId(static_cast<int>(rows.size()));
    }
  }
  for (const DTODefaultStory& row : rows) {
    // Maps the id to the row's first step. A row without steps shares the index of the next step
    // made.
    if (!build.idToActionIndex.emplace(row.id, static_cast<int>(build.steps.size())).second) {
      build.error = "[StoryBuilder.CreateActionList]the id " + std::to_string(row.id) + " is used twice";
      build.steps.clear();
      build.idToActionIndex.clear();
      return build;
    }
    for (IActionController* controller : _controllers) {
      std::unique_ptr<IStoryAction> step = controller->generateActionFromCSVRow(row);
      if (!step) continue;
      step->set_storyId(row.id);
      build.steps.push_back(std::move(step));
    }
  }
  return build;
}

Engine::Routine StoryBuilder::ResourceWorkers(ErrorCallback onError) {
  const ErrorCallback report = PrefixErrors("[StoryBuilder.ResourceWorkers]", std::move(onError));
  for (IActionController* controller : _controllers) {
    Engine::Routine prepare = controller->PrefareResources(report);
    // Each controller finishes loading before the next one starts.
    co_await std::move(prepare);
  }
}

}  // namespace Velmo::Game::Story
