// What each request carries, read back from the server's request log: the
// creation headers and their order, the request id, the signature, the
// masked GUID and the authorization; and how the keys of the answers are
// unmasked and stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/device.h"
#include "framework/game/velmo_save_data.h"
#include "net/api/api_request_factory.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "server/wire_protocol.h"
#include "tests/net/net_fixture.h"
#include "tests/net/test_endpoints.h"

namespace Velmo::NetTests {
namespace {

namespace NetAPI = Networking::API;
namespace Wire = Server::WireProtocol;
using Game::APIManager;
using Server::CheckOutcome;
using Server::Fault;

// Keeps the list's own order and any repeated name, so comparing the result with a literal vector
// checks order, count and spelling at once.
std::vector<std::string> Names(const NetAPI::HeaderList& headers) {
  std::vector<std::string> names;
  for (const auto& [name, value] : headers) names.push_back(name);
  return names;
}

// Each test gets an echo endpoint beside the server's own, a plain logged-in call whose headers
// can be read back. Tests either look at `postHeaders()` of a request that was created but not
// sent, or send it and look at the record the server logged.
class ApiHeadersTest : public NetTest {
 protected:
  // The base set-up comes first because `server` is dereferenced right after it.
  void SetUp() override {
    NetTest::SetUp();
    RegisterEchoEndpoint(*server);
  }

  // Sends and steps until the request has called back.
  template <class R>
  bool SendAndWait(R& request) {
    // The callback writes to this local through a reference, so it must not stay on the request
    // once the function returns.
    bool done = false;
    request.set_onRequestComplete([&done] { done = true; });
    request.Send();
    // Tells only whether the request called back in time, not whether it succeeded; a caller that
    // cares checks `isError()` as well.
    const bool finished = RunUntil([&] { return done; });
    // Takes the callback off again: a request object can be sent a second time, and the old lambda
    // would then write to a `done` that no longer exists.
    request.set_onRequestComplete(nullptr);
    return finished;
  }
};

TEST_F(ApiHeadersTest, CreationHeadersInOrderWithTheirValues) {
  // Device values, clock, provider and custom header are all set before the creator is called,
  // because the creation headers are filled in at that point and later changes would not reach
  // them.
  Engine::DeviceState& device = Engine::Device::state();
  device.appVersion = "2.3.4";
  device.systemLanguage = Engine::SystemLanguage::Korean;
  device.deviceModel = "TestPhone 7";
  device.operatingSystem = "TestOS 9.1";
  // A fixed clock makes the request id predictable: hour 15 here becomes "3:41:08 PM" in the text
  // hashed further down.
  Engine::WallClock::Pin(Engine::DateTime::FromCivil(2025, 12, 27, 15, 41, 8));
  APIManager& api = APIManager::instance();
  // Without a known resource version the header is left out altogether, which would also change
  // the name list checked below.
  api.set_resourceVersionProvider([] { return std::string("7"); });
  api.customHeader().Set("X-APP-LANGUAGE", "kr");

  auto registration = api.CreateRegisterRequest();
  ASSERT_TRUE(registration);
  API::UserRegisterPost post;
  post.nickName = "Mio";
  post.gender = 2;
  registration->SetData(post);
  ASSERT_TRUE(SendAndWait(*registration));
  ASSERT_FALSE(registration->isError());

  // Order matters here, not just presence. The custom X-APP-LANGUAGE follows the fixed creation
  // headers, then come the mask and encryption headers, and the request id closes the list because
  // no signature is made before there is a session.
  EXPECT_EQ(
      Names(registration->postHeaders()),
      (std::vector<std::string>{"Content-Type", "X-OS-TYPE", "X-APP-VERSION", "X-PLAYER-ID", "X-DEVICE-ID",
                                "X-OS-VERSION", "X-DEVICE-MODEL", "X-OS-LOCATION", "X-MARKET", "X-RESOURCE-VERSION",
                                "X-APP-LANGUAGE", "X-MASK-DATA", "X-ENCRYPTED", "X-REQUEST-ID"}));

  const auto log = LogFor("user/register");
  // Must stop the test on failure, since `log[0]` is read next; a count of exactly one also shows
  // that the request was not sent twice.
  ASSERT_EQ(log.size(), 1u);
  const Server::RequestRecord& seen = log[0];
  const std::string deviceId = Game::VelmoSaveData::immutableData().deviceID();
  struct Expected {
    const char* name;
    std::string value;
  };
  // X-MASK-DATA and X-REQUEST-ID are missing from this table because their values cannot be
  // written as plain literals; they are checked separately below. X-PLAYER-ID is sent but empty,
  // as no player exists until this very request is answered.
  for (const Expected& e : std::vector<Expected>{{"Content-Type", "application/json"},
                                                 {"X-OS-TYPE", "0"},
                                                 {"X-APP-VERSION", "2.3.4"},
                                                 {"X-PLAYER-ID", ""},
                                                 {"X-DEVICE-ID", deviceId},
                                                 {"X-OS-VERSION", "TestOS 9.1"},
                                                 {"X-DEVICE-MODEL", "TestPhone 7"},
                                                 {"X-OS-LOCATION", "Korean"},
                                                 {"X-MARKET", "Google play"},
                                                 {"X-RESOURCE-VERSION", "7"},
                                                 {"X-APP-LANGUAGE", "kr"},
                                                 {"X-ENCRYPTED", "0"}}) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(seen.headers.Value(e.name), e.value);
  }
  EXPECT_EQ(deviceId.size(), 64u);
  EXPECT_EQ(seen.maskData, CheckOutcome::Passed) << "the server unmasks the GUID with its private key";
  // The id hashes device id, body, path, the local time in the platform's
  // default text and the number of ids made so far in the run; the
  // server's own recipe gives the same.
  const std::string idsMade = std::to_string(Networking::API::APIStandardRequestFactory::RequestIdsMade());
  // The counter was read after the exchange, so it equals the number hashed into this id only
  // while no further request id has been made. Creating or sending another request before this
  // check would break the match. The body is the raw text the server received, not a fresh
  // serialization.
  EXPECT_EQ(seen.headers.Value("X-REQUEST-ID"),
            Wire::RequestId(deviceId, seen.rawBody, "user/register", "12/27/2025 3:41:08 PM" + idsMade));
  EXPECT_FALSE(seen.headers.Has("X-SIGNATURE")) << "no session yet";
  EXPECT_FALSE(seen.headers.Has("X-AUTHORIZATION"));

