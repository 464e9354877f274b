// Records shaped like the client's wire records, for the mapper tests.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include "engine/json/record_mapper.h"

namespace Velmo::Testing::JsonRecords {

enum class Attribute : std::int32_t { None = 0, Cute = 1, Cool = 2, Passion = 3 };

struct Card {
  int id = 0;
  int rarity = 0;
  long exp = 0;
  float rate = 0;
  double score = 0;
  std::string name;
  Attribute attribute = Attribute::None;
  bool locked = false;
  std::vector<int> skills;
};
BOOST_DESCRIBE_STRUCT(Card, (), (id, rarity, exp, rate, score, name, attribute, locked, skills))

struct UserSocial {
  int id = 0;
  std::string socialId;
};
BOOST_DESCRIBE_STRUCT(UserSocial, (), (id, socialId))

struct User {
  std::string playerId;
  int level = 7;
  std::vector<Card> Cards;
  UserSocial Social;
  std::optional<UserSocial> Linked;
  std::shared_ptr<Card> Favourite;
  std::unique_ptr<Card> Leader;
  std::optional<std::vector<int>> Tags;
  std::map<std::string, int> Counters;
  std::map<int, Card> ById;
  std::vector<std::vector<int>> Grid;
  boost::json::value extra;
};
BOOST_DESCRIBE_STRUCT(User, (),
                      (playerId, level, Cards, Social, Linked, Favourite, Leader, Tags, Counters, ById, Grid, extra))

// Post records of one endpoint family: a base with the shared field and
// derived records that an endpoint holds through a pointer to the base.
struct PostBase {
  virtual ~PostBase() = default;
  int eventId = 0;
};
BOOST_DESCRIBE_STRUCT(PostBase, (), (eventId))

struct WorkEndPost : PostBase {
  int workId = 0;
  std::vector<int> cardIds;
};
BOOST_DESCRIBE_STRUCT(WorkEndPost, (PostBase), (workId, cardIds))
VELMO_JSON_DERIVED(WorkEndPost);

// Never registered: the writer can only see its base part.
struct UnlistedPost : PostBase {
  int secret = 0;
};
BOOST_DESCRIBE_STRUCT(UnlistedPost, (PostBase), (secret))

struct PostHolder {
  std::shared_ptr<PostBase> post;
  std::unique_ptr<PostBase> second;
};
BOOST_DESCRIBE_STRUCT(PostHolder, (), (post, second))

struct AbstractPart {
  virtual ~AbstractPart() = default;
  virtual int Kind() const = 0;
  int shared = 0;
};
BOOST_DESCRIBE_STRUCT(AbstractPart, (), (shared))

struct AbstractHolder {
  std::shared_ptr<AbstractPart> part;
};
BOOST_DESCRIBE_STRUCT(AbstractHolder, (), (part))

// A fixed number of slots.
struct Deck {
  std::array<int, 3> slots{};
};
BOOST_DESCRIBE_STRUCT(Deck, (), (slots))

// A member whose wire key is a C++ keyword.
struct RegisterUser {
  std::string playerId;
  int friend_ = 0;
  int gacha = 0;
};
BOOST_DESCRIBE_STRUCT(RegisterUser, (), (playerId, friend_, gacha))
VELMO_JSON_RENAME(RegisterUser, {"friend_", "friend"})

// The same key declared by a base list and by a single derived record.
struct CurrencyItem {
  int currencyId = 0;
  int amount = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyItem, (), (currencyId, amount))

struct RewardUser {
  std::vector<CurrencyItem> Currency;
};
BOOST_DESCRIBE_STRUCT(RewardUser, (), (Currency))

struct VotingUser : RewardUser {
  CurrencyItem Currency;
  int votes = 0;
};
BOOST_DESCRIBE_STRUCT(VotingUser, (RewardUser), (Currency, votes))

// Wider than one description may list: three described parts composed.
#define VELMO_TEST_WIDE_FIELDS(p) \
  int p##00 = 0, p##01 = 0, p##02 = 0, p##03 = 0, p##04 = 0, p##05 = 0, p##06 = 0, p##07 = 0, p##08 = 0, p##09 = 0, \
      p##10 = 0, p##11 = 0, p##12 = 0, p##13 = 0, p##14 = 0, p##15 = 0, p##16 = 0, p##17 = 0, p##18 = 0, p##19 = 0, \
      p##20 = 0, p##21 = 0, p##22 = 0, p##23 = 0, p##24 = 0, p##25 = 0, p##26 = 0, p##27 = 0, p##28 = 0, p##29 = 0;
#define VELMO_TEST_WIDE_NAMES(p) \
  p##00, p##01, p##02, p##03, p##04, p##05, p##06, p##07, p##08, p##09, p##10, p##11, p##12, p##13, p##14, p##15, \
      p##16, p##17, p##18, p##19, p##20, p##21, p##22, p##23, p##24, p##25, p##26, p##27, p##28, p##29

struct WidePartA {
  VELMO_TEST_WIDE_FIELDS(a)
};
BOOST_DESCRIBE_STRUCT(WidePartA, (), (VELMO_TEST_WIDE_NAMES(a)))

struct WidePartB {
  VELMO_TEST_WIDE_FIELDS(b)
};
BOOST_DESCRIBE_STRUCT(WidePartB, (), (VELMO_TEST_WIDE_NAMES(b)))

struct WideRecord : WidePartA, WidePartB {
  VELMO_TEST_WIDE_FIELDS(c)
  std::string last;
};
BOOST_DESCRIBE_STRUCT(WideRecord, (WidePartA, WidePartB), (VELMO_TEST_WIDE_NAMES(c), last))

}  // namespace Velmo::Testing::JsonRecords
