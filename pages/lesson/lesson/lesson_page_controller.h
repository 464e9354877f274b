// The lesson page "lesson": the stage (background, characters in their
// pool) and the play widgets around it, played by the lesson controller.
// The page is the controller's views: each state's show, hide and feed
// lands on the widget of the layout. It opens with the lesson's parameter
// (the lesson list's start, the home page's resume) and leaves for the
// result page after the end request, or for the home page on retire and
// leave.
#pragma once

#include <memory>

#include "app/navigation/page_params.h"
#include "framework/scene/scene_root.h"
#include "pages/lesson/lesson/lesson_controller.h"
#include "pages/lesson/lesson/lesson_play_widgets.h"
#include "pages/lesson/lesson/lesson_skill_cut_in.h"
#include "pages/lesson/lesson/lesson_stage_objects.h"
#include "pages/lesson/lesson/lesson_views.h"
#include "ui/animation_controller.h"

namespace Velmo::Pages::Lesson {

class LessonPageController : public Engine::ComponentBase<LessonPageController, Game::PageSceneRoot<App::LessonParam>>,
                             public LessonViews {
 public:
  static constexpr const char* kPageName = "lesson";

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::LessonParam>::Create;
  void Create(std::shared_ptr<App::LessonParam> param) override;

  LessonController* controller() const { return _controller.get(); }
  LessonObjectPool* objectPool() const { return _objectPool.get(); }
  LessonJewelBoard* jewelBoard() const { return _jewelBoard.get(); }
  LessonTurnCounter* turnCounter() const { return _turnCounter.get(); }
  LessonSynchroGauge* synchroGauge() const { return _synchroGauge.get(); }
  LessonSkillCutInController* skillCutIn() const { return _skillCutIn.get(); }
  UI::AnimationController* synchroAnimation() const { return _synchroAnimation.get(); }

  // LessonViews.
  void SetLoadData(const std::vector<LessonCharacterData>& partners,
                   const std::vector<LessonCharacterData>& characters) override;
  void StartLoading() override;
  LoadStatus UpdateLoading() override;
  void SetCharacterTimeScale(float scale) override;
  void OnStage(bool partner, std::int32_t id, bool colorful) override;
  void StartAction(bool partner, const std::string& message, const std::string& motion, bool loop,
                   bool synchroBuff) override;
  bool IsPlayingAnimation() override;
  void ShowSkillCutIn(std::int32_t userCardId, const std::function<void(bool shown)>& shown) override;
  bool IsSkillCutInPlaying() override;
  void ReleaseSkillCutIn() override;
  void SetBackground(const std::string& bg) override;
  void Show(LessonPart part, bool shown) override;
  void PlayStart(const std::string& place, const std::string& title) override;
  void PlayMusic() override;
  void SetDeckUI(std::int32_t partnerAttribute, std::int32_t partnerCharaId, std::int32_t restingUserCardId) override;
  void SetGauge(const Logic::LessonTurn::SynchroGauge& gauge) override;
  void SetTurnCounter(std::int32_t current, std::int32_t max) override;
  void ShowSynchroTitle(const std::string& text) override;
  void ShowExp(std::int32_t cardExp, std::int32_t charaExp, std::int64_t eventPoint) override;
  void DropJewels(const std::vector<Logic::LessonTurn::Drop>& drops) override;
  void SetFastForwardImage(float scale) override;
  void SetAuto(bool on) override;
  void OpenPausePopup(const PauseActions& actions) override;
  bool IsAnyPopupOpen() override;
  void OpenGetTicketPopup(std::int32_t itemId, std::int32_t quantity, bool autoClose) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void FillFromProgress();
  Engine::GameObject* PartObject(LessonPart part) const;
  LessonCharacterObject* Speaker(bool partner) const;

  // Set by the layout, in this order.
  Engine::Handle<LessonObjectPool> _objectPool;
  Engine::Handle<LessonBackground> _background;
  Engine::Handle<Engine::GameObject> _startComponent;
  Engine::Handle<Engine::Text> _startPlace;
  Engine::Handle<Engine::Text> _startTitle;
  Engine::Handle<Engine::GameObject> _endComponent;
  Engine::Handle<Engine::GameObject> _memberSelectEffect;
  Engine::Handle<LessonDeckCardRoot> _deckCardRoot;
  Engine::Handle<LessonGuideText> _guideText;
  Engine::Handle<LessonSynchroGauge> _synchroGauge;
  Engine::Handle<LessonSynchroIconRoot> _synchroIconRoot;
  Engine::Handle<LessonSynchroTitle> _synchroTitle;
  Engine::Handle<LessonTurnCounter> _turnCounter;
  Engine::Handle<LessonJewelBoard> _jewelBoard;
  Engine::Handle<LessonExpObject> _exp;
  Engine::Handle<LessonEventTicketContainer> _eventTicketContainer;
  Engine::Handle<LessonMenuButtonRoot> _menu;
  Engine::Handle<LessonFadeImage> _fadeImage;
  Engine::Handle<LessonSkillCutInController> _skillCutIn;
  Engine::Handle<UI::AnimationController> _synchroAnimation;

  // Made by Create: the layout's prototype never holds one.
  std::shared_ptr<LessonController> _controller;
  std::vector<LessonCharacterData> _partners;
  std::int32_t _speakingPartner = 0;
  bool _started = false;
};

}  // namespace Velmo::Pages::Lesson
