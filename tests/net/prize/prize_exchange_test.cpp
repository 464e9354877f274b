// The prize-winner registry, lottery result and refund endpoints against
// the local game server: derived posts written whole, answers decoded for
// the pages, nothing merged into the store, and no personal field in the
// log even with request-body logging on.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/console.h"
#include "net/endpoints/prize/lottery_result_info_request.h"
#include "net/endpoints/prize/personal_requests.h"
#include "net/endpoints/prize/repayment_requests.h"
#include "net/networking_config.h"
#include "player/store/user_data.h"
#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using Player::UserData;
namespace json = boost::json;

// Builds a form that the server accepts as complete. It is returned by value, so a test can spoil
// fields in its own copy without touching the next one.
PersonalRegisterPost Application() {
  PersonalRegisterPost post;
  post.lotteryId = 11;
  post.firstName = "Hanako";
  post.lastName = "Sakuragi";
  post.firstNameKana = "ハナコ";
  post.lastNameKana = "サクラギ";
  post.birthday = "2001-02-03";
  post.zipcode = "150-0001";
  post.prefectures = "東京都";
  post.city = "渋谷区";
  post.address = "神宮前1-2-3";
  post.tel = "090-1234-5678";
  post.email = "hanako@example.com";
  post.language = 1;
  return post;
}

class PrizeExchangeTest : public NetTests::EndpointTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the login builds on the fixture it prepares.
    EndpointTest::SetUp();
    LoginWithUserInfo();
  }

  // Everything the console is given while `send` runs, with the client
  // allowed to log request bodies.
  template <class F>
  std::string ConsoleDuring(F send) {
    // Works on a copy of the settings and writes it back twice, so the other settings keep their
    // values. The flag is off afterwards, whatever it was before the call.
    Networking::NetworkingSettings settings = Networking::NetworkingConfig::settings();
    settings.outputPostDataLog = true;
    Networking::NetworkingConfig::SetSettings(settings);
    // The sink holds shared pointers by value, so the text and its mutex outlive this function if
    // a copy of the sink is still in use. The lock covers lines that arrive from another thread.
    auto text = std::make_shared<std::string>();
    auto mutex = std::make_shared<std::mutex>();
    Engine::Console::SetSink([text, mutex](Engine::LogLevel, std::string_view line) {
      std::lock_guard lock(*mutex);
      *text += std::string(line) + "\n";
    });
    send();
    Engine::Console::SetSink({});
    settings.outputPostDataLog = false;
    Networking::NetworkingConfig::SetSettings(settings);
    // Copying the text takes the same lock, since a line may still be on its way into the sink
    // when it is replaced.
    std::lock_guard lock(*mutex);
    return *text;
  }
};

TEST_F(PrizeExchangeTest, TheAddressSearchesPostTheirDerivedFieldsWhole) {
  PersonalSearchZipPost zip;
  zip.lotteryId = 11;
  zip.zipcode = "150-0001";
  zip.language = 1;
  auto byZip = SendPost<PersonalSearchZipRequest>(zip);
  // The post is compared as a whole object, so a field too many fails just like a missing one. The
  // order of the keys does not matter to boost::json.
  EXPECT_EQ(PostOf("personal/search/zip"), (json::object{{"lotteryId", 11}, {"zipcode", "150-0001"}, {"language", 1}}));
  // Asserted, not expected: the lines below dereference the answer and index its first row.
  ASSERT_TRUE(byZip && byZip->Response());
  ASSERT_EQ(byZip->Response()->Personal.Search.Zip.size(), 1u);
  EXPECT_EQ(byZip->Response()->Personal.Search.Zip[0].address, "神宮前");

  PersonalSearchStreetPost street;
  street.lotteryId = 11;
  street.street = "渋谷";
  street.language = 2;
  auto byStreet = SendPost<PersonalSearchStreetRequest>(street);
  EXPECT_EQ(PostOf("personal/search/street"), (json::object{{"lotteryId", 11}, {"street", "渋谷"}, {"language", 2}}));
  ASSERT_TRUE(byStreet && byStreet->Response());
  EXPECT_EQ(byStreet->Response()->Personal.Search.Address.size(), 2u);  // both rows of Shibuya
}

