// The shop badge rule over small shop and event tables and a pinned server
// clock: limited-time sales at their bounds, permanent entries, event shop
// items, and the seen list shared by the three shop tables.
#include "app/widgets/badge_util.h"

#include <gtest/gtest.h>

#include "app/popups/shell_widgets.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/badge.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_reader.h"
#include "tests/boot/booted_app.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::App {
namespace {

using Engine::DateTime;

const std::vector<std::string> kShopColumns{"id", "startAt", "endAt"};
// The same instant as the pinned `clock` of the fixture. The two must be changed together, or the
// cases that start or end "now" no longer sit on the bound.
const char* const kNow = "2025-03-10 12:00:00";

// Each test fills the tables, makes a badge and lets BadgeUtil decide on it. The seen list lives
// in static save data, so it is emptied both before and after a test to keep one test's ids out of
// the next.
class BadgeUtilTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    AppliSaveData::set_hasSeenShopItemIds({});
  }
  void TearDown() override {
    AppliSaveData::set_hasSeenShopItemIds({});
    BootedUITest::TearDown();
  }

  // The three shop tables and one running event whose shop is `eventShop`.
  void Tables(const std::vector<Tools::MasterFixture::Row>& items,
              const std::vector<Tools::MasterFixture::Row>& inventories,
              const std::vector<Tools::MasterFixture::Row>& costumes,
              const std::vector<Tools::MasterFixture::Row>& eventShop = {}) {
    // A test may call this again to swap the tables: every table is given anew, and those passed
    // as {} become empty, before Load runs.
    master.Table("shop/item", kShopColumns, items);
    master.Table("shop/inventory", kShopColumns, inventories);
    master.Table("shop/costume", kShopColumns, costumes);
    // Event 7 runs through the whole of March 2025 and so covers the pinned 10 March. Its
    // moduleName has to match the folder in the event shop's table name below, m7 in both.
    master.Table("event/manager", {"id", "type", "terms", "moduleName", "startAt", "endAt"},
                 {{7, "pvr", 0, "m7", "2025-03-01 00:00:00", "2025-03-31 23:59:59"}});
    master.Table("event/m7/shop/item", {"id", "startAt", "endAt"}, eventShop);
    master.Table("constant", {"id", "name", "value"}, {{15, "BADGE_MAX", "99"}});
    master.Table("message", {"id", "messageId", "message", "messageKo"}, {{736, "form_badge_limit", "{0}+", "{0}+"}});
    master.Load();
  }

  // The badge starts inactive, so a test that finds it shown knows that SetShopBadge turned it on.
  // Gives null, after recording a failure, when the layout cannot be read.
  Badge* MakeBadge() {
    auto read = Engine::LayoutReader::Read(R"({"name": "Badge", "active": false,
        "components": [{"type": "Image"}, {"type": "Badge", "_text": "Num", "_textForExclamation": "Mark",
                        "_image": "."}],
        "children": [{"name": "Num", "components": [{"type": "Text"}]},
                     {"name": "Mark", "components": [{"type": "Text"}]}]})");
    EXPECT_TRUE(read) << read.error;
    return read ? harness.runtime().Instantiate(*read.root, nullptr)->GetComponent<Badge>() : nullptr;
  }
  static bool Shown(const Badge* b) { return b->gameObject()->activeSelf(); }

  Tools::PinnedClock clock{DateTime::FromCivil(2025, 3, 10, 12, 0, 0)};
  Tools::MasterFixture master{"badge_rules"};
};

TEST_F(BadgeUtilTest, ALimitedSaleLightsTheBadgeFromItsFirstSecondToItsLast) {
  struct Case {
    const char* what;
    const char* startAt;
    const char* endAt;
    bool lit;
  };
  // Both bounds belong to the sale: a start or an end equal to 12:00:00 lights the badge, while a
  // start at 12:00:01 or an end at 11:59:59 does not. A row with a start but no end does not count
  // as limited, even though it has begun.
  for (const Case& c : {Case{"starts now", kNow, "2025-03-20 00:00:00", true},
                        Case{"starts in a second", "2025-03-10 12:00:01", "2025-03-20 00:00:00", false},
                        Case{"ends now", "2025-03-01 00:00:00", kNow, true},
                        Case{"ended a second ago", "2025-03-01 00:00:00", "2025-03-10 11:59:59", false},
                        Case{"permanent", "", "", false}, Case{"no end", "2025-03-01 00:00:00", "", false}}) {
    SCOPED_TRACE(c.what);
    // Item 1 is the only row in any shop table, so the badge depends on its dates alone.
    Tables({{1, c.startAt, c.endAt}}, {}, {});
    Badge* badge = MakeBadge();
    ASSERT_NE(badge, nullptr);
    BadgeUtil::SetShopBadge(badge, 0);
    EXPECT_EQ(Shown(badge), c.lit);
    EXPECT_EQ(badge->_textForExclamation->text, "!");
  }
}

