// The parameters of the prize lottery result page
// "event/lottery_result/index" and of the prize-winner application form
// "real_event_application/index", and the campaign kinds the form serves.
// The form's parameter stays in the page history while the form is open;
// the form clears its application record from it when the form goes, so
// no personal value outlives the page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "app/navigation/campaign_page_params.h"
#include "net/endpoints/prize/lottery_result_info_request.h"
#include "player/event/event_registry_information.h"

namespace Velmo::App {

class LotteryConfirmSceneParam : public LotteryAnimationSceneParam {
 public:
  API::LotteryResultInfo resultInfo;
};

enum class CampaignType : std::int32_t { Voting = 0, Freebie = 1 };

namespace CampaignTypeExt {
// "voting", "freebie", or empty for any other value.
std::string_view GetTypeString(CampaignType type);
}  // namespace CampaignTypeExt

class GoodsApplicationFormSceneParam : public UI::SceneChangeParam {
 public:
  enum class ContentType : std::int32_t {
    NONE = 0,
    USER_INPUT = 1,
    USER_CONFIRM = 2,
    FINISHED_REGISTRY = 3,
    ADDRESS_SEARCH = 4,
    USER_REGISTRY_INFO = 5,
    EXPIRED_ERROR = 6
  };
  BOOST_DESCRIBE_NESTED_ENUM(ContentType, NONE, USER_INPUT, USER_CONFIRM, FINISHED_REGISTRY, ADDRESS_SEARCH,
                             USER_REGISTRY_INFO, EXPIRED_ERROR)

  std::int32_t lotteryId = 0;
  Logic::EventRegistryInformation registryInfo;
  ContentType formState = ContentType::NONE;
  std::int32_t awardDetailId = 0;
  std::string termOfUseMessage;
  std::string campaignType;
  std::int32_t campaignManagerId = 0;
  API::LotteryResultInfo resultInfo;
};

}  // namespace Velmo::App
