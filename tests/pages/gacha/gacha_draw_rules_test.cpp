// The draw button's and the confirmation's rules over small tables: the
// balloon table (the first row that holds decides), the price of a ticket
// entry, the step balloon at and below the highest step, the card-box check
// and the holdings before and after per consume type.
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "masterdata/message_define.h"
#include "pages/gacha/shared/gacha_page_rules.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::Pages::Gacha {
namespace {

// Checks the rule functions behind the draw button and the confirmation popup without opening a
// page. The fixture fills small master tables and the global player store, and the tests then pass
// hand-built draw options to the rules and compare the returned text, numbers and flags. The two
// ids tie these inputs together: the step table's name ends in the gacha id, and the held tickets
// carry the ticket id. A change to the fixture's amounts therefore shifts expected values in
// several tests.
constexpr std::int32_t kGacha = 9;
constexpr std::int32_t kTicket = 7;

class GachaDrawRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using M = MessageDefine;
    master.Table("message", {"id", "messageId", "message", "messageKo"},
                 {{M::gacha_size_count_after, "gacha_size_count_after", "last step {0}", ""},
                  {M::gacha_size_count, "gacha_size_count", "step {0}", ""},
                  {M::gacha_form_limit_count, "gacha_form_limit_count", "daily {0}", ""},
                  {M::gacha_form_limit_count_left, "gacha_form_limit_count_left", "daily {0} left {1}", ""},
                  {M::gacha_form_count_left, "gacha_form_count_left", "only {0}", ""},
                  {M::gacha_form_possession, "gacha_form_possession", "held {0}", ""},
                  {5000, "gacha_label", "the label", ""}});
    // The 9 in the table name must equal kGacha. Its highest step, 3, decides when the "last step"
    // wording applies.
    master.Table("gacha/step/9", {"id", "step"}, {{1, 1}, {2, 2}, {3, 3}});
    master.Load();
    // Two separate tickets of one kind, so the held count is 2. Both expire after the pinned
    // clock's date.
    Player::UserData::data().Ticket = {{1, kTicket, "2031-01-01 00:00:00"}, {2, kTicket, "2031-01-01 00:00:00"}};
    // 100 paid and 200 free diamonds, 300 in total.
    Player::UserData::set_Currency({{1, Logic::kDiamondCurrencyId, 100, 200}});
  }
  // The player store is global, so it is emptied to keep these holdings out of later tests.
  void TearDown() override { Player::UserData::set_data({}); }

  // A ticketId of 0 makes the option cost diamonds; another value makes it cost a ticket.
  static Gacha Entry(std::int32_t price, std::int32_t ticketId = 0) {
    Gacha entry;
    entry.gachaMasterId = kGacha;
    entry.masterId = 1;
    entry.times = 1;
    entry.price = price;
    entry.ticketId = ticketId;
    entry.type = EnumList::GachaType::Common;
    return entry;
  }

  Engine::Testing::FrameHarness harness{0.1};
  Tools::PinnedClock clock{Engine::DateTime::FromCivil(2030, 1, 1, 12, 0, 0)};
  Tools::MasterFixture master{"gacha_draw_rules"};
};

TEST_F(GachaDrawRulesTest, TheBalloonIsTheFirstRowThatHolds) {
  struct Case {
    const char* what;
    Gacha entry;
    Balloon balloon;
  };
  // Takes the entry by value, so each case changes its own copy.
  const auto with = [](Gacha entry, const char* description, bool daily, std::int32_t limit) {
    entry.description = description;
    entry.isDaily = daily;
    entry.numberLimit = limit;
    return entry;
  };
  // The first case also meets the daily and limit rows, which proves the label's precedence; its
  // "5000" is a message id, resolved to "the label". No draws are stored, so a daily limit of 3
  // leaves 3.
  const Case cases[] = {
      {"its own label first", with(Entry(250), "5000", true, 3), {true, "the label", false}},
      {"daily, one draw", with(Entry(250), "", true, 1), {true, "daily 1", false}},
      {"daily, three draws, none drawn", with(Entry(250), "", true, 3), {true, "daily 3 left 3", false}},
      {"a limit", with(Entry(250), "", false, 2), {true, "only 2", false}},
      {"a ticket held twice", with(Entry(250, kTicket), "", false, 0), {true, "held 2", true}},
      {"diamonds without limit", with(Entry(250), "", false, 0), {false, "", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Balloon balloon = DrawBalloon(c.entry);
    EXPECT_EQ(balloon.shown, c.balloon.shown);
    EXPECT_EQ(balloon.text, c.balloon.text);
    EXPECT_EQ(balloon.showConsumeImage, c.balloon.showConsumeImage);
  }
}

TEST_F(GachaDrawRulesTest, ATicketEntryCostsOneWhateverItsPriceAndStepsNameTheLastOne) {
  EXPECT_EQ(PriceText(Entry(250, kTicket)), "1");
  EXPECT_EQ(PriceText(Entry(250)), "250");
  Gacha step = Entry(250);
  // Entry leaves step unset, and such an option has no step balloon.
  EXPECT_EQ(StepBalloonText(step), std::nullopt);
  step.step = 2;
  EXPECT_EQ(StepBalloonText(step), "step 2");
  step.step = 3;
  EXPECT_EQ(StepBalloonText(step), "last step 3");
}

TEST_F(GachaDrawRulesTest, TheCardBoxNeedsRoomForEveryCardButAFriendDrawsNone) {
  // set_card sets the box's capacity, while set_Card replaces the owned cards. With 95 of 100
  // places taken, ten draws fail, and five fit because filling the box exactly is allowed.
  Player::UserData::set_card(100);
  Player::UserData::set_Card(std::vector<Player::Card>(95));
  Gacha entry = Entry(250);
  entry.times = 10;
  EXPECT_FALSE(CardBoxHasRoom(entry));
  entry.times = 5;
  EXPECT_TRUE(CardBoxHasRoom(entry));
  entry.times = 10;
  entry.type = EnumList::GachaType::Friend;
  EXPECT_TRUE(CardBoxHasRoom(entry));
}

TEST_F(GachaDrawRulesTest, TheConfirmationCountsWhatPaysForTheDraw) {
  struct Case {
    const char* what;
    Gacha entry;
    std::int64_t before, after;
    bool canDraw;
  };
  Gacha paidOnly = Entry(250);
  paidOnly.isPaidOnly = true;
  // Free and paid together give 300 - 250 = 50. Paid only gives 100 - 250, shown as 0 and refused.
  // The ticket case ignores the price of 250 and takes one of two.
  const Case cases[] = {
      {"free and paid diamonds", Entry(250), 300, 50, true},
      {"paid diamonds only, never below 0", paidOnly, 100, 0, false},
      {"a ticket, whatever the price", Entry(250, kTicket), 2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawConfirmation confirmation = ConfirmationFor(c.entry);
    EXPECT_EQ(confirmation.before, c.before);
    EXPECT_EQ(confirmation.after, c.after);
    EXPECT_EQ(confirmation.canDraw, c.canDraw);
  }
}

}  // namespace
}  // namespace Velmo::Pages::Gacha
