// The root of the story screen: it owns the row rewriter and the row
// controllers (in play order within a row), the screen state they write, the
// services of the app they call (sound, the UI language, the Korean particle
// fix-up), and the button hooks through which the screen's taps reach the
// controller that handles them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "story/play/story_action.h"
#include "story/play/story_screen.h"
#include "story/script/story_resource_path.h"

namespace Velmo::Game::Story {

class AppliSkipTargetController;
class AppMemberController;
class AppMessageController;
class AppMenuHandler;
class AppStoryChoiceController;
class StoryChoiceResultController;

// What the story asks of the app; every member may be left empty.
struct StoryServices {
  std::function<void(const std::string&)> playSE;
  std::function<void(const std::string&)> playVoice;
  std::function<void(const std::string&)> playBGM;
  std::function<void()> stopBGM;
  std::function<int()> uiLanguage;
  std::function<std::string(const std::string&)> koreanFixUp;
};

// Layout settings with their initial values.
struct StorySettings {
  double interval = 0.04;          // seconds per character of a line's reveal
  double fadeTime = 0.3;           // background cross-fade
  double memberShowSeconds = 0.3;  // length of a member's show animation
  double frontImageSeconds = 0.3;  // length of a front picture's animation
  double titleSlideSeconds = 0.4;  // the title card's slide out
  double titleTapGateSeconds = 0.12;
};
BOOST_DESCRIBE_STRUCT(StorySettings, (),
                      (interval, fadeTime, memberShowSeconds, frontImageSeconds, titleSlideSeconds,
                       titleTapGateSeconds))

class StoryRoot : public Engine::ComponentBase<StoryRoot> {
 public:
  using Hook = std::function<void()>;

  StoryRoot();
  StoryRoot(const StoryRoot& other);
  ~StoryRoot() override;

  // Builds the controllers and initialises every attached behaviour and
  // controller in list order. Called once, when a story is loaded.
  void InitializeRoot();
  bool initialized() const { return _initialized; }

  StoryScreen& screen() { return _screen; }
  const StoryScreen& screen() const { return _screen; }
  StoryServices& services() { return _services; }
  StorySettings& settings() { return _settings; }
  int uiLanguage() const { return _services.uiLanguage ? _services.uiLanguage() : 0; }

  std::vector<CustomStoryDTOController*> dtoReplacer();
  std::vector<IActionController*> controllerBases();

  // Button entry points: each runs its hook when one is set.
  void OnClickShowFromHide() { Run(onClickShowFromHideHook); }
  void OnClickAuto() { Run(onClickAutoHook); }
  void OnClickHide() { Run(onClickHideHook); }
  void OnClickHideLog() { Run(onClickHideLogHook); }
  void OnClickLog() { Run(onClickLogHook); }
  void OnClickMenu() { Run(onClickMenuHook); }
  void OnClickSetting() { Run(onClickSettingHook); }
  void OnClickSkip() { Run(onClickSkipHook); }
  void OnClickMessageNext() { Run(onClickMessageNextHook); }
  void OnClickEndMask() { Run(onClickEndMaskHook); }
  void OnClickFrontImageNext();
  void OnClickTitleNext();
  void OnClickBack();

  Hook onClickShowFromHideHook, onClickAutoHook, onClickHideHook, onClickHideLogHook, onClickLogHook, onClickMenuHook,
      onClickSettingHook, onClickSkipHook, onClickFrontImageNextHook, onClickMessageNextHook, onClickEndMaskHook,
      onClickTitleNextHook;

  // Runs the choice-result hook, or finishes at once when none is set.
  void OnChoiceSelected(int rewardType, int rewardAmount, std::function<void()> onFinish);
  std::function<void(int, int, std::function<void()>)>
      _OnChoiceSelected;  // NOLINT(bugprone-reserved-identifier): the hook's name in the story's interface

  // Layout (each may be unset): the parents of the screen effects' copies,
  // and the choices' panel, the parent of its buttons and the button
  // template.
  Engine::Handle<Engine::GameObject> _frontEffectRoot;
  Engine::Handle<Engine::GameObject> _backEffectRoot;
  Engine::Handle<Engine::GameObject> _selectRoot;
  Engine::Handle<Engine::GameObject> _choiceGroup;
  Engine::Handle<Engine::GameObject> _selectPrefab;
  Engine::GameObject* frontEffectRoot() const { return _frontEffectRoot.get(); }
  Engine::GameObject* backEffectRoot() const { return _backEffectRoot.get(); }
  Engine::GameObject* choiceSelectRoot() const { return _selectRoot.get(); }
  Engine::GameObject* choiceGroup() const { return _choiceGroup.get(); }
  Engine::GameObject* choicePrefab() const { return _selectPrefab.get(); }
  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto* handle : {&_frontEffectRoot, &_backEffectRoot, &_selectRoot, &_choiceGroup, &_selectPrefab})
      handle->Remap(map);
  }

  AppliSkipTargetController* skipController() { return _skipTarget.get(); }
  AppMemberController* memberController() { return _members.get(); }
  AppMessageController* messageController() { return _message.get(); }
  AppMenuHandler* menuHandler() { return _menu.get(); }
  AppStoryChoiceController* choiceController() { return _choice; }
  StoryChoiceResultController* choiceResultController() { return _choiceResult; }

  static void RegisterLayoutType();

 protected:
  // Releases the story that plays on this screen, so no step outlives it.
  void OnDestroy() override;

 private:
  static void Run(const Hook& hook) {
    if (hook) hook();
  }
  void MakeControllers();

  bool _initialized = false;
  StoryScreen _screen;
  StoryServices _services;
  StorySettings _settings;
  std::unique_ptr<StoryResourcePathController> _paths;
  std::unique_ptr<AppMenuHandler> _menu;
  std::unique_ptr<AppliSkipTargetController> _skipTarget;
  std::unique_ptr<AppMemberController> _members;
  std::unique_ptr<AppMessageController> _message;
  std::vector<std::unique_ptr<IActionController>> _others;
  std::vector<IActionController*> _order;
  AppStoryChoiceController* _choice = nullptr;
  StoryChoiceResultController* _choiceResult = nullptr;
};

}  // namespace Velmo::Game::Story
