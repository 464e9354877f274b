#include "net/endpoints/event/event_api_factory.h"

#include "masterdata/master_data_accessor.h"

namespace Velmo::API {

Logic::EventType EventAPIFactory::KindOf(std::int32_t eventId) {
  const auto kind = Game::MasterDataAccessor::eventManager().GetType(eventId);
  return Logic::EventTypeOf(static_cast<std::int32_t>(kind));
}

}  // namespace Velmo::API