  // Session creation proves the common key and carries the new player id.
  auto session = api.CreateSessionCreateRequest();
  // Creation works here only because the registration above has stored a player id and a common
  // key.
  ASSERT_TRUE(session);
  ASSERT_TRUE(SendAndWait(*session));
  ASSERT_FALSE(session->isError());
  // Copied out of the log, so the record does not depend on how long the list from `LogFor` lives;
  // `at(0)` throws if the call never arrived.
  const Server::RequestRecord created = LogFor("session/create").at(0);
  EXPECT_EQ(created.headers.Value("X-PLAYER-ID"), Game::VelmoSaveData::playerID());
  // The server's own verdict is checked first, then the exact text, recomputed from the common key
  // and the player id the client holds now. Both stay valid because session creation changes
  // neither.
  EXPECT_EQ(created.authorization, CheckOutcome::Passed);
  EXPECT_EQ(created.headers.Value("X-AUTHORIZATION"),
            Wire::AuthorizationValue(api.commonKey(), Game::VelmoSaveData::playerID()));
  EXPECT_EQ(created.maskData, CheckOutcome::Passed);
  EXPECT_FALSE(created.headers.Has("X-SIGNATURE"));
  EXPECT_TRUE(created.rawBody.empty()) << "sent without SetData";

  // A logged-in call: signed with the new session key, no key headers.
  auto echo = api.CreateRequest<TestEchoRequest>();
  ASSERT_TRUE(echo);
  echo->SetData(EchoRecord{"hello", 1, {}});
  ASSERT_TRUE(SendAndWait(*echo));
  EXPECT_FALSE(echo->isError());
  const Server::RequestRecord signedCall = LogFor("test/echo").at(0);
  EXPECT_EQ(signedCall.signature, CheckOutcome::Passed);
  // The expected signature is built from the id the server logged, so this check needs neither the
  // clock nor the id counter. It covers the session key, the path and the request id.
  EXPECT_EQ(signedCall.headers.Value("X-SIGNATURE"),
            Wire::RequestSignature(api.sessionKey(), "test/echo", signedCall.headers.Value("X-REQUEST-ID")));
  EXPECT_FALSE(signedCall.headers.Has("X-MASK-DATA"));
  EXPECT_FALSE(signedCall.headers.Has("X-AUTHORIZATION"));
  // The signature takes the request id as input, so it can only be appended after that header.
  EXPECT_EQ(Names(echo->postHeaders()).back(), "X-SIGNATURE");
}

// No version provider is set in this test. `Find` is used for the version because a null result
// tells an absent header from one with an empty value.
TEST_F(ApiHeadersTest, ResourceVersionHeaderOnlyWhenKnown) {
  // This creator needs no login, so the creation headers can be examined without registering or
  // sending anything.
  auto request = APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<TestEchoRequest>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->postHeaders().Find("X-RESOURCE-VERSION"), nullptr);
  EXPECT_EQ(request->postHeaders().Value("X-PLAYER-ID"), "");
}

