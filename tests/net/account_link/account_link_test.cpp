// Account links: the stored code and social tables after each answer, and
// the take-over of an account on another device, which installs its player
// id and key only from an answer that carries the key.
#include "engine/web/local_social_login.h"
#include "net/endpoints/account_link/link_requests.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_info_request.h"
#include "server/wire_crypto.h"

#include "tests/net/endpoint_test_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Player::UserData;
namespace NetAPI = Networking::API;

// Feeds decoded JSON answers straight to the merge functions and sends nothing, so a failure here
// lies in decoding or merging and not in the exchange with the server.
class LinkMergeTest : public NetTests::MergeTest {
 protected:
  // Two codes and two social links make the kinds of merge distinguishable: one incoming code
  // gives 1 row when the list is replaced and 3 when it is appended.
  void SetUp() override {
    Player::UserLink link;
    link.Code = {Player::UserCode{1, "OLDCODE", "x"}, Player::UserCode{2, "OTHER", ""}};
    link.Social = {Player::UserSocial{1, 1, "fb-1"}, Player::UserSocial{4, 4, "apple-1"}};
    UserData::set_Link(link);
    MergeTest::SetUp();
  }
};

// The list in the answer becomes the stored list as it stands. An empty list counts as well: after
// "disconnect" both seeded codes are gone.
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
    // Run again by hand for each case, since the merge before it changed the stored link. Without
    // the fresh seed "reconnect" would start with NEW already stored and would pass even if it
    // merged nothing.
    SetUp();
    c.merge();
    ASSERT_EQ(UserData::Link().Code.size(), c.codes);
    // The disconnect case leaves no row, so index 0 may be read only where a code is expected.
    if (c.codes > 0) {
      EXPECT_EQ(UserData::Link().Code[0].code, "NEW");
    }
    EXPECT_EQ(UserData::Link().Social.size(), 2u) << "the social links stay";
  }
}

// Type 4 is already stored at index 1, so its entry is overwritten in place and apple-1 becomes
// apple-2. Type 2 is not stored, so it goes to the end at index 2, which makes 2 + 1 = 3 entries.
// The facebook row at index 0 is not in the answer and still counts.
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

// Works against the local server with two accounts on one device. The save data holds just the
// current player, so the fixture keeps the ids and the key of the earlier one for comparison after
// the second registration.
class AccountLinkTest : public NetTests::EndpointTest {
 protected:
  // The account to be taken over, with a transfer code and password, and
  // then a second account on this device in its place.
  void PrepareTakeOver() {
    // The id and key have to be read before the second RegisterAndLogin below, which puts another
    // player in their place.
    RegisterAndLogin();
    oldPlayerId = Game::VelmoSaveData::playerID();
    oldCommonKey = Game::APIManager::instance().commonKey();
    auto create = Create<LinkCodeCreateRequest>();
    ASSERT_TRUE(SendAndWait(*create));
    // A failed ASSERT_ leaves only this helper, not the test that called it. The helper returns
    // void because those macros need it.
    ASSERT_EQ(UserData::Link().Code.size(), 1u);
    code = UserData::Link().Code[0].code.value_or("");
    auto connect = Create<LinkCodeConnectRequest>();
    Link::PasswordPost password;
    password.password = "Secret99";
    connect->SetData(password);
    ASSERT_TRUE(SendAndWait(*connect));
    // The post holds the password alone; the code made just before is not sent along.
    EXPECT_EQ(LastPost("link/code/connect"), (boost::json::value{{"password", "Secret99"}}));
    EXPECT_FALSE(UserData::Link().Code[0].cryptedPassword.value_or("").empty());

    RegisterAndLogin();
    newPlayerId = Game::VelmoSaveData::playerID();
    // The tests tell a take-over from an untouched device by comparing these two ids, so they must
    // differ.
    ASSERT_NE(newPlayerId, oldPlayerId);
  }

