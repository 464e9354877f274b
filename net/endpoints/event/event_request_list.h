// The one description of the event endpoints that exist per event kind:
// the 72 request names (in the order the factory tests their common
// classes, which is the order of the class names) and the eight kind words.
// Event{N}Request is the common class of name N, Event{K}{N}Request its
// class for kind K; the kind classes and the factory's table are expanded
// from these lists.
//
// Each name comes with the kinds that get a class of their own. The Mcp
// class of ChallengeBoardReceive is the common class of
// McpChallengeBoardReceive, declared with the endpoints themselves.
//
// The names fall into four groups; each group's kind classes are built in
// a translation unit of their own, so the build spreads them over cores.
#pragma once

// clang-format off
#define VELMO_EVENT_KINDS(X, N) \
  X(Pvr, N) X(Tvr, N) X(Mcp, N) X(Prd, N) X(Dvr, N) X(Ccp, N) X(Bds, N) X(Ssp, N)
#define VELMO_EVENT_KINDS_BUT_MCP(X, N) \
  X(Pvr, N) X(Tvr, N) X(Prd, N) X(Dvr, N) X(Ccp, N) X(Bds, N) X(Ssp, N)

#define VELMO_EVENT_REQUEST_NAMES_1(X)                                                                   \
  X(CenterChoice, VELMO_EVENT_KINDS) X(ChallengeBoardReceive, VELMO_EVENT_KINDS_BUT_MCP)                 \
  X(ChallengeInfo, VELMO_EVENT_KINDS) X(ChallengeReceive, VELMO_EVENT_KINDS)                             \
  X(DeckContent, VELMO_EVENT_KINDS) X(DeckSave, VELMO_EVENT_KINDS)                                       \
  X(EncoreEnd, VELMO_EVENT_KINDS) X(EncoreRetire, VELMO_EVENT_KINDS) X(EncoreSkip, VELMO_EVENT_KINDS)    \
  X(EncoreStart, VELMO_EVENT_KINDS) X(End, VELMO_EVENT_KINDS) X(GiftAppend, VELMO_EVENT_KINDS)           \
  X(GuildAccept, VELMO_EVENT_KINDS) X(GuildApply, VELMO_EVENT_KINDS) X(GuildBadge, VELMO_EVENT_KINDS)    \
  X(GuildBoardGet, VELMO_EVENT_KINDS) X(GuildBoardLatest, VELMO_EVENT_KINDS) X(GuildBoardPost, VELMO_EVENT_KINDS)

#define VELMO_EVENT_REQUEST_NAMES_2(X)                                                                   \
  X(GuildCancel, VELMO_EVENT_KINDS) X(GuildContent, VELMO_EVENT_KINDS) X(GuildDestroy, VELMO_EVENT_KINDS) \
  X(GuildExclude, VELMO_EVENT_KINDS) X(GuildInvite, VELMO_EVENT_KINDS)                                   \
  X(GuildLeaderChange, VELMO_EVENT_KINDS) X(GuildLeave, VELMO_EVENT_KINDS)                               \
  X(GuildListApply, VELMO_EVENT_KINDS) X(GuildListFriend, VELMO_EVENT_KINDS)                             \
  X(GuildListInvite, VELMO_EVENT_KINDS) X(GuildListRecommend, VELMO_EVENT_KINDS)                         \
  X(GuildModify, VELMO_EVENT_KINDS) X(GuildPointRewardContent, VELMO_EVENT_KINDS)                        \
  X(GuildPointRewardLump, VELMO_EVENT_KINDS) X(GuildPointRewardReceive, VELMO_EVENT_KINDS)               \
  X(GuildRegister, VELMO_EVENT_KINDS) X(GuildReject, VELMO_EVENT_KINDS) X(GuildSearchId, VELMO_EVENT_KINDS)

#define VELMO_EVENT_REQUEST_NAMES_3(X)                                                                   \
  X(GuildSearchName, VELMO_EVENT_KINDS) X(GuildSearchPolicy, VELMO_EVENT_KINDS)                          \
  X(GuildSearchRecommend, VELMO_EVENT_KINDS) X(GuildUserAccept, VELMO_EVENT_KINDS)                       \
  X(GuildUserCancel, VELMO_EVENT_KINDS) X(GuildUserListApply, VELMO_EVENT_KINDS)                         \
  X(GuildUserListInvite, VELMO_EVENT_KINDS) X(GuildUserReject, VELMO_EVENT_KINDS)                        \
  X(GuildUserSearchId, VELMO_EVENT_KINDS) X(GuildUserSearchName, VELMO_EVENT_KINDS)                      \
  X(Info, VELMO_EVENT_KINDS) X(ItemGet, VELMO_EVENT_KINDS) X(LessonEnd, VELMO_EVENT_KINDS)               \
  X(LessonSkip, VELMO_EVENT_KINDS) X(LessonStart, VELMO_EVENT_KINDS)                                     \
  X(McpChallengeBoardReceive, VELMO_EVENT_KINDS) X(MemoryStoryEnd, VELMO_EVENT_KINDS)                    \
  X(MemoryStoryInfo, VELMO_EVENT_KINDS)

#define VELMO_EVENT_REQUEST_NAMES_4(X)                                                                   \
  X(MemoryStoryStart, VELMO_EVENT_KINDS) X(MemoryStoryUnlockEnding, VELMO_EVENT_KINDS)                   \
  X(MemoryStoryUnlock, VELMO_EVENT_KINDS) X(RankingContentMine, VELMO_EVENT_KINDS)                       \
  X(RankingContentRange, VELMO_EVENT_KINDS) X(RankingGuildContentMine, VELMO_EVENT_KINDS)                \
  X(RankingGuildContentRange, VELMO_EVENT_KINDS) X(RecoveryPointItem, VELMO_EVENT_KINDS)                 \
  X(RehearsalExecute, VELMO_EVENT_KINDS) X(RouletteExecute, VELMO_EVENT_KINDS)                           \
  X(ShopItemBuy, VELMO_EVENT_KINDS) X(ShopItemInfo, VELMO_EVENT_KINDS) X(Start, VELMO_EVENT_KINDS)       \
  X(Status, VELMO_EVENT_KINDS) X(WorkEnd, VELMO_EVENT_KINDS) X(WorkRetire, VELMO_EVENT_KINDS)            \
  X(WorkSkip, VELMO_EVENT_KINDS) X(WorkStart, VELMO_EVENT_KINDS)

#define VELMO_EVENT_REQUEST_NAMES(X) \
  VELMO_EVENT_REQUEST_NAMES_1(X) VELMO_EVENT_REQUEST_NAMES_2(X) VELMO_EVENT_REQUEST_NAMES_3(X) VELMO_EVENT_REQUEST_NAMES_4(X)
// clang-format on
