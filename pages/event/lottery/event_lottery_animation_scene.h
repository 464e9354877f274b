// The prize lottery animation "event/lottery_animation/index", opened with
// a lottery's id: it asks the server for the player's result, plays the
// animation of the lottery's event kind once per lottery (the list of
// shown lotteries is saved before the animation starts, so a restart never
// shows it twice; a lost Dvr lottery plays none), then replaces itself by
// the result page. A kind whose animation bundle the catalog lacks, or one
// that does not load or end within kWaitSeconds, goes on to the result
// page; a failed result request goes back in the history.
#pragma once

#include <memory>

#include "app/navigation/prize_page_params.h"
#include "engine/core/routine.h"
#include "framework/scene/scene_root.h"
#include "ui/animation_controller.h"

namespace Velmo::Pages::EventLottery {

class EventLotteryAnimationScene
    : public Engine::ComponentBase<EventLotteryAnimationScene, Game::PageSceneRoot<App::LotteryAnimationSceneParam>> {
 public:
  static constexpr const char* kPageName = "event/lottery_animation/index";
  static constexpr const char* kResultPage = "event/lottery_result/index";
  static constexpr const char* kAnimationBundle = "initial/page/event/lottery_animation/event/";
  static constexpr double kWaitSeconds = 30.0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _animationContainer.Remap(map);
    _animationController.Remap(map);
  }

  using Game::PageSceneRoot<App::LotteryAnimationSceneParam>::Create;
  void Create(std::shared_ptr<App::LotteryAnimationSceneParam> param) override;

  const API::LotteryResultInfo& resultInfo() const { return _resultInfo; }
  bool animationStarted() const { return _animationStarted; }

 private:
  void CallLotteryApi();
  void OnResult(const API::LotteryResultInfoResponse& response);
  void InitAnimation();
  void ShowAnimation(const std::string& layoutText);
  void OnEneSpotlightPrd();
  void OnEndStartAnimDvr();
  void ChangeSceneOnEndAnimation();
  Engine::Routine GoOnAfter(double seconds);

  Engine::Handle<Engine::GameObject> _animationContainer;
  Engine::Handle<UI::AnimationController> _animationController;
  std::shared_ptr<App::LotteryAnimationSceneParam> _sceneSceneParam;
  API::LotteryResultInfo _resultInfo;
  bool _animationStarted = false;
  bool _left = false;
};

}  // namespace Velmo::Pages::EventLottery