  // Sends the transfer with the code held in the fixture, so PrepareTakeOver or the test itself
  // must set that first. Returns whether the exchange succeeded; the error is handed on to
  // SendAndWait and may be left out. It checks with EXPECT_, as ASSERT_ does not compile in a
  // function that returns a value.
  bool Transfer(const std::string& password, std::optional<NetAPI::APIErrorResponseData>* error = nullptr) {
    auto transfer = Game::APIManager::instance().CreateWithGUIDRequest<LinkCodeTransferRequest>();
    EXPECT_TRUE(transfer);
    Link::CodePost post;
    post.code = code;
    post.password = password;
    transfer->SetData(post);
    return SendAndWait(*transfer, error);
  }

  // A sign-in of a named test account at the local server's sign-in
  // service, the way a development build signs in.
  Engine::SocialLoginResult SignIn(Player::TransferTarget target, const std::string& account) {
    // The origin is passed as a callable and not as text, so it is read from the server in place
    // at the moment of the call.
    auto login = std::make_shared<Engine::LocalSocialLogin>([this] { return server->Origin(); },
                                                            static_cast<int>(target), account);
    // Stays empty until the login callback runs, which is what the wait below looks at. If the
    // wait runs out, the test is marked as failed and the caller gets a default result.
    std::optional<Engine::SocialLoginResult> result;
    login->Login([&](const Engine::SocialLoginResult& r) { result = r; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or(Engine::SocialLoginResult{});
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
  // "before" is the account now on the device and "after" the one the code would bring. The get
  // shows both sides before anything is installed.
  EXPECT_EQ(get->Response()->Link.Transfer[0].before.User.playerId, newPlayerId);
  EXPECT_EQ(get->Response()->Link.Transfer[0].after.User.playerId, oldPlayerId);
  EXPECT_EQ(get->Response()->Link.Transfer[0].after.User.nickName, "Mio");

  ASSERT_TRUE(Transfer("Secret99"));
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);
  // The key equals the one noted before the second registration: the old account's key is handed
  // over and no new one is made.
  EXPECT_EQ(Game::APIManager::instance().commonKey(), oldCommonKey);
  EXPECT_EQ(Game::VelmoSaveData::immutableData().registerType, Game::REGISTER_TYPE::INHERITANCE);
  EXPECT_TRUE(LogFor("link/code/transfer").back().headers.Find("X-MASK-DATA"));

  // The taken-over key opens a session of the old account.
  auto session = Game::APIManager::instance().CreateSessionCreateRequest();
  ASSERT_TRUE(session);
  EXPECT_TRUE(SendAndWait(*session));
  // Id and key were replaced separately, so a session opened under the old id shows that the two
  // belong together.
  EXPECT_EQ(LogFor("session/create").back().playerId, oldPlayerId);
}

// Id, key and register type have to change together or not at all. Each case therefore checks all
// three after a failed transfer.
TEST_F(AccountLinkTest, ATransferWithoutTheKeyHeaderOrWithAWrongPasswordChangesNothing) {
  PrepareTakeOver();
  const std::string keyBefore = Game::APIManager::instance().commonKey();
  struct Case {
    const char* name;
    std::string password;
    bool dropKeyHeader;
    int code;
  };
  // The two cases fail at different places. With the right password and no key header, the
  // client's own check rejects the answer with VALIDATION_ERROR; with the wrong password the
  // server's code 100001 comes through unchanged.
  const Case cases[] = {
      {"no x-authorization-key", "Secret99", true, static_cast<int>(NetAPI::APIErrorCode::VALIDATION_ERROR)},
      {"wrong password", "Secret98", false, 100001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dropKeyHeader) server->Faults().Add(Server::Fault::MissingKeyHeader().ForPath("link/code/transfer"));
    // Declared inside the loop, so an error left from the first case cannot stand in for a missing
    // one in the second.
    std::optional<NetAPI::APIErrorResponseData> error;
    EXPECT_FALSE(Transfer(c.password, &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->result, c.code);
    EXPECT_EQ(Game::VelmoSaveData::playerID(), newPlayerId);
    EXPECT_EQ(Game::APIManager::instance().commonKey(), keyBefore);
    EXPECT_EQ(Game::VelmoSaveData::immutableData().registerType, Game::REGISTER_TYPE::REGISTER);
  }
  // The fault is lifted and the same code is sent once more. This shows that neither failed
  // attempt used the code up or locked it.
  server->Faults().Clear();
  EXPECT_TRUE(Transfer("Secret99")) << "the same transfer with its key goes through";
}

TEST_F(AccountLinkTest, ASocialLinkTakesTheAccountOverOnAnotherDevice) {
  RegisterAndLogin();
  oldPlayerId = Game::VelmoSaveData::playerID();
  const Engine::SocialLoginResult signedIn = SignIn(Player::TransferTarget::LINE, "mio");
  ASSERT_TRUE(signedIn.Succeeded()) << signedIn.error;
  auto connect = Create<LinkSocialConnectRequest>();
  connect->SetData(Link::SocialPost(Player::TransferTarget::LINE, signedIn.socialId, signedIn.idToken));
  ASSERT_TRUE(SendAndWait(*connect));
  // The provider travels as its number: LINE goes out as type 2.
  EXPECT_EQ(LastPost("link/social/connect"),
            (boost::json::value{{"type", 2}, {"socialId", signedIn.socialId}, {"idToken", signedIn.idToken}}));
  ASSERT_EQ(UserData::Link().Social.size(), 1u);
  EXPECT_EQ(UserData::Link().Social[0].socialId, signedIn.socialId);

  // The second install signs in to the same account anew: the same id, a
  // token of its own.
  RegisterAndLogin();
  const Engine::SocialLoginResult again = SignIn(Player::TransferTarget::LINE, "mio");
  ASSERT_TRUE(again.Succeeded());
  EXPECT_EQ(again.socialId, signedIn.socialId);
  EXPECT_NE(again.idToken, signedIn.idToken);
  auto get = Game::APIManager::instance().CreateWithGUIDRequest<LinkSocialGetRequest>();
  // The token comes from the second sign-in and not from the one used for connect, so the link is
  // tied to the social id and not to a single token.
  get->SetData(Link::SocialPost(Player::TransferTarget::LINE, again.socialId, again.idToken));
  ASSERT_TRUE(SendAndWait(*get));
  ASSERT_EQ(get->Response()->Link.Transfer.size(), 1u);
  EXPECT_EQ(get->Response()->Link.Transfer[0].after.User.playerId, oldPlayerId);
  EXPECT_FALSE(LastPost("link/social/get").at("idToken").as_string().empty());
  auto transfer = Game::APIManager::instance().CreateWithGUIDRequest<LinkSocialTransferRequest>();
  transfer->SetData(Link::SocialPost(Player::TransferTarget::LINE, again.socialId, again.idToken));
  ASSERT_TRUE(SendAndWait(*transfer));
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);

  // Unlinking answers no table: the stored entry stays.
  auto session = Game::APIManager::instance().CreateSessionCreateRequest();
  // The transfer changed the player and the key, so a session of the taken-over account is opened
  // before the disconnect is sent.
  ASSERT_TRUE(SendAndWait(*session));
  // One entry is stored by hand, so the size of 1 checked after the disconnect does not depend on
  // what earlier answers left in the table.
  UserData::set_Link(Player::UserLink{{}, {Player::UserSocial{2, 2, signedIn.socialId}}});
  auto unlink = Create<LinkSocialDisconnectRequest>();
  unlink->SetData(Link::SocialTypePost{2});
  ASSERT_TRUE(SendAndWait(*unlink));
  EXPECT_EQ(UserData::Link().Social.size(), 1u);
}

// A social id names an account only with a token the sign-in service gave
// for it: none, a made-up one, or one of another account or provider is
// refused by connect, get and transfer alike, and nothing changes.
TEST_F(AccountLinkTest, ASocialIdWithoutItsOwnTokenIsRefused) {
  RegisterAndLogin();
  oldPlayerId = Game::VelmoSaveData::playerID();
  const Engine::SocialLoginResult mio = SignIn(Player::TransferTarget::FACEBOOK, "mio");
  const Engine::SocialLoginResult other = SignIn(Player::TransferTarget::FACEBOOK, "other");
  // The account name is the same as the first one and only the provider differs, so this token
  // tests the provider check by itself.
  const Engine::SocialLoginResult line = SignIn(Player::TransferTarget::LINE, "mio");
  ASSERT_TRUE(mio.Succeeded() && other.Succeeded() && line.Succeeded());
  // A name the service does not accept ends in Failed and yields no token that could be sent on.
  const Engine::SocialLoginResult badName = SignIn(Player::TransferTarget::LINE, "not a name");
  EXPECT_EQ(badName.outcome, Engine::SocialLoginResult::Outcome::Failed);
  EXPECT_TRUE(badName.idToken.empty());
  struct Case {
    const char* name;
    std::string token;
  };
  const Case cases[] = {
      {"empty token", ""},
      {"made-up token", "dG9rZW4tb2YtbXkt"},
      {"another account's token", other.idToken},
      {"another provider's token", line.idToken},
  };
  const auto facebook = Player::TransferTarget::FACEBOOK;
  // First round, with nothing linked yet: a refused connect must leave the social table empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto connect = Create<LinkSocialConnectRequest>();
    connect->SetData(Link::SocialPost(facebook, mio.socialId, c.token));
    EXPECT_FALSE(SendAndWait(*connect));
    EXPECT_TRUE(UserData::Link().Social.empty());
  }
  // The link has to exist before the second round. Otherwise get and transfer would fail because
  // the id leads to no account, and the token would not be tested.
  auto connect = Create<LinkSocialConnectRequest>();
  connect->SetData(Link::SocialPost(facebook, mio.socialId, mio.idToken));
  ASSERT_TRUE(SendAndWait(*connect));

  RegisterAndLogin();
  newPlayerId = Game::VelmoSaveData::playerID();
  // Second round, from another account: the same four tokens against the id that is now linked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto get = Game::APIManager::instance().CreateWithGUIDRequest<LinkSocialGetRequest>();
    get->SetData(Link::SocialPost(facebook, mio.socialId, c.token));
    EXPECT_FALSE(SendAndWait(*get));
    auto transfer = Game::APIManager::instance().CreateWithGUIDRequest<LinkSocialTransferRequest>();
    transfer->SetData(Link::SocialPost(facebook, mio.socialId, c.token));
    EXPECT_FALSE(SendAndWait(*transfer));
    EXPECT_EQ(Game::VelmoSaveData::playerID(), newPlayerId);
  }
  // Only the token differs from the refused calls above, so this success shows that the token was
  // the reason for the refusals.
  auto transfer = Game::APIManager::instance().CreateWithGUIDRequest<LinkSocialTransferRequest>();
  transfer->SetData(Link::SocialPost(facebook, mio.socialId, mio.idToken));
  EXPECT_TRUE(SendAndWait(*transfer)) << "its own token opens it";
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);
}

