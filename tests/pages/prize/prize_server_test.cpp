// The local server's prize lotteries and applications by the content's
// tables, over HTTPS from a client written apart from the server: the
// point event's lottery is drawn once and kept, the lottery that must not
// duplicate it is then lost; an application is taken only for a won
// lottery within its term, each wanting field answered with its code; the
// look-ups read the content's address table.
#include <gtest/gtest.h>

#include "server/handlers/prize_rules.h"
#include "server/result_code.h"
#include "tests/server/server_fixture.h"

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

constexpr std::int64_t kLottery = 1011;
constexpr std::int64_t kExpiredLottery = 1012;

// A complete Japanese application that passes untouched: the guardian fields may be blank for this
// adult, and so may the Kana parts of the address. Tests change single members of it. Its post
// code has a hyphen, which confirm and register accept.
json::object Application(std::int64_t lottery = kLottery) {
  return json::object{{"lotteryId", lottery},
                      {"firstName", "Hanako"},
                      {"lastName", "Sakuragi"},
                      {"firstNameKana", "はなこ"},
                      {"lastNameKana", "さくらぎ"},
                      {"parentFirstName", ""},
                      {"parentLastName", ""},
                      {"parentFirstNameKana", ""},
                      {"parentLastNameKana", ""},
                      {"birthday", "2001-02-03"},
                      {"zipcode", "150-0001"},
                      {"prefectures", "東京都"},
                      {"prefecturesKana", ""},
                      {"city", "渋谷区"},
                      {"cityKana", ""},
                      {"address", "神宮前1-2-3"},
                      {"addressKana", ""},
                      {"tel", "090-1234-5678"},
                      {"email", "hanako@example.com"},
                      {"language", 1}};
}

class PrizeServer : public ServerTest {
 protected:
  // The request takes a list of lotteries; sending one keeps the reply's results to the lottery
  // asked for.
  WireReply Draw(TestClient& client, std::int64_t lottery) {
    return client.Send("lottery/result/info", json::value{{"lotteryIds", json::array{lottery}}});
  }
  // A reference into the reply, so the reply has to live as long as the result is used; a
  // temporary one lasts only to the end of its expression.
  static const json::array& Results(const WireReply& reply) {
    return reply.record.at("Event").at("Prd").at("Misc").at("Lottery").at("Result").as_array();
  }
  // Returns a copy, which may outlive the reply. The list is present but empty when no field is
  // wanting.
  static json::array Wanting(const WireReply& reply) { return reply.record.at("Personal").at("Confirm").as_array(); }
};

TEST_F(PrizeServer, ThePointEventsLotteryIsDrawnOnceAndItsDuplicateIsLost) {
  TestClient client = LoggedInClient();
  const WireReply first = Draw(client, kLottery);
  ASSERT_TRUE(first.Ok()) << first.body;
  ASSERT_EQ(Results(first).size(), 1u) << "the content's chance is 100 percent";
  EXPECT_EQ(Results(first)[0].at("lotteryId"), kLottery);
  EXPECT_EQ(Results(first)[0].at("isApplied"), 0);
  EXPECT_GT(Results(first)[0].at("id").to_number<std::int64_t>(), 0);
  const WireReply again = Draw(client, kLottery);
  ASSERT_TRUE(again.Ok());
  // The whole record is compared, the win's id included, so the second draw has to return the
  // stored win and not make a new one.
  EXPECT_EQ(json::serialize(again.record), json::serialize(first.record));
  const WireReply duplicate = Draw(client, kExpiredLottery);
  // A lost draw is an ordinary reply with an empty result list, not an error code.
  ASSERT_TRUE(duplicate.Ok());
  EXPECT_TRUE(Results(duplicate).empty()) << "a winner of 1011 never wins 1012";
}

TEST_F(PrizeServer, AnApplicationIsTakenOnlyForAWonLotteryWithinItsTerm) {
  TestClient client = LoggedInClient();
  // This client has no win to apply for yet; the same application is accepted after the draw.
  EXPECT_EQ(client.Send("personal/register", json::value(Application())).r, ResultCode::kMalformedRequest)
      << "not drawn yet";
  ASSERT_TRUE(Draw(client, kLottery).Ok());
  const WireReply registered = client.Send("personal/register", json::value(Application()));
  ASSERT_TRUE(registered.Ok()) << registered.body;
  EXPECT_TRUE(Wanting(registered).empty());
  EXPECT_EQ(registered.record.at("Personal").at("Info").at(0).at("email"), "hanako@example.com");
  // Read back with a separate request, so the stored record answers and not an echo of the one
  // just sent.
  const WireReply info = client.Send("personal/info", json::value{{"lotteryId", kLottery}});
  ASSERT_TRUE(info.Ok());
  EXPECT_EQ(info.record.at("Personal").at("Info").at(0).at("firstName"), "Hanako");
  // Drawing again still finds the win, now with its flag turned from 0 to 1 by the registration.
  EXPECT_EQ(Results(Draw(client, kLottery))[0].at("isApplied"), 1);

  // Lottery 1012 hasn't been drawn here either, yet the reply names the term and not the missing
  // win, so the term takes precedence.
  EXPECT_EQ(client.Send("personal/register", json::value(Application(kExpiredLottery))).r, kOutsideApplicationTerm);
}

