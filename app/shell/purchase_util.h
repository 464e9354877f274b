// What the app asks of the phone store: whether it sells in Japanese yen
// (the store region's currency, ISO 4217 "JPY").
#pragma once

#include "engine/core/device.h"

namespace Velmo::App::PurchaseUtil {

inline bool IsISO4217JPY() { return Engine::Device::storeCurrencyCode() == "JPY"; }

}  // namespace Velmo::App::PurchaseUtil
