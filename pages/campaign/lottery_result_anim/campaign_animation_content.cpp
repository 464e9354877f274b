/*
 * Plays one of two animations by the result of the draw and then picks the next page by the same
 * result. Init keeps the parameter and hands the animation an end callback, which leads to
 * OnAnimationEnd. From there the path is a step back in the history or GotoApplyForm, which fills
 * the form from the kept parameter.
 */
#include "pages/campaign/lottery_result_anim/campaign_animation_content.h"

#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/prize_page_params.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Campaign {

void CampaignFreebieAnimationContent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CampaignFreebieAnimationContent>("CampaignFreebieAnimationContent")
      .Field("_winningStartAnimTemplate", &CampaignFreebieAnimationContent::_winningStartAnimTemplate)
      .Field("_loseStartAnimTemplate", &CampaignFreebieAnimationContent::_loseStartAnimTemplate);
}

void CampaignFreebieAnimationContent::Init(std::shared_ptr<App::CampaignLotteryAnimationSceneParamBase> param) {
  _param = std::dynamic_pointer_cast<App::CampaignFreebieAnimationContentParam>(param);
  // A null parameter or one of another kind casts to null; the default object lets GotoApplyForm
  // read `_param` without a check.
  if (!_param) _param = std::make_shared<App::CampaignFreebieAnimationContentParam>();
  Engine::GameObject* chosen = (isWin() ? _winningStartAnimTemplate : _loseStartAnimTemplate).get();
  UI::AnimationController* controller = chosen ? chosen->GetComponent<UI::AnimationController>() : nullptr;
  // The callback holds a handle and not `this`, so an animation that ends after the content is
  // gone does nothing.
  const Engine::Handle<CampaignFreebieAnimationContent> self(this);
  const auto end = [self] {
    if (CampaignFreebieAnimationContent* content = self.get()) content->OnAnimationEnd();
  };
  // A layout without the animation still leads on: the end comes at once.
  if (!controller) {
    Engine::Console::Warning("the freebie draw animation has no animation controller");
    return end();
  }
  _animationController = Engine::Handle<UI::AnimationController>(controller);
  controller->AnimationStart(end, true);
}

void CampaignFreebieAnimationContent::OnAnimationEnd() {
  if (!isWin()) {
    Game::AppliSceneManager::instance().HistoryPopBackScene();
    return;
  }
  GotoApplyForm();
}

void CampaignFreebieAnimationContent::GotoApplyForm() {
  auto form = std::make_shared<App::GoodsApplicationFormSceneParam>();
  form->lotteryId = _param->lotteryId;
  // At least 1 here, because OnAnimationEnd comes this way only when isWin holds.
  form->awardDetailId = _param->detailId;
  form->termOfUseMessage = _param->applicantFormTermOfUseTitle;
  form->campaignType = "freebie";
  form->campaignManagerId = _param->freebieManagerId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kApplicationFormPage, std::move(form));
}

}  // namespace Velmo::Pages::Campaign
