// The work game page "work/game/index": opened with a `WorkStartParam`
// (the detail page's start or skip, the resumes, the tutorial), it loads
// the work's background and the pictures of the members whose part skill
// fires, plays the work's movie when it has one, then hands over to
// `WorkStateManager` (when the movie begins), whose states it shows: each
// view is copied from its template under the page body, given its input
// and a callback, and destroyed once the next state has been entered (the
// selection view lives on until the running view is done). The end's
// answer is kept in the saved play; the result page "work/result/index"
// opens with the parameter built from it. A download that fails, or does not end
// within kLoadWaitSeconds, lets the play start with the layout's pictures,
// and a movie that fails or has not begun by then lets it start as well;
// a page opened without a parameter, or with team 0 for a work that is not
// a special work, has nothing to play and goes back to the home page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/work_start_param.h"
#include "app/widgets/in_scene_movie_player.h"
#include "engine/ui/image.h"
#include "framework/scene/scene_root.h"
#include "pages/work/game/work_appeal_views.h"
#include "pages/work/game/work_game_views.h"
#include "pages/work/game/work_opening_views.h"
#include "pages/work/game/work_passive_skill_view.h"
#include "pages/work/game/work_select_view.h"
#include "pages/work/game/work_special_effect_view.h"
#include "pages/work/game/work_state_manager.h"

namespace Velmo::Pages::Work {

class WorkController : public Engine::ComponentBase<WorkController, Game::PageSceneRoot<WorkStartParam>>,
                       public IWorkGameViews {
 public:
  static constexpr const char* kPageName = "work/game/index";
  static constexpr const char* kResultPage = "work/result/index";
  static constexpr const char* kHomePage = "mypage";
  // The text of the error popup after a refused end.
  static constexpr std::int32_t kEndFailedText = 68010001;
  static constexpr double kLoadWaitSeconds = 30.0;
  static constexpr double kLeaveWaitSeconds = 10.0;

  using Game::PageSceneRoot<WorkStartParam>::Create;
  void Create(std::shared_ptr<WorkStartParam> param) override;

  // The bundles the page loads before the play: the background, then the
  // part-skill members' pictures.
  std::vector<std::string> AssetPaths() const;
  const WorkStateManager* stateManager() const { return _stateManager.get(); }
  // The view now on screen (the selection view while it is kept).
  Engine::GameObject* currentView() const { return _current.get(); }
  Engine::GameObject* selectView() const { return _select.get(); }
  const std::string& moviePath() const { return _moviePath; }

  void ShowReady(std::shared_ptr<Player::WorkDeck> deck, Done done) override;
  void ShowPassiveSkill(const PassiveSkillInput& input, Done done) override;
  void ShowSpecialEffectCard(const SpecialEffectInput& input, Done done) override;
  void ShowAppealChance(const std::vector<Player::Card>& appealCards, Done done) override;
  void ShowSelectAppealMember(std::int32_t turnCount, const std::vector<Logic::AppealCardSet>& sets,
                              Picked picked) override;
  void ShowRunning(const RunningInput& input, Done done) override;
  void CloseSelectAppealMember() override;
  void ShowActiveSkill(const ActiveSkillInput& input, Done done) override;
  void ShowFinish(Done done) override;
  void OpenResult() override;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void OnDestroy() override;

 private:
  void StartPlay();
  // Builds the state machine and enters its first state, once; `music`
  // starts the work's music (not while its movie plays).
  void StartMachine(bool music);
  void PlayBGM() const;
  // A copy of the view template under the body, shown; it becomes the
  // current view.
  template <class View>
  View* Make(const Engine::Handle<View>& source);
  // The callback handed to a view: the state machine moves on, then the
  // view goes.
  Done Then(Done done);
  void Leave(const std::string& page, std::shared_ptr<UI::SceneChangeParam> param = nullptr);
  // A refused end leaves the play on its finish view: once the common
  // error handling is done with it (its popup closed, no resend under
  // way) and the play is still there, the work error popup takes the
  // player home, where the saved play can be taken up again.
  void OnEndFailed(std::weak_ptr<Networking::API::IAPIRequest> request);

  Engine::Handle<Engine::GameObject> _body;
  Engine::Handle<Engine::Image> _background;
  Engine::Handle<WorkReadyComponent> _readyView;
  Engine::Handle<WorkPassiveSkillComponent> _passiveSkillView;
  Engine::Handle<PrdWorkSpecialEffectCardComponent> _specialEffectCardView;
  Engine::Handle<WorkAppealChanceComponent> _appealChanceView;
  Engine::Handle<WorkSelectAppealMemberComponent> _selectAppealMemberView;
  Engine::Handle<WorkRunningComponent> _runningView;
  Engine::Handle<WorkActiveSkillComponent> _activeSkillView;
  Engine::Handle<WorkFinishComponent> _finishView;
  Engine::Handle<App::InSceneMoviePlayer> _inSceneMoviePlayer;

  std::string _moviePath;  // the movie played before the play, when any
  std::shared_ptr<WorkStartParam> _param;
  std::shared_ptr<WorkStateManager> _stateManager;  // shared: page templates are copied
  Engine::Handle<Engine::GameObject> _current;
  Engine::Handle<Engine::GameObject> _select;
  bool _started = false;
  bool _left = false;
  bool _waitingEndError = false;
};

}  // namespace Velmo::Pages::Work
