// A game-API client for the server tests, written from the wire protocol
// and on OpenSSL directly, apart from the server's own code, so that a
// mistake on one side does not hide itself on the other.
#pragma once

#include "server/game_server.h"

#include <httplib.h>

#include <boost/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Velmo::Server::Testing {

// Independent primitives (OpenSSL EVP), for building requests by hand.
namespace ClientCrypto {
std::string Base64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha1Base64(std::string_view key, std::string_view message);
std::string Xor(std::string_view data, std::string_view key);
std::string EncryptBody(std::string_view plain, std::string_view deviceId);
std::optional<std::string> DecryptBody(std::string_view cipher, std::string_view deviceId);
// RSA PKCS#1 v1.5 with the public key in its XML key-value form.
std::optional<std::string> RsaEncrypt(std::string_view plain, const std::string& publicKeyXml);
std::string RandomHex(std::size_t length);
}  // namespace ClientCrypto

struct WireReply {
  httplib::Error error = httplib::Error::Unknown;
  int status = 0;
  httplib::Headers headers;
  std::string body;
  std::size_t chunks = 0;  // pieces in which the body arrived
  bool envelopeRead = false;
  std::int64_t r = -1;
  std::string t;
  std::string ed;
  boost::json::value record;  // "d", decrypted when the answer says so
  std::string requestId;      // the "X-REQUEST-ID" this request carried
  std::string guid;           // the GUID behind its "X-MASK-DATA", if any

  std::optional<std::string> Header(const std::string& name) const;
  bool Ok() const { return error == httplib::Error::Success && envelopeRead && r == 0; }
};

struct SendOptions {
  bool withGuid = false;           // "X-MASK-DATA"
  bool withAuthorization = false;  // "X-AUTHORIZATION"
  bool withPlayerId = true;
  // Runs on the finished header set, just before sending.
  std::function<void(httplib::Headers&)> tamper;
  // Sends these bytes as the body instead of the encoded post record.
  std::optional<std::string> rawBody;
  // Sends this request id (and its signature) instead of a new one: the
  // same request again, byte for byte.
  std::optional<std::string> requestId;
};

class TestClient {
 public:
  explicit TestClient(const GameServer& server);

  std::string deviceId;
  std::string playerId;
  std::string commonKey;
  std::string sessionKey;
  bool encrypt = false;
  // The client's local clock in its default text, which the request id
  // hashes; it moves on a second with every request sent.
  std::string localTimeText = "12/27/2025 3:41:08 PM";

  // One exchange; the request headers are the creation set, then
  // "X-ENCRYPTED", "X-REQUEST-ID" and, with a session key, "X-SIGNATURE".
  WireReply Send(const std::string& path, std::optional<boost::json::value> post, const SendOptions& options = {});

  // "x-signature" of the reply against this client's session key.
  bool SignatureValid(const WireReply& reply) const;

  // The account steps: register and unmask the common key, create a session
  // and unmask the session key. Each stores what it learns only on success.
  WireReply Register(const std::string& nickName = "Mio");
  WireReply CreateSession();
  bool Login();

 private:
  std::uint64_t sent_ = 0;  // requests sent, moving the local clock on
  std::string publicKeyXml_;
  std::string caFile_;
  int port_;
  bool https_;
  std::string apiRoot_;
};

}  // namespace Velmo::Server::Testing
