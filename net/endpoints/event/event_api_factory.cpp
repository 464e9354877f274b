/*
 * Reads the kind from the event master data, keeping that lookup out of the template header.
 */
#include "net/endpoints/event/event_api_factory.h"

#include "masterdata/master_data_accessor.h"

namespace Velmo::API {

Logic::EventType EventAPIFactory::KindOf(std::int32_t eventId) {
  return Game::MasterDataAccessor::eventManager().GetType(eventId);
}

}  // namespace Velmo::API
