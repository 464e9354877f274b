// The headers precompiled for the player layer and everything above it
// (the net, assets, UI, story, app and page layers, the servers, tools and
// front end): those of the master data layer, the UI objects, and the
// player's records and store.
#pragma once

#include "cmake/pch/masterdata.h"

#include "engine/net/http_request.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/storage/save_data_controller.h"
#include "player/event/event_records.h"
#include "player/event/event_state.h"
#include "player/records/campaign.h"
#include "player/records/card.h"
#include "player/records/chara.h"
#include "player/records/deck.h"
#include "player/records/progress.h"
#include "player/records/user.h"
#include "player/records/user_tables.h"
#include "player/records/work.h"
#include "player/store/user_data.h"
