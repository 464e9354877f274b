// Account links: the stored code and social tables after each answer, and
// the take-over of an account on another device, which installs its player
// id and key only from an answer that carries the key.
#include "net/endpoints/account_link/link_requests.h"
#include "net/endpoints/account_link/social_login.h"
#include "net/endpoints/session_create_request.h"

#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Player::UserData;
namespace NetAPI = Networking::API;

class LinkMergeTest : public NetTests::MergeTest {
 protected:
  void SetUp() override {
    Player::UserLink link;
    link.Code = {Player::UserCode{1, "OLDCODE", "x"}, Player::UserCode{2, "OTHER", ""}};
    link.Social = {Player::UserSocial{1, 1, "fb-1"}, Player::UserSocial{4, 4, "apple-1"}};
    UserData::set_Link(link);
    MergeTest::SetUp();
  }
};

TEST_F(LinkMergeTest, CodeAnswersReplaceTheWholeCodeList) {
  struct Case {
    const char* name;
    std::function<void()> merge;
    std::size_t codes;
  };
  const Case cases[] = {
      {"create",
       [] {
         Link::ReplaceCodes(
             Decode<Link::UserResponse>(R"({"User": {"Link": {"Code": [{"id": 9, "code": "NEW"}]}}})")->User.Link);
       },
       1},
      {"reconnect",
       [] {
         Link::ReplaceCodes(Decode<Link::ReconnectResponse>(
                                R"({"User": {"Link": {"Code": [{"id": 9, "code": "NEW", "cryptedPassword": "pw"}]}}})")
                                ->User.Link);
       },
       1},
      {"disconnect",
       [] { Link::ReplaceCodes(Decode<Link::UserResponse>(R"({"User": {"Link": {"Code": []}}})")->User.Link); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.merge();
    ASSERT_EQ(UserData::Link().Code.size(), c.codes);
    if (c.codes > 0) {
      EXPECT_EQ(UserData::Link().Code[0].code, "NEW");
    }
    EXPECT_EQ(UserData::Link().Social.size(), 2u) << "the social links stay";
  }
}

TEST_F(LinkMergeTest, ASocialLinkReplacesItsProviderAndAppendsANewOne) {
  auto response = Decode<Link::PlainUserResponse>(
      R"({"User": {"Link": {"Social": [{"id": 4, "type": 4, "socialId": "apple-2"}, {"id": 2, "type": 2, "socialId": 77}]}}})");
  Link::UpsertSocial(response->User.Link);
  const auto& social = UserData::Link().Social;
  ASSERT_EQ(social.size(), 3u);
  EXPECT_EQ(social[1].socialId, "apple-2");
  EXPECT_EQ(social[2].socialId, "77") << "a numeric id is held as text";
  EXPECT_EQ(UserData::Link().Code.size(), 2u);
}

class AccountLinkTest : public NetTests::EndpointTest {
 protected:
  // The account to be taken over, with a transfer code and password, and
  // then a second account on this device in its place.
  void PrepareTakeOver() {
    RegisterAndLogin();
    oldPlayerId = Game::VelmoSaveData::playerID();
    oldCommonKey = Game::APIManager::instance().commonKey();
    auto create = Create<LinkCodeCreateRequest>();
    ASSERT_TRUE(SendAndWait(*create));
    ASSERT_EQ(UserData::Link().Code.size(), 1u);
    code = UserData::Link().Code[0].code.value_or("");
    auto connect = Create<LinkCodeConnectRequest>();
    Link::PasswordPost password;
    password.password = "Secret99";
    connect->SetData(password);
    ASSERT_TRUE(SendAndWait(*connect));
    EXPECT_EQ(LastPost("link/code/connect"), (boost::json::value{{"password", "Secret99"}}));
    EXPECT_FALSE(UserData::Link().Code[0].cryptedPassword.value_or("").empty());

    RegisterAndLogin();
    newPlayerId = Game::VelmoSaveData::playerID();
    ASSERT_NE(newPlayerId, oldPlayerId);
  }

  bool Transfer(const std::string& password, std::optional<NetAPI::APIErrorResponseData>* error = nullptr) {
    auto transfer = Game::APIManager::instance().CreateWithGUIDRequest<LinkCodeTransferRequest>();
    EXPECT_TRUE(transfer);
    Link::CodePost post;
    post.code = code;
    post.password = password;
    transfer->SetData(post);
    return SendAndWait(*transfer, error);
  }

  std::string oldPlayerId, oldCommonKey, newPlayerId, code;
};

TEST_F(AccountLinkTest, TheNewDeviceSeesBothAccountsThenTakesTheOldOneOver) {
  PrepareTakeOver();
  auto get = Game::APIManager::instance().CreateWithGUIDRequest<LinkCodeGetRequest>();
  ASSERT_TRUE(get);
  Link::CodePost post;
  post.code = code;
  post.password = "Secret99";
  get->SetData(post);
  ASSERT_TRUE(SendAndWait(*get)) << "an unsigned get answer is accepted";
  ASSERT_EQ(get->Response()->Link.Transfer.size(), 1u);
  EXPECT_EQ(get->Response()->Link.Transfer[0].before.User.playerId, newPlayerId);
  EXPECT_EQ(get->Response()->Link.Transfer[0].after.User.playerId, oldPlayerId);
  EXPECT_EQ(get->Response()->Link.Transfer[0].after.User.nickName, "Mio");

  ASSERT_TRUE(Transfer("Secret99"));
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);
  EXPECT_EQ(Game::APIManager::instance().commonKey(), oldCommonKey);
  EXPECT_EQ(Game::VelmoSaveData::immutableData().registerType, Game::REGISTER_TYPE::INHERITANCE);
  EXPECT_TRUE(LogFor("link/code/transfer").back().headers.Find("X-MASK-DATA"));

  // The taken-over key opens a session of the old account.
  auto session = Game::APIManager::instance().CreateSessionCreateRequest();
  ASSERT_TRUE(session);
  EXPECT_TRUE(SendAndWait(*session));
  EXPECT_EQ(LogFor("session/create").back().playerId, oldPlayerId);
}

TEST_F(AccountLinkTest, ATransferWithoutTheKeyHeaderOrWithAWrongPasswordChangesNothing) {
  PrepareTakeOver();
  const std::string keyBefore = Game::APIManager::instance().commonKey();
  struct Case {
    const char* name;
    std::string password;
    bool dropKeyHeader;
    int code;
  };
  const Case cases[] = {
      {"no x-authorization-key", "Secret99", true, static_cast<int>(NetAPI::APIErrorCode::VALIDATION_ERROR)},
      {"wrong password", "Secret98", false, 100001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dropKeyHeader) server->Faults().Add(Server::Fault::MissingKeyHeader().ForPath("link/code/transfer"));
    std::optional<NetAPI::APIErrorResponseData> error;
    EXPECT_FALSE(Transfer(c.password, &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->result, c.code);
    EXPECT_EQ(Game::VelmoSaveData::playerID(), newPlayerId);
    EXPECT_EQ(Game::APIManager::instance().commonKey(), keyBefore);
    EXPECT_EQ(Game::VelmoSaveData::immutableData().registerType, Game::REGISTER_TYPE::REGISTER);
  }
  server->Faults().Clear();
  EXPECT_TRUE(Transfer("Secret99")) << "the same transfer with its key goes through";
}

// A provider in place of the platform's sign-in.
class FakeLogin : public ISocialLogin {
 public:
  void Login(std::function<void(const SocialLoginResult&)> done) override {
    done(SocialLoginResult{true, "apple-user-7", "token-7"});
  }
};

TEST_F(AccountLinkTest, ASocialLinkTakesTheAccountOverOnAnotherDevice) {
  SocialLogins::Install(Player::TransferTarget::APPLE, std::make_shared<FakeLogin>());
  RegisterAndLogin();
  oldPlayerId = Game::VelmoSaveData::playerID();
  SocialLoginResult signedIn;
  SocialLogins::Find(Player::TransferTarget::APPLE)->Login([&](const SocialLoginResult& r) { signedIn = r; });
  auto connect = Create<LinkSocialConnectRequest>();
  connect->SetData(SocialLogins::PostFor(Player::TransferTarget::APPLE, signedIn));
  ASSERT_TRUE(SendAndWait(*connect));
  EXPECT_EQ(LastPost("link/social/connect"),
            (boost::json::value{{"type", 4}, {"socialId", "apple-user-7"}, {"idToken", "token-7"}}));
  ASSERT_EQ(UserData::Link().Social.size(), 1u);
  EXPECT_EQ(UserData::Link().Social[0].socialId, "apple-user-7");

  RegisterAndLogin();
  auto transfer = Game::APIManager::instance().CreateWithGUIDRequest<LinkSocialTransferRequest>();
  transfer->SetData(SocialLogins::PostFor(Player::TransferTarget::APPLE, signedIn));
  ASSERT_TRUE(SendAndWait(*transfer));
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);

  // Unlinking answers no table: the stored entry stays.
  auto session = Game::APIManager::instance().CreateSessionCreateRequest();
  ASSERT_TRUE(SendAndWait(*session));
  UserData::set_Link(Player::UserLink{{}, {Player::UserSocial{4, 4, "apple-user-7"}}});
  auto unlink = Create<LinkSocialDisconnectRequest>();
  unlink->SetData(Link::SocialTypePost{4});
  ASSERT_TRUE(SendAndWait(*unlink));
  EXPECT_EQ(UserData::Link().Social.size(), 1u);
  SocialLogins::Clear();
}

TEST_F(AccountLinkTest, LinkAnswersOtherThanGetAndTransferMustBeSigned) {
  RegisterAndLogin();
  server->Faults().Add(Server::Fault::WrongSignature().ForPath("link/code/create"));
  auto create = Create<LinkCodeCreateRequest>();
  std::optional<NetAPI::APIErrorResponseData> error;
  EXPECT_FALSE(SendAndWait(*create, &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->result, static_cast<int>(NetAPI::APIErrorCode::VALIDATION_ERROR));
  EXPECT_TRUE(UserData::Link().Code.empty());
}

}  // namespace
}  // namespace Velmo::API
