/*
 * Plays the game client's side of the wire protocol: it encodes a request, signs it, sends it over
 * a new connection and decodes the answer. The crypto helpers turn bytes into header and body text
 * and back; Send builds on them, and the account steps build on Send. Register must come before
 * CreateSession, because the common key it unmasks authorizes the session request and takes part
 * in unmasking the session key. Once a session key is held, Send signs with it and SignatureValid
 * checks replies against it.
 */
#include "tests/server/test_client.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace Velmo::Server::Testing {

namespace json = boost::json;

namespace ClientCrypto {

namespace {

const unsigned char* U(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Returns the 32 raw digest bytes, not hex. They may include zero bytes, so the string is built
// with an explicit length.
std::string Sha256(std::string_view bytes) {
  unsigned char digest[32];
  unsigned int n = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<const char*>(digest), n);
}

std::optional<std::string> Aes(std::string_view in, std::string_view deviceId, bool encrypt) {
  // Key: SHA-256 of the device id with its halves swapped; IV: the first
  // 16 bytes of SHA-256 of the device id.
  const std::size_t h = deviceId.size() / 2;
  // "abcd" gives the seed "cdab". With an odd length the last character is left out of the key
  // seed, "abcde" also giving "cdab", but it still counts in the IV, which hashes the whole id.
  const std::string seed = std::string(deviceId.substr(h, h)) + std::string(deviceId.substr(0, h));
  const std::string key = Sha256(seed);
  const std::string iv = Sha256(deviceId).substr(0, 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // CBC padding adds 1 to 16 bytes when encrypting, so 32 spare bytes leave room for both calls.
  // The buffer is cut to the real length, n1 + n2, at the end.
  std::string out(in.size() + 32, '\0');
  int n1 = 0;
  int n2 = 0;
  // The final call checks the padding when decrypting, so a wrong key or a cut cipher normally
  // fails here and gives nullopt. The context is freed before the result is looked at, on both
  // paths.
  const bool ok = EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, U(key), U(iv), encrypt ? 1 : 0) == 1 &&
                  EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1, U(in),
                                   static_cast<int>(in.size())) == 1 &&
                  EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  out.resize(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
  return out;
}

// Returns the text between the first open tag and the first close tag, or an empty string if
// either is missing or they stand in the wrong order. RsaEncrypt refuses the empty value that then
// decodes from it.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
  const std::size_t a = text.find(open);
  const std::size_t b = text.find(close);
  if (a == std::string::npos || b == std::string::npos || b < a) return {};
  return text.substr(a + open.size(), b - a - open.size());
}

}  // namespace

std::string Base64(std::string_view bytes) {
  // Four characters for every started group of three bytes, plus one for the terminating zero
  // EVP_EncodeBlock writes. One byte needs 4 * 1 + 1 = 5, and the resize drops the zero.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), U(bytes), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3 + 1, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), U(text), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts three bytes for every four characters, padding included, so the padding
  // is taken off by hand: "TQ==" decodes to 3 bytes, less 2, which leaves the single byte "M".
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

std::string Sha256Hex(std::string_view bytes) {
  const std::string digest = Sha256(bytes);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : digest) {
    hex += kHex[c >> 4];
    hex += kHex[c & 15];
  }
  return hex;
}

std::string HmacSha1Base64(std::string_view key, std::string_view message) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  // An empty view may hold a null pointer, so an empty key is passed as a real address with length
  // zero.
  static const unsigned char kNone = 0;
  HMAC(EVP_sha1(), key.empty() ? &kNone : U(key), static_cast<int>(key.size()), U(message), message.size(), mac, &n);
  return Base64(std::string_view(reinterpret_cast<const char*>(mac), n));
}

// Repeats the key over the data, so applying the same key twice restores the input. The result is
// as long as the data, and an empty key leaves it unchanged.
std::string Xor(std::string_view data, std::string_view key) {
  std::string out(data);
  for (std::size_t i = 0; i < out.size() && !key.empty(); ++i) out[i] ^= key[i % key.size()];
  return out;
}

