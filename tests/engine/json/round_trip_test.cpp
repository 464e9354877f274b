// What the mapper writes must read back to the same record: the number and
// text forms at the edges, where the writer and the reader once disagreed.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/record_mapper.h"
#include "tests/engine/json/test_records.h"

namespace Velmo::Testing::JsonRecords {
namespace {

namespace Json = Velmo::Engine::Json;
using Json::ReadError;

template <class T>
T ReadBack(const T& record) {
  const std::string text = Json::Write(record);
  T back;
  const Json::ReadResult result = Json::Read(text, back);
  EXPECT_TRUE(result.IsOk()) << result.Text() << " in " << text;
  return back;
}

// Bit for bit, so that -0.0 differs from 0.0 and a NaN matches only its own
// payload.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

TEST(RecordMapperRoundTrip, EveryFloatAtTheEdgesReadsBackAsWritten) {
  constexpr float kMax = std::numeric_limits<float>::max();
  const float values[] = {kMax,
                          -kMax,
                          std::nextafter(kMax, 0.0f),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::denorm_min(),
                          -0.0f,
                          0.1f,
                          16777217.0f,
                          3.4e38f};
  for (float value : values) {
    SCOPED_TRACE(value);
    Card card;
    card.rate = value;
    EXPECT_TRUE(SameBits(ReadBack(card).rate, value)) << Json::Write(card);
  }
}

TEST(RecordMapperRoundTrip, AFloatTakesWhatRoundsToAFloatAndNoMore) {
  struct Case {
    const char* text;
    bool ok;
    float expected;
  };
  constexpr float kMax = std::numeric_limits<float>::max();
  const Case cases[] = {
      {"3.4028235e+38", true, kMax},  // the writer's text of the largest float
      {"-3.4028235e+38", true, -kMax},
      {"3.4028235677973362e38", true, kMax},  // just below the halfway point
      {"3.4028235677973366e38", false, 0},    // the halfway point rounds to infinity
      {"3.5e38", false, 0},
      {"1e-50", true, 0.0f},  // below the float range: zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Card card;
    const Json::ReadResult result = Json::Read(std::string(R"({"rate":)") + c.text + "}", card);
    EXPECT_EQ(result.IsOk(), c.ok) << result.Text();
    if (c.ok) {
      EXPECT_EQ(card.rate, c.expected);
    } else {
      EXPECT_EQ(result.Text(), "rate: number out of range");
    }
  }
}

TEST(RecordMapperRoundTrip, NumbersBeyondTheDoubleRangeAreFaultsOfTheirMember) {
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {R"({"Cards":[{"score":1e400}]})", "Cards[0].score: number out of range"},
      {R"({"Cards":[{"score":-1.8e308}]})", "Cards[0].score: number out of range"},
      {R"({"Cards":[{"rate":1e400}]})", "Cards[0].rate: number out of range"},
      {R"({"level":1e400})", "level: number out of range"},
      {R"({"Social":{"socialId":1e400}})", "Social.socialId: number out of range"},
      {R"({"Counters":{"a":-1e999}})", "Counters.a: number out of range"},
      {R"({"extra":{"n":[1,2,-1e999]}})", "extra.n[2]: number out of range"},
      {R"({"extra":1e400})", "extra: number out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    User user;
    const Json::ReadResult result = Json::Read(c.json, user);
    EXPECT_EQ(result.error, ReadError::OutOfRange);
    EXPECT_EQ(result.Text(), c.text);
  }
  // A key nobody reads may hold anything; numbers below the range are zero.
  User user;
  user.Cards.resize(1);
  ASSERT_TRUE(Json::Read(R"({"unknown":1e400,"Cards":[{"score":-1e-400,"rate":1e-400}]})", user));
  EXPECT_TRUE(SameBits(user.Cards.at(0).score, -0.0));
  EXPECT_EQ(user.Cards.at(0).rate, 0.0f);
}

TEST(RecordMapperRoundTrip, EveryFiniteDoubleReadsBackBitForBit) {
  // Texts the parser of the JSON library converts one unit in the last
  // place off, and the edges of the range.
  std::vector<double> values = {1.3927926388013963e-143,
                                1.8088101387491814e-140,
                                5.409760742964738e+124,
                                6.689921856898562e-217,
                                -2.128409656321987e-239,
                                1.917377330098547e+208,
                                1.7161392603081718e+277,
                                3.936162278297495e+69,
                                0.1,
                                -0.0,
                                1e23,
                                9007199254740993.0,
                                std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min()};
  std::mt19937_64 random(11);  // NOLINT(cert-msc51-cpp): a fixed seed keeps a failure reproducible
  while (values.size() < 20000) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (double value : values) {
    Card card;
    card.score = value;
    const Card back = ReadBack(card);
    ASSERT_TRUE(SameBits(back.score, value)) << Json::Write(card);
    // The same through a raw value, which is written by the same number
    // writer.
    User user;
    user.extra = boost::json::value(value);
    ASSERT_TRUE(SameBits(ReadBack(user).extra.as_double(), value)) << Json::Write(user);
  }
}

TEST(RecordMapperRoundTrip, ARawValueIsWrittenAsJsonOnly) {
  User user;
  user.extra = boost::json::object{{"inf", std::numeric_limits<double>::infinity()},
                                   {"nan", std::numeric_limits<double>::quiet_NaN()},
                                   {"one", 1.0},
                                   {"list", boost::json::array{1, -2, "t"}}};
  const std::string text = Json::Write(user);
  EXPECT_NE(text.find(R"("extra":{"inf":null,"nan":null,"one":1.0,"list":[1,-2,"t"]})"), std::string::npos) << text;
  EXPECT_EQ(text.find("Infinity"), std::string::npos);
  EXPECT_TRUE(Json::Read(text, user));
}

TEST(RecordMapperRoundTrip, TextsThatAreNotUtf8AreHeldAsTheyWillLoad) {
  struct Case {
    std::string raw;
    std::string held;
  };
  const std::string R = "\xEF\xBF\xBD";  // U+FFFD
  const Case cases[] = {
      {"a\xFF"
       "b",
       "a" + R + "b"},
      {"\xC3", R},      // cut after the lead byte
      {"\xE3\x81", R},  // one maximal subpart, one mark
      {"\xE3\x81"
       "x",
       R + "x"},
      {"\xC0\xAF", R + R},                  // overlong: no subpart at all
      {"\xED\xA0\x80", R + R + R},          // a surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
      {"\xF0\x9F\x98", R},
      {"ok \xC3\xA9\xF0\x9F\x98\x80", "ok \xC3\xA9\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    // Read: a text, a map key and a raw value all hold the replacement.
    const std::string json =
        "{\"playerId\":\"" + c.raw + "\",\"Counters\":{\"" + c.raw + "\":1},\"extra\":[\"" + c.raw + "\"]}";
    User user;
    ASSERT_TRUE(Json::Read(json, user));
    EXPECT_EQ(user.playerId, c.held);
    ASSERT_EQ(user.Counters.size(), 1u);
    EXPECT_EQ(user.Counters.begin()->first, c.held);
    EXPECT_EQ(user.extra.at(0).as_string(), c.held);
    // What was read writes and reads back unchanged.
    const User back = ReadBack(user);
    EXPECT_EQ(back.playerId, c.held);
    EXPECT_EQ(Json::Write(back), Json::Write(user));

    // Write: a text set in code is written as the read would take it.
    UserSocial social{1, c.raw};
    const std::string written = Json::Write(social);
    EXPECT_EQ(written, "{\"id\":1,\"socialId\":\"" + c.held + "\"}");
    EXPECT_EQ(ReadBack(social).socialId, c.held);
  }
}

}  // namespace
}  // namespace Velmo::Testing::JsonRecords
