/*
 * Chooses the logic class for a transition text by its banner kind and gives the caller sole
 * ownership of the new object.
 */
#include "pages/home/navigation/navigation_logic_factory.h"

namespace Velmo::Pages::Home {

namespace {

template <class T>
std::unique_ptr<NavigationTypeLogicBase> Make(const std::string& transition) {
  return std::make_unique<T>(transition);
}

}  // namespace

std::unique_ptr<NavigationTypeLogicBase> NavigationLogicFactory::GetBannerLogic(const std::string& transition) {
  switch (SubNavigationUtils::GetTypeOfBanner(transition)) {
    // Both gacha kinds share one class, which tells them apart again through bannerType().
    case BannerType::GACHA:
    case BannerType::GROUP_GACHA: return Make<GachaNavigation>(transition);
    case BannerType::EVENT: return Make<EventNavigation>(transition);
    case BannerType::CAMPAIGN: return Make<CampaignNavigation>(transition);
    case BannerType::EVENT_REAL_LOTTERY_RESULT: return Make<LotteryResultNavigation>(transition);
    case BannerType::SNS_CAMPAIGN: return Make<SnsCampaignNavigation>(transition);
    case BannerType::VOTING: return Make<VotingNavigation>(transition);
    case BannerType::FREEBIE: return Make<FreebieNavigation>(transition);
    case BannerType::CHALLENGE_BOARD: return Make<ChallengeBoardNavigation>(transition);
    case BannerType::LESSON: return Make<LessonNavigation>(transition);
    case BannerType::INFORMATION: return Make<InformationNavigation>(transition);
    case BannerType::SUMMARY_BANNER: return Make<SummaryInfoNavigation>(transition);
    // These two kinds leave the switch for the base class, whose GetTransition opens a page for
    // SHOP_ITEM and gives an empty action for DEFAULT, the kind an unknown first segment also
    // gets.
    case BannerType::DEFAULT:
    case BannerType::SHOP_ITEM: break;
  }
  return Make<NavigationTypeLogicBase>(transition);
}

}  // namespace Velmo::Pages::Home
