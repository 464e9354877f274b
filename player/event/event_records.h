// The player's record in one event and the ranking and guild records of the
// event state. Plain data, field names as the server's JSON members; every
// list starts empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "player/records/card.h"
#include "player/records/deck.h"
#include "player/records/progress.h"
#include "player/records/user_tables.h"
#include "player/records/work.h"

namespace Velmo::Logic {

// Both lists merge separately, so an answer that carries only talk rows leaves the main lesson
// rows as they were.
struct EventUserLesson {
  std::vector<MainLesson> Main;
  Player::UserLessonTalk Talk;
};
// Boost.Describe makes exactly the listed members visible to generic code. A new field must be
// added to its struct's list as well, or code that walks the description passes over it; the same
// holds for every description below.
BOOST_DESCRIBE_STRUCT(EventUserLesson, (), (Main, Talk))

struct EventUserChallengeAchieve {
  std::vector<Player::UserChallengeCommon> Common;
  std::vector<Player::UserChallengeDaily> Daily;
};
BOOST_DESCRIBE_STRUCT(EventUserChallengeAchieve, (), (Common, Daily))

struct EventUserChallengeBoardCommon {
  // Rows of this list are matched on id when a record is merged; boardId plays no part in that.
  std::int32_t id = 0;
  std::int32_t boardId = 0;
  std::string receivedAt;
  std::int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserChallengeBoardCommon, (), (id, boardId, receivedAt, value))

struct EventUserChallengeBoard {
  std::vector<EventUserChallengeBoardCommon> Common;
};
BOOST_DESCRIBE_STRUCT(EventUserChallengeBoard, (), (Common))

struct EventUserChallenge {
  EventUserChallengeAchieve Achieve;
  EventUserChallengeBoard Board;
};
BOOST_DESCRIBE_STRUCT(EventUserChallenge, (), (Achieve, Board))

struct EventUserMemoryStory {
  // Needed where one list spans all events: IsUnlockedOfflineStory compares it, while the
  // per-event look-ups of Event go by the module and do not.
  std::int32_t eventId = 0;
  std::int32_t groupNo = 0;
  std::int32_t id = 0;
  std::int32_t groupId = 0;
  // A bit set in one 32-bit number, not a list, so it has room for at most 32 stories. It is
  // tested with BitSet::Has.
  std::int32_t unlockedMasterIds = 0;
  // Reading is recorded separately for each gender. Event::HasReadStory tests this set for gender
  // 1, the female set for gender 2 and both for any other value.
  std::int32_t maleReadMasterIds = 0;
  std::int32_t femaleReadMasterIds = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserMemoryStory, (),
                      (eventId, groupNo, id, groupId, unlockedMasterIds, maleReadMasterIds, femaleReadMasterIds))

struct EventUserMemory {
  std::vector<EventUserMemoryStory> Story;