TEST_F(PrizeExchangeTest, ConfirmReportsWantingEntriesAndRegisterKeepsACompleteApplication) {
  // Two fields are spoiled, one left empty and one without the form of a mail address. Confirm
  // answers with one entry for each, tel before email, and the empty list further down is its
  // answer to a complete form.
  PersonalConfirmPost incomplete = Application();
  incomplete.tel = "";
  incomplete.email = "no mail";
  auto confirm = SendPost<PersonalConfirmRequest>(incomplete);
  ASSERT_TRUE(confirm && confirm->Response());
  const auto& wanting = confirm->Response()->Personal.Confirm;
  ASSERT_EQ(wanting.size(), 2u);
  EXPECT_EQ(wanting[0].label, "tel");
  EXPECT_EQ(wanting[1].label, "email");

  auto registered = SendPost<PersonalRegisterRequest>(Application());
  ASSERT_TRUE(registered && registered->Response());
  EXPECT_TRUE(registered->Response()->Personal.Confirm.empty());
  // Application() sets 13 fields and the post has 20, so the fields left at their defaults are
  // sent as well.
  EXPECT_EQ(PostOf("personal/register").as_object().size(), 20u);  // every field of the form

  // Reads back what the register call above stored, so it has to come after it. Only the lottery
  // id is asked for.
  PersonalInfoPost ask;
  ask.lotteryId = 11;
  auto info = SendPost<PersonalInfoRequest>(ask);
  ASSERT_TRUE(info && info->Response());
  ASSERT_EQ(info->Response()->Personal.Info.size(), 1u);
  EXPECT_EQ(info->Response()->Personal.Info[0].email, "hanako@example.com");
  EXPECT_EQ(info->Response()->Personal.Info[0].lotteryId, 11);
}

TEST_F(PrizeExchangeTest, PersonalAndRefundBodiesNeverReachTheLogWhileOthersDo) {
  // Both posts run inside one capture, so a leak from either endpoint shows up in the same text.
  const std::string personal = ConsoleDuring([&] {
    SendPost<PersonalRegisterRequest>(Application());
    RepaymentAccounttransferApplyPost transfer;
    transfer.bankId = 3;
    transfer.accountNumber = "1234567890";
    transfer.accountNameKr = "KIM";
    transfer.birthday = "1999-09-09";
    transfer.email = "kim@example.com";
    SendPost<RepaymentAccounttransferApplyRequest>(transfer);
  });
  for (const char* field : {"Hanako", "Sakuragi", "090-1234-5678", "hanako@example.com", "神宮前", "1234567890",
                            "kim@example.com", "1999-09-09"}) {
    SCOPED_TRACE(field);
    EXPECT_EQ(personal.find(field), std::string::npos);
  }
  // Shows that the post reached the server with its values. Without this, a request that was never
  // sent would pass the search above too.
  EXPECT_EQ(PostOf("personal/register").at("email"), "hanako@example.com");  // sent all the same

  // The same logging shows the body of an endpoint without personal data,
  // so the silence above is the endpoints' own.
  const std::string plain = ConsoleDuring([&] {
    LotteryResultInfoPost post;
    // The number 987654 is used nowhere else in this test, so finding it in the log can only come
    // from this request and its answer.
    post.lotteryIds = std::vector<std::int32_t>{11, 987654};
    SendPost<LotteryResultInfoRequest>(post);
  });
  EXPECT_NE(plain.find("987654"), std::string::npos);
}

// The local server's verbose console, which shows headers and bodies for
// debugging, leaves out the bodies of the same endpoints both ways.
TEST_F(PrizeExchangeTest, TheServersVerboseConsoleLeavesOutPersonalAndRefundBodies) {
  // The server keeps the console callback beyond this block, so the callback shares ownership of
  // the text and the mutex instead of referring to locals.
  auto lines = std::make_shared<std::string>();
  auto mutex = std::make_shared<std::mutex>();
  Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
  options.verbose = true;
  options.console = [lines, mutex](std::string_view line) {
    std::lock_guard lock(*mutex);
    *lines += std::string(line) + "\n";
  };
  // The login of SetUp was made with the server before the restart, so the player logs in again
  // before anything is posted.
  RestartServer(std::move(options));
  LoginWithUserInfo();

  SendPost<PersonalRegisterRequest>(Application());
  PersonalInfoPost info;
  info.lotteryId = 11;
  // This answer carries the record registered just before, mail address included, so it tests the
  // answer side and not only the posted body. The refund info request below does the same for the
  // transfer.
  SendPost<PersonalInfoRequest>(info);
  RepaymentAccounttransferApplyPost transfer;
  transfer.bankId = 3;
  transfer.accountNumber = "1234567890";
  transfer.accountNameKr = "KIM";
  transfer.birthday = "1999-09-09";
  transfer.email = "kim@example.com";
  SendPost<RepaymentAccounttransferApplyRequest>(transfer);
  SendBare<RepaymentInfoRequest>();
  LotteryResultInfoPost lottery;
  lottery.lotteryIds = std::vector<std::int32_t>{11, 987654};
  SendPost<LotteryResultInfoRequest>(lottery);

  std::lock_guard lock(*mutex);
  // The paths have to be in the console, which proves that the requests were shown and only their
  // bodies left out. An empty console would otherwise pass the field search below.
  for (const char* path : {"personal/register", "personal/info", "repayment/accounttransfer/apply", "repayment/info"}) {
    EXPECT_NE(lines->find(std::string("POST ") + path), std::string::npos) << path;
  }
  for (const char* field :
       {"Hanako", "Sakuragi", "090-1234-5678", "hanako@example.com", "1234567890", "kim@example.com", "1999-09-09"}) {
    SCOPED_TRACE(field);
    EXPECT_EQ(lines->find(field), std::string::npos);
  }
  EXPECT_NE(lines->find("987654"), std::string::npos) << "other bodies are shown";
}

