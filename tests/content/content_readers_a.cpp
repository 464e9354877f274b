/*
 * Fills the reader map for the tables from campaign to item. Each list macro applies
 * VELMO_CONTENT_READER to its tables, storing one lambda per key; a table is read only when its
 * lambda is called.
 */
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "tests/content/content_readers.h"

namespace Velmo::Testing {

void AddCardToItemReaders(TableReaders& readers) {
  // The macro assigns to a variable named `readers`, so the parameter must keep that name.
  VELMO_CATALOGUE_CAMPAIGN(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_CARD(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_CHALLENGE(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_CHARA(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_GACHA(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_HOME(VELMO_CONTENT_READER)
  VELMO_CATALOGUE_ITEM(VELMO_CONTENT_READER)
}

}  // namespace Velmo::Testing
