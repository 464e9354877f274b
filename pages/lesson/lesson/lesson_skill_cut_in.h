// The lesson's skill cut-in: the place on the page where a skill turn's
// cut-in (app/widgets `SkillCutIn`) of the chosen card's character plays.
// `Show` answers once: true when the cut-in shows, false when it cannot
// (no template for the character, no skill character); `isPlaying` holds
// until the cut-in's motion ends, and `Release` takes away a cut-in still
// on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace Velmo::Pages::Lesson {

class LessonSkillCutInController : public Engine::ComponentBase<LessonSkillCutInController> {
 public:
  static void RegisterLayoutType();

  void Show(std::int32_t charaId, std::int32_t cardId, std::function<void(bool shown)> onShowed);
  void Release();
  bool isPlaying() const { return _isPlaying; }
  Engine::GameObject* skillRootObject() const { return _skillRootObject.get(); }
  // How many cut-ins have begun their motion on this page.
  int startedCount() const { return _startedCount; }

 private:
  void OnStarted(std::uint64_t showing, std::int32_t charaId, std::int32_t cardId, Engine::GameObject* root);
  void OnFinished(std::uint64_t showing);

  bool _isPlaying = false;
  Engine::Handle<Engine::GameObject> _skillRootObject;
  // The showing the callbacks belong to: a released one's are ignored.
  std::uint64_t _showing = 0;
  std::function<void(bool)> _onShowed;
  int _startedCount = 0;
};

}  // namespace Velmo::Pages::Lesson
