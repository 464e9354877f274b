#include "masterdata/lookups/challenge_lookups.h"

#include <optional>
#include <string>

#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

// Ids are the table's key, so the keyed find gives the first row with the id
// that a walk over the rows would give.
::DTO::DTOChallengeContent ChallengeContent::FindById(int id) {
  return Game::MasterDataAccessor::challengeContent().Find(id);
}

::DTO::DTOChallengeContent ChallengeContent::FindByType(std::string_view type) {
  static FirstMatchIndex<::DTO::Accessor::ChallengeContentMasterAccessor, std::string> byType(
      [](const ::DTO::DTOChallengeContent& row) { return std::optional<std::string>(row.type); });
  return byType.FindOrDefault(Game::MasterDataAccessor::challengeContent(), std::string(type));
}

}  // namespace Velmo::MasterData::Lookups