  // Among the story records of the event, one has the story's unlock bit.
  bool IsUnlockedOfflineStory(std::int32_t eventId, std::int32_t masterId) const;
};
BOOST_DESCRIBE_STRUCT(EventUserMemory, (), (Story))

struct EventUserShopItemCounter {
  std::int32_t id = 0;
  // The key the remaining-purchases look-up searches by; id only identifies the counter row
  // itself.
  std::int32_t shopItemId = 0;
  // Counts purchases made, not purchases left: Event::GetShopItemRemaining subtracts it from the
  // item's limit.
  std::int32_t times = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserShopItemCounter, (), (id, shopItemId, times))

struct EventUserShopItem {
  std::vector<EventUserShopItemCounter> Counter;
};
BOOST_DESCRIBE_STRUCT(EventUserShopItem, (), (Counter))

struct EventUserShop {
  EventUserShopItem Item;
};
BOOST_DESCRIBE_STRUCT(EventUserShop, (), (Item))

struct EventUserDeck {
  // Order matters: Event::GetSpecialWorkDeck hands out a pointer to the first entry, which a later
  // merge into this list may leave dangling.
  std::vector<Player::SpecialWorkDeck> Work;
};
BOOST_DESCRIBE_STRUCT(EventUserDeck, (), (Work))

enum class EventStatus : std::int32_t { None = 0, Joined = 1, Ended = 2 };

// Event::HasStatus lets the first record with an id above 0 decide and does not look at later
// ones.
struct EventUserStatus {
  std::int32_t id = 0;
  // Joined is 1 and so bit 0, Ended is 2 and so bit 1: the number 1 means joined, 2 ended and 3
  // both.
  std::int32_t status = 0;  // bit (EventStatus - 1)
  std::string joinedAt;
  std::string endedAt;
};
BOOST_DESCRIBE_STRUCT(EventUserStatus, (), (id, status, joinedAt, endedAt))

struct EventUserCenterChara {
  // Stays 0 in the empty record that stands for no centre choice, which is how
  // Event::HasToSelectAnyCharas recognises it when the event allows choosing again.
  std::int32_t id = 0;
  std::int32_t charaId = 0;
  // Decides whether a choice is still due in events that do not allow choosing again.
  std::string centerPickedAt;  // empty while none was picked
};
BOOST_DESCRIBE_STRUCT(EventUserCenterChara, (), (id, charaId, centerPickedAt))

struct EventUserCenterPoint {
  std::int32_t id = 0;
  std::int64_t point = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserCenterPoint, (), (id, point))

struct EventUserCenter {
  // Both centre lists are read through their first entry only, and an incoming empty list leaves
  // the stored one in place.
  std::vector<EventUserCenterChara> Chara;
  std::vector<EventUserCenterPoint> Point;
};
BOOST_DESCRIBE_STRUCT(EventUserCenter, (), (Chara, Point))

struct EventUserRoulette {
  std::int32_t id = 0;
  // Look-ups go by this id, not by the row's own id.
  std::int32_t rehearsalId = 0;
  // A counter of 0 looks the same as a missing row through GetRouletteValue; GetRoulette tells the
  // two apart.
  std::int32_t counter = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserRoulette, (), (id, rehearsalId, counter))

struct EventUserRealEventCoopInfo {
  std::int32_t id = 0;
  std::string lotteryCode;
};
BOOST_DESCRIBE_STRUCT(EventUserRealEventCoopInfo, (), (id, lotteryCode))

struct EventUserCharaGift {
  std::int32_t id = 0;
  std::int32_t charaId = 0;
  std::int64_t point = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserCharaGift, (), (id, charaId, point))

struct EventUserChara {
  std::vector<EventUserCharaGift> Gift;
};
BOOST_DESCRIBE_STRUCT(EventUserChara, (), (Gift))

struct EventUserPoint {
  std::int32_t id = 0;
  // Compared with the id of a schedule term. Real terms start at 1, since GetSchedulePoint treats
  // a term id below 1 as no term.
  std::int32_t scheduleId = 0;
  // Points are 64-bit throughout these records, so keep sums and copies of them in 64 bits too.
  std::int64_t point = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserPoint, (), (id, scheduleId, point))

// Ranking ---------------------------------------------------------------------

struct EventRankingScore {
  std::int64_t point = 0;
  std::int32_t ranking = 0;
  bool isJoin = false;
  // Stays 0 for a score tied to no term. GetUserPoint asks for 0 in kinds without schedule terms
  // and so finds such a score first.
  std::int32_t scheduleId = 0;
};
BOOST_DESCRIBE_STRUCT(EventRankingScore, (), (point, ranking, isJoin, scheduleId))

struct EventRankingUser : EventRankingScore {
  std::string playerId;
  std::string nickName;
  std::int32_t level = 0;
  std::int32_t profileFavoriteCardId = 0;
  std::int32_t profileFavoriteCardExceed = 0;
  std::string guildName;
  ProfileUserContent userEmblems;
};
// The base is named so that the inherited score members can be reached through the description as
// well.
BOOST_DESCRIBE_STRUCT(EventRankingUser, (EventRankingScore),
                      (playerId, nickName, level, profileFavoriteCardId, profileFavoriteCardExceed, guildName,
                       userEmblems))

struct EventRanking {
  // The player's own scores, at most one of which is picked per term. When a module is merged, a
  // filled list replaces this one whole and an empty one changes nothing.
  std::vector<EventRankingScore> Myself;
  // EventPvr::Update does not copy this list, so merging a module leaves the stored one unchanged.
  std::vector<EventRankingUser> User;

