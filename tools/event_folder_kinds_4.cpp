/*
 * Defines WriteBds and WriteSsp by expanding their kinds' table lists.
 */
#include "tools/event_folder_kinds.h"

namespace Velmo::Tools::EventFolderKinds {

VELMO_EVENT_FOLDER_WRITER(WriteBds, VELMO_EVENT_TABLES_BDS)
VELMO_EVENT_FOLDER_WRITER(WriteSsp, VELMO_EVENT_TABLES_SSP)

}  // namespace Velmo::Tools::EventFolderKinds
