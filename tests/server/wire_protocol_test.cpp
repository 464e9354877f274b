// Known answers for the server's primitives and recipes. The expected values
// come from Python's hashlib, hmac and cryptography modules.
#include "server/wire_protocol.h"
#include "server/wire_crypto.h"

#include <gtest/gtest.h>

namespace Velmo::Server {
namespace {

using namespace std::string_literals;

const std::string kDeviceId = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(WireCrypto, HashesMatchKnownAnswers) {
  EXPECT_EQ(WireCrypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // RFC 2202, test case 2.
  EXPECT_EQ(WireCrypto::Base64Encode(WireCrypto::HmacSha1("Jefe", "what do ya want for nothing?")),
            "7/zfauXrL6LSdBbV8YTfnCWafHk=");
}

TEST(WireCrypto, Base64RoundTripsAndRejectsMalformedText) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{"foob", "Zm9vYg=="}, Case{"\xff\x00\xfe"s, "/wD+"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WireCrypto::Base64Encode(c.bytes), c.text);
    EXPECT_EQ(WireCrypto::Base64Decode(c.text), c.bytes);
  }
  for (const std::string bad : {"Zg=", "Zg", "Z===", "Zg==Zm8=", "Zm 9v", "Zm9v\n", "Zm-9", "=Zm9"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(WireCrypto::Base64Decode(bad).has_value());
  }
}

TEST(WireProtocol, RequestIdHashesDeviceBodyPathAndTimeInThatOrder) {
  EXPECT_EQ(WireProtocol::RequestId(kDeviceId, R"({"d":{"a":1}})", "time/get", "2025-12-27 15:41:08"),
            "498efd7b103e60299f6c12cb0ab1ceb44fff53b8dcaccbe8b459788ce49c7741");
}

TEST(WireProtocol, SignaturesMatchKnownAnswers) {
  std::string requestId;
  for (int i = 0; i < 32; ++i) requestId += "ab";
  EXPECT_EQ(WireProtocol::RequestSignature("sessionkey", "user/info", requestId), "k89ynyM4cSC0+zP5oPq3ZmmpwsI=");
  EXPECT_EQ(WireProtocol::ResponseSignature("sessionkey", requestId), "3tYg0umzsPXCzSTMTp72BRpHUAk=");
  EXPECT_EQ(WireProtocol::AuthorizationValue("commonkey", "100000001"), "QVNyG7fyYhH1aTAX6KIjWwUovf8=");
}

TEST(WireProtocol, KeySeedSwapsHalvesAndDropsAnOddLastCharacter) {
  struct Case {
    std::string deviceId;
    std::string seed;
  };
  for (const Case& c :
       {Case{"", ""}, Case{"a", ""}, Case{"abcd", "cdab"}, Case{"abcde", "cdab"}, Case{"0123456789", "5678901234"}}) {
    SCOPED_TRACE(c.deviceId);
    EXPECT_EQ(WireProtocol::CryptKeySeed(c.deviceId), c.seed);
  }
}

TEST(WireProtocol, BodyCipherMatchesKnownAnswerAndRoundTrips) {
  const std::optional<std::string> cipher = WireProtocol::EncryptBody(R"({"nickName":"Mio"})", kDeviceId);
  ASSERT_TRUE(cipher.has_value());
  EXPECT_EQ(WireCrypto::Base64Encode(*cipher), "66tlgNtAJrXlmqoWxyKRxIcapWdhZ62z57MnyacD1K8=");
  EXPECT_EQ(WireProtocol::DecryptBody(*cipher, kDeviceId), R"({"nickName":"Mio"})");

  // Another device's key, or a cut cipher text, fails instead of giving garbage.
  std::string otherDevice = kDeviceId;
  otherDevice[0] = 'f';
  EXPECT_FALSE(WireProtocol::DecryptBody(*cipher, otherDevice).has_value());
  EXPECT_FALSE(WireProtocol::DecryptBody(cipher->substr(0, 20), kDeviceId).has_value());
  // With no device id the client sends plain bytes; so does the server.
  EXPECT_EQ(WireProtocol::EncryptBody("{}", ""), "{}");
  EXPECT_EQ(WireProtocol::DecryptBody("{}", ""), "{}");
}

TEST(WireProtocol, KeyMasksUndoWithTheSameXors) {
  const std::string guid = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  const std::string commonKey = "Ab3dEf6hIj9kLm2nOp5qRs8tUv1wXy4z";
  const std::string sessionKey = "sessionKeyThatIsLongerThanTheGuidItself0123";
  const std::string common = *WireCrypto::Base64Decode(WireProtocol::MaskCommonKey(commonKey, guid));
  EXPECT_NE(common, commonKey);
  EXPECT_EQ(WireCrypto::XorRepeat(common, guid), commonKey);
  const std::string session = *WireCrypto::Base64Decode(WireProtocol::MaskSessionKey(sessionKey, commonKey, guid));
  EXPECT_EQ(WireCrypto::XorRepeat(WireCrypto::XorRepeat(session, commonKey), guid), sessionKey);
}

TEST(WireCrypto, RandomKeysAreAlphanumericAndDiffer) {
  const std::string a = WireCrypto::RandomAlphanumeric(32).value();
  const std::string b = WireCrypto::RandomAlphanumeric(32).value();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  for (char c : a) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
}

}  // namespace
}  // namespace Velmo::Server