TEST_F(PrizeServer, EachWantingFieldIsAnsweredWithItsCode) {
  TestClient client = LoggedInClient();
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, json::value>> edits;
    // The labels are the request's own member names, listed in the order the reply must have.
    std::vector<std::pair<const char*, std::int64_t>> wanting;
  };
  // A post code with a letter gives 1912, one with too few digits 1913, and a well-formed one
  // absent from the address table 1914. Unlike the form's checks, the server gives empty readings
  // their own codes, 1902 and 1904, apart from the names' 1901 and 1903. An overlong last name
  // also gets 1903. Korean asks for the romanised province and address and lets the empty city
  // pass.
  const std::vector<Case> cases = {
      {"complete", {}, {}},
      {"no first name", {{"firstName", ""}}, {{"firstName", 1901}}},
      {"no readings", {{"firstNameKana", ""}, {"lastNameKana", ""}}, {{"firstNameKana", 1902}, {"lastNameKana", 1904}}},
      {"unreadable birthday", {{"birthday", "2001-13-40"}}, {{"birthday", 1910}}},
      {"a child without a guardian",
       {{"birthday", "2016-01-01"}},
       {{"parentFirstName", 1905},
        {"parentFirstNameKana", 1906},
        {"parentLastName", 1907},
        {"parentLastNameKana", 1908}}},
      {"letters in the post code", {{"zipcode", "150-00O1"}}, {{"zipcode", 1912}}},
      {"six digits", {{"zipcode", "150000"}}, {{"zipcode", 1913}}},
      {"an unknown post code", {{"zipcode", "9999999"}}, {{"zipcode", 1914}}},
      {"no city", {{"city", ""}}, {{"city", 1917}}},
      {"a short phone number", {{"tel", "090-12"}}, {{"tel", 1922}}},
      {"no mail", {{"email", ""}}, {{"email", 1923}}},
      {"not a mail", {{"email", "hanako.example.com"}}, {{"email", 1924}}},
      {"a line break", {{"address", "神宮前\n1"}}, {{"address", 1919}}},
      {"overlong", {{"lastName", json::string(std::string(300, 'a'))}}, {{"lastName", 1903}}},
      {"no language", {{"language", 0}}, {{"language", 1925}}},
      {"Korean without romanised parts",
       {{"language", 2}, {"zipcode", "13487"}, {"city", ""}},
       {{"prefecturesKana", 1916}, {"addressKana", 1920}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json::object post = Application();
    for (const auto& [key, value] : c.edits) post[key] = value;
    // Confirm needs no won lottery, as nothing is drawn in this test, and rejected fields come
    // back in a successful reply.
    const WireReply reply = client.Send("personal/confirm", json::value(post));
    ASSERT_TRUE(reply.Ok()) << reply.body;
    const json::array wanting = Wanting(reply);
    // The counts must agree before the loop reads both lists by the same index.
    ASSERT_EQ(wanting.size(), c.wanting.size()) << json::serialize(wanting);
    for (std::size_t i = 0; i < wanting.size(); ++i) {
      EXPECT_EQ(wanting[i].at("label"), c.wanting[i].first);
      EXPECT_EQ(wanting[i].at("code"), c.wanting[i].second);
    }
  }
}

TEST_F(PrizeServer, TheLookUpsReadTheContentsAddressTable) {
  TestClient client = LoggedInClient();
  const WireReply zip = client.Send("personal/search/zip", json::value{{"zipcode", "1500001"}, {"language", 1}});
  ASSERT_TRUE(zip.Ok());
  const json::array& found = zip.record.at("Personal").at("Search").at("Address").as_array();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].at("city"), "渋谷区");
  EXPECT_EQ(found[0].at("zip"), "1500001");
  // Seven digits that the table doesn't know give an empty list here, whereas confirm answers an
  // unknown code with 1914.
  const WireReply none = client.Send("personal/search/zip", json::value{{"zipcode", "0000000"}, {"language", 1}});
  EXPECT_TRUE(none.record.at("Personal").at("Search").at("Address").as_array().empty());
  // A single syllable finds both Korean entries, so the street is matched by a part of its name.
  const WireReply street = client.Send("personal/search/street", json::value{{"street", "로"}, {"language", 2}});
  ASSERT_TRUE(street.Ok());
  const json::array& streets = street.record.at("Personal").at("Search").at("Address").as_array();
  ASSERT_EQ(streets.size(), 2u);
  EXPECT_EQ(streets[0].at("zip"), "13487");
  EXPECT_EQ(streets[0].at("prefecturesKana"), "Gyeonggi-do");
}

}  // namespace
}  // namespace Velmo::Server::Testing
