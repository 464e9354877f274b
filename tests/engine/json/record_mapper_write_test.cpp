/*
 * Checks the text and the value tree that Json::Write and Json::ToValue make from records, and
 * that reading the text back gives the same record. Where key order and number form matter, the
 * expected text is spelled out in full, so adding or moving a member in the test records changes
 * it. SampleUser builds the filled record for the round trip and tree tests. The later tests cover
 * records held through a pointer to their base, an abstract record, and one with members from
 * several bases.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/record_mapper.h"
#include "tests/engine/json/test_records.h"

namespace Velmo::Testing::JsonRecords {
namespace {

namespace Json = Velmo::Engine::Json;

// Gives a value to each key a User writes, with awkward ones among them: quotes in names,
// fractions without an exact binary form, an empty inner list, a negative map key.
User SampleUser() {
  User user;
  user.playerId = "p-1";
  user.level = 31;
  for (int i = 0; i < 3; ++i) {
    Card card;
    card.id = 100 + i;
    card.rarity = i + 1;
    // 5000000000 is above 2^32, so a value cut to 32 bits anywhere on the way would not come back.
    card.exp = 5000000000L + i;
    card.rate = 0.1f * static_cast<float>(i + 1);
    card.score = 1.0 / 3.0 + i;
    card.name = "card \"" + std::to_string(i) + "\"";
    card.attribute = static_cast<Attribute>(i);
    card.locked = i % 2 == 1;
    card.skills = {i, i * 2};
    user.Cards.push_back(card);
  }
  user.Social = {5, "123456789012"};
  user.Linked = UserSocial{6, "x"};
  // Favourite and Leader hold copies of cards 101 and 102, not links into Cards.
  user.Favourite = std::make_shared<Card>(user.Cards[1]);
  user.Leader = std::make_unique<Card>(user.Cards[2]);
  // Present but empty, which has to be written as [] and not as null.
  user.Tags = std::vector<int>{};
  user.Counters = {{"a", 1}, {"b", -2}};
  user.ById = {{7, user.Cards[0]}, {-1, Card{}}};
  user.Grid = {{1}, {}, {2, 3}};
  user.extra = boost::json::parse(R"({"k":[true,null,"v"]})");
  return user;
}

TEST(RecordMapperWrite, WritesEveryMemberInDeclarationOrderCompactly) {
  Card card;
  card.id = 1;
  card.rarity = 4;
  card.exp = -9000000000L;
  card.rate = 0.1f;
  card.score = 2.0;
  card.name = "N";
  card.attribute = Attribute::Cool;
  card.locked = true;
  card.skills = {3, 1};
  // The float 0.1f is written as 0.1, the shortest text that reads back as the same float; widened
  // to a double first it would show as 0.10000000149011612. 2.0 keeps its ".0", and the enum is
  // written as its number.
  EXPECT_EQ(Json::Write(card), R"({"id":1,"rarity":4,"exp":-9000000000,"rate":0.1,"score":2.0,"name":"N",)"
                               R"("attribute":2,"locked":true,"skills":[3,1]})");
}

TEST(RecordMapperWrite, AbsentRecordsAreNullAndEmptyOnesAreEmpty) {
  User absent;
  // Absent records are written as null and not left out, so each key is there whatever the record
  // holds. Lists and maps without items give [] and {}.
  EXPECT_EQ(Json::Write(absent), R"({"playerId":"","level":7,"Cards":[],"Social":{"id":0,"socialId":""},)"
                                 R"("Linked":null,"Favourite":null,"Leader":null,"Tags":null,"Counters":{},)"
                                 R"("ById":{},"Grid":[],"extra":null})");

  User empty;
  // emplace() without arguments puts a default record into the optional, so it counts as present
  // although no field was set.
  empty.Linked.emplace();
  empty.Favourite = std::make_shared<Card>();
  empty.Tags.emplace();
  const std::string text = Json::Write(empty);
  EXPECT_NE(text.find(R"("Linked":{"id":0,"socialId":""})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Tags":[])"), std::string::npos) << text;

  // Both forms survive a round trip as they were written.
  User back;
  ASSERT_TRUE(Json::Read(text, back));
  EXPECT_TRUE(back.Linked.has_value());
  EXPECT_NE(back.Favourite, nullptr);
  // Leader was left unset, so its null has to come back as a null pointer beside the records that
  // were made.
  EXPECT_EQ(back.Leader, nullptr);
  ASSERT_TRUE(back.Tags.has_value());
  EXPECT_TRUE(back.Tags->empty());
}

TEST(RecordMapperWrite, RoundTripGivesTheSameRecord) {
  const User user = SampleUser();
  const std::string text = Json::Write(user);
  User back;
  const auto result = Json::Read(text, back);
  ASSERT_TRUE(result.IsOk()) << result.Text();
  // Comparing the two texts covers each written member, also those without a check of their own
  // below.
  EXPECT_EQ(Json::Write(back), text);
  ASSERT_EQ(back.Cards.size(), 3u);
  EXPECT_EQ(back.Cards[2].exp, 5000000002L);
  EXPECT_EQ(back.Cards[2].rate, user.Cards[2].rate);  // floats come back bit for bit
  EXPECT_EQ(back.Cards[1].score, user.Cards[1].score);
  EXPECT_EQ(back.Cards[0].name, "card \"0\"");
  EXPECT_EQ(back.Favourite->id, 101);
  EXPECT_EQ(back.Leader->id, 102);
  EXPECT_EQ(back.ById.at(-1).id, 0);
  EXPECT_EQ(back.extra, user.extra);
}

TEST(RecordMapperWrite, ToValueIsTheWrittenDocument) {
  const User user = SampleUser();
  const boost::json::value value = Json::ToValue(user);
  // Boost.JSON compares objects without regard to key order, which is why the order is checked
  // apart below. Numbers have to match as well: for 0.1f the tree must hold the double that "0.1"
  // parses to, not the widened float.
  EXPECT_EQ(value, boost::json::parse(Json::Write(user)));
  // Keys keep declaration order in the tree as well.
  const auto& object = value.as_object();
  ASSERT_GE(object.size(), 2u);
  EXPECT_EQ(object.begin()->key(), "playerId");
  EXPECT_EQ((object.begin() + 1)->key(), "level");
}

TEST(RecordMapperWrite, TextsAreEscapedAndReadBackUnchanged) {
  // The length 8 counts the zero byte inside "nul\0byte"; without it the string would end after
  // "nul".
  const std::vector<std::string> texts = {"",
                                          "plain",
                                          "quote \" and backslash \\",
                                          "line\nfeed\r\ttab\b\f",
                                          std::string("nul\0byte", 8),
                                          "\x01\x1f\x7f",
                                          "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80",
                                          "</script>"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    UserSocial social{1, text};
    const std::string json = Json::Write(social);
    // Boost.JSON's parser judges the text apart from Read, so a mistake made alike in writing and
    // reading would still show.
    EXPECT_EQ(boost::json::parse(json).at("socialId").as_string(), text);
    UserSocial back;
    ASSERT_TRUE(Json::Read(json, back));
    EXPECT_EQ(back.socialId, text);
  }
  EXPECT_EQ(Json::Write(UserSocial{0, "a\"\n\x01"}), R"({"id":0,"socialId":"a\"\n\u0001"})");
}

TEST(RecordMapperWrite, NumbersJsonCannotHoldAreWrittenAsNull) {
  Card card;
  card.rate = std::numeric_limits<float>::quiet_NaN();
  card.score = std::numeric_limits<double>::infinity();
  const std::string text = Json::Write(card);
  EXPECT_NE(text.find(R"("rate":null,"score":null)"), std::string::npos) << text;
  Card back;
  // Set to something other than the default, so that the read can be seen to leave it alone.
  back.score = 4;
  ASSERT_TRUE(Json::Read(text, back));
  EXPECT_EQ(back.score, 4);  // null reads as absent
  EXPECT_TRUE(Json::ToValue(card).at("rate").is_null());
}

TEST(RecordMapperWrite, ADerivedRecordHeldAsItsBaseIsWrittenWhole) {
  auto post = std::make_shared<WorkEndPost>();
  post->eventId = 5;
  post->workId = 9;
  post->cardIds = {1, 2};
  PostHolder holder;
  holder.post = post;
  auto unlisted = std::make_unique<UnlistedPost>();
  unlisted->eventId = 3;
  unlisted->secret = 8;
  holder.second = std::move(unlisted);

  // Both members are held through a base pointer. WorkEndPost is written with its own members,
  // while UnlistedPost comes out with those of PostBase alone, so its secret does not appear.
  const char* expected = R"({"post":{"eventId":5,"workId":9,"cardIds":[1,2]},"second":{"eventId":3}})";
  EXPECT_EQ(Json::Write(holder), expected);
  EXPECT_EQ(Json::ToValue(holder), boost::json::parse(expected));
  // A base-typed reference to the root is written by its own type too.
  const PostBase& asBase = *post;
  EXPECT_EQ(Json::Write(asBase), R"({"eventId":5,"workId":9,"cardIds":[1,2]})");
}

TEST(RecordMapperWrite, ADerivedRecordAlreadyInPlaceIsReadWhole) {
  PostHolder holder;
  // The read fills the object already in place. Had it put a plain PostBase there instead, the
  // dynamic_cast below would give null.
  holder.post = std::make_shared<WorkEndPost>();
  ASSERT_TRUE(Json::Read(R"({"post":{"eventId":4,"workId":6,"cardIds":[7]},"second":{"eventId":2}})", holder));
  auto* derived = dynamic_cast<WorkEndPost*>(holder.post.get());
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->eventId, 4);
  EXPECT_EQ(derived->workId, 6);
  EXPECT_EQ(derived->cardIds, std::vector<int>{7});
  // With nothing in place the declared type is made.
  ASSERT_NE(holder.second, nullptr);
  // typeid on the object itself gives its real type, so this asks for exactly PostBase; a
  // dynamic_cast would accept a derived type too.
  EXPECT_EQ(typeid(*holder.second), typeid(PostBase));
  EXPECT_EQ(holder.second->eventId, 2);
}

TEST(RecordMapperWrite, AnAbstractRecordCannotBeMadeFromData) {
  AbstractHolder holder;
  // An abstract type has no objects of its own to make, so the read reports an error at that
  // member's path. null asks for no object and is accepted below.
  const auto result = Json::Read(R"({"part":{"shared":1}})", holder);
  EXPECT_EQ(result.error, Json::ReadError::AbstractRecord);
  EXPECT_EQ(result.path, "part");
  EXPECT_EQ(Json::Write(holder), R"({"part":null})");
  EXPECT_TRUE(Json::Read(R"({"part":null})", holder).IsOk());
}

TEST(RecordMapperWrite, AWideRecordMapsTheMembersOfEveryBase) {
  WideRecord wide;
  wide.a00 = 1;
  wide.a29 = 2;
  wide.b00 = 3;
  wide.b29 = 4;
  wide.c00 = 5;
  wide.c29 = 6;
  wide.last = "end";
  const std::string text = Json::Write(wide);
  const boost::json::object object = boost::json::parse(text).as_object();
  // Three groups numbered 00 to 29 and the member last: 3 * 30 + 1 = 91.
  EXPECT_EQ(object.size(), 91u);
  EXPECT_EQ(object.begin()->key(), "a00");
  EXPECT_EQ((object.end() - 1)->key(), "last");
  // a29 ends the first group and b00 starts the second, so the two have to follow each other with
  // no key between them.
  EXPECT_EQ(text.find(R"("a29":2,"b00":3)") != std::string::npos, true) << text;

  WideRecord back;
  ASSERT_TRUE(Json::Read(text, back));
  EXPECT_EQ(back.a29, 2);
  EXPECT_EQ(back.b00, 3);
  EXPECT_EQ(back.b29, 4);
  EXPECT_EQ(back.c29, 6);
  EXPECT_EQ(back.last, "end");
  EXPECT_EQ(Json::Write(back), text);
}

}  // namespace
}  // namespace Velmo::Testing::JsonRecords
