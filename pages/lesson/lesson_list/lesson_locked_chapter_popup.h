// Why a main chapter is still locked: its two conditions (every stage of
// the chapter before cleared; the work stage level the chapter asks, when
// it asks one), each with a check when met. A bundle popup
// ("initial/popup/lesson/lessonlockedchapterpopup") whose parameter is the
// chapter id; its button pops it.
#pragma once

#include <cstdint>

#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Lesson {

class LessonLockedChapterPopup : public Engine::ComponentBase<LessonLockedChapterPopup, UI::PopupBase<std::int32_t>> {
 public:
  Engine::Handle<Engine::GameObject> _check1;
  Engine::Handle<Engine::GameObject> _check2;
  Engine::Handle<Engine::Text> _condition1;
  Engine::Handle<Engine::Text> _condition2;
  Engine::Handle<Engine::Text> _description;
  Engine::Handle<Engine::GameObject> _condition2Root;

  static void RegisterLayoutType();
  void Initialize(std::int32_t chapterId) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _check1.Remap(map);
    _check2.Remap(map);
    _condition1.Remap(map);
    _condition2.Remap(map);
    _description.Remap(map);
    _condition2Root.Remap(map);
  }
};

// Opens nothing while the bundle popups are not ready.
void OpenLessonLockedChapterPopup(std::int32_t chapterId);

}  // namespace Velmo::Pages::Lesson
