/*
 * Tests RSA public key parsing and PKCS #1 v1.5 encryption with the openssl tool as the other
 * side. The fixture has openssl make two key pairs, reads their public numbers back and writes
 * them as XML for RsaPublicKey::FromXml. What our code encrypts is then decrypted by openssl with
 * the private key file, so a mistake shared by our own two directions can't hide. The remaining
 * tests cover accepted spellings of the XML, and which error each kind of bad input has to give.
 */
#include "engine/crypto/rsa_public_key.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/crypto/base64.h"
#include "engine/crypto/random.h"
#include "tests/engine/crypto/openssl_cli.h"

namespace Velmo::Engine {
namespace {

using Testing::FromHex;
using Testing::Quote;
using Testing::TempDir;

// A key pair made by the openssl tool; the test sees the private half only
// as a file that openssl itself decrypts with.
struct KeyPair {
  std::filesystem::path pem;
  // Both numbers are held as unsigned big-endian bytes, the order the XML form expects inside its
  // Base64.
  Bytes modulus;
  Bytes exponent;

  std::string Xml() const {
    return "<RSAKeyValue><Modulus>" + Base64Encode(modulus) + "</Modulus><Exponent>" + Base64Encode(exponent) +
           "</Exponent></RSAKeyValue>";
  }
};

// Bytes are taken from the low end and each is put in front of the earlier ones, so 65537 becomes
// 01 00 01 and 3 becomes 03. There are no leading zeros, and 0 gives an empty result.
Bytes BigEndian(unsigned long value) {
  Bytes out;
  for (; value != 0; value >>= 8) out.insert(out.begin(), static_cast<uint8_t>(value));
  return out;
}

// Returns nullopt when openssl fails or its output doesn't have the expected shape. The PEM file
// stays in dir, so the pair is usable only while that folder exists.
std::optional<KeyPair> MakeKeyPair(const TempDir& dir, int bits, unsigned long exponent) {
  KeyPair pair;
  // Size and exponent go into the name so that several keys can share one folder.
  pair.pem = dir / ("key" + std::to_string(bits) + "-" + std::to_string(exponent) + ".pem");
  if (!Testing::RunOpenSsl("genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:" + std::to_string(bits) +
                           " -pkeyopt rsa_keygen_pubexp:" + std::to_string(exponent) + " -out " + Quote(pair.pem))) {
    return std::nullopt;
  }
  auto modulus = Testing::OpenSslOutput("rsa -in " + Quote(pair.pem) + " -noout -modulus");
  auto text = Testing::OpenSslOutput("rsa -in " + Quote(pair.pem) + " -noout -text");
  if (!modulus || !text) return std::nullopt;
  // "Modulus=C0FFEE...\n" and "publicExponent: 65537 (0x10001)".
  const std::string hex = modulus->substr(modulus->find('=') + 1);
  // The line break has to be cut off first, as FromHex takes any character for a digit.
  pair.modulus = FromHex(hex.substr(0, hex.find_first_of("\r\n")));
  const size_t at = text->find("publicExponent:");
  if (at == std::string::npos) return std::nullopt;
  // 15 is the length of "publicExponent:". stoul skips the spaces after it and stops at the one
  // before the bracket, so it reads 65537.
  pair.exponent = BigEndian(std::stoul(text->substr(at + 15)));
  // Comparing with the requested value catches both a misread text and a key made with another
  // exponent.
  if (pair.exponent != BigEndian(exponent)) return std::nullopt;
  return pair;
}

// Uses fixed file names in dir, so calls sharing a folder must run one after the other. A nullopt
// means openssl refused the cipher text or its output could not be read.
std::optional<Bytes> OpenSslDecrypt(const TempDir& dir, const KeyPair& pair, const Bytes& cipher) {
  Testing::WriteFile(dir / "cipher", cipher);
  // Removing the earlier result makes sure that what is read below came from this run; a file that
  // isn't there is no error.
  std::filesystem::remove(dir / "plain");
  if (!Testing::RunOpenSsl("pkeyutl -decrypt -inkey " + Quote(pair.pem) + " -in " + Quote(dir / "cipher") + " -out " +
                           Quote(dir / "plain") + " -pkeyopt rsa_padding_mode:pkcs1")) {
    return std::nullopt;
  }
  return Testing::ReadFile(dir / "plain");
}

// The key pairs are made once for the whole suite, because RSA key generation is slow, and the
// tests only read them.
class RsaPublicKeyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    ASSERT_TRUE(dir_->ok());
    auto big = MakeKeyPair(*dir_, 2048, 65537);
    auto small = MakeKeyPair(*dir_, 1024, 3);
    ASSERT_TRUE(big && small) << "the openssl tool could not make the test keys";
    // The order matters: tests that use pairs_[1] count on the 1024-bit key with its 128-byte
    // modulus.
    pairs_ = {*big, *small};
  }
  static void TearDownTestSuite() {
    // The pairs name files in the folder, so they go first; resetting dir_ then deletes the folder
    // with the private keys.
    pairs_.clear();
    dir_.reset();
  }

