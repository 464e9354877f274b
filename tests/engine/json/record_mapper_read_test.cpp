/*
 * Checks how Json::Read fills a record from JSON text or from a parsed value: which members
 * change, which keep what they held, and what is reported at a fault. The tests that run a table
 * of cases read each case into a new record, so nothing carries over between them. Good reads are
 * checked on the filled record, failing ones by error code and by Text(), which joins path and
 * message. Several tests fill the target beforehand to show what a read replaces and what it
 * leaves alone. Expected values rely on the defaults of the shared test records, such as level 7.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/record_mapper.h"
#include "tests/engine/json/test_records.h"

namespace Velmo::Testing::JsonRecords {
namespace {

namespace Json = Velmo::Engine::Json;
using Json::ReadError;

// One read that has to succeed, with a check run on the filled record. The name goes into the
// trace, so a failure inside check shows its case. An ASSERT in check leaves only that lambda,
// which is why it returns void, and the next case still runs.
struct ReadCase {
  const char* name;
  const char* json;
  std::function<void(const User&)> check;
};

TEST(RecordMapperRead, FillsMembersByNameAndKeepsDefaultsForTheRest) {
  const std::vector<ReadCase> cases = {
      {"empty object keeps every default", "{}",
       [](const User& u) {
         // The default is 7 rather than 0, so a read that cleared members missing from the text
         // would show here.
         EXPECT_EQ(u.level, 7);
         EXPECT_TRUE(u.playerId.empty());
         EXPECT_TRUE(u.Cards.empty());
         EXPECT_FALSE(u.Linked.has_value());
         EXPECT_EQ(u.Favourite, nullptr);
         EXPECT_EQ(u.Leader, nullptr);
         EXPECT_FALSE(u.Tags.has_value());
         EXPECT_TRUE(u.extra.is_null());
       }},
      {"null counts as absent",
       R"({"level":null,"playerId":null,"Cards":null,"Social":null,"Linked":null,
           "Favourite":null,"Tags":null,"Counters":null})",
       [](const User& u) {
         // null does not mean zero: the member keeps what it had, as if the key were not there.
         EXPECT_EQ(u.level, 7);
         EXPECT_FALSE(u.Linked.has_value());
         EXPECT_EQ(u.Favourite, nullptr);
         EXPECT_FALSE(u.Tags.has_value());
       }},
      {"unknown keys are ignored wherever they sit",
       R"({"unknownList":[1,{"a":2}],"level":3,"Social":{"id":4,"more":{"x":[]}},
           "Cards":[{"id":1,"future":"x"}]})",
       [](const User& u) {
         // level comes after an unknown list with an object inside, so a skipped value has to be
         // passed over whole, with its nesting.
         EXPECT_EQ(u.level, 3);
         EXPECT_EQ(u.Social.id, 4);
         ASSERT_EQ(u.Cards.size(), 1u);
         EXPECT_EQ(u.Cards[0].id, 1);
       }},
      {"keys out of declaration order", R"({"Social":{"socialId":"s","id":2},"level":9,"playerId":"p"})",
       [](const User& u) {
         // playerId stands last in the text but comes first when a User is written: members are
         // found by key, not by position.
         EXPECT_EQ(u.playerId, "p");
         EXPECT_EQ(u.level, 9);
         EXPECT_EQ(u.Social.id, 2);
         EXPECT_EQ(u.Social.socialId, "s");
       }},
      {"nested lists of records and of lists",
       R"({"Cards":[{"id":1,"skills":[5,6]},{"id":2,"skills":[]},null],
           "Grid":[[1,2],[],[3]]})",
       [](const User& u) {
         // The null item keeps its place in the list, so the items after a null would not move up.
         ASSERT_EQ(u.Cards.size(), 3u);
         EXPECT_EQ(u.Cards[0].skills, (std::vector<int>{5, 6}));
         EXPECT_TRUE(u.Cards[1].skills.empty());
         EXPECT_EQ(u.Cards[2].id, 0);  // a null item is a default record
         EXPECT_EQ(u.Grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
       }},
      {"optional and pointer records present but empty", R"({"Linked":{},"Favourite":{},"Leader":{},"Tags":[]})",
       [](const User& u) {
         // An object without keys still makes the record, with its members at their defaults. This
         // is what sets {} apart from null, which leaves these members empty in the case above.
         ASSERT_TRUE(u.Linked.has_value());
         EXPECT_EQ(u.Linked->id, 0);
         ASSERT_NE(u.Favourite, nullptr);
         EXPECT_EQ(u.Favourite->id, 0);
         ASSERT_NE(u.Leader, nullptr);
         ASSERT_TRUE(u.Tags.has_value());
         EXPECT_TRUE(u.Tags->empty());
       }},
      {"optional and pointer records with data",
       R"({"Linked":{"id":8},"Favourite":{"id":3,"name":"a"},"Leader":{"rarity":5},
           "Tags":[4,5]})",
       [](const User& u) {
         EXPECT_EQ(u.Linked->id, 8);
         EXPECT_EQ(u.Favourite->name, "a");
         EXPECT_EQ(u.Leader->rarity, 5);
         EXPECT_EQ(*u.Tags, (std::vector<int>{4, 5}));
       }},
      {"enums, floats and 64-bit numbers",
       R"({"Cards":[{"attribute":3,"rate":0.25,"score":-1e2,"exp":9007199254740993,
                     "locked":true}]})",
       [](const User& u) {
         const Card& c = u.Cards.at(0);
         EXPECT_EQ(c.attribute, Attribute::Passion);
         EXPECT_FLOAT_EQ(c.rate, 0.25f);
         EXPECT_DOUBLE_EQ(c.score, -100.0);
         // 9007199254740993 is 2^53 + 1, which a double cannot hold; it would come back ending in
         // 992. The match shows that a 64-bit integer does not pass through a double.
         EXPECT_EQ(c.exp, 9007199254740993L);
         EXPECT_TRUE(c.locked);
       }},
      {"an integer member takes a double with no fraction, a float takes an integer",
       R"({"level":12.0,"Cards":[{"rate":2,"exp":-3.0}]})",
       [](const User& u) {
         // 12.0 and -3.0 lose nothing as integers and are taken. 2.5 would lose its fraction and
         // is refused, as the error table below shows.
         EXPECT_EQ(u.level, 12);
         EXPECT_FLOAT_EQ(u.Cards.at(0).rate, 2.0f);
         EXPECT_EQ(u.Cards.at(0).exp, -3);
       }},
      {"a text member takes a number as its decimal text",
       R"({"Social":{"socialId":1234567890123456789},"Linked":{"socialId":18446744073709551615},
           "playerId":1.5})",
       [](const User& u) {
         EXPECT_EQ(u.Social.socialId, "1234567890123456789");
         // This is 2^64 - 1, past the signed 64-bit range, and the text keeps all its digits.
         EXPECT_EQ(u.Linked->socialId, "18446744073709551615");
         EXPECT_EQ(u.playerId, "1.5");
       }},
      {"maps keyed by text and by integer", R"({"Counters":{"a":1,"b":2},"ById":{"10":{"id":10},"-2":{"id":-2}}})",
       [](const User& u) {
         EXPECT_EQ(u.Counters, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
         // JSON keys are text, so the keys of this map are parsed: "-2" becomes -2. A key that is
         // no integer is a fault, as with "1x" in the error table.
         ASSERT_EQ(u.ById.size(), 2u);
         EXPECT_EQ(u.ById.at(10).id, 10);
         EXPECT_EQ(u.ById.at(-2).id, -2);
       }},
      {"a raw value member passes the JSON through", R"({"extra":{"startAt":"2024-01-02 03:04:05","n":[1,2]}})",
       [](const User& u) { EXPECT_EQ(u.extra, boost::json::parse(R"({"startAt":"2024-01-02 03:04:05","n":[1,2]})")); }},
      {"text with escapes and UTF-8", R"({"playerId":"a\"b\\c\n\u00e9\u3042"})",
       [](const User& u) { EXPECT_EQ(u.playerId, "a\"b\\c\n\xC3\xA9\xE3\x81\x82"); }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    User user;
    const Json::ReadResult result = Json::Read(c.json, user);
    // The checks index into lists and follow pointers, so they run only after a good read. This
    // ASSERT ends the whole test, and the cases after it do not run.
    ASSERT_TRUE(result.IsOk()) << result.Text();
    c.check(user);
  }
}

TEST(RecordMapperRead, ReplacesListsAndMapsRatherThanAppending) {
  // The containers start with content the text does not have, so appending or merging would show:
  // three cards have to become one, and the key "old" has to go.
  User user;
  user.Cards.resize(3);
  user.Counters = {{"old", 1}};
  user.Tags = std::vector<int>{9, 9};
  ASSERT_TRUE(Json::Read(R"({"Cards":[{"id":4}],"Counters":{"new":2},"Tags":[1]})", user));
  ASSERT_EQ(user.Cards.size(), 1u);
  EXPECT_EQ(user.Cards[0].id, 4);
  EXPECT_EQ(user.Counters, (std::map<std::string, int>{{"new", 2}}));
  EXPECT_EQ(*user.Tags, std::vector<int>{1});
}

// One read that has to fail. The text is the path to the faulty member, a colon and the message,
// or the message alone when the fault is the root itself. List items appear as [index] counted
// from 0 and map entries as a key after a dot, so Cards[3].rarity belongs to the fourth card.
struct ErrorCase {
  const char* json;
  ReadError error;
  const char* text;
};

TEST(RecordMapperRead, ReportsTheFirstFaultWithItsPath) {
  // A number of the wrong kind and one of the wrong size are different errors. 2.5 is no integer,
  // so it is WrongType; 3000000000 is one, but lies past 2147483647, the top of a 32-bit int, so
  // it is OutOfRange. 1e39 is a valid double, yet above the largest float, about 3.4e38.
  const std::vector<ErrorCase> cases = {
      {R"({"Cards":[{},{},{},{"rarity":"high"}]})", ReadError::WrongType, "Cards[3].rarity: expected number"},
      {R"({"level":{}})", ReadError::WrongType, "level: expected number"},
      {R"({"level":"3"})", ReadError::WrongType, "level: expected number"},
      {R"({"level":2.5})", ReadError::WrongType, "level: expected integer"},
      {R"({"level":3000000000})", ReadError::OutOfRange, "level: number out of range"},
      {R"({"level":-1e300})", ReadError::OutOfRange, "level: number out of range"},
      {R"({"Cards":[{"rate":1e39}]})", ReadError::OutOfRange, "Cards[0].rate: number out of range"},
      {R"({"Cards":"x"})", ReadError::WrongType, "Cards: expected array"},
      {R"({"Tags":{}})", ReadError::WrongType, "Tags: expected array"},
      {R"({"Social":[]})", ReadError::WrongType, "Social: expected object"},
      {R"({"Favourite":7})", ReadError::WrongType, "Favourite: expected object"},
      {R"({"Cards":[{"locked":1}]})", ReadError::WrongType, "Cards[0].locked: expected boolean"},
      {R"({"Cards":[{"skills":[1,"x"]}]})", ReadError::WrongType, "Cards[0].skills[1]: expected number"},
      {R"({"Grid":[[1],[2,[3]]]})", ReadError::WrongType, "Grid[1][1]: expected number"},
      {R"({"Social":{"socialId":true}})", ReadError::WrongType, "Social.socialId: expected string"},
      {R"({"Counters":{"a":"x"}})", ReadError::WrongType, "Counters.a: expected number"},
      {R"({"ById":{"1x":{}}})", ReadError::WrongType, "ById.1x: expected integer key"},
      {R"({"ById":{"5":{"id":"x"}}})", ReadError::WrongType, "ById.5.id: expected number"},
      {R"([1,2])", ReadError::WrongType, "expected object"},
      {R"("text")", ReadError::WrongType, "expected object"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.json);
    // A new record for each case, since a failed read can leave members filled up to the fault.
    User user;
    const Json::ReadResult result = Json::Read(c.json, user);
    EXPECT_FALSE(result.IsOk());
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.Text(), c.text);
  }
}

TEST(RecordMapperRead, MalformedTextIsAnErrorAndTouchesNothing) {
  const char* texts[] = {
      "", "   ", "{", R"({"level":)", R"({"level":1,})", "not json", R"({"level":1} trailing)", R"({'level':1})"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    User user;
    // 42 is neither the default nor a value in the texts. Had the read stored level before it met
    // the bad end of {"level":1} trailing, the member would hold 1.
    user.level = 42;
    const Json::ReadResult result = Json::Read(text, user);
    EXPECT_EQ(result.error, ReadError::MalformedJson);
    // rfind from position 0 can match only at the start, so this is a "starts with" test. The
    // offset itself is left open.
    EXPECT_EQ(result.message.rfind("malformed JSON at offset ", 0), 0u) << result.message;
    EXPECT_EQ(user.level, 42);
  }
}

TEST(RecordMapperRead, NestingPastTheParserLimitIsMalformedNotACrash) {
  // A parser that recursed without a limit could run out of stack on 100,000 open brackets; here
  // the depth has to end in an ordinary error.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  User user;
  EXPECT_EQ(Json::Read(deep, user).error, ReadError::MalformedJson);
  std::vector<std::vector<int>> grid;
  // Three levels are well within the limit. The fault is that the innermost list stands where grid
  // holds an int, so the error is about the type and not the text.
  EXPECT_EQ(Json::Read("[[[1]]]", grid).error, ReadError::WrongType);
}

TEST(RecordMapperRead, AFailedReadLeavesAValidRecordFilledUpToTheFault) {
  User user;
  const auto result = Json::Read(R"({"playerId":"p","Cards":[{"id":1},{"id":"x"}],"level":5})", user);
  ASSERT_FALSE(result.IsOk());
  EXPECT_EQ(user.playerId, "p");
  // The card whose id failed stays in the list, so a caller that goes on after an error may find a
  // last item that is only partly read.
  ASSERT_EQ(user.Cards.size(), 2u);
  EXPECT_EQ(user.Cards[0].id, 1);
  EXPECT_EQ(user.level, 7);  // after the fault: not reached
}

TEST(RecordMapperRead, ANullDocumentLeavesTheTargetAsItWas) {
  User user;
  user.level = 3;
  // null at the root is a success that changes nothing. rootWasNull lets a caller tell it from a
  // read that filled the target.
  const auto result = Json::Read(" null ", user);
  EXPECT_TRUE(result.IsOk());
  EXPECT_TRUE(result.rootWasNull);
  EXPECT_EQ(user.level, 3);
}

TEST(RecordMapperRead, ReadsFromAParsedValueAndIntoBareLists) {
  // The root need not be an object: when the target is a vector, a list fills it directly.
  const boost::json::value value = boost::json::parse(R"([{"id":1},{"id":2}])");
  std::vector<Card> cards;
  ASSERT_TRUE(Json::Read(value, cards));
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[1].id, 2);
}

TEST(RecordMapperRead, AFixedArrayTakesUpToItsSize) {
  struct Case {
    const char* json;
    std::array<int, 3> slots;
    const char* error;  // empty when the read succeeds
  };
  // In the second case 4 goes to slot 0, null leaves slot 1 and the text has nothing for slot 2,
  // so 4, 9, 9 remains. Four items do not fit three slots, and that read fails with no slot
  // changed.
  const std::vector<Case> cases = {
      {R"({"slots":[4,5,6]})", {4, 5, 6}, ""},
      {R"({"slots":[4,null]})", {4, 9, 9}, ""},
      {R"({"slots":[4,5,6,7]})", {9, 9, 9}, "slots: too many items"},
      {R"({"slots":{}})", {9, 9, 9}, "slots: expected array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Deck deck;
    deck.slots = {9, 9, 9};
    const auto result = Json::Read(c.json, deck);
    EXPECT_EQ(result.Text(), c.error);
    EXPECT_EQ(deck.slots, c.slots);
  }
  EXPECT_EQ(Json::Write(Deck{{1, 2, 3}}), R"({"slots":[1,2,3]})");
}

TEST(RecordMapperRead, AKeyDeclaredTwiceBelongsToTheBaseList) {
  VotingUser user;
  ASSERT_TRUE(Json::Read(R"({"Currency":[{"currencyId":1,"amount":5}],"votes":2})", user));
  // Through a RewardUser reference the name Currency means the base's list, even where a derived
  // type has a member of the same name.
  const RewardUser& asReward = user;
  ASSERT_EQ(asReward.Currency.size(), 1u);
  EXPECT_EQ(asReward.Currency[0].amount, 5);
  EXPECT_EQ(user.votes, 2);
  // The key is written once, in the base's place before votes.
  EXPECT_EQ(Json::Write(user), R"({"Currency":[{"currencyId":1,"amount":5}],"votes":2})");
}

TEST(RecordMapperRead, ARenamedMemberUsesItsWireKey) {
  RegisterUser user;
  // friend is a C++ keyword, so the member is called friend_ while its key stays "friend". The
  // text gives both keys: 3 has to reach the member, and 9 is passed over as unknown.
  ASSERT_TRUE(Json::Read(R"({"playerId":"p","friend":3,"friend_":9,"gacha":4})", user));
  EXPECT_EQ(user.friend_, 3);
  EXPECT_EQ(user.gacha, 4);
  EXPECT_EQ(Json::Write(user), R"({"playerId":"p","friend":3,"gacha":4})");
}

}  // namespace
}  // namespace Velmo::Testing::JsonRecords
