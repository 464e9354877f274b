/*
 * Maps each campaign kind to a string literal, so the returned views stay valid throughout the
 * run.
 */
#include "app/navigation/prize_page_params.h"

namespace Velmo::App::CampaignTypeExt {

std::string_view GetTypeString(CampaignType type) {
  switch (type) {
    case CampaignType::Voting: return "voting";
    case CampaignType::Freebie: return "freebie";
  }
  return {};
}

}  // namespace Velmo::App::CampaignTypeExt
