#include "story/play/story_root.h"

#include "engine/ui/component_registry.h"
#include "story/play/story_choice_controllers.h"
#include "story/play/story_manager.h"
#include "story/play/story_member_controllers.h"
#include "story/play/story_stage_controllers.h"
#include "story/play/story_text_controllers.h"

namespace Velmo::Game::Story {

StoryRoot::StoryRoot() = default;
StoryRoot::~StoryRoot() = default;

// A copy of the layout's root starts unbuilt with the layout's settings:
// controllers hold state of one story only.
StoryRoot::StoryRoot(const StoryRoot& other)
    : ComponentBase<StoryRoot>(other),
      _frontEffectRoot(other._frontEffectRoot),
      _backEffectRoot(other._backEffectRoot),
      _selectRoot(other._selectRoot),
      _choiceGroup(other._choiceGroup),
      _selectPrefab(other._selectPrefab),
      _settings(other._settings) {}

void StoryRoot::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StoryRoot>("StoryRoot")
      .Field("settings", &StoryRoot::_settings)
      .Field("_frontEffectRoot", &StoryRoot::_frontEffectRoot)
      .Field("_backEffectRoot", &StoryRoot::_backEffectRoot)
      .Field("_selectRoot", &StoryRoot::_selectRoot)
      .Field("_choiceGroup", &StoryRoot::_choiceGroup)
      .Field("_selectPrefab", &StoryRoot::_selectPrefab);
  StoryChoice::RegisterLayoutType();
}

void StoryRoot::MakeControllers() {
  _paths = std::make_unique<StoryResourcePathController>();
  _menu = std::make_unique<AppMenuHandler>();
  _skipTarget = std::make_unique<AppliSkipTargetController>();
  _members = std::make_unique<AppMemberController>();
  _message = std::make_unique<AppMessageController>();
  auto title = std::make_unique<AppTitleController>();
  auto background = std::make_unique<BackgroundController>();
  auto effects = std::make_unique<AppEffectController>();
  auto memberEffects = std::make_unique<AppMemberEffectController>(_members.get());
  auto front = std::make_unique<FrontImageController>();
  auto sound = std::make_unique<SEController>();
  // The choices make no step from any row; they come last.
  auto choice = std::make_unique<AppStoryChoiceController>();
  auto choiceResult = std::make_unique<StoryChoiceResultController>();
  _choice = choice.get();
  _choiceResult = choiceResult.get();
  // Within a row: the title card first, then the stage, the members, the
  // front picture and the sound, then the line, so it appears over the stage
  // it belongs to, and the back counter once the line has ended: while row n
  // shows its line the counter stands at n, so the back button shows from
  // the second row on.
  _order = {title.get(), background.get(), effects.get(),     _members.get(), memberEffects.get(), front.get(),
            sound.get(), _message.get(),   _skipTarget.get(), choice.get(),   choiceResult.get()};
  _others.push_back(std::move(title));
  _others.push_back(std::move(background));
  _others.push_back(std::move(effects));
  _others.push_back(std::move(memberEffects));
  _others.push_back(std::move(front));
  _others.push_back(std::move(sound));
  _others.push_back(std::move(choice));
  _others.push_back(std::move(choiceResult));
}

void StoryRoot::InitializeRoot() {
  if (_initialized) return;
  _initialized = true;
  MakeControllers();
  _menu->Initialize(*this);
  for (IActionController* controller : _order) controller->Initialize(*this);
}

std::vector<CustomStoryDTOController*> StoryRoot::dtoReplacer() { return {_paths.get()}; }

std::vector<IActionController*> StoryRoot::controllerBases() { return _order; }

void StoryRoot::OnClickFrontImageNext() {
  if (!onClickFrontImageNextHook) return;
  onClickFrontImageNextHook();
  Run(onClickMessageNextHook);
  _screen.menuArea = true;
}

void StoryRoot::OnDestroy() {
  if (StoryManager::exists() && StoryManager::instance().root() == this) {
    StoryManager::instance().ReleaseStoryController();
  }
}

void StoryRoot::OnChoiceSelected(int rewardType, int rewardAmount, std::function<void()> onFinish) {
  if (_OnChoiceSelected) {
    _OnChoiceSelected(rewardType, rewardAmount, std::move(onFinish));
  } else if (onFinish) {
    onFinish();
  }
}

void StoryRoot::OnClickTitleNext() { Run(onClickTitleNextHook); }

void StoryRoot::OnClickBack() {
  if (!_initialized) return;
  AppliSkipTargetController* target = _skipTarget.get();
  AppMemberController* members = _members.get();
  StoryManager::instance().BackToTargetID([target, members](int id) {
    if (id == 1 && members) members->HideAll();
    return !target || target->HasSerif(id);
  });
}

}  // namespace Velmo::Game::Story