// The record, which every user info answers, says only that a password is
// set: a random marker, new with every password set. The server keeps a
// salted verifier of the password beside the record and answers it never.
TEST_F(AccountLinkTest, TheRecordShowsThatAPasswordIsSetAndNothingOfIt) {
  const std::string password = "Secret99";
  std::vector<std::string> markers;
  std::vector<std::string> verifiers;
  // Two players use the same password, and each sets it twice, by connect and by reconnect. That
  // gives four markers and two verifiers; any value worked out from the password alone would
  // appear more than once.
  for (int player = 0; player < 2; ++player) {
    SCOPED_TRACE(player);
    RegisterAndLogin();
    const std::string playerId = Game::VelmoSaveData::playerID();
    ASSERT_TRUE(SendAndWait(*Create<LinkCodeCreateRequest>()));
    auto connect = Create<LinkCodeConnectRequest>();
    connect->SetData(Link::PasswordPost{password});
    ASSERT_TRUE(SendAndWait(*connect));
    markers.push_back(UserData::Link().Code.at(0).cryptedPassword.value_or(""));
    auto reconnect = Create<LinkCodeReconnectRequest>();
    reconnect->SetData(Link::PasswordPost{password});
    ASSERT_TRUE(SendAndWait(*reconnect));
    markers.push_back(UserData::Link().Code.at(0).cryptedPassword.value_or(""));
    // Reading the record must not renew the marker: it still has to be the one that the reconnect
    // answered.
    ASSERT_TRUE(SendAndWait(*Create<UserInfoRequest>()));
    ASSERT_EQ(UserData::Link().Code.size(), 1u);
    EXPECT_EQ(UserData::Link().Code[0].cryptedPassword.value_or(""), markers.back());

    // Rebuilds the unsalted hash of player id and password. Searching for its first 16 digits
    // finds the shortened form and the full one, which begins with the same digits.
    const std::string digest = Server::WireCrypto::Sha256Hex(playerId + ":" + password);
    const boost::json::object state = server->Players().Find(playerId)->state;
    const std::string stored = boost::json::serialize(state);
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_EQ(stored.find(digest.substr(0, 16)), std::string::npos);
    verifiers.push_back(state.at("linkPasswordVerifier").as_string().c_str());
  }
  for (const std::string& marker : markers) {
    // The marker stands in the list itself, so a count of 1 means that no other entry equals it.
    SCOPED_TRACE(marker);
    EXPECT_FALSE(marker.empty()) << "the pages tell a set password by a marker";
    EXPECT_EQ(std::count(markers.begin(), markers.end(), marker), 1) << "nothing computed from the password";
  }
  EXPECT_NE(verifiers[0], verifiers[1]) << "each verifier has a salt of its own";
}

