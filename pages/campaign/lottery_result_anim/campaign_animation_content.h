// The draw-result animation contents of the campaign lottery result page:
// the base the page calls, and the freebie campaign's win or lose animation,
// after which a loser goes back to the campaign page and a winner goes on
// to the prize application form.
#pragma once

#include <memory>

#include "app/navigation/campaign_page_params.h"
#include "engine/core/component.h"
#include "ui/animation_controller.h"

namespace Velmo::Pages::Campaign {

class CampaignAnimationContentBase : public Engine::Component {
 public:
  // Called once by the page, right after the content was placed.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the parameter.
  virtual void Init(std::shared_ptr<App::CampaignLotteryAnimationSceneParamBase> /*param*/) {}
};

class CampaignFreebieAnimationContent
    : public Engine::ComponentBase<CampaignFreebieAnimationContent, CampaignAnimationContentBase> {
 public:
  static constexpr const char* kApplicationFormPage = "real_event_application/index";

  // Set by the layout: each carries an animation controller.
  Engine::Handle<Engine::GameObject> _winningStartAnimTemplate;
  Engine::Handle<Engine::GameObject> _loseStartAnimTemplate;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _winningStartAnimTemplate.Remap(map);
    _loseStartAnimTemplate.Remap(map);
  }

  void Init(std::shared_ptr<App::CampaignLotteryAnimationSceneParamBase> param) override;
  bool isWin() const { return _param && _param->detailId >= 1; }

 private:
  void OnAnimationEnd();
  void GotoApplyForm();

  std::shared_ptr<App::CampaignFreebieAnimationContentParam> _param;
  Engine::Handle<UI::AnimationController> _animationController;
};

}  // namespace Velmo::Pages::Campaign
