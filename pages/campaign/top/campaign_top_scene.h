// The campaign page "campaign/top/index": shows one campaign through the
// content of its kind. It picks the content bundle by the kind and the
// campaign's number, places the bundle's layout under itself, hands the
// content its parameter and fades in once the content says it is ready.
// A freebie campaign's terms are agreed to first, once per campaign: the
// ids agreed to are kept in the settings record (`freebieTermShowedIds`);
// cancelling the terms goes back in the history.
//
// No wait is left open: a bundle the catalog lacks, one that does not load,
// a layout without a content component and a content that does not report
// ready within `loadTimeOutSeconds` (counted while no popup is open) all
// end in the error message and a step back in the history.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/navigation/campaign_page_params.h"
#include "engine/core/routine.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/campaign/top/campaign_ui_content.h"

namespace Velmo::Pages::Campaign {

class CampaignTopScene
    : public Engine::ComponentBase<CampaignTopScene, Game::PageSceneRoot<App::CampaignTopSceneParam>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "campaign/top/index";
  static constexpr const char* VOTING_UI_CONTENT_PATH = "partial/page/campaign/voting/{0}";
  static constexpr const char* FREEBIE_UI_CONTENT_PATH = "partial/page/campaign/freebie/{0}";
  static constexpr const char* CHALLENGE_BOARD_CONTENT_PATH = "partial/page/campaign/challenge_board/{0}";
  static constexpr const char* PRIVILEGE_MV_UI_CONTENT_PATH = "partial/page/campaign/privilege_movie/{0}";
  static constexpr std::int32_t FREEBIE_CAMPAIGN_TERMS_OF_SERVICE = 36;
  static constexpr double kDefaultLoadTimeOutSeconds = 30.0;
  static double loadTimeOutSeconds;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<App::CampaignTopSceneParam>::Create;
  void Create(std::shared_ptr<App::CampaignTopSceneParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  // The path format of a kind; empty for any other text.
  static std::string GetUiPath(const std::string& campaignType);
  // The content bundle of an opening: the kind's format with the movie
  // entry's layout number, or else the manager id; empty for another kind.
  static std::string ContentBundleName(const App::CampaignTopSceneParam& param);
  // A fresh parameter of the kind, its kind's own fields filled.
  static std::shared_ptr<CampaignUiContentParamBase> GetContentParam(const App::CampaignTopSceneParam& param);

  IInitCampaignUiContent* content() const;
  bool hasGivenUp() const { return _givenUp; }
  bool termsConfirmed() const { return _termsConfirmed; }

 protected:
  void Update() override;

 private:
  Engine::Routine WaitForFreebieTerm(std::function<void()> onFinish);
  void OnTermsCancelled();
  void InitContent();
  void ShowContent(const std::string& layoutText);
  void SetUpHeaderAndFooter();
  // The opening stops: the page fades in, and once no popup is open it goes
  // back in the history; with `tell` the error message says so first.
  void GiveUp(bool tell);

  std::shared_ptr<App::CampaignTopSceneParam> _param;
  Engine::Handle<Engine::GameObject> _contentObject;
  bool _termsConfirmed = false;
  bool _waitingForTerms = false;
  bool _givenUp = false;
  bool _leaving = false;
  double _waited = 0;
};

}  // namespace Velmo::Pages::Campaign