// An earlier server kept the password in a state file as SHA-256 hex of
// "<player id>:<password>" and showed 16 of its digits in the record.
// Loaded, the password still opens the transfer, and neither is kept.
TEST_F(AccountLinkTest, AnOlderStateFilesPasswordStillWorksAndLeavesNoHash) {
  const std::string file = dir.path() + "/players.json";
  const std::string oldId = "100000001";
  const std::string digest = Server::WireCrypto::Sha256Hex(oldId + ":Secret99");
  // The row shows the first 16 hex digits of the hash, while the full hash stands beside the user
  // in the state below.
  const boost::json::object codeRow{{"id", 1}, {"code", "OLDCODE123"}, {"cryptedPassword", digest.substr(0, 16)}};
  const boost::json::object user{{"nickName", "Old"}, {"Link", {{"Code", boost::json::array{codeRow}}}}};
  // The next id is one past the stored 100000001, which leaves that id to the old account.
  const boost::json::object root{
      {"nextPlayerId", 100000002},
      {"players", boost::json::array{boost::json::object{{"playerId", oldId},
                                                         {"commonKey", "K0123456789abcdefghijklmnopqrstu"},
                                                         {"deviceId", "old-device"},
                                                         {"state", {{"User", user}, {"linkPasswordHash", digest}}}}}}};
  // The stream is a temporary and is closed at the end of this statement, so the file is complete
  // before the restarted server is given it.
  std::ofstream(file) << boost::json::serialize(root);
  Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
  options.stateFile = file;
  RestartServer(options);

  RegisterAndLogin();
  // PrepareTakeOver is not used here, so the code that Transfer sends is set by hand to the one in
  // the file.
  code = "OLDCODE123";
  ASSERT_TRUE(Transfer("Secret99"));
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldId);
  const boost::json::object state = server->Players().Find(oldId)->state;
  EXPECT_FALSE(state.contains("linkPasswordHash"));
  const std::string marker = state.at("User").at("Link").at("Code").at(0).at("cryptedPassword").as_string().c_str();
  EXPECT_FALSE(marker.empty());
  // Looks for the marker anywhere in the hash, so a slice from the middle would be caught as well
  // as the first 16 digits.
  EXPECT_EQ(digest.find(marker), std::string::npos);
  // The state in memory was checked above; the file is read back because the old digits must be
  // gone from the disk too.
  std::ostringstream onDisk;
  onDisk << std::ifstream(file).rdbuf();
  EXPECT_EQ(onDisk.str().find(digest.substr(0, 16)), std::string::npos);
  // The password check has to survive the conversion: a password that differs in its last digit is
  // still refused.
  EXPECT_FALSE(Transfer("Secret98"));
}

// The create answer arrives with a wrong signature and is rejected as a whole, so the code list of
// the fresh account stays empty. The accepted unsigned case is the get in the take-over test.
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
