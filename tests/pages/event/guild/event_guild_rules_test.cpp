// The guild page's rules without a page: the tabs of each role, the tabs
// kept from use outside the guild term, the entry alert's day threshold
// with saved check times that do or do not read, the form's limits in
// characters, policy masks, the board's cooldown and the board merges of
// answers that overlap what is shown.
#include <gtest/gtest.h>

#include <vector>

#include "net/endpoints/event/event_guild_requests.h"
#include "pages/event/shared/event_tvr_guild_rules.h"

namespace Velmo::Pages::Event::GuildRules {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Dereferences the parse result unchecked, so the text has to be a readable time; use it for
// literals only.
DateTime At(const char* text) { return *DateTime::Parse(text); }
// Counts in units of 100 nanoseconds: 3,600 seconds times 10,000,000 make the 36,000,000,000 of
// one hour.
TimeSpan Hours(std::int64_t h) { return TimeSpan(h * 36'000'000'000LL); }

TEST(GuildTabs, EachRoleGetsItsTabsAndFirstTab) {
  Logic::EventGuildInfo guild;
  // A guild left at its default values means that the player has none; once the id is set, the
  // leader's id separates leader from member.
  EXPECT_EQ(RoleOf(guild, "p1"), Role::NoGuild);
  guild.id = 20101;
  guild.leaderPlayerId = "p1";
  EXPECT_EQ(RoleOf(guild, "p1"), Role::Leader);
  EXPECT_EQ(RoleOf(guild, "p2"), Role::Member);

  struct Case {
    Role role;
    bool build;
    std::vector<TabType> tabs;
    // Not necessarily the first of the tabs: a player without a guild who cannot build one starts
    // on SearchGuilds, the last of three.
    TabType initial;
  };
  const Case cases[] = {
      {Role::Leader,
       false,
       {TabType::Home, TabType::Board, TabType::AppliedPlayers, TabType::InvitingPlayers, TabType::SearchPlayers},
       TabType::Home},
      {Role::Member, true, {TabType::Home, TabType::Board}, TabType::Home},
      {Role::NoGuild, true, {TabType::BuildGuild}, TabType::BuildGuild},
      {Role::NoGuild,
       false,
       {TabType::ApplyingGuilds, TabType::InvitedGuilds, TabType::SearchGuilds},
       TabType::SearchGuilds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.role));
    const TabSet set = TabsFor(c.role, c.build);
    EXPECT_EQ(set.tabs, c.tabs);
    EXPECT_EQ(set.initial, c.initial);
  }
  for (TabType type : {TabType::InvitingPlayers, TabType::AppliedPlayers, TabType::SearchPlayers}) {
    EXPECT_FALSE(IsTabUsable(type, false));
    EXPECT_TRUE(IsTabUsable(type, true));
  }
  EXPECT_TRUE(IsTabUsable(TabType::Board, false));
}

TEST(GuildAlert, TheDayThresholdAndTheTermsBounds) {
  // All times in the table are offsets from this one. The notice needs less than four full days:
  // 95 hours before it gives CloseSoon, 96 hours, exactly four days, gives None.
  const DateTime close = At("2031-02-20 23:59:59");
  struct Case {
    const char* why;
    Role role;
    bool inTerm;
    DateTime now;
    std::optional<DateTime> lastCheck;
    std::optional<DateTime> closeAt;
    Alert expected;
  };
  // The last visit matters twice. A check 10 hours ago silences CloseSoon, one 105 hours ago does
  // not. After the close, ClosedSinceLast needs the close to lie between the last check and now: a
  // check at -30 hours gives it at +30, one at +30 no longer does at +60.
  const Case cases[] = {
      {"no guild outside the term", Role::NoGuild, false, close + Hours(1), std::nullopt, close, Alert::EndNotice},
      {"a member never", Role::Member, true, close - Hours(1), std::nullopt, close, Alert::None},
      {"3 days 23 hours before", Role::Leader, true, close - Hours(95), close - Hours(200), close, Alert::CloseSoon},
      {"exactly 4 days before", Role::Leader, true, close - Hours(96), close - Hours(200), close, Alert::None},
      {"second visit within a day", Role::NoGuild, true, close - Hours(10), close - Hours(20), close, Alert::None},
      {"never checked", Role::NoGuild, true, close - Hours(10), std::nullopt, close, Alert::CloseSoon},
      {"closed since the last visit", Role::Leader, false, close + Hours(30), close - Hours(30), close,
       Alert::ClosedSinceLast},
      {"closed before the last visit", Role::Leader, false, close + Hours(60), close + Hours(30), close, Alert::None},
      {"an unreadable close time", Role::Leader, true, close, close - Hours(48), std::nullopt, Alert::None},
      {"both unreadable", Role::Leader, true, close, std::nullopt, std::nullopt, Alert::ClosedSinceLast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // AlertInput takes the close time before the last check, the reverse of the order in Case.
    // Both are optional times, so a swap would compile unnoticed.
    EXPECT_EQ(DecideAlert(AlertInput{c.role, c.inTerm, c.now, c.closeAt, c.lastCheck}), c.expected);
  }
}

TEST(GuildAlert, CheckTimesAreSavedInOneFormAndForeignTextsCountAsNever) {
  const DateTime at = At("2031-02-05 12:34:56");
  EXPECT_EQ(CheckTimeText(at), "2031-02-05T12:34:56");
  EXPECT_EQ(ReadCheckTime(CheckTimeText(at)), at);
  // The form with a space is one that At reads through DateTime::Parse, yet ReadCheckTime takes
  // only the saved form with a "T". Month 13 has the right form but is no date, so it counts as
  // never checked too.
  for (const char* foreign : {"2/5/2031 12:34:56 PM", "", "2031-02-05 12:34:56", "2031-13-05T12:34:56"}) {
    SCOPED_TRACE(foreign);
    EXPECT_EQ(ReadCheckTime(std::string(foreign)), std::nullopt);
  }
  EXPECT_EQ(ReadCheckTime(std::nullopt), std::nullopt);
}

TEST(GuildForm, LimitsCountCharactersAndAPolicyIsNeeded) {
  // These 30 bytes must pass a limit of ten, which a count of bytes would refuse; one more
  // character makes eleven and fails.
  const std::string ten = "ほしぞらのうたごえだ";  // ten characters of three bytes
  EXPECT_TRUE(IsFormFilled(ten, "c", "まったり"));
  EXPECT_FALSE(IsFormFilled(ten + "ん", "c", "まったり"));
  EXPECT_FALSE(IsFormFilled("", "c", "まったり"));
  EXPECT_FALSE(IsFormFilled("n", std::string(91, 'c'), "まったり"));
  EXPECT_TRUE(IsFormFilled("n", std::string(90, 'c'), "まったり"));
  EXPECT_FALSE(IsFormFilled("n", "c", "")) << "no policy chosen";
}

TEST(GuildPolicies, MasksKeepIdsApartAndDoNotWrap) {
  // Id n sets bit n - 1, so ids 1 and 3 set bits 0 and 2, which makes 0b101.
  EXPECT_EQ(PolicyMask({1, 3}), 0b101);
  EXPECT_EQ(PolicyMask({0}), 1) << "ids below 1 count as bit 0";
  EXPECT_EQ(PolicyMask({65}), 0) << "an id beyond the mask is left out, not wrapped onto id 1";
  // The way back: bits 1, 2 and 4 are set, giving ids 2, 3 and 5 in rising order.
  EXPECT_EQ(PolicyIds(0b10110), (std::vector<std::int32_t>{2, 3, 5}));
}

TEST(GuildBoard, TheCooldownIsAtLeastASecondAndHeightsFollowLines) {
  // Zero, an empty text and a text that is no number all end at the floor of one second.
  EXPECT_EQ(RefreshCooldownSeconds("30"), 30);
  EXPECT_EQ(RefreshCooldownSeconds("0"), 1);
  EXPECT_EQ(RefreshCooldownSeconds(""), 1);
  EXPECT_EQ(RefreshCooldownSeconds("soon"), 1);
  // Counts the separators and not the lines: three lines give 2.
  EXPECT_EQ(LineSeparatorCount("a\nb\nc"), 2);
}

// Keeps the board's order, so the comparisons below check the order as well as the content.
std::vector<std::int32_t> Ids(const std::vector<Logic::EventGuildBoard>& board) {
  std::vector<std::int32_t> ids;
  ids.reserve(board.size());
  for (const auto& m : board) ids.push_back(m.id);
  return ids;
}

Logic::EventGuild BoardOf(const std::vector<std::int32_t>& ids) {
  Logic::EventGuild guild;
  for (std::int32_t id : ids) guild.Board.push_back(Logic::EventGuildBoard{id});
  return guild;
}

TEST(GuildBoard, MergesAddEachMessageOnceInOrder) {
  Logic::EventGuild stored = BoardOf({5, 4, 3});
  API::EventGuildBoardGetPost newer;
  // Type 1 puts the answer in front: of 7, 6, 5 the 5 is already shown, so only 7 and 6 are added
  // ahead of it.
  newer.type = 1;
  API::GuildMerge::BoardGet(stored, BoardOf({7, 6, 5}), newer);
  EXPECT_EQ(Ids(stored.Board), (std::vector<std::int32_t>{7, 6, 5, 4, 3}));
  API::EventGuildBoardGetPost older;
  // Type 0 adds at the end. The 3 is already shown and the 2 comes twice in the same answer, so
  // repeats within one answer have to be dropped as well.
  older.type = 0;
  API::GuildMerge::BoardGet(stored, BoardOf({3, 2, 2, 1}), older);
  EXPECT_EQ(Ids(stored.Board), (std::vector<std::int32_t>{7, 6, 5, 4, 3, 2, 1}));
  // A post answered after a fetch that already brought the posted line.
  API::GuildMerge::BoardPost(stored, BoardOf({7}), API::EventGuildBoardPostPost{});
  EXPECT_EQ(Ids(stored.Board), (std::vector<std::int32_t>{7, 6, 5, 4, 3, 2, 1}));
  // A posted line that is not shown yet goes to the front, which keeps the newest message first.
  API::GuildMerge::BoardPost(stored, BoardOf({8}), API::EventGuildBoardPostPost{});
  EXPECT_EQ(Ids(stored.Board).front(), 8);
}

}  // namespace
}  // namespace Velmo::Pages::Event::GuildRules
