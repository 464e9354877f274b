// The text side of the story screen: the back-target controller (rows with
// text, the back counter and the back button), the text controller (speaker
// plate, the line revealed character by character, the shake, the wait for
// a tap or for auto mode, the log) and the menu handler (auto, log, hide,
// skip).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "story/play/story_action.h"
#include "story/script/story_script_reader.h"
#include "story/script/story_serif.h"

namespace Velmo::Game::Story {

class AppliSkipTargetController : public CustomActionController<int> {
 public:
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override { _root = &root; }
  Engine::Routine Action(const int& rowId, FinishCallback onFinish) override;

  const std::vector<int>& idHasSerifList() const { return _idHasSerifList; }
  bool HasSerif(int rowId) const;

 private:
  StoryRoot* _root = nullptr;
  std::vector<int> _idHasSerifList;
};

struct StoryActionSerifParam {
  std::string name;
  StorySerif serif;
  BoxEffect effect = BoxEffect::none;
};

class AppMessageController : public CustomActionController<StoryActionSerifParam> {
 public:
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override;
  Engine::Routine Action(const StoryActionSerifParam& param, FinishCallback onFinish) override;

  // A tap on the message: completes the reveal, or ends the line.
  void OnClickNext();
  bool isSerifAnimation() const { return _isSerifAnimation; }

 private:
  // One frame of the running line; true once the line has ended by back.
  bool Update();
  std::string Substitute(const std::string& text) const;

  StoryRoot* _root = nullptr;
  const StoryActionSerifParam* _param = nullptr;
  SerifReveal _reveal;
  FinishCallback _endCallback;
  double _timeUntilDisplay = 0;
  double _timeLineStart = 0;
  double _timeSinceEnd = 0;
  bool _isSerifAnimation = false;
  std::uint64_t _serial = 0;
};

// The menu: fills the root's menu hooks that no other part has set.
class AppMenuHandler {
 public:
  void Initialize(StoryRoot& root);

  // Runs when the skip button is tapped (the story page's confirmation).
  std::function<void()> OnClickSkipCallBack;

  void OnClickAuto();
  void OnClickMenu();
  void OnClickLog();
  void OnClickHideLog();
  void OnClickSetting() {}
  void OnClickSkip();
  void OnClickHide();
  void OnClickShowFromHide();

 private:
  StoryRoot* _root = nullptr;
  bool _isHideMessage = false;
  bool _isHideMenu = true;
};

}  // namespace Velmo::Game::Story
