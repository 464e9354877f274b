// Every event kind's tables: records, containers and accessors. The
// registry only declares the event accessors, so a file that reads event
// tables of several kinds includes this; one that reads a single kind can
// include that kind's header instead.
#pragma once

#include "masterdata/event/generated/event_tables_bds.h"
#include "masterdata/event/generated/event_tables_ccp.h"
#include "masterdata/event/generated/event_tables_dvr.h"
#include "masterdata/event/generated/event_tables_mcp.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/event/generated/event_tables_ssp.h"
#include "masterdata/event/generated/event_tables_tvr.h"
