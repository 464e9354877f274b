// The story page "story": resolves the story of its parameter (kinds 1-5)
// to its master row and script, reports the start (main and event
// stories), downloads the script in the player's gender variant, plays it
// on the story screen, reports the end once (played to its end: "done";
// skipped: "skip" at the line reached, never "done"), then goes back where
// the story came from, or plays the ending movie once after the main story
// that asks for it.
//
// A story the page cannot play (a kind outside 1-5, no master row, a script
// that does not arrive within kScriptWaitSeconds, a script the reader
// refuses) opens an error message whose button leaves the page the way a
// finished story would, without an end report.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/story_param.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "pages/story/story/story_master_ids.h"
#include "story/play/story_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Story {

class StoryTopController : public Engine::ComponentBase<StoryTopController, Game::PageSceneRoot<StoryParam>> {
 public:
  static constexpr const char* kPageName = StoryParam::kPageName;
  static constexpr double kScriptWaitSeconds = 60.0;
  static constexpr double kNextPageDelaySeconds = 0.5;
  static constexpr const char* kEndingMoviePath = "ending";
  static constexpr const char* kLessonListPage = "lesson_list";
  // How long the message box shakes (sideways about its centre).
  static constexpr double kShakeSeconds = 0.3;
  // The script bundles by kind, before the script id and the gender mark.
  static std::string ScriptBundleName(int storyType, int scriptId, int gender);

  // Set by the layout.
  Engine::Handle<Game::Story::StoryRoot> storyBoard;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _lineText;
  Engine::Handle<Engine::Text> _titleText;
  // The title card: chapter, episode, kind of story, and one picture per
  // story kind by its number (entry 0 is never shown).
  Engine::Handle<Engine::Text> _titleChapterText;
  Engine::Handle<Engine::Text> _titleEpisodeText;
  Engine::Handle<Engine::Text> _titleKindText;
  std::vector<Engine::Handle<Engine::GameObject>> _titleImages;
  Engine::Handle<UI::ButtonBase> _messageButton;
  Engine::Handle<UI::ButtonBase> _titleButton;
  Engine::Handle<UI::ButtonBase> _frontImageButton;
  Engine::Handle<UI::ButtonBase> _skipButton;
  Engine::Handle<UI::ButtonBase> _autoButton;
  Engine::Handle<UI::ButtonBase> _backButton;
  Engine::Handle<UI::ButtonBase> _logButton;
  Engine::Handle<UI::ButtonBase> _autoStopButton;
  Engine::Handle<UI::ButtonBase> _hideButton;
  Engine::Handle<UI::ButtonBase> _menuButton;
  Engine::Handle<UI::ButtonBase> _logCloseButton;
  Engine::Handle<UI::ButtonBase> _showMessageMask;
  // The stage: the background and the picture fading in behind it, the
  // four member slots (each a parent with its picture and effect overlays),
  // the front picture, and the message box's plate and marks.
  Engine::Handle<Engine::Image> _bgFront;
  Engine::Handle<Engine::Image> _bgBack;
  std::vector<Engine::Handle<Engine::GameObject>> _members;
  Engine::Handle<Engine::GameObject> _frontImage;
  Engine::Handle<Engine::Image> _frontPicture;
  Engine::Handle<Engine::GameObject> _namePlate;
  Engine::Handle<Engine::GameObject> _nextIcon;
  Engine::Handle<Engine::GameObject> _autoImage;
  // The menu (folded into its button) and the log with its entry template.
  Engine::Handle<Engine::GameObject> _menu;
  Engine::Handle<Engine::GameObject> _menuPanel;
  Engine::Handle<Engine::GameObject> _logArea;
  Engine::Handle<Engine::GameObject> _logContent;
  Engine::Handle<Engine::GameObject> _logEntry;

  using Game::PageSceneRoot<StoryParam>::Create;
  void Create(std::shared_ptr<StoryParam> param) override;

  // The skip confirmation (skip button and device back key).
  void OnClickSkip();
  void OnNativeBackButton();

  const StoryIdentity& identity() const { return _identity; }
  bool endReported() const { return _endSent; }
  const std::string& failure() const { return _failure; }
  const std::shared_ptr<StoryParam>& param() const { return _param; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    storyBoard.Remap(map);
    _nameText.Remap(map);
    _lineText.Remap(map);
    _titleText.Remap(map);
    _titleChapterText.Remap(map);
    _titleEpisodeText.Remap(map);
    _titleKindText.Remap(map);
    for (auto& image : _titleImages) image.Remap(map);
    _messageButton.Remap(map);
    _titleButton.Remap(map);
    _frontImageButton.Remap(map);
    _skipButton.Remap(map);
    _autoButton.Remap(map);
    _backButton.Remap(map);
    _logButton.Remap(map);
    for (auto* button : {&_autoStopButton, &_hideButton, &_menuButton, &_logCloseButton, &_showMessageMask})
      button->Remap(map);
    _bgFront.Remap(map);
    _bgBack.Remap(map);
    for (auto& member : _members) member.Remap(map);
    _frontPicture.Remap(map);
    for (auto* object :
         {&_frontImage, &_namePlate, &_nextIcon, &_autoImage, &_menu, &_menuPanel, &_logArea, &_logContent, &_logEntry})
      object->Remap(map);
  }

  static void RegisterLayoutType();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void Initialize();
  void StoryOpen();
  void OnScriptLoaded(const std::string& script);
  void OnStoryLoadEnd();
  // Sends the one end report; later calls do nothing.
  void SendEndAPI(int skippedAt, const std::function<void()>& done);
  void NextPage();
  void Fail(const std::string& why);
  void OpenFailure();
  void MarkTutorialRead();
  void ShowScreen();
  void ShowStage(const Game::Story::StoryScreen& screen);
  void ShowMenu(const Game::Story::StoryScreen& screen);
  void ShowLog(const Game::Story::StoryScreen& screen);
  void ShowPicture(Engine::Image* image, const Game::Story::StoryScreen& screen, const std::string& sprite,
                   float alpha);
  Engine::Routine WaitForScript(std::shared_ptr<bool> answered);
  Engine::Routine NextPageLater();

  std::shared_ptr<StoryParam> _param;
  StoryIdentity _identity;
  double _startTime = 0;
  bool _started = false;
  bool _endSent = false;
  bool _leaving = false;
  std::string _failure;
  std::optional<std::string> _pendingScript;
  bool _failurePending = false;
  std::size_t _logShown = 0;  // log entries copied into the list
  int _shakesShown = 0;
  double _shakeLeft = 0;  // seconds of the message box's shake still to run
};

}  // namespace Velmo::Pages::Story