// An empty device id means no encryption, here and in DecryptBody. A cipher failure gives an empty
// string here, while DecryptBody reports it as nullopt.
std::string EncryptBody(std::string_view plain, std::string_view deviceId) {
  if (deviceId.empty()) return std::string(plain);
  return Aes(plain, deviceId, true).value_or(std::string());
}

std::optional<std::string> DecryptBody(std::string_view cipher, std::string_view deviceId) {
  if (deviceId.empty()) return std::string(cipher);
  return Aes(cipher, deviceId, false);
}

std::optional<std::string> RsaEncrypt(std::string_view plain, const std::string& publicKeyXml) {
  const std::optional<std::string> n = FromBase64(Between(publicKeyXml, "<Modulus>", "</Modulus>"));
  const std::optional<std::string> e = FromBase64(Between(publicKeyXml, "<Exponent>", "</Exponent>"));
  if (!n || !e || n->empty() || e->empty()) return std::nullopt;
  // The decoded modulus and exponent are read as big-endian numbers, the byte order BN_bin2bn
  // expects.
  BIGNUM* bn = BN_bin2bn(U(*n), static_cast<int>(n->size()), nullptr);
  BIGNUM* be = BN_bin2bn(U(*e), static_cast<int>(e->size()), nullptr);
  OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
  OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_N, bn);
  OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_E, be);
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(build);
  EVP_PKEY_CTX* make = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* key = nullptr;
  std::optional<std::string> result;
  if (EVP_PKEY_fromdata_init(make) == 1 && EVP_PKEY_fromdata(make, &key, EVP_PKEY_PUBLIC_KEY, params) == 1) {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    // The first encrypt call has no output buffer and only reports the size needed; the second
    // writes the cipher and sets the real length. PKCS#1 v1.5 padding takes at least 11 bytes, so
    // a text longer than the modulus size less 11 fails and the result stays nullopt.
    std::size_t length = 0;
    if (EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_encrypt(ctx, nullptr, &length, U(plain), plain.size()) == 1) {
      std::string out(length, '\0');
      if (EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &length, U(plain), plain.size()) == 1) {
        out.resize(length);
        result = std::move(out);
      }
    }
    EVP_PKEY_CTX_free(ctx);
  }
  EVP_PKEY_free(key);
  EVP_PKEY_CTX_free(make);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(build);
  BN_free(bn);
  BN_free(be);
  return result;
}

std::string RandomHex(std::size_t length) {
  // Rounds up for odd lengths: 5 digits take 3 bytes, which give 6 digits, and the last is cut
  // off.
  std::string bytes((length + 1) / 2, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += kHex[c >> 4];
    hex += kHex[c & 15];
  }
  hex.resize(length);
  return hex;
}

}  // namespace ClientCrypto