  static std::unique_ptr<TempDir> dir_;
  static std::vector<KeyPair> pairs_;
};

std::unique_ptr<TempDir> RsaPublicKeyTest::dir_;
std::vector<KeyPair> RsaPublicKeyTest::pairs_;

TEST_F(RsaPublicKeyTest, OpenSslDecryptsWhatWeEncrypt) {
  for (const auto& pair : pairs_) {
    SCOPED_TRACE(pair.modulus.size() * 8);
    auto key = RsaPublicKey::FromXml(pair.Xml());
    ASSERT_TRUE(key) << key.message();
    const size_t k = pair.modulus.size();
    EXPECT_EQ(key->ModulusSize(), k);
    // The padding takes at least 11 bytes: 00 02, eight or more random non-zero bytes, and a 00
    // before the message. That leaves 245 bytes for the 2048-bit key and 117 for the 1024-bit one.
    EXPECT_EQ(key->MaxPlainSize(), k - 11);

    auto longest = RandomBytes(k - 11);
    ASSERT_TRUE(longest);
    // The empty message and the single zero byte check that the message border survives, and the
    // last one fills the block with the shortest padding allowed.
    const Bytes messages[] = {{}, {0x00}, ToBytes("0123456789abcdef0123456789abcdef"), *longest};
    for (const auto& message : messages) {
      SCOPED_TRACE(message.size());
      auto cipher = key->EncryptPkcs1(message);
      ASSERT_TRUE(cipher) << cipher.message();
      // The cipher text is as long as the modulus whatever the message size, so leading zero bytes
      // must be kept.
      EXPECT_EQ(cipher->size(), k);
      auto plain = OpenSslDecrypt(*dir_, pair, *cipher);
      ASSERT_TRUE(plain) << "openssl rejected our cipher text";
      EXPECT_EQ(*plain, message);
    }
  }
}

TEST_F(RsaPublicKeyTest, PaddingIsRandomEachTime) {
  auto key = RsaPublicKey::FromXml(pairs_[0].Xml());
  ASSERT_TRUE(key);
  const Bytes message = ToBytes("same message");
  auto first = key->EncryptPkcs1(message);
  auto second = key->EncryptPkcs1(message);
  ASSERT_TRUE(first && second);
  // With a 12-byte message in a 256-byte block, 241 bytes are random padding, so equal results
  // would mean that the padding repeats.
  EXPECT_NE(*first, *second);
}

TEST_F(RsaPublicKeyTest, InputLongerThanTheModulusAllowsIsAnError) {
  for (const auto& pair : pairs_) {
    const size_t k = pair.modulus.size();
    SCOPED_TRACE(k * 8);
    auto key = RsaPublicKey::FromXml(pair.Xml());
    ASSERT_TRUE(key);
    // k - 10 is one byte past the limit, 118 for the 1024-bit key. The others are as long as the
    // whole modulus and longer.
    for (size_t size : {k - 10, k, k + 1}) {
      auto result = key->EncryptPkcs1(Bytes(size, 0x41));
      EXPECT_EQ(result.error(), CryptoError::InputTooLong) << size;
    }
    // The one-call form has to pass on the same error as the two separate steps.
    EXPECT_EQ(RsaEncryptPkcs1(pair.Xml(), Bytes(k - 10, 0x41)).error(), CryptoError::InputTooLong);
  }
}

