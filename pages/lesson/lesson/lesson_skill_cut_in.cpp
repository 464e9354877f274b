/*
 * Plays one skill cut-in at a time and tells the waiting turn whether it came on screen. Each
 * showing gets a number that its callbacks carry along, and a callback whose number is no longer
 * current cannot touch the state of a later showing.
 */
#include "pages/lesson/lesson/lesson_skill_cut_in.h"

#include <utility>

#include "app/sound/appli_sound_manager.h"
#include "app/widgets/skill_cut_in.h"
#include "app/widgets/skill_cut_in_widgets.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Lesson {

void LessonSkillCutInController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSkillCutInController>("LessonSkillCutInController");
}

void LessonSkillCutInController::Show(std::int32_t charaId, std::int32_t cardId,
                                      std::function<void(bool shown)> onShowed) {
  // Ends the cut-in before this one; its waiting callback is dropped without an answer.
  Release();
  const std::uint64_t showing = ++_showing;
  // Set before Play, so a callback that arrives during that call finds the state ready.
  _isPlaying = true;
  _onShowed = std::move(onShowed);
  const Engine::Handle<LessonSkillCutInController> self(this);
  App::SkillCutIn::Play(
      charaId, gameObject(),
      [self, showing] {
        if (LessonSkillCutInController* cutIn = self.get()) cutIn->OnFinished(showing);
      },
      [self, showing, charaId, cardId](Engine::GameObject* root) {
        if (LessonSkillCutInController* cutIn = self.get()) cutIn->OnStarted(showing, charaId, cardId, root);
      });
}

void LessonSkillCutInController::OnStarted(std::uint64_t showing, std::int32_t charaId, std::int32_t cardId,
                                           Engine::GameObject* root) {
  if (showing != _showing) {
    // Released before it could start: it never shows over a later turn.
    Engine::Runtime::Current().Destroy(root);
    return;
  }
  _skillRootObject = Engine::Handle<Engine::GameObject>(root);
  ++_startedCount;
  if (auto* sample = root->GetComponentInChildren<App::SkillAnimationSample>(true)) sample->StartAnimation(cardId);
  if (App::AppliSoundManager::exists()) {
    App::AppliSoundManager::instance().PlayVoice(charaId, EnumList::Voice::LessonSkill);
  }
  // Emptied before it runs, so OnFinished finds no callback and gives no second answer, and the
  // callback itself may start another showing.
  if (_onShowed) std::exchange(_onShowed, nullptr)(true);
}

void LessonSkillCutInController::OnFinished(std::uint64_t showing) {
  if (showing != _showing) return;
  _isPlaying = false;
  _skillRootObject = {};
  // A cut-in that could not start still lets the skill turn go on.
  if (_onShowed) std::exchange(_onShowed, nullptr)(false);
}

void LessonSkillCutInController::Release() {
  // Raising the number makes callbacks still on their way stale, so they cannot bring back the
  // state cleared below.
  ++_showing;
  _isPlaying = false;
  _onShowed = nullptr;
  if (Engine::GameObject* root = _skillRootObject.get()) Engine::Runtime::Current().Destroy(root);
  _skillRootObject = {};
}

}  // namespace Velmo::Pages::Lesson
