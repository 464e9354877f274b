// The campaign lottery result page "campaign/lottery_result_anim/index":
// hosts the draw-result animation content of a campaign kind, loaded from
// the kind's bundle and placed under `_animationContentContainer`; the
// content plays its animation and decides where to go next. The page does
// not hold its transition for the content. A kind the catalog lacks, a
// bundle that does not load and a layout without an animation content end
// in the error message and a step back in the history.
#pragma once

#include <memory>
#include <string>

#include "app/navigation/campaign_page_params.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/campaign/lottery_result_anim/campaign_animation_content.h"

namespace Velmo::Pages::Campaign {

class CampaignLotteryAnimationScene
    : public Engine::ComponentBase<CampaignLotteryAnimationScene,
                                   Game::PageSceneRoot<App::CampaignLotteryAnimationSceneParamBase>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "campaign/lottery_result_anim/index";
  static constexpr const char* kVotingBundle = "partial/page/campaign/lottery_result_anim/voting";
  static constexpr const char* kFreebieBundle = "partial/page/campaign/lottery_result_anim/freebie";

  // Set by the layout.
  Engine::Handle<Engine::GameObject> _animationContentContainer;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _animationContentContainer.Remap(map); }

  using Game::PageSceneRoot<App::CampaignLotteryAnimationSceneParamBase>::Create;
  void Create(std::shared_ptr<App::CampaignLotteryAnimationSceneParamBase> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  // The bundle of a kind; empty for any other text.
  static std::string BundleName(const std::string& campaignType);
  CampaignAnimationContentBase* content() const { return _content.get(); }
  bool hasGivenUp() const { return _givenUp; }

 protected:
  void Update() override;

 private:
  void ShowContent(const std::string& layoutText);
  void GiveUp();

  std::shared_ptr<App::CampaignLotteryAnimationSceneParamBase> _param;
  Engine::Handle<CampaignAnimationContentBase> _content;
  bool _givenUp = false;
  bool _leaving = false;
};

}  // namespace Velmo::Pages::Campaign