std::optional<std::string> WireReply::Header(const std::string& name) const {
  auto it = headers.find(name);  // the library's header map ignores case
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

// Port, CA file, key and API root are read once here and the server is not kept, so a client made
// before a server restart goes on with the old values.
TestClient::TestClient(const GameServer& server)
    : deviceId(ClientCrypto::RandomHex(64)), caFile_(server.CaFile()), port_(server.Port()) {
  std::ifstream in(server.PublicKeyXmlFile());
  std::stringstream text;
  text << in.rdbuf();
  publicKeyXml_ = text.str();
  const std::string base = server.BaseUrl();
  https_ = base.rfind("https://", 0) == 0;
  const std::size_t slash = base.find('/', base.find("://") + 3);
  apiRoot_ = slash == std::string::npos ? std::string() : base.substr(slash);
}

WireReply TestClient::Send(const std::string& path, std::optional<json::value> post, const SendOptions& options) {
  WireReply reply;
  httplib::Request request;
  request.method = "POST";
  request.path = apiRoot_ + "/" + path;

  // The encoded body: {"d": record}, or {"d": Base64 of the cipher}.
  if (options.rawBody) {
    // A raw body wins over the post record. With neither, the body stays empty, as in
    // CreateSession.
    request.body = *options.rawBody;
  } else if (post) {
    const std::string recordJson = json::serialize(*post);
    json::object envelope;
    if (encrypt) {
      envelope["d"] = ClientCrypto::Base64(ClientCrypto::EncryptBody(recordJson, deviceId));
    } else {
      envelope["d"] = *post;
    }
    request.body = json::serialize(envelope);
  }

  httplib::Headers& h = request.headers;
  h.emplace("Content-Type", "application/json");
  h.emplace("X-OS-TYPE", "2");
  h.emplace("X-APP-VERSION", "1.0.0");
  // Without the player id the header is still sent, with an empty value.
  h.emplace("X-PLAYER-ID", options.withPlayerId ? playerId : std::string());
  h.emplace("X-DEVICE-ID", deviceId);
  h.emplace("X-OS-VERSION", "Linux 6.1");
  h.emplace("X-DEVICE-MODEL", "Headless");
  h.emplace("X-OS-LOCATION", "Japanese");
  h.emplace("X-MARKET", "Google play");
  h.emplace("X-RESOURCE-VERSION", "1");
  h.emplace("X-APP-LANGUAGE", "jp");
  if (options.withAuthorization) {
    h.emplace("X-AUTHORIZATION", ClientCrypto::HmacSha1Base64(commonKey, playerId));
  }
  if (options.withGuid) {
    // The server gets the GUID only under its public key. The plain GUID is kept in the reply,
    // because Register and CreateSession need it to unmask the key that comes back.
    reply.guid = ClientCrypto::RandomHex(32);
    h.emplace("X-MASK-DATA", ClientCrypto::Base64(ClientCrypto::RsaEncrypt(reply.guid, publicKeyXml_).value_or("")));
  }
  h.emplace("X-ENCRYPTED", encrypt ? "1" : "0");
  // The counter makes two otherwise equal requests differ: the hashed time ends in "+0s" for the
  // first and "+1s" for the second. The argument of value_or is evaluated even when an id is
  // given, so the counter moves on then too.
  reply.requestId = options.requestId.value_or(
      ClientCrypto::Sha256Hex(deviceId + request.body + path + localTimeText + "+" + std::to_string(sent_++) + "s"));
  h.emplace("X-REQUEST-ID", reply.requestId);
  if (!sessionKey.empty()) {
    // Signs the path without the API root, joined to the request id by a hyphen. A request sent
    // before the first session key carries no signature.
    h.emplace("X-SIGNATURE", ClientCrypto::HmacSha1Base64(sessionKey, path + "-" + reply.requestId));
  }
  // Runs after signing, so a changed header is not signed again, and reply.requestId keeps the id
  // from before the change.
  if (options.tamper) options.tamper(h);

  // With a receiver set, httplib hands the body over piece by piece instead of storing it in the
  // response, which is what lets the chunks be counted.
  request.content_receiver = [&reply](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
    reply.body.append(data, length);
    ++reply.chunks;
    return true;
  };

  std::unique_ptr<httplib::ClientImpl> client;
  if (https_) {
    auto tls = std::make_unique<httplib::SSLClient>("127.0.0.1", port_);
    tls->set_ca_cert_path(caFile_.c_str());
    tls->enable_server_certificate_verification(true);
    client = std::move(tls);
  } else {
    client = std::make_unique<httplib::ClientImpl>("127.0.0.1", port_);
  }
  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  client->send(request, response, error);
  reply.error = error;
  reply.status = response.status;
  reply.headers = response.headers;
  // After a transport error envelopeRead is still false and r still -1, so Ok() is false.
  if (error != httplib::Error::Success) return reply;

  boost::system::error_code ec;
  json::value root = json::parse(reply.body, ec);
  const json::object* envelope = ec ? nullptr : root.if_object();
  if (envelope == nullptr || !envelope->contains("r")) return reply;
  reply.envelopeRead = true;
  // A value that is not a signed integer leaves r at -1, so such an answer does not pass for a
  // success.
  if (const auto* r = envelope->at("r").if_int64()) reply.r = *r;
  if (const auto* t = envelope->at("t").if_string()) reply.t = std::string(*t);
  if (const auto* ed = envelope->at("ed").if_string()) reply.ed = std::string(*ed);
  const json::value d = envelope->contains("d") ? envelope->at("d") : json::value();
  // The answer's own header decides whether "d" is decrypted, not this client's encrypt flag.
  if (reply.Header("X-ENCRYPTED").value_or("") == "1") {
    const json::string* text = d.if_string();
    std::optional<std::string> cipher = text ? ClientCrypto::FromBase64(*text) : std::nullopt;
    std::optional<std::string> plain = cipher ? ClientCrypto::DecryptBody(*cipher, deviceId) : std::nullopt;
    // Here "d" must be a Base64 string that decrypts to JSON. If any of these steps fails,
    // envelopeRead is taken back and Ok() turns false.
    reply.envelopeRead = plain.has_value();
    if (plain) reply.record = *plain == "null" ? json::value() : json::parse(*plain, ec);
    if (ec) reply.envelopeRead = false;
  } else {
    reply.record = d;
  }
  return reply;
}

// A reply's signature covers only the request id, without the path. It is checked with the session
// key held now, so replies from before a new session no longer match.
bool TestClient::SignatureValid(const WireReply& reply) const {
  const std::optional<std::string> signature = reply.Header("x-signature");
  return signature && !sessionKey.empty() && *signature == ClientCrypto::HmacSha1Base64(sessionKey, reply.requestId);
}

WireReply TestClient::Register(const std::string& nickName) {
  SendOptions options;
  options.withGuid = true;
  WireReply reply =
      Send("user/register",
           json::object{{"nickName", nickName}, {"lastName", "Aoi"}, {"firstName", "Mio"}, {"gender", 2}}, options);
  const std::optional<std::string> masked = reply.Header("x-authorization-key");
  const std::optional<std::string> key = masked ? ClientCrypto::FromBase64(*masked) : std::nullopt;
  const json::value* id = reply.record.is_object() && reply.record.as_object().contains("User")
                              ? reply.record.at("User").as_object().if_contains("playerId")
                              : nullptr;
  // The id and the common key are stored together or not at all, so a failed registration leaves
  // the earlier pair in use.
  if (reply.Ok() && key && id != nullptr && id->is_string()) {
    playerId = std::string(id->as_string());
    commonKey = ClientCrypto::Xor(*key, reply.guid);
  }
  return reply;
}

WireReply TestClient::CreateSession() {
  SendOptions options;
  options.withGuid = true;
  options.withAuthorization = true;
  WireReply reply = Send("session/create", std::nullopt, options);
  const std::optional<std::string> masked = reply.Header("x-session-key");
  const std::optional<std::string> key = masked ? ClientCrypto::FromBase64(*masked) : std::nullopt;
  if (reply.Ok() && key) {
    // The signature of this answer is made with the key it delivers.
    const std::string previous = sessionKey;
    // Takes off both masks, in either order. A masked byte 0x66 with common-key byte 0x0F and GUID
    // byte 0x33 becomes 0x69, then 0x5A.
    sessionKey = ClientCrypto::Xor(ClientCrypto::Xor(*key, commonKey), reply.guid);
    // SignatureValid reads the member, so the new key has to be in place before the check; a key
    // that does not match the signature is replaced by the previous one. The reply returned can
    // still be Ok() in that case.
    if (!SignatureValid(reply)) sessionKey = previous;
  }
  return reply;
}

bool TestClient::Login() {
  // Ok() alone does not show that a key was stored, so on a new client the two key checks catch an
  // answer whose key was missing or refused. A failed registration stops before the session
  // request.
  return Register().Ok() && !commonKey.empty() && CreateSession().Ok() && !sessionKey.empty();
}

}  // namespace Velmo::Server::Testing
