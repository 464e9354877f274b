// Body encryption both ways: requests that say "X-ENCRYPTED: 1", and the
// server's setting that decides whether answers are encrypted.
#include "server/result_code.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// Adds an endpoint that returns the decoded post under "Echo", so a test sees in the answer what
// the server read from the request. The base SetUp has to run first, because the handler is
// registered on the server it prepares.
class EncryptionTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    server->RegisterHandler("echo/post", [](const json::value& post, PlayerContext&) {
      return HandlerResult::Ok(json::object{{"Echo", post}});
    });
  }
};

TEST_F(EncryptionTest, TheSettingDecidesWhetherAnswersAreEncrypted) {
  struct Case {
    ResponseEncryption mode;
    bool requestEncrypted;
    bool answerEncrypted;
  };
  const json::value post = json::object{{"deckNo", 2}, {"name", "ステージ"}};
  // Off and On ignore how the request came; LikeRequest copies it.
  for (const Case& c :
       {Case{ResponseEncryption::Off, false, false}, Case{ResponseEncryption::Off, true, false},
        Case{ResponseEncryption::On, false, true}, Case{ResponseEncryption::On, true, true},
        Case{ResponseEncryption::LikeRequest, false, false}, Case{ResponseEncryption::LikeRequest, true, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " request " << c.requestEncrypted);
    server->SetResponseEncryption(c.mode);
    // A new client for each case, with its encryption chosen before login, so the session runs in
    // one mode from the start.
    TestClient client(*server);
    client.encrypt = c.requestEncrypted;
    ASSERT_TRUE(client.Login());

    const WireReply reply = client.Send("echo/post", post);
    ASSERT_TRUE(reply.Ok()) << reply.body;
    EXPECT_EQ(reply.Header("X-ENCRYPTED"), c.answerEncrypted ? "1" : "0");
    // An encrypted "d" is a base64 string, while a plain one is the JSON value itself.
    EXPECT_EQ(json::parse(reply.body).at("d").is_string(), c.answerEncrypted);
    EXPECT_EQ(reply.record.at("Echo"), post) << "the server read the post record whole";
    EXPECT_TRUE(client.SignatureValid(reply));

    // Last() is the echo request only as long as nothing else is sent in between.
    const RequestRecord logged = server->Log().Last();
    EXPECT_EQ(logged.bodyEncrypted, c.requestEncrypted);
    EXPECT_EQ(logged.responseEncrypted, c.answerEncrypted);
    EXPECT_EQ(logged.post, post);
    // The key name can be found in the raw body only when it travelled in plain text, so "not
    // found" must equal "encrypted".
    EXPECT_EQ(logged.rawBody.find("deckNo") == std::string::npos, c.requestEncrypted);
  }
}

TEST_F(EncryptionTest, EncryptedRegistrationIsReadAndItsErrorsStayReadable) {
  TestClient client(*server);
  client.encrypt = true;
  ASSERT_TRUE(client.Register("Kanade").Ok());
  EXPECT_EQ(server->Log().Last().post.at("nickName"), "Kanade");
  EXPECT_EQ(server->Log().Last().rawBody.find("Kanade"), std::string::npos);

  // An error answer to an encrypted request carries the cipher of "null".
  const WireReply refused = client.Send("user/info", std::nullopt);
  // The client registered but did not log in, hence the expired session below.
  EXPECT_EQ(refused.Header("X-ENCRYPTED"), "1");
  EXPECT_TRUE(refused.envelopeRead) << refused.body;
  EXPECT_EQ(refused.r, ResultCode::kSessionExpired);
  EXPECT_TRUE(refused.record.is_null());
}

TEST_F(EncryptionTest, WithoutDeviceIdTheBodyTravelsAsBase64OfItsJson) {
  TestClient client(*server);
  // Cleared before the login, so that the login already goes out without a device id.
  client.deviceId.clear();
  client.encrypt = true;
  ASSERT_TRUE(client.Login());
  const WireReply reply = client.Send("echo/post", json::object{{"a", 1}});
  ASSERT_TRUE(reply.Ok()) << reply.body;
  const std::string d(json::parse(reply.body).at("d").as_string());
  EXPECT_EQ(*ClientCrypto::FromBase64(d), R"({"Echo":{"a":1}})");
  EXPECT_EQ(server->Log().Last().rawBody, R"({"d":")" + ClientCrypto::Base64(R"({"a":1})") + R"("})");
}

TEST_F(EncryptionTest, EncryptedBodiesThatDoNotDecryptAreRejected) {
  TestClient client(*server);
  client.encrypt = true;
  ASSERT_TRUE(client.Login());
  TestClient other(*server);
  // Well-formed base64 and a real cipher, but made with another client's device id.
  const std::string foreignCipher = ClientCrypto::Base64(ClientCrypto::EncryptBody(R"({"a":1})", other.deviceId));
  // In order: an object where a string belongs, text that is not base64, the foreign cipher, and a
  // body encrypted with the right id whose content "{" is not complete JSON.
  const std::vector<std::string> bodies = {
      R"({"d":{"a":1}})", R"({"d":"not base64!"})", R"({"d":")" + foreignCipher + R"("})",
      R"({"d":")" + ClientCrypto::Base64(ClientCrypto::EncryptBody("{", client.deviceId)) + R"("})"};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    SendOptions options;
    options.rawBody = body;
    const WireReply reply = client.Send("echo/post", std::nullopt, options);
    EXPECT_EQ(reply.r, ResultCode::kMalformedRequest);
  }
}

}  // namespace
}  // namespace Velmo::Server::Testing