TEST_F(ApiHeadersTest, OsTypeFollowsThePlatform) {
  struct Case {
    Engine::RuntimePlatform platform;
    const char* osType;
  };
  // Only iPhone and Android have numbers of their own; the two desktop players share "0".
  for (const Case& c : std::vector<Case>{{Engine::RuntimePlatform::IPhonePlayer, "1"},
                                         {Engine::RuntimePlatform::Android, "2"},
                                         {Engine::RuntimePlatform::LinuxPlayer, "0"},
                                         {Engine::RuntimePlatform::WindowsPlayer, "0"}}) {
    SCOPED_TRACE(c.osType);
    // Set before the request is created on each round, as the header takes the platform of that
    // moment.
    Engine::Device::state().platform = c.platform;
    auto request = APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<TestEchoRequest>();
    EXPECT_EQ(request->postHeaders().Value("X-OS-TYPE"), c.osType);
  }
}

// A custom header named like one the client computes would stand in for
// it; each is the configuration error of a repeated fixed name, for every
// creator, also where that creator does not compute the header itself.
TEST_F(ApiHeadersTest, CustomHeaderNamedLikeAComputedOneMakesNoRequest) {
  // Logging in first matters: without keys `CreateRequest` and `CreateSessionCreateRequest` would
  // return nothing anyway, and the refusals below would prove nothing about the custom header.
  RegisterAndLogin();
  APIManager& api = APIManager::instance();
  // The lower-case last entry shows that the comparison of names ignores case, as HTTP header
  // names do.
  for (const char* name : {"X-MARKET", "X-AUTHORIZATION", "X-MASK-DATA", "X-REQUEST-ID", "X-SIGNATURE", "X-ENCRYPTED",
                           "x-authorization"}) {
    SCOPED_TRACE(name);
    // Cleared on each round, otherwise the message logged for an earlier name would satisfy the
    // console check for this one.
    harness->ClearConsole();
    // Starts from an empty list, so that the name under test is the only possible reason for the
    // refusal.
    api.customHeader() = NetAPI::HeaderList();
    api.customHeader().Set(name, "from the settings");
    EXPECT_FALSE(api.CreateRequestNotUsePlayerIdAndSessionKey<TestEchoRequest>());
    EXPECT_FALSE(api.CreateRequest<TestEchoRequest>());
    EXPECT_FALSE(api.CreateRegisterRequest());
    EXPECT_FALSE(api.CreateSessionCreateRequest());
    // This one hands back bare headers in an optional instead of a request, and it has to refuse
    // in the same way.
    EXPECT_FALSE(api.CreateRequestHeaders("application/json", "test/echo").has_value());
    EXPECT_TRUE(harness->ConsoleContains("API custom header repeats a fixed header"));
  }
  // The one header the settings are meant to add still goes.
  api.customHeader() = NetAPI::HeaderList();
  // Set on an emptied list, because the last refused name would still block every creator.
  api.customHeader().Set("X-APP-LANGUAGE", "jp");
  auto session = api.CreateSessionCreateRequest();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->postHeaders().Value("X-APP-LANGUAGE"), "jp");
  // With no clash the header holds the value computed from the common key and the player id, not
  // text from the settings.
  EXPECT_EQ(session->postHeaders().Value("X-AUTHORIZATION"),
            NetAPI::APIStandardRequestFactory::AuthorizationValue(api.commonKey(), Game::VelmoSaveData::playerID()));
}

