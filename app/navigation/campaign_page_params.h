// The parameters of the pages the home banners open besides the gacha top
// (gacha_top_param.h): the campaign top "campaign/top/index", its lottery
// result page "campaign/lottery_result_anim/index", the retweet
// campaign "campaign_sns", the lottery animation
// "event/lottery_animation/index" and the summary information page
// "summary_info/index".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/endpoints/campaign/campaign_requests.h"
#include "net/endpoints/home/home_notice_request.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class CampaignTopSceneParam : public UI::SceneChangeParam {
 public:
  std::int32_t managerId = 0;
  // "voting", "freebie", "challenge_board" or "privilegeMovie".
  std::string campaignType;
  API::HomeNotice::MovieEntity privilegeMovieInfo;
};

class CampaignSNSParam : public UI::SceneChangeParam {
 public:
  std::shared_ptr<API::CampaignRetweetInfoResponse> RetweetCampaignInfo;
  std::int32_t campaignId = 0;
};

class LotteryAnimationSceneParam : public UI::SceneChangeParam {
 public:
  std::int32_t lotteryId = 0;
};

// The campaign lottery result page "campaign/lottery_result_anim/index":
// the kind whose animation content plays ("voting" or "freebie") and the
// lottery whose result it shows; each kind's content reads its own subclass.
class CampaignLotteryAnimationSceneParamBase : public UI::SceneChangeParam {
 public:
  std::string campaignType;
  std::int32_t lotteryId = 0;
};

class CampaignFreebieAnimationContentParam : public CampaignLotteryAnimationSceneParamBase {
 public:
  std::int32_t detailId = 0;  // the player's prize; below 1 the draw was lost
  std::int32_t freebieManagerId = 0;
  std::string applicantFormTermOfUseTitle;
};

// The summary page's content block: a catalog key below
// "partial/page/summary_info/containers/"; empty leaves the page empty.
class CommonInfoControllerParam : public UI::SceneChangeParam {
 public:
  std::string AssetPath;
};

}  // namespace Velmo::App
