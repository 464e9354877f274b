// What the campaign page hands the content it loads from a bundle: the
// parameter records, one per campaign kind, and the interface of the
// component at the root of a content layout. The page calls Initialize
// once, right after it has placed the layout; the content calls
// FinishedCallback once when it is ready to be shown (until then the page
// does not fade in).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmo::Pages::Campaign {

class CampaignUiContentParamBase {
 public:
  virtual ~CampaignUiContentParamBase() = default;
  std::int32_t ManagerId = 0;
  std::function<void()> FinishedCallback;
};

class CampaignVotingUiContentParam : public CampaignUiContentParamBase {};

class CampaignFreebieUiContentParam : public CampaignUiContentParamBase {};

// Its own `managerId` is left unset: the board content reads the base's.
class CampaignChallengeBoardContentParam : public CampaignUiContentParamBase {
 public:
  std::int32_t managerId = 0;
};

class CampaignPrivilegeMovieUiContentParam : public CampaignUiContentParamBase {
 public:
  std::string moviePath;  // the movie's file name on the movie site
  std::int32_t campaignId = 0;
};

class IInitCampaignUiContent {
 public:
  virtual ~IInitCampaignUiContent() = default;
  virtual void Initialize(std::shared_ptr<CampaignUiContentParamBase> param) = 0;
};

}  // namespace Velmo::Pages::Campaign