TEST_F(ApiHeadersTest, CreatorsNeedTheirKeys) {
  APIManager& api = APIManager::instance();
  // These checks must run before the login: each creator is asked first without any keys and,
  // where it refused, again with them. Registration is the exception, since it is the call that
  // brings the first key.
  EXPECT_FALSE(api.CreateRequest<TestEchoRequest>()) << "no player, no session";
  EXPECT_FALSE(api.CreateSessionCreateRequest()) << "no common key";
  EXPECT_TRUE(api.CreateRegisterRequest());
  EXPECT_FALSE(api.CreateRequestHeaders("application/json", "test/echo").has_value());
  RegisterAndLogin();
  EXPECT_TRUE(api.CreateRequest<TestEchoRequest>());
  EXPECT_TRUE(api.CreateRequestHeaders("application/json", "test/echo").has_value());
}

// The stored values are copied inside the success callback. Reading them only after the wait would
// also pass if they were stored later than the callback, which is the order this test rules out.
TEST_F(ApiHeadersTest, RegistrationStoresIdentityBeforeTheSuccessCallback) {
  APIManager& api = APIManager::instance();
  auto registration = api.CreateRegisterRequest();
  registration->SetData(API::UserRegisterPost{"Mio", "Sato", "Mio", 2});
  std::string playerId;
  std::string storedKey;
  // Starts at a value other than the expected one, so the final check shows that the callback
  // really read a stored type.
  Game::REGISTER_TYPE type = Game::REGISTER_TYPE::NONE;
  registration->Send(
      [&](const std::shared_ptr<API::UserRegisterResponse>& response) {
        playerId = response->User.playerId;
        storedKey = Game::VelmoSaveData::immutableData().commonKey;
        type = Game::VelmoSaveData::immutableData().registerType;
      },
      nullptr);
  // No error callback is given, so a failed registration leaves `playerId` empty and shows up here
  // as a wait that runs out.
  ASSERT_TRUE(RunUntil([&] { return !playerId.empty(); }));

  // The server's player record is the independent source: the key travels masked, so equality also
  // proves that it was unmasked correctly.
  const auto onServer = server->Players().Find(playerId);
  ASSERT_TRUE(onServer);
  EXPECT_EQ(Game::VelmoSaveData::playerID(), playerId);
  EXPECT_EQ(storedKey, onServer->commonKey);
  EXPECT_EQ(type, Game::REGISTER_TYPE::REGISTER);
  // The common key is held twice, in the save data and in the manager, and both must agree with
  // the server.
  EXPECT_EQ(api.commonKey(), onServer->commonKey);

  // A new run reads both copies back from their files.
  ResetClientState();
  // The configuration, with the server's public key, is set anew after the reset and before the
  // manager is asked for again.
  Game::GameConfigValues config;
  config.ServerPublicKeyXml = server->PublicKeyXml();
  Game::GameConfig::Set(config);
  EXPECT_EQ(Game::VelmoSaveData::playerID(), playerId);
  // Asks for the instance again instead of using `api`, which was taken before the reset.
  EXPECT_EQ(APIManager::instance().commonKey(), onServer->commonKey);
}

// The session key is masked with both the common key and the GUID, so equality here depends on the
// client holding the right value of each.
TEST_F(ApiHeadersTest, SessionKeyIsTheOneTheServerHolds) {
  RegisterAndLogin();
  const auto onServer = server->Players().Find(Game::VelmoSaveData::playerID());
  ASSERT_TRUE(onServer);
  EXPECT_EQ(APIManager::instance().sessionKey(), onServer->sessionKey);
}

// Two requests of one body sent in one second are two requests: their ids
// differ, so the server, which refuses an id it answered before, answers
// both.
TEST_F(ApiHeadersTest, TheSameRequestTwiceInOneSecondGetsTwoIds) {
  RegisterAndLogin();
  // With the clock pinned, device id, body, path and time are the same for both requests; only the
  // running count of ids is left to tell them apart.
  Engine::WallClock::Pin(Engine::DateTime::FromCivil(2026, 1, 2, 3, 4, 5));
  for (int i = 0; i < 2; ++i) {
    auto echo = APIManager::instance().CreateRequest<TestEchoRequest>();
    echo->SetData(EchoRecord{"twice", 2, {}});
    ASSERT_TRUE(SendAndWait(*echo));
  }
  const auto log = LogFor("test/echo");
  ASSERT_EQ(log.size(), 2u);
  // Shows that the differing ids below do not come from differing bodies.
  EXPECT_EQ(log[0].rawBody, log[1].rawBody);
  EXPECT_NE(log[0].headers.Value("X-REQUEST-ID"), log[1].headers.Value("X-REQUEST-ID"));
}

