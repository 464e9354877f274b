/*
 * Defines WritePvr and WriteTvr by expanding their kinds' table lists.
 */
#include "tools/event_folder_kinds.h"

namespace Velmo::Tools::EventFolderKinds {

VELMO_EVENT_FOLDER_WRITER(WritePvr, VELMO_EVENT_TABLES_PVR)
VELMO_EVENT_FOLDER_WRITER(WriteTvr, VELMO_EVENT_TABLES_TVR)

}  // namespace Velmo::Tools::EventFolderKinds
