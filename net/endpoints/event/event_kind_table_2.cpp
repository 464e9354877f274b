// The kind classes of the request names of group 2.
#include "net/endpoints/event/event_kind_table.h"

namespace Velmo::API {

VELMO_EVENT_REQUEST_NAMES_2(VELMO_EVENT_DEFINE_TABLE_ENTRY)

}  // namespace Velmo::API