  // The own score of the term, else the first own score, else an empty one.
  EventRankingScore MyselfScore(std::int32_t scheduleId) const;
};
BOOST_DESCRIBE_STRUCT(EventRanking, (), (Myself, User))

struct EventTeamRanking {
  std::int32_t id = 0;
  std::string guildName;
  std::int32_t ranking = 0;
  std::int64_t point = 0;
  std::int32_t profileFavoriteCardId = 0;
  std::int32_t profileFavoriteCardExceed = 0;
};
BOOST_DESCRIBE_STRUCT(EventTeamRanking, (),
                      (id, guildName, ranking, point, profileFavoriteCardId, profileFavoriteCardExceed))

// Guilds ----------------------------------------------------------------------

struct EventGuildInfo {
  std::int32_t id = 0;
  std::string guildName;
  std::string comment;
  std::string leaderPlayerId;
  std::string nickName;
  std::int64_t point = 0;
  std::int32_t ranking = 0;
  std::int32_t memberCount = 0;
  std::int64_t policy = 0;  // bit set of guild policies
  std::int32_t profileFavoriteCardId = 0;
  std::int32_t profileFavoriteCardExceed = 0;
  ProfileUserContent userEmblems;
  std::string loginAt;
  std::int32_t level = 0;
  std::int32_t isAlreadyInviteOrAccept = 0;
};
BOOST_DESCRIBE_STRUCT(EventGuildInfo, (),
                      (id, guildName, comment, leaderPlayerId, nickName, point, ranking, memberCount, policy,
                       profileFavoriteCardId, profileFavoriteCardExceed, userEmblems, loginAt, level,
                       isAlreadyInviteOrAccept))

struct EventGuildUser {
  std::string playerId;
  std::int32_t profileFavoriteCardId = 0;
  std::int32_t profileFavoriteCardExceed = 0;
  ProfileUserContent userEmblems;
  std::int32_t level = 0;
  std::string nickName;
  std::string introduction;
  std::string loginAt;
  std::int64_t point = 0;
  std::int32_t isGuildJoin = 0;
  std::int32_t power = 0;
  std::int32_t isAlreadyInviteOrAccept = 0;
  // A member's decks are work decks shown with that member's own cards.
  std::vector<Player::WorkDeck> Deck;
  std::vector<Player::Card> Card;
};
BOOST_DESCRIBE_STRUCT(EventGuildUser, (),
                      (playerId, profileFavoriteCardId, profileFavoriteCardExceed, userEmblems, level, nickName,
                       introduction, loginAt, point, isGuildJoin, power, isAlreadyInviteOrAccept, Deck, Card))

struct EventGuildBoard {
  std::int32_t id = 0;
  std::string postAt;
  std::int32_t messageId = 0;
  std::string playerId;
  std::string nickName;
  std::int32_t profileFavoriteCardExceed = 0;
  std::int32_t profileFavoriteCardId = 0;
};
BOOST_DESCRIBE_STRUCT(EventGuildBoard, (),
                      (id, postAt, messageId, playerId, nickName, profileFavoriteCardExceed, profileFavoriteCardId))

struct EventGuildBadge {
  std::int32_t guildApplyCount = 0;
  std::int32_t userInviteCount = 0;
  std::int32_t lastBoardId = 0;
  std::int32_t canReceiveGuildPointReward = 0;
};
BOOST_DESCRIBE_STRUCT(EventGuildBadge, (), (guildApplyCount, userInviteCount, lastBoardId, canReceiveGuildPointReward))

struct EventGuildReward {
  std::int32_t id = 0;
  std::int32_t groupNo = 0;
  std::int64_t receivedMasterIds = 0;
  std::int32_t guildId = 0;
  std::int32_t unlockedMasterId = 0;
};
BOOST_DESCRIBE_STRUCT(EventGuildReward, (), (id, groupNo, receivedMasterIds, guildId, unlockedMasterId))

struct EventGuildPoint {
  std::vector<EventGuildReward> Reward;
};
BOOST_DESCRIBE_STRUCT(EventGuildPoint, (), (Reward))

struct EventGuild {
  std::vector<EventGuildInfo> Info;  // the first is the player's own guild
  std::vector<EventGuildUser> User;
  std::vector<EventGuildBoard> Board;
  std::vector<EventTeamRanking> Ranking;
  std::vector<EventGuildBadge> Badge;  // the first is current
  EventGuildPoint Point;

