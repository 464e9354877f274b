// The kind classes of the request names of group 1.
#include "net/endpoints/event/event_kind_table.h"

namespace Velmo::API {

VELMO_EVENT_REQUEST_NAMES_1(VELMO_EVENT_DEFINE_TABLE_ENTRY)

}  // namespace Velmo::API
