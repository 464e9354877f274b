// The layout types of the prize-winner application form, registered by the
// app's start-up.
#pragma once

namespace Velmo::Pages::Prize {

void RegisterPrizePageTypes();

}  // namespace Velmo::Pages::Prize
