/*
 * Defines WriteDvr and WriteCcp by expanding their kinds' table lists.
 */
#include "tools/event_folder_kinds.h"

namespace Velmo::Tools::EventFolderKinds {

VELMO_EVENT_FOLDER_WRITER(WriteDvr, VELMO_EVENT_TABLES_DVR)
VELMO_EVENT_FOLDER_WRITER(WriteCcp, VELMO_EVENT_TABLES_CCP)

}  // namespace Velmo::Tools::EventFolderKinds
