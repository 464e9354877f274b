// The guild benefit popups: the leader bonus worked out exactly from the
// constant's decimal text (where single precision would lose points above
// 2^24) and never below 0, the four values of each popup with the
// acquired points kept at 0 or more, and the popups counting up to them
// from the guild's own layouts.
#include "app/popups/event_guild_benefit_popups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/ui/ui_driver.h"
#include "tests/app/popups/event_work_list_fixture.h"

namespace Velmo::App::Testing {
namespace {

// 16777216, the point from which a float no longer holds every whole number: 16777217 becomes
// 16777216.
constexpr std::int64_t k2p24 = std::int64_t{1} << 24;

// The cases fix four rules. A fraction is cut off, so 10 x 0.25 = 2.5 gives 2. Spaces around the
// rate are ignored. A negative product gives 0, and so does text that is not a plain decimal,
// which rules out "1e2" too. A product beyond 64 bits stays at the largest value instead of
// wrapping.
TEST(GuildLeaderBonus, IsTheBenefitTimesTheRateExactlyAndNeverNegative) {
  struct Case {
    std::int64_t benefit;
    const char* rate;
    std::int64_t bonus;
  };
  const Case cases[] = {
      {0, "1.2", 0},
      {300, "1.2", 360},
      {k2p24 + 1, "1", k2p24 + 1},    // single precision gives 2^24
      {k2p24 + 1, "1.2", 20132660},   // 20132660.4
      {100000001, "1.2", 120000001},  // single precision gives 120000000
      {10, "0.25", 2},                // 2.5, toward zero
      {7, " 2 ", 14},
      {-300, "1.2", 0},
      {300, "-0.5", 0},
      {300, "", 0},
      {300, "1.2.3", 0},
      {300, "abc", 0},
      {300, "1e2", 0},
      {std::numeric_limits<std::int64_t>::max(), "2", std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.benefit) + " x '" + c.rate + "'");
    EXPECT_EQ(GuildLeaderBonus(c.benefit, c.rate), c.bonus);
  }
}

// The acquired points are what is left of the total: 1000 - 300 = 700 for a member, 1000 - 300 -
// 360 = 340 for a leader. With 600 and 720 the rest would be -320 and becomes 0, while the other
// three values pass through unchanged. Despite its name, totalAcquiredPoint carries the leader's
// bonus and is 0 for a member.
TEST(GuildBenefitValues, KeepTheAcquiredPointsAtZeroOrMore) {
  struct Case {
    const char* name;
    EventPvrPointResultPopupParam values;
    std::int64_t acquired, special, totalAcquired, total;
  };
  const Case cases[] = {
      {"member", GuildBenefitValues(300, 1000), 700, 300, 0, 1000},
      {"member, no benefit", GuildBenefitValues(0, 500), 500, 0, 0, 500},
      {"member, benefit over the total", GuildBenefitValues(1200, 1000), 0, 1200, 0, 1000},
      {"member, 2^24 + 1", GuildBenefitValues(k2p24 + 1, 2 * k2p24 + 3), k2p24 + 2, k2p24 + 1, 0, 2 * k2p24 + 3},
      {"leader", GuildLeaderBenefitValues(300, 1000, 360), 340, 300, 360, 1000},
      {"leader, acquired below 0", GuildLeaderBenefitValues(600, 1000, 720), 0, 600, 720, 1000},
      {"leader, no benefit", GuildLeaderBenefitValues(0, 0, 0), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.values.acquiredPoint, c.acquired);
    EXPECT_EQ(c.values.specialPoint, c.special);
    EXPECT_EQ(c.values.totalAcquiredPoint, c.totalAcquired);
    EXPECT_EQ(c.values.totalPoint, c.total);
  }
}

class GuildBenefitPopupsTest : public EventPopupsTest {
 protected:
  // Opens the popup, lets it count up and reads its texts.
  std::map<std::string, std::string> Shown(const std::function<void()>& open, bool leader) {
    // Two seconds let the count-up reach its end; read earlier, the texts would be values in
    // between.
    open();
    harness.StepSeconds(2);
    std::map<std::string, std::string> texts;
    auto* popup = Top<EventPvrPointResultPopup>();
    // An empty map makes the caller's comparison fail with a readable difference instead of a
    // crash on a null popup.
    if (!popup) return texts;
    texts["name"] = popup->gameObject()->name();
    for (const char* field : {"acquired", "special", "total"}) texts[field] = TextAt(field);
    // Asked for on the leader's popup alone, since a missing text would otherwise put an extra
    // entry into the member's map.
    if (leader) texts["totalAcquired"] = TextAt("totalAcquired");
    return texts;
  }
  // Replaces the row with id 54 in the package's constant table and copies every other line. To be
  // called before the popup opens, which works out the bonus.
  void SetLeaderRate(const std::string& value) {
    const std::filesystem::path file = root / "package" / "constant.csv";
    std::ifstream in(file);
    std::stringstream out;
    // The whole table is gathered in memory first, because opening the same file for writing
    // empties it. The comma in the "54," prefix keeps ids such as 540 out.
    for (std::string line; std::getline(in, line);)
      out << (line.rfind("54,", 0) == 0 ? "54,GUILD_LEADER_BONUS," + value : line) << "\n";
    in.close();
    std::ofstream(file) << out.str();
    // Drops the tables already read, so that the next access sees the new rate.
    Game::MasterDataAccessor::Clear();
  }
};

// Both popups get the same 300 and 1000. The leader's bonus of 300 x 1.2 = 360 comes out of the
// acquired points, so the four values still add up to the total.
TEST_F(GuildBenefitPopupsTest, TheMemberAndTheLeaderCountUpToTheirValuesAndATapCloses) {
  MakeReady();
  using Texts = std::map<std::string, std::string>;
  EXPECT_EQ(
      Shown([] { OpenEventTvrBenefitResultPopup(300, 1000); }, false),
      (Texts{
          {"name", "EventTvrBenefitResultPopup"}, {"acquired", "700pt"}, {"special", "300pt"}, {"total", "1000pt"}}));
  ASSERT_TRUE(Engine::UIDriver::Tap(At("Screen")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().currentPopup(), nullptr);

  // The content's rate is 1.2.
  EXPECT_EQ(Shown([] { OpenEventTvrLeaderBenefitResultPopup(300, 1000); }, true),
            (Texts{{"name", "EventTvrLeaderBenefitResultPopup"},
                   {"acquired", "340pt"},
                   {"special", "300pt"},
                   {"totalAcquired", "360pt"},
                   {"total", "1000pt"}}));
  ASSERT_TRUE(Engine::UIDriver::Tap(At("Screen")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().currentPopup(), nullptr);
}

TEST_F(GuildBenefitPopupsTest, AnUnreadableRateGivesTheLeaderNoBonus) {
  // Written before anything opens. A rate that does not read leaves a bonus of 0, so the leader's
  // acquired points are the member's 700.
  SetLeaderRate("many");
  MakeReady();
  using Texts = std::map<std::string, std::string>;
  EXPECT_EQ(Shown([] { OpenEventTvrLeaderBenefitResultPopup(300, 1000); }, true),
            (Texts{{"name", "EventTvrLeaderBenefitResultPopup"},
                   {"acquired", "700pt"},
                   {"special", "300pt"},
                   {"totalAcquired", "0pt"},
                   {"total", "1000pt"}}));
}

}  // namespace
}  // namespace Velmo::App::Testing