TEST_F(PrizeExchangeTest, LotteryResultsAreDrawnOnceAndLandInTheirModules) {
  LotteryResultInfoPost post;
  post.lotteryIds = std::vector<std::int32_t>{11, 12, 13, 21, 22};
  auto first = SendPost<LotteryResultInfoRequest>(post);
  auto again = SendPost<LotteryResultInfoRequest>(post);
  ASSERT_TRUE(first && first->Response() && again && again->Response());
  // The same post was sent twice, and front() is the first of the two log entries.
  EXPECT_EQ(LogFor("lottery/result/info").front().post, (json::object{{"lotteryIds", {11, 12, 13, 21, 22}}}));
  const std::string a = Engine::Json::Write(*first->Response());
  // Comparing the written JSON covers every field at once. Equal texts mean that the second
  // request gave the results of the first draw and did not draw again.
  EXPECT_EQ(a, Engine::Json::Write(*again->Response()));
  const LotteryResultEventLottery& event = first->Response()->Event;
  for (const auto* module : {&event.Prd, &event.Dvr, &event.Ccp}) {
    // A module may have no results, and the loop then checks nothing. What is required is that a
    // listed result is a win.
    for (const auto& result : module->Misc.Lottery.Result) EXPECT_TRUE(result.HasWinLottery());
  }
  // Whether lottery 11 wins is left open, so its fields are checked only when Prd has a result.
  if (!event.Prd.Misc.Lottery.Result.empty()) {
    EXPECT_EQ(event.Prd.Misc.Lottery.Result[0].lotteryId, 11);
    EXPECT_EQ(event.Prd.Misc.Lottery.Result[0].effectType, "A");
  }
}

TEST_F(PrizeExchangeTest, RefundAnswersCarryTheRecordAndTheStoreIsLeftAlone) {
  auto codes = SendBare<RepaymentCountrycodeListRequest>();
  ASSERT_TRUE(codes && codes->Response());
  ASSERT_EQ(codes->Response()->Repayment.size(), 1u);
  EXPECT_EQ(codes->Response()->Repayment[0].countryCodes.size(), 4u);

  RepaymentCashpostApplyPost cash;
  cash.email = "mio@example.com";
  cash.language = 2;
  auto applied = SendPost<RepaymentCashpostApplyRequest>(cash);
  ASSERT_TRUE(applied && applied->Response());
  EXPECT_EQ(PostOf("repayment/cashpost/apply"), (json::object{{"email", "mio@example.com"}, {"language", 2}}));
  EXPECT_TRUE(applied->Response()->User.userRepaymentCashpost);
  EXPECT_EQ(applied->Response()->User.Repayment.GetCashPost().email, "mio@example.com");
  EXPECT_TRUE(UserData::Repayment().Cashpost.empty());  // the pages read the answer; nothing is merged
  EXPECT_FALSE(UserData::userRepaymentCashpost());
  // The false says that this request is expected to fail. It repeats the application accepted
  // above, whose record already exists.
  SendPost<RepaymentCashpostApplyRequest>(cash, false);  // once only

  RepaymentContactusApplyPost contact;
  contact.countryCode = "US";
  contact.email = "mio@example.com";
  // February 2024 has 29 days, so the 30th is refused. The year 2000 is a leap year, which makes
  // the 29th below a real day, and the refused attempt does not block the good one.
  contact.birthday = "2024-02-30";
  SendPost<RepaymentContactusApplyRequest>(contact, false);  // no such day
  contact.birthday = "2000-02-29";
  SendPost<RepaymentContactusApplyRequest>(contact);
  auto info = SendBare<RepaymentInfoRequest>();
  ASSERT_TRUE(info && info->Response());
  // One info answer holds both the contact application and the earlier cash post one, so the later
  // kind does not replace the other.
  EXPECT_EQ(info->Response()->User.Repayment.GetContactUs().countryCode, "US");
  EXPECT_TRUE(info->Response()->User.userRepaymentCashpost);
}

}  // namespace
}  // namespace Velmo::API
