// The story player: one instance per story, created on first use when a
// story loads and destroyed when it is released, so every story starts from
// the defaults. It reads and builds the script, prepares the resources, runs
// the steps one at a time (a step that finishes at once costs no frame),
// keeps the played rows for the back button and counts the lines for the
// skip report. Jumps are taken only at the end of a row.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/util/singleton_component.h"
#include "story/play/story_action.h"
#include "story/play/story_root.h"

namespace Velmo::Game::Story {

class StoryManager : public Util::SingletonComponent<StoryManager> {
 public:
  static constexpr float kAutoSpeed = 2.0f;

  // Reads the script and starts loading: false, with the script's faults
  // (each named by its row) passed to onError, when the script cannot be
  // played; then nothing is loaded and onLoaded never runs. Resource errors
  // reach onError with their prefixes and do not stop the story.
  bool LoadStoryFromPage(const std::string& title, std::string_view scriptText, StoryRoot* root,
                         std::function<void()> onLoaded, ErrorCallback onError);
  // False and nothing changed when no story root is loaded.
  bool StartStory(std::function<void()> onEnd);
  void Play(std::function<void()> onEnd);

  void MoveToStoryID(int rowId) { _moveToStoryId = rowId; }
  void BackToPrevID(int count);
  void BackToTargetID(const std::function<bool(int)>& condition);
  void OnClickSkip();
  // Stops the music, forgets the root and destroys this manager.
  void ReleaseStoryController();

  int LineCount() const { return _lineCounter; }
  bool isPlaying() const { return _playing; }
  bool isFinished() const { return _finished; }
  StoryRoot* root() const { return _readyController.get(); }
  const std::vector<int>& playStoryStack() const { return _playStoryStack; }
  std::size_t stepCount() const { return _actionList.size(); }

  // Identity and texts of the story, written by the story page.
  std::string FirstName;
  std::string LastName;
  std::string storyTitle;
  std::string chapterId;
  std::string EpisodeId;
  std::string nowPlayStoryTitle;
  int MasterId = 0;
  int StoryId = 0;
  int CharaId = 0;
  int StoryType = 0;
  int storyTypeID = 1;
  int nowStoryID = 1;
  int lastChoice = 0;
  float autoSpeed = 0;
  bool isAutoNow = false;
  bool isBackNow = false;

 private:
  Engine::Routine Initalize(std::string title, std::vector<DTODefaultStory> rows, StoryRoot* root,
                            std::function<void()> onFinish, ErrorCallback onError);
  Engine::Routine ProgressStory();

  Engine::Handle<StoryRoot> _readyController;
  std::vector<std::unique_ptr<IStoryAction>> _actionList;
  std::map<int, int> _idToActionIndex;
  std::vector<int> _playStoryStack;
  std::function<void()> _onFinish;
  // The row to jump to at the end of the current row; any id, negative ones
  // too, can be a target.
  std::optional<int> _moveToStoryId;
  int _lineCounter = 0;
  bool _playing = false;
  bool _finished = false;
};

}  // namespace Velmo::Game::Story
