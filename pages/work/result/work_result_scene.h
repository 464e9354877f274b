// The work result page "work/result/index": after every finished play it
// walks through the player, card and member views, the event point and
// reward popups and the encore notices, then writes the kept end answer
// into the player record, forgets the saved play and opens the next page
// (the home page during the tutorial, else the work detail page or the
// event top page).
#pragma once

#include <cstdint>
#include <memory>

#include "app/navigation/work_result_param.h"
#include "engine/ui/image.h"
#include "framework/scene/scene_root.h"
#include "pages/work/result/work_result_views.h"

namespace Velmo::Pages::Work {

enum class WorkResultState {
  None,
  Create,
  User,
  Card,
  Member,
  PointResult,
  CenterPointResult,
  PointReward,
  Reward,
  ChallengeEncore,
  Encore,
  Destroy,
};
const char* WorkResultStateName(WorkResultState state);

class WorkResultScene : public Engine::ComponentBase<WorkResultScene, Game::PageSceneRoot<WorkResultParam>> {
 public:
  static constexpr const char* kPageName = "work/result/index";
  static constexpr const char* kDetailPageName = "work/detail/index";
  static constexpr const char* kEventTopPageName = "event/top/index";
  static constexpr const char* kHomePageName = "mypage";
  // Texts of the encore offer.
  static constexpr std::int32_t kEncoreTitle = 63030007;

  // Set by the layout.
  Engine::Handle<Engine::Image> _backGround;
  Engine::Handle<Engine::GameObject> _body;
  Engine::Handle<WorkResultUserComponent> _user;
  Engine::Handle<WorkResultCardComponent> _card;
  Engine::Handle<WorkResultCardComponent> _specialCard;
  Engine::Handle<WorkResultMemberComponent> _member;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<WorkResultParam>::Create;
  void Create(std::shared_ptr<WorkResultParam> param) override;

  WorkResultState state() const { return _state; }
  const std::shared_ptr<WorkResultParam>& param() const { return _param; }
  // The view of the current step, when it shows one.
  Engine::GameObject* currentView() const { return _view.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _backGround.Remap(map);
    _body.Remap(map);
    _user.Remap(map);
    _card.Remap(map);
    _specialCard.Remap(map);
    _member.Remap(map);
  }

 private:
  void ChangeState(WorkResultState next);
  void Enter(WorkResultState state);
  template <class View>
  void ShowView(const Engine::Handle<View>& layout, WorkResultState next);
  void OpenRewards(bool (Logic::Reward::*reason)() const, int title, WorkResultState next);
  void EnterChallengeEncore();
  void EnterEncore();
  void EnterDestroy();
  void OpenPointPopup(std::int64_t added, std::int64_t total, WorkResultState next);

  std::shared_ptr<WorkResultParam> _param;
  WorkResultState _state = WorkResultState::None;
  Engine::Handle<Engine::GameObject> _view;
  std::int32_t _encoreWorkId = 0;
  bool _isRetireEncore = false;
};

}  // namespace Velmo::Pages::Work
