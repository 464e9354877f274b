#include "app/popups/event_ranking_popups.h"

namespace Velmo::App {

void OpenEventPvrRankingRewardPopup(std::int32_t /*eventId*/, std::string /*title*/, std::int32_t /*ranking*/,
                                    std::vector<Logic::Reward> /*rewardList*/) {}
void OpenEventSspRankingPopup(EventSspRankingPopupParam /*param*/) {}
void OpenEventPvrRankingFilterPopup(EventPvrRankingFilterPopupParam /*popupParam*/) {}

}  // namespace Velmo::App
