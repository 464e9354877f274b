// Every ordinary game table's accessor, for the few files that read tables
// of every family (round trips, the package loader's checks).
#pragma once

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/catalogue/work_accessors.h"
