/*
 * Fills the reader map for the tables from lesson to work through the list macros, then adds the
 * message table by hand. Storing a reader loads nothing, and a key already in the map is replaced.
 */
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_registry.h"
#include "masterdata/message_master_accessor.h"
#include "tests/content/content_readers.h"

namespace Velmo::Testing {

void AddLessonToWorkReaders(TableReaders& readers) {
  VELMO_CATALOGUE_LESSON(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_MEMORY(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_MISC(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_REWARD(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_SHOP(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_TUTORIAL(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_WORK(VELMO_CONTENT_READER)
  readers["message"] = [](std::optional<std::int32_t> index) {
    // Reached by its accessor type in the registry, not through a MasterDataAccessor member as the
    // macro does it.
    return ReadTable(Game::MasterDataRegistry::Member<::DTO::Accessor::MessageMasterAccessor>(), index);
  };
}

}  // namespace Velmo::Testing
