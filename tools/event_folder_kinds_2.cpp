/*
 * Defines WriteMcp and WritePrd by expanding their kinds' table lists.
 */
#include "tools/event_folder_kinds.h"

namespace Velmo::Tools::EventFolderKinds {

VELMO_EVENT_FOLDER_WRITER(WriteMcp, VELMO_EVENT_TABLES_MCP)
VELMO_EVENT_FOLDER_WRITER(WritePrd, VELMO_EVENT_TABLES_PRD)

}  // namespace Velmo::Tools::EventFolderKinds
