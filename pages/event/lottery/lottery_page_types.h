// The layout types of the prize lottery pages, registered by the app's
// start-up.
#pragma once

namespace Velmo::Pages::EventLottery {

void RegisterLotteryPageTypes();

}  // namespace Velmo::Pages::EventLottery
