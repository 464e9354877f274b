/*
 * Finds the AP and LP rows in the point table by type text, and their shop rows in two hops:
 * ShopPoint takes the id of the Point row and looks it up as pointId. Both hops use function-local
 * indexes that last between calls and follow the accessor's container, and both return rows by
 * value.
 */
#include "masterdata/lookups/point_lookups.h"

#include <optional>
#include <string>
#include <string_view>

#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

namespace {

using Game::MasterDataAccessor;

::DTO::DTOPoint PointOfType(std::string_view type) {
  static FirstMatchIndex<::DTO::Accessor::PointMasterAccessor, std::string> byType(
      [](const ::DTO::DTOPoint& row) { return std::optional<std::string>(row.type); });
  return byType.FindOrDefault(MasterDataAccessor::point(), std::string(type));
}

::DTO::DTOShopPoint ShopPointOf(int pointId) {
  // The key is the point's id, not the shop row's own: shop row 7 with pointId 2 is found under 2.
  static FirstMatchIndex<::DTO::Accessor::ShopPointMasterAccessor, int> byPoint(
      [](const ::DTO::DTOShopPoint& row) { return std::optional<int>(row.pointId); });
  return byPoint.FindOrDefault(MasterDataAccessor::shopPoint(), pointId);
}

}  // namespace

::DTO::DTOPoint Point::GetAP() { return PointOfType("Activity"); }
::DTO::DTOPoint Point::GetLP() { return PointOfType("Lesson"); }

::DTO::DTOShopPoint ShopPoint::GetAP() { return ShopPointOf(Point::GetAP().id); }
::DTO::DTOShopPoint ShopPoint::GetLP() { return ShopPointOf(Point::GetLP().id); }

}  // namespace Velmo::MasterData::Lookups