// The forms a key takes when pasted by hand or written by other tools.
TEST_F(RsaPublicKeyTest, ReadsTheKeyInItsUsualVariants) {
  const KeyPair& pair = pairs_[1];
  const std::string m = Base64Encode(pair.modulus);
  const std::string e = Base64Encode(pair.exponent);
  Bytes zero_led = pair.modulus;
  // Some writers put a zero byte first to keep the number positive. The modulus is then 129 bytes
  // long here, yet ModulusSize must still report 128.
  zero_led.insert(zero_led.begin(), 0x00);
  std::string wrapped;
  // 128 bytes give 172 Base64 characters, so the text is spread over lines of 64, 64 and 44.
  for (size_t i = 0; i < m.size(); i += 64) wrapped += "\n    " + m.substr(i, 64);

  const std::pair<std::string, std::string> variants[] = {
      {"exponent first", "<RSAKeyValue><Exponent>" + e + "</Exponent><Modulus>" + m + "</Modulus></RSAKeyValue>"},
      {"indented with line breaks in the Base64", "\n<RSAKeyValue>\r\n  <Modulus>" + wrapped +
                                                      "\n  </Modulus>\n  <Exponent> " + e +
                                                      " </Exponent>\n</RSAKeyValue>\n"},
      {"xml declaration and namespace",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><RSAKeyValue "
       "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><Modulus>" +
           m + "</Modulus><Exponent>" + e + "</Exponent></RSAKeyValue>"},
      {"private parts present", "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>" + e +
                                    "</Exponent><P>AQAB</P><Q>AQAB</Q><D>AQAB</D></RSAKeyValue>"},
      {"modulus with a leading zero byte",
       "<RSAKeyValue><Modulus>" + Base64Encode(zero_led) + "</Modulus><Exponent>" + e + "</Exponent></RSAKeyValue>"},
  };
  for (const auto& [name, xml] : variants) {
    SCOPED_TRACE(name);
    auto key = RsaPublicKey::FromXml(xml);
    ASSERT_TRUE(key) << key.message();
    EXPECT_EQ(key->ModulusSize(), pair.modulus.size());
    auto cipher = key->EncryptPkcs1(ToBytes("hello"));
    ASSERT_TRUE(cipher) << cipher.message();
    // Decrypting shows that both numbers were read correctly, which the size check alone would
    // not.
    auto plain = OpenSslDecrypt(*dir_, pair, *cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(AsText(*plain), "hello");
  }
}

TEST_F(RsaPublicKeyTest, MalformedKeysAreErrors) {
  const std::string m = Base64Encode(pairs_[1].modulus);
  // This is not the exponent of the pair, which is 3. It need not match, since every case has to
  // fail before anything is encrypted.
  const std::string e = "AQAB";
  auto wrap = [](const std::string& inside) { return "<RSAKeyValue>" + inside + "</RSAKeyValue>"; };
  const std::string mod = "<Modulus>" + m + "</Modulus>";
  const std::string exp = "<Exponent>" + e + "</Exponent>";
  // Dropping one character of the modulus leaves 171, no multiple of four. The exponent of 129
  // bytes is one longer than the 128-byte modulus, and 2049 bytes of 0xff are 16392 bits, just
  // over the limit.
  const std::pair<std::string, std::string> cases[] = {
      {"empty text", ""},
      {"not xml", "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA"},
      {"a PEM key", "-----BEGIN PUBLIC KEY-----\nAQAB\n-----END PUBLIC KEY-----\n"},
      {"wrong root", "<RSAKey>" + mod + exp + "</RSAKey>"},
      {"empty root", wrap("")},
      {"self-closed root", "<RSAKeyValue/>"},
      {"missing exponent", wrap(mod)},
      {"missing modulus", wrap(exp)},
      {"modulus twice", wrap(mod + mod + exp)},
      {"modulus not Base64", wrap("<Modulus>" + m.substr(1) + "</Modulus>" + exp)},
      {"exponent not Base64", wrap(mod + "<Exponent>AQ@B</Exponent>")},
      {"modulus empty", wrap("<Modulus></Modulus>" + exp)},
      {"modulus zero", wrap("<Modulus>AAAA</Modulus>" + exp)},
      {"exponent zero", wrap(mod + "<Exponent>AA==</Exponent>")},
      {"unclosed element", wrap("<Modulus>" + m + exp)},
      {"mismatched end tag", wrap("<Modulus>" + m + "</Exponent>" + exp)},
      {"nested element", wrap("<Modulus><b>" + m + "</b></Modulus>" + exp)},
      {"unclosed root", "<RSAKeyValue>" + mod + exp},
      {"text after the root", wrap(mod + exp) + "junk"},
      {"exponent longer than the modulus", wrap(mod + "<Exponent>" + Base64Encode(Bytes(129, 0x01)) + "</Exponent>")},
      {"modulus over 16384 bits", wrap("<Modulus>" + Base64Encode(Bytes(2049, 0xff)) + "</Modulus>" + exp)},
  };
  for (const auto& [name, xml] : cases) {
    SCOPED_TRACE(name);
    auto key = RsaPublicKey::FromXml(xml);
    EXPECT_EQ(key.error(), CryptoError::MalformedKey);
    EXPECT_FALSE(key.message().empty());
    // The one-call form must report the bad key as well, rather than blame the data.
    EXPECT_EQ(RsaEncryptPkcs1(xml, ToBytes("x")).error(), CryptoError::MalformedKey);
  }
}

// Numbers that read fine but make no usable key fail when used, as an
// error of the key, not of the data.
TEST_F(RsaPublicKeyTest, KeyThatOpenSslRefusesIsAnError) {
  const std::string m = Base64Encode(pairs_[1].modulus);
  // An exponent of 128 bytes of 0xff is no longer than the modulus, so it passes the length check
  // in FromXml. Its value is too large for the key, though, and that comes out only in
  // EncryptPkcs1.
  const std::string xml = "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>" +
                          Base64Encode(Bytes(pairs_[1].modulus.size(), 0xff)) + "</Exponent></RSAKeyValue>";
  auto key = RsaPublicKey::FromXml(xml);
  ASSERT_TRUE(key) << key.message();
  auto result = key->EncryptPkcs1(ToBytes("x"));
  EXPECT_EQ(result.error(), CryptoError::MalformedKey);
  EXPECT_FALSE(result.message().empty());
}

}  // namespace
}  // namespace Velmo::Engine
