// The point rows of the two regenerating points: "Lesson" (LP) and
// "Activity" (AP), by exact type text, and the shop rows that sell them. The
// header asks these on every frame, so they answer from a lazy index.
#pragma once

#include "masterdata/records/item.h"
#include "masterdata/records/shop.h"

namespace Velmo::MasterData::Lookups {

namespace Point {
// The first row of that type; the empty record (recovery 0 minutes) when none.
::DTO::DTOPoint GetAP();
::DTO::DTOPoint GetLP();
}  // namespace Point

namespace ShopPoint {
// The first shop-point row whose `pointId` is the id of Point::GetAP() (or
// GetLP()); the empty record when none.
::DTO::DTOShopPoint GetAP();
::DTO::DTOShopPoint GetLP();
}  // namespace ShopPoint

}  // namespace Velmo::MasterData::Lookups
