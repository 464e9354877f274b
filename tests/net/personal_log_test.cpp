// No personal value reaches a log: a run that registers with a typed name,
// edits the profile, makes a transfer code with a password, looks the
// account up and takes it over, and applies for the refund, with the
// client's request bodies logged and the local server's console verbose,
// leaves none of the typed values (nor the code the server made) in the
// client's console or the server's console lines.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "net/endpoints/account_link/link_requests.h"
#include "net/endpoints/prize/repayment_requests.h"
#include "net/endpoints/profile/profile_requests.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_info_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/networking_config.h"
#include "player/store/user_data.h"
#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

class PersonalLogTest : public NetTests::EndpointTest {
 protected:
  void SetUp() override {
    EndpointTest::SetUp();
    Server::GameServerOptions options = Server::GameServerOptions::Defaults();
    options.outcomeSeed = 1;
    options.verbose = true;
    options.console = [lines = serverLines, mutex = mutex](std::string_view line) {
      std::lock_guard lock(*mutex);
      lines->emplace_back(line);
    };
    RestartServer(std::move(options));
    Networking::NetworkingSettings settings = Networking::NetworkingConfig::settings();
    settings.outputPostDataLog = true;
    Networking::NetworkingConfig::SetSettings(settings);
    Engine::Console::SetSink([lines = clientLines, mutex = mutex](Engine::LogLevel, std::string_view line) {
      std::lock_guard lock(*mutex);
      lines->emplace_back(line);
    });
  }
  void TearDown() override {
    Engine::Console::SetSink({});
    Networking::NetworkingSettings settings = Networking::NetworkingConfig::settings();
    settings.outputPostDataLog = false;
    Networking::NetworkingConfig::SetSettings(settings);
    EndpointTest::TearDown();
  }

  std::string AllLines() const {
    std::lock_guard lock(*mutex);
    std::string all;
    for (const auto* lines : {serverLines.get(), clientLines.get()}) {
      for (const std::string& line : *lines) all += line + "\n";
    }
    return all;
  }

  std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> serverLines = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<std::string>> clientLines = std::make_shared<std::vector<std::string>>();
};

TEST_F(PersonalLogTest, AFullRunWithTypedPersonalDataLogsNoneOfIt) {
  // The values a person types (and the code the server hands out).
  const std::vector<std::string> typed = {
      "Kaede77",        "Qmori",
      "Yzuha",          "Tsbki",
      "Hszra",          "Nanase9",
      "Kichijoji Gate", "Lx7pQ2vZ",
      "1234567890123",  "\xEA\xB9\x80\xED\x95\x98\xEB\x8A\x98",
      "KIM HANEUL",     "haneul@example.com",
      "1990-04-01",     "Shinhan Cheongdam",
  };

  Game::APIManager& api = Game::APIManager::instance();
  auto registration = api.CreateRegisterRequest();
  ASSERT_TRUE(registration);
  UserRegisterPost join;
  join.nickName = "Kaede77";
  join.lastName = "Qmori";
  join.firstName = "Yzuha";
  join.gender = 2;
  registration->SetData(join);
  ASSERT_TRUE(SendAndWait(*registration));
  auto session = api.CreateSessionCreateRequest();
  ASSERT_TRUE(session && SendAndWait(*session));
  ASSERT_TRUE(SendAndWait(*Create<UserInfoRequest>()));

  SendPost<ProfileEditNameRequest>(Profile::Name{"Tsbki", "Hszra"});
  SendPost<ProfileEditNicknameRequest>(Profile::Nickname{"Nanase9"});
  SendPost<ProfileEditIntroductionRequest>(Profile::Introduction{"Kichijoji Gate"});

  ASSERT_TRUE(SendAndWait(*Create<LinkCodeCreateRequest>()));
  ASSERT_EQ(Player::UserData::Link().Code.size(), 1u);
  const std::string code = Player::UserData::Link().Code[0].code.value_or("");
  ASSERT_GE(code.size(), 6u);
  SendPost<LinkCodeConnectRequest>(Link::PasswordPost{"Lx7pQ2vZ"});
  // A second install looks the account up with the code and takes it over.
  RegisterAndLogin();
  auto get = api.CreateWithGUIDRequest<LinkCodeGetRequest>();
  ASSERT_TRUE(get);
  get->SetData(Link::CodePost{code, "Lx7pQ2vZ"});
  ASSERT_TRUE(SendAndWait(*get));
  auto transfer = api.CreateWithGUIDRequest<LinkCodeTransferRequest>();
  ASSERT_TRUE(transfer);
  transfer->SetData(Link::CodePost{code, "Lx7pQ2vZ"});
  ASSERT_TRUE(SendAndWait(*transfer));
  auto again = api.CreateSessionCreateRequest();
  ASSERT_TRUE(again && SendAndWait(*again));

  RepaymentContactusApplyPost refund;
  refund.bankName = "Shinhan Cheongdam";
  refund.accountNumber = "1234567890123";
  refund.accountName = "\xEA\xB9\x80\xED\x95\x98\xEB\x8A\x98";  // a name in Hangul
  refund.accountNameEng = "KIM HANEUL";
  refund.birthday = "1990-04-01";
  refund.countryCode = "KR";
  refund.email = "haneul@example.com";
  refund.language = 2;
  Send<RepaymentContactusApplyRequest>(refund, /*expectOk=*/true);
  ASSERT_TRUE(SendAndWait(*Create<RepaymentInfoRequest>()));
  ASSERT_TRUE(SendAndWait(*Create<UserInfoRequest>()));

  const std::string all = AllLines();
  EXPECT_NE(all.find("profile/edit/name"), std::string::npos) << "the run was logged";
  EXPECT_NE(all.find("body:"), std::string::npos) << "with bodies";
  EXPECT_NE(all.find("\"nickName\":\"(left out)\""), std::string::npos) << "whose personal fields are left out";
  for (const std::string& value : typed) EXPECT_EQ(all.find(value), std::string::npos) << value;
  EXPECT_EQ(all.find(code), std::string::npos) << "the transfer code";
}

}  // namespace
}  // namespace Velmo::API