TEST_F(ApiHeadersTest, ResentRequestGetsANewIdAndSignature) {
  RegisterAndLogin();
  Engine::WallClock::Pin(Engine::DateTime::FromCivil(2026, 1, 2, 3, 4, 5));
  // One request object is sent twice here, unlike the test above, which creates two. The id and
  // signature must therefore be made at each send and replace the earlier ones.
  auto echo = APIManager::instance().CreateRequest<TestEchoRequest>();
  echo->SetData(EchoRecord{"again", 2, {}});
  ASSERT_TRUE(SendAndWait(*echo));
  Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(1));
  ASSERT_TRUE(SendAndWait(*echo));

  const auto log = LogFor("test/echo");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].headers.Value("X-REQUEST-ID"), log[1].headers.Value("X-REQUEST-ID"));
  // The signature has to change along with the id, since the id is part of what it signs; a stale
  // signature would fail the server's check.
  EXPECT_NE(log[0].headers.Value("X-SIGNATURE"), log[1].headers.Value("X-SIGNATURE"));
  EXPECT_EQ(log[0].rawBody, log[1].rawBody) << "the same body goes again";
  EXPECT_EQ(log[1].signature, CheckOutcome::Passed);
  // Each successful answer is merged once, so two sends of the same object give two merges.
  EXPECT_EQ(echo->merges, 2);
}

// A key header that is missing from an answer that must carry it fails the
// answer; the stored keys stay as they were.
TEST_F(ApiHeadersTest, AnswerWithoutItsKeyHeaderChangesNoStoredKey) {
  RegisterAndLogin();
  APIManager& api = APIManager::instance();
  // Taken as copies, so that they still hold the old values if a failed answer were to overwrite
  // the stored ones.
  const std::string playerId = Game::VelmoSaveData::playerID();
  const std::string commonKey = api.commonKey();
  const std::string sessionKey = api.sessionKey();

  // The fault is bound to one path. The player is already registered, so a wrongly accepted answer
  // would replace a real identity and be noticed below.
  server->Faults().Add(Fault::MissingKeyHeader().ForPath("user/register"));
  auto registration = api.CreateRegisterRequest();
  registration->SetData(API::UserRegisterPost{"Other", "", "", 2});
  // An optional tells "no error yet" from any error number, zero included.
  std::optional<std::int32_t> registerError;
  registration->Send(nullptr,
                     [&](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) { registerError = e.result; });
  ASSERT_TRUE(RunUntil([&] { return registerError.has_value(); }));
  EXPECT_EQ(*registerError, 900000);

  server->Faults().Add(Fault::MissingKeyHeader().ForPath("session/create"));
  // Uses the common key that the failed registration had to leave alone, so this request could not
  // be accepted by the server if that key had been lost.
  auto session = api.CreateSessionCreateRequest();
  std::optional<std::int32_t> sessionError;
  session->Send(nullptr, [&](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) { sessionError = e.result; });
  ASSERT_TRUE(RunUntil([&] { return sessionError.has_value(); }));
  EXPECT_EQ(*sessionError, 900000);

  EXPECT_EQ(Game::VelmoSaveData::playerID(), playerId);
  // Save data and manager are checked separately because each keeps its own copy of the common
  // key.
  EXPECT_EQ(Game::VelmoSaveData::immutableData().commonKey, commonKey);
  EXPECT_EQ(api.commonKey(), commonKey);
  EXPECT_EQ(api.sessionKey(), sessionKey);
}