  // Returns a copy, so changing it does not touch the stored list. Without a badge all counts read
  // 0, and callers need no check for an empty list.
  EventGuildBadge CurrentBadge() const { return Badge.empty() ? EventGuildBadge() : Badge.front(); }
  // Also a copy; an id of 0 tells that the player has no guild record.
  EventGuildInfo MyGuildInfo() const { return Info.empty() ? EventGuildInfo() : Info.front(); }
};
BOOST_DESCRIBE_STRUCT(EventGuild, (), (Info, User, Board, Ranking, Badge, Point))

struct EventGuildMisc {
  // The Tvr module holds this wrapper beside a guild of its own, and Event::GetGuild reads the
  // latter, not this one.
  EventGuild Guild;
};
BOOST_DESCRIBE_STRUCT(EventGuildMisc, (), (Guild))

// The player's record in one event ---------------------------------------------

struct EventUser {
  // The type is written with its namespace because the member bears the same name and hides it
  // inside this struct.
  Logic::Work Work;
  Logic::Encore Encore;
  EventUserLesson Lesson;
  // Merged by row id but looked up by itemId. After UpdateItem no row has a number of 0, so a
  // used-up item is simply missing.
  std::vector<Player::UserItem> Item;
  EventUserChallenge Challenge;
  EventUserMemory Memory;
  EventUserShop Shop;
  EventUserDeck Deck;
  // Not merged: each update puts the incoming list in its place.
  std::vector<EventUserStatus> Status;
  EventGuild Guild;  // as the guild point reward answer sends it; never merged
  EventUserCenter Center;
  std::vector<EventUserRoulette> Roulette;
  std::vector<EventUserRealEventCoopInfo> RealEventInfo;
  EventUserChara Chara;
  std::vector<EventUserPoint> Point;

  // Merges an incoming record: lists by id, items with a number of exactly
  // 0 dropped afterwards, centre lists and the status list replaced.
  void Update(const EventUser& user);
  // Each of these steps can be called alone when an answer carries just one part of the record;
  // Update runs them all.
  void UpdateWork(const Logic::Work& work);
  // Takes scores, stages and statuses but leaves the stored rewards as they are, so new reward
  // records need a whole replacement of Encore.
  void UpdateEncore(const Logic::Encore& encore);
  void UpdateLesson(const EventUserLesson& lesson);
  // The pruning covers the whole stored list, not only the rows that just arrived.
  void UpdateItem(const std::vector<Player::UserItem>& items);
  void UpdateChallenge(const EventUserChallenge& challenge);
  void UpdateMemory(const EventUserMemory& memory);
  void UpdateShop(const EventUserShop& shop);
  void UpdateDeck(const EventUserDeck& deck);
  // Cannot clear a list, since an empty incoming one is ignored.
  void UpdateCenter(const EventUserCenter& center);
  void UpdateRoulette(const std::vector<EventUserRoulette>& roulette);
  void UpdateChara(const EventUserChara& chara);
  void UpdatePoint(const std::vector<EventUserPoint>& point);
  // Passing an empty list clears the stored statuses, so call it only with a complete answer.
  void UpdateStatus(const std::vector<EventUserStatus>& status);
  void UpdateRealEventCoopInfo(const std::vector<EventUserRealEventCoopInfo>& info);
};
// Lists the data members only; the merge methods are not part of the description.
BOOST_DESCRIBE_STRUCT(EventUser, (),
                      (Work, Encore, Lesson, Item, Challenge, Memory, Shop, Deck, Status, Guild, Center, Roulette,
                       RealEventInfo, Chara, Point))

}  // namespace Velmo::Logic
