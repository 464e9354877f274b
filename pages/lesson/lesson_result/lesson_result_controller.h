// The lesson result page "lesson_result": what one finished or skipped
// lesson brought, as a queue of parts shown one at a time (the order is the
// layout's). A tap skips the animation of the part on screen, or moves to
// the next part; some parts move on by themselves. After the last part the
// End button (back to the lesson list on the played chapter, or to the
// event top page after a resumed event lesson) and the Retry button (the
// same stage again, when the lesson points allow) appear. The page opens
// whether or not the stage's background loads.
#pragma once

#include <memory>
#include <vector>

#include "app/navigation/lesson_result_param.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "pages/lesson/lesson_result/lesson_result_components.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Lesson {

class LessonResultController
    : public Engine::ComponentBase<LessonResultController, Game::PageSceneRoot<LessonResultParam>> {
 public:
  static constexpr const char* kPageName = "lesson_result";
  static constexpr const char* kListPage = "lesson_list";
  static constexpr const char* kLessonPage = "lesson";
  static constexpr const char* kPointType = "Lesson";

  // Set by the layout.
  std::vector<Engine::Handle<LessonResultComponent>> _componentQueue;
  Engine::Handle<UI::ButtonBase> _endButton;
  Engine::Handle<UI::ButtonBase> _retryButton;
  Engine::Handle<UI::ButtonBase> _screenButton;
  Engine::Handle<Engine::Image> _background;
  Engine::Handle<Engine::Text> _lpText;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<LessonResultParam>::Create;
  void Create(std::shared_ptr<LessonResultParam> param) override;
  void OnClickedScreen() { UpdateComponent(); }
  void UpdateComponent();
  void ShowButtons();
  void End();
  void Retry();

  LessonResultComponent* currentComponent() const { return _currentComponent.get(); }
  const LessonResultData& data() const { return _data; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& component : _componentQueue) component.Remap(map);
    _endButton.Remap(map);
    _retryButton.Remap(map);
    _screenButton.Remap(map);
    _background.Remap(map);
    _lpText.Remap(map);
  }

 protected:
  void Update() override;

 private:
  LessonResultComponent* DequeueComponent();
  void OnBackgroundDone(bool loaded, const std::string& sprite);

  std::shared_ptr<LessonResultParam> _param;
  LessonResultData _data;
  Engine::Handle<LessonResultComponent> _currentComponent;
  std::size_t _next = 0;
  bool _started = false;
};

}  // namespace Velmo::Pages::Lesson