TEST_F(BadgeUtilTest, InventoriesCostumesAndEventShopsCountToo) {
  // Item 1 is permanent and lights nothing by itself, so in each of the three rounds the light can
  // come only from the one dated row in another table.
  Tables({{1, "", ""}}, {{2, "2025-03-01 00:00:00", "2025-03-20 00:00:00"}}, {});
  Badge* badge = MakeBadge();
  BadgeUtil::SetShopBadge(badge, 0);
  EXPECT_TRUE(Shown(badge)) << "an inventory on sale";

  Tables({{1, "", ""}}, {}, {{3, "2025-03-01 00:00:00", "2025-03-20 00:00:00"}});
  // A fresh, inactive badge for each round; the lit one from the round before would pass the check
  // without any work.
  badge = MakeBadge();
  BadgeUtil::SetShopBadge(badge, 0);
  EXPECT_TRUE(Shown(badge)) << "a costume on sale";

  Tables({{1, "", ""}}, {}, {}, {{40, "2025-03-01 00:00:00", "2025-03-20 00:00:00"}});
  badge = MakeBadge();
  BadgeUtil::SetShopBadge(badge, 0);
  EXPECT_TRUE(Shown(badge)) << "an item of the running event's shop on sale";
  // The event shop item is not part of the seen list.
  BadgeUtil::UpdateShopHasSeenList();
  // Inventories and costumes are empty in this round, so the list holds item 1 alone and the
  // event's item 40 is left out.
  EXPECT_EQ(AppliSaveData::hasSeenShopItemIds(), std::vector<std::int32_t>{1});
}

TEST_F(BadgeUtilTest, ANumberShowsInPlaceOfTheMark) {
  // The item is on sale, so with 0 as the number this badge would show the mark; the 3 takes its
  // place.
  Tables({{1, "2025-03-01 00:00:00", "2025-03-20 00:00:00"}}, {}, {});
  Badge* badge = MakeBadge();
  BadgeUtil::SetShopBadge(badge, 3);
  EXPECT_TRUE(Shown(badge));
  EXPECT_EQ(badge->_text->text, "3");
  EXPECT_TRUE(badge->_text->gameObject()->activeSelf());
  EXPECT_FALSE(badge->_textForExclamation->gameObject()->activeSelf());
}

TEST_F(BadgeUtilTest, TheSeenListHoldsEveryShopIdOnceAndNewRowsAreUnseen) {
  // Id 2 is in items and inventories, id 1 in items and costumes. Reading 1, 2, then 2, 5, then 9,
  // 1 and dropping repeats gives 1, 2, 5, 9.
  Tables({{1, "", ""}, {2, "", ""}}, {{2, "", ""}, {5, "", ""}}, {{9, "", ""}, {1, "", ""}});
  EXPECT_TRUE(BadgeUtil::HasUnSeenItem());
  BadgeUtil::UpdateShopHasSeenList();
  EXPECT_EQ(AppliSaveData::hasSeenShopItemIds(), (std::vector<std::int32_t>{1, 2, 5, 9}))
      << "items, then inventories, then costumes; repeats kept once";
  EXPECT_FALSE(BadgeUtil::HasUnSeenItem());

  // A new permanent item is unseen, but lights no badge without a sale.
  Tables({{1, "", ""}, {2, "", ""}, {3, "", ""}}, {{2, "", ""}, {5, "", ""}}, {{9, "", ""}, {1, "", ""}});
  // The stored list is still 1, 2, 5, 9, so the new id 3 alone makes the answer true.
  EXPECT_TRUE(BadgeUtil::HasUnSeenItem());
  Badge* badge = MakeBadge();
  // Switched on by hand so that the check proves SetShopBadge hides a badge, and does not merely
  // leave a hidden one alone.
  badge->gameObject()->SetActive(true);
  BadgeUtil::SetShopBadge(badge, 0);
  EXPECT_FALSE(Shown(badge));

  // An inventory id equal to a seen item id counts as seen.
  Tables({{1, "", ""}}, {{1, "", ""}}, {});
  AppliSaveData::set_hasSeenShopItemIds({1});
  EXPECT_FALSE(BadgeUtil::HasUnSeenItem());
}

}  // namespace
}  // namespace Velmo::App