// The session answer is checked with the key it delivers, before the key
// is stored: a signature that does not match leaves the old session.
TEST_F(ApiHeadersTest, SessionAnswerFailingItsSignatureKeepsTheOldSession) {
  RegisterAndLogin();
  APIManager& api = APIManager::instance();
  for (Fault fault : {Fault::WrongSignature(), Fault::MissingSignature()}) {
    SCOPED_TRACE(Server::FaultName(fault.kind));
    // Read anew for each fault, so a replaced key is reported in the round that caused it.
    const std::string before = api.sessionKey();
    server->Faults().Add(fault.ForPath("session/create"));
    auto session = api.CreateSessionCreateRequest();
    std::optional<NetAPI::APIErrorResponseData> error;
    bool succeeded = false;
    session->Send([&](const auto&) { succeeded = true; },
                  [&](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) { error = e; });
    // Success ends the wait too, so a wrongly accepted answer fails at the next check and not by
    // running out of time.
    ASSERT_TRUE(RunUntil([&] { return error.has_value() || succeeded; }));
    EXPECT_FALSE(succeeded);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->result, 900000);
    // A missing key header gives the same number, 900000, so the text is checked as well.
    EXPECT_EQ(error->apiError, "Validationエラー");
    EXPECT_EQ(api.sessionKey(), before);
  }
}

// The lengths differ on purpose of coverage: a 20-character key under a 32-character GUID, then a
// 32-character key under a mask that includes the shorter common key. Unmasking takes the same
// keys as the server's masking; text that is not base64, or empty, gives no key at all.
TEST(ApiKeys, UnmaskingUndoesTheServersMasks) {
  const std::string guid = "0123456789abcdef0123456789abcdef";
  const std::string common = "CommonKey-0123456789";
  const std::string session = "SessionKeyABCDEFGHIJKLMNOPQRSTUV";
  EXPECT_EQ(APIManager::UnmaskKey(Wire::MaskCommonKey(common, guid), {guid}), common);
  EXPECT_EQ(APIManager::UnmaskKey(Wire::MaskSessionKey(session, common, guid), {common, guid}), session);
  EXPECT_FALSE(APIManager::UnmaskKey("not base64!", {guid}));
  EXPECT_FALSE(APIManager::UnmaskKey("", {guid}));
}

TEST(ApiKeys, ResponseSignatureIsTheHmacOfTheRequestId) {
  const std::string id(64, 'a');
  const std::string signature = Wire::ResponseSignature("session-key", id);
  EXPECT_TRUE(APIManager::Validation("session-key", id, signature));
  EXPECT_FALSE(APIManager::Validation("other-key", id, signature));
  EXPECT_FALSE(APIManager::Validation("", id, signature));
  // One trailing space is enough to fail: the signature is compared whole, without trimming.
  EXPECT_FALSE(APIManager::Validation("session-key", id, signature + " "));
}

// The half length is rounded down. "abcdef" has halves of 3 and gives "def" + "abc"; "abcde" has
// halves of 2 and gives "cd" + "ab", losing the "e"; "a" has halves of 0 and gives an empty key.
TEST(ApiKeys, CryptKeySwapsTheHalves) {
  struct Case {
    const char* base;
    const char* key;
  };
  for (const Case& c : std::vector<Case>{{"abcdef", "defabc"}, {"abcde", "cdab"}, {"a", ""}, {"", ""}}) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(APIManager::CreateCryptKey(c.base), c.key);
  }
  // The server must drop the odd last character as well, or the two sides would derive different
  // keys.
  EXPECT_EQ(Wire::CryptKeySeed("abcde"), "cdab");
}

// Each direction crosses sides: the client encrypts for the server, then the server for the
// client. A round trip within one side would pass even if the two ciphers differed.
TEST(ApiKeys, BodyCipherMatchesTheServers) {
  const std::string deviceId(64, 'e');
  // Multi-byte text, so a length counted in characters instead of bytes would show.
  const std::string plain = R"({"text":"こんにちは"})";
  auto cipher = APIManager::EncryptData(Engine::AsBytes(plain), deviceId, APIManager::CreateCryptKey(deviceId));
  ASSERT_TRUE(cipher);
  EXPECT_EQ(Wire::DecryptBody(std::string(Engine::AsText(*cipher)), deviceId), plain);
  auto back = APIManager::DecryptData(Engine::AsBytes(*Wire::EncryptBody(plain, deviceId)), deviceId,
                                      APIManager::CreateCryptKey(deviceId));
  ASSERT_TRUE(back);
  EXPECT_EQ(Engine::AsText(*back), plain);
  // Without a device id the bytes pass as they are, on both sides.
  EXPECT_EQ(Engine::AsText(*APIManager::EncryptData(Engine::AsBytes(plain), "", "")), plain);
  EXPECT_EQ(Wire::EncryptBody(plain, ""), plain);
}

}  // namespace
}  // namespace Velmo::NetTests
