// The document the mapper reads from. simdjson parses nearly every text; the
// few it refuses that are still JSON to us go to Boost.JSON's parser, and a
// read must not depend on which of the two took the text.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json_document.h"
#include "engine/json/record_mapper.h"
#include "tests/engine/json/test_records.h"

namespace Velmo::Testing::JsonRecords {
namespace {

namespace Json = Velmo::Engine::Json;
using Json::ReadError;

// A byte that is not UTF-8, in a key nobody reads: simdjson refuses the
// whole text for it, so the careful parser reads the rest.
std::string Careful(const std::string& json) { return "{\"note\xFF\":0," + json.substr(1); }

TEST(JsonDocument, ATextReadsTheSameThroughEitherParser) {
  const std::vector<std::string> texts = {
      R"({"playerId":"p\u00e9\ud83d\ude00","level":-0,"Cards":[{"id":1,"rate":0.1,"score":-1e-400,"exp":-9223372036854775808,
          "name":"a\"b","skills":[1,2,3],"locked":true},null,{}],"Social":{"socialId":18446744073709551615},
          "Counters":{"a":1,"":2},"ById":{"-3":{"id":-3}},"Grid":[[],[1]],"Tags":[],
          "extra":{"k":[1,-2.5,"t",null,true,{"deep":[[]]}],"n":1e-320}})",
      R"({"Linked":{},"Favourite":{"id":2},"Leader":{"rarity":5},"extra":[]})",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    User fast;
    User careful;
    ASSERT_TRUE(Json::Read(text, fast));
    ASSERT_TRUE(Json::Read(Careful(text), careful));
    EXPECT_EQ(Json::ToValue(fast), Json::ToValue(careful));
    EXPECT_EQ(Json::Write(fast), Json::Write(careful));
  }
}

TEST(JsonDocument, NumbersOnlyTheCarefulParserTakesReadAsTheMemberCan) {
  struct Case {
    const char* json;
    const char* error;  // empty when the read succeeds
    double score;
  };
  const Case cases[] = {
      // Past 64 bits an integer is a double, here and in a text member.
      {R"({"Cards":[{"score":18446744073709551616}]})", "", 18446744073709551616.0},
      {R"({"Cards":[{"score":-9223372036854775809}]})", "", -9223372036854775808.0},
      {R"({"Social":{"socialId":123456789012345678901234567890}})", "", 0},
      {R"({"level":18446744073709551616})", "level: number out of range", 0},
      // Beyond the double range: a fault only where a member reads it.
      {R"({"unknown":[1e400],"Cards":[{"score":2.5}]})", "", 2.5},
      {R"({"Cards":[{"score":1.7976931348623159e308}]})", "Cards[0].score: number out of range", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    User user;
    const Json::ReadResult result = Json::Read(c.json, user);
    EXPECT_EQ(result.Text(), c.error);
    if (result.IsOk() && !user.Cards.empty()) {
      EXPECT_EQ(user.Cards[0].score, c.score);
    }
  }
  User user;
  ASSERT_TRUE(Json::Read(R"({"Social":{"socialId":123456789012345678901234567890}})", user));
  EXPECT_EQ(user.Social.socialId, "1.2345678901234568e+29");
}

TEST(JsonDocument, BothParsersStopAtTheSameDepth) {
  const auto nested = [](int depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
  };
  for (int depth : {63, 64, 65}) {
    SCOPED_TRACE(depth);
    const bool allowed = depth <= 64;
    boost::json::value fast;
    boost::json::value careful;
    EXPECT_EQ(Json::Read(nested(depth, "1"), fast).IsOk(), allowed);
    EXPECT_EQ(Json::Read(nested(depth, "\"\xFF\""), careful).IsOk(), allowed);
  }
}

TEST(JsonDocument, AKeyGivenTwiceIsReadTwiceTheLaterValueLast) {
  User user;
  ASSERT_TRUE(Json::Read(R"({"level":1,"Cards":[{"id":1}],"level":2,"Cards":[{"id":2},{"id":3}]})", user));
  EXPECT_EQ(user.level, 2);
  ASSERT_EQ(user.Cards.size(), 2u);
  EXPECT_EQ(user.Cards[0].id, 2);
  // A raw value keeps one member per key, the later value, as the JSON
  // library's own parser does.
  ASSERT_TRUE(Json::Read(R"({"extra":{"a":1,"b":2,"a":3}})", user));
  EXPECT_EQ(user.extra, boost::json::parse(R"({"a":3,"b":2})"));
}

// The first member's value and the second member's text of a document.
std::pair<std::int64_t, std::string> FirstTwo(const Json::JsonDocument& document) {
  auto member = document.root().Members().begin();
  const std::int64_t first = (*member).value().Int64();
  ++member;
  return {first, std::string((*member).value().String())};
}

TEST(JsonDocument, DocumentsParsedWhileAnotherLivesKeepTheirOwnValues) {
  Json::JsonDocument outer;
  ASSERT_TRUE(outer.Parse(R"({"level":1,"playerId":"outer"})"));
  {
    Json::JsonDocument inner;
    ASSERT_TRUE(inner.Parse(R"({"level":2,"playerId":"inner"})"));
    User user;
    ASSERT_TRUE(Json::Read(R"({"level":3,"playerId":"third"})", user));
    EXPECT_EQ(user.playerId, "third");
    EXPECT_EQ(FirstTwo(inner), (std::pair<std::int64_t, std::string>{2, "inner"}));
  }
  EXPECT_EQ(FirstTwo(outer), (std::pair<std::int64_t, std::string>{1, "outer"}));
}

TEST(JsonDocument, AValueTreeReadsWithItsNumbersAsTheyStand) {
  User user;
  boost::json::value tree = boost::json::parse(R"({"level":5,"Cards":[{"score":2.5}]})");
  ASSERT_TRUE(Json::Read(tree, user));
  EXPECT_EQ(user.level, 5);
  EXPECT_EQ(user.Cards.at(0).score, 2.5);
  // A tree built in code can hold what no text does; it is a fault of the
  // member that reads it.
  tree.as_object()["Cards"].as_array()[0].as_object()["score"] = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Json::Read(tree, user).Text(), "Cards[0].score: number out of range");
  tree = boost::json::parse(R"({"extra":{"n":[0]}})");
  tree.as_object()["extra"].as_object()["n"].as_array()[0] = -std::numeric_limits<double>::infinity();
  EXPECT_EQ(Json::Read(tree, user).Text(), "extra.n[0]: number out of range");
}

}  // namespace
}  // namespace Velmo::Testing::JsonRecords
