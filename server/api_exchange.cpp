#include "server/api_exchange.h"

#include "server/request_check.h"
#include "server/result_code.h"
#include "server/wire_crypto.h"
#include "server/wire_protocol.h"

#include <boost/json.hpp>

namespace Velmo::Server {

namespace json = boost::json;
namespace P = WireProtocol;

struct ApiExchange::Answer {
  int status = 200;
  std::int32_t code = ResultCode::kSuccess;
  std::string errorText;
  json::value record;
  HeaderMap extraHeaders;
  std::string serverTime;
  std::string deviceId;
  std::string requestId;   // set once its form passed, so it can be signed
  std::string signingKey;  // the player's session key; empty: unsigned
  bool encrypt = false;
};

namespace {

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The post record out of {"d": record} or, encrypted, {"d": Base64 cipher}.
// An empty body is a request without post record (json null).
std::optional<json::value> DecodePost(std::string_view body, bool encrypted, const std::string& deviceId,
                                      std::string& failure) {
  body = Trim(body);
  if (body.empty()) return json::value();
  boost::system::error_code ec;
  json::value root = json::parse(body, ec);
  const json::object* object = ec ? nullptr : root.if_object();
  const json::value* d = object != nullptr ? object->if_contains("d") : nullptr;
  if (d == nullptr) {
    failure = "the body is not a request envelope";
    return std::nullopt;
  }
  if (!encrypted) return *d;
  const json::string* text = d->if_string();
  std::optional<std::string> cipher =
      text != nullptr ? WireCrypto::Base64Decode(std::string_view(*text)) : std::nullopt;
  std::optional<std::string> plain = cipher ? P::DecryptBody(*cipher, deviceId) : std::nullopt;
  if (!plain) {
    failure = "the encrypted body does not decrypt";
    return std::nullopt;
  }
  json::value post = json::parse(Trim(*plain), ec);
  if (ec) {
    failure = "the decrypted body is not JSON";
    return std::nullopt;
  }
  return post;
}

}  // namespace

ApiExchange::ApiExchange(HandlerRegistry& handlers, PlayerStore& players, FaultSwitches& faults,
                         const RsaPrivateKey& maskKey)
    : handlers_(handlers), players_(players), faults_(faults), maskKey_(maskKey) {}

std::string ApiExchange::Now() const { return ServerTimeText(clock_ ? clock_() : std::chrono::system_clock::now()); }

ExchangeResponse ApiExchange::Handle(const ExchangeRequest& request, RequestRecord& record) {
  record.path = request.endpointPath;
  record.headers = request.headers;
  record.rawBody = request.body;
  record.playerId = request.headers.Value(P::kPlayerId);

  const std::optional<Fault> fault = faults_.Take(request.endpointPath);
  if (fault) record.fault = FaultName(fault->kind);
  // A stall holds this worker before any game logic, so other requests go on.
  if (fault && fault->kind == FaultKind::Stall) faults_.Stall(*fault, request.clientPort);

  Answer answer = Process(request, fault, record);
  ExchangeResponse response = Render(answer, record);

  if (fault) {
    switch (fault->kind) {
      case FaultKind::WrongSignature:
        // Well formed, made with a key the client does not hold.
        response.headers.Set(P::kResponseSignature, P::ResponseSignature(answer.signingKey + "#", answer.requestId));
        break;
      case FaultKind::MissingSignature: response.headers.Remove(P::kResponseSignature); break;
      case FaultKind::MissingKeyHeader:
        response.headers.Remove(P::kAuthorizationKey);
        response.headers.Remove(P::kSessionKey);
        break;
      case FaultKind::TruncatedBody: response.body.resize(response.body.size() / 2); break;
      case FaultKind::EmptyBody: response.body.clear(); break;
      case FaultKind::NonJsonBody:
        response.contentType = "text/html";
        response.body = "<html><body><h1>502 Bad Gateway</h1></body></html>";
        break;
      case FaultKind::HttpStatus:
        response.status = fault->httpStatus;
        if (!fault->withEnvelope) {
          response.body.clear();
          response.headers.Remove(P::kResponseSignature);
        }
        break;
      case FaultKind::DropMidBody:
      case FaultKind::DropAfterRequest:
      case FaultKind::Trickle: response.transport = fault; break;
      case FaultKind::ResultCode:
      case FaultKind::Stall: break;
    }
  }
  record.httpStatus = response.status;
  record.responseSigned = response.headers.Has(P::kResponseSignature);
  return response;
}

ApiExchange::Answer ApiExchange::Process(const ExchangeRequest& request, const std::optional<Fault>& fault,
                                         RequestRecord& record) {
  std::lock_guard lock(logicMutex_);
  Answer answer;
  answer.serverTime = Now();
  const auto fail = [&](std::int32_t code, std::string text) {
    answer.code = code;
    answer.errorText = std::move(text);
    record.failure = answer.errorText;
    return answer;
  };

  const std::optional<HandlerRegistry::Endpoint> endpoint = handlers_.Find(request.endpointPath);
  if (!endpoint) {
    answer.status = 404;
    return fail(ResultCode::kUnknownEndpoint, "unknown endpoint");
  }
  if (std::optional<std::string> bad = CheckRequestHeaders(request.headers, record)) {
    return fail(ResultCode::kMalformedRequest, *bad);
  }

  const HeaderMap& headers = request.headers;
  const bool requestEncrypted = headers.Value(P::kEncrypted) == "1";
  answer.deviceId = headers.Value(P::kDeviceId);
  answer.requestId = headers.Value(P::kRequestId);
  switch (encryption_.load()) {
    case ResponseEncryption::Off: answer.encrypt = false; break;
    case ResponseEncryption::On: answer.encrypt = true; break;
    case ResponseEncryption::LikeRequest: answer.encrypt = requestEncrypted; break;
  }

  std::string failure;
  std::optional<json::value> post = DecodePost(request.body, requestEncrypted, answer.deviceId, failure);
  record.bodyEncrypted = requestEncrypted && !request.body.empty();
  if (!post) return fail(ResultCode::kMalformedRequest, failure);
  record.post = *post;

  PlayerContext context(players_, headers);
  context.endpointPath = request.endpointPath;
  context.playerIdHeader = headers.Value(P::kPlayerId);
  context.deviceId = answer.deviceId;
  context.serverTime = answer.serverTime;
  const EndpointAccess& access = endpoint->access;

  if (access.needsMaskData) {
    const std::optional<std::string> mask = headers.Find(P::kMaskData);
    if (!mask) return fail(ResultCode::kMalformedRequest, "missing header X-MASK-DATA");
    std::optional<std::string> guid = maskKey_.Decrypt(*WireCrypto::Base64Decode(*mask));
    record.maskData = guid && P::IsGuid(*guid) ? CheckOutcome::Passed : CheckOutcome::Failed;
    if (record.maskData == CheckOutcome::Failed) {
      return fail(ResultCode::kAuthorizationFailed, "X-MASK-DATA does not decrypt to a GUID");
    }
    context.guid = std::move(*guid);
  }

  if (access.needsPlayer) {
    if (!context.playerIdHeader.empty()) context.player = players_.Find(context.playerIdHeader);
    if (!context.player) return fail(ResultCode::kAuthorizationFailed, "unknown player");
    // Errors from here on are signed as well when a session exists.
    answer.signingKey = context.player->sessionKey;
  }

  if (access.needsAuthorization) {
    const std::optional<std::string> given = headers.Find(P::kAuthorization);
    const std::string expected = P::AuthorizationValue(context.player->commonKey, context.player->playerId);
    record.authorization =
        given && WireCrypto::ConstantTimeEquals(*given, expected) ? CheckOutcome::Passed : CheckOutcome::Failed;
    if (record.authorization == CheckOutcome::Failed) {
      return fail(ResultCode::kAuthorizationFailed, "X-AUTHORIZATION does not match");
    }
  }

  if (access.needsSession) {
    const std::string& sessionKey = context.player->sessionKey;
    const std::optional<std::string> given = headers.Find(P::kSignature);
    if (sessionKey.empty()) {
      record.signature = CheckOutcome::Failed;
      return fail(ResultCode::kSessionExpired, "no session");
    }
    const std::string expected = P::RequestSignature(sessionKey, request.endpointPath, answer.requestId);
    record.signature =
        given && WireCrypto::ConstantTimeEquals(*given, expected) ? CheckOutcome::Passed : CheckOutcome::Failed;
    if (record.signature == CheckOutcome::Failed) {
      return fail(ResultCode::kSessionExpired, given ? "X-SIGNATURE does not match" : "missing header X-SIGNATURE");
    }
  }

  // A request sent again byte for byte carries the id of one its session
  // had answered by changing the player: it is refused, so nothing is paid
  // or granted twice. (A retry the player asks for carries a new id and is
  // a new request; so does a request sent again after a new session, whose
  // ids start anew.)
  AnsweredIds* answered = nullptr;
  if (refuseReplays_ && access.needsSession) {
    answered = &answered_[context.player->playerId];
    if (answered->sessionKey != context.player->sessionKey) *answered = AnsweredIds{context.player->sessionKey, {}};
    if (answered->ids.contains(answer.requestId)) {
      return fail(ResultCode::kMalformedRequest, "the request id was answered before in this session");
    }
  }

  if (fault && fault->kind == FaultKind::ResultCode) {
    return fail(fault->resultCode, fault->errorText);
  }
  if (fault && fault->kind == FaultKind::HttpStatus && (!fault->withEnvelope || fault->resultCode != 0)) {
    return fail(fault->resultCode, fault->errorText);
  }

  HandlerResult result;
  try {
    result = endpoint->handler(record.post, context);
  } catch (...) {
    // A handler's failure is the server's, not the client's: answer it as
    // such and keep serving.
    return fail(ResultCode::kInternalError, "the handler failed");
  }
  if (result.code != ResultCode::kSuccess) return fail(result.code, std::move(result.errorText));

  if (context.player) {
    // Only a request that changed the player is kept as answered: the same
    // request id again can be a read asked twice in one second (the id
    // hashes the body, the path and the second of sending), which changes
    // nothing and is answered again.
    if (players_.Put(*context.player) && answered != nullptr) answered->ids.insert(answer.requestId);
    answer.signingKey = context.player->sessionKey;
    if (onPlayersChanged_) onPlayersChanged_();
  }
  answer.record = result.record.is_null() ? json::value(json::object()) : std::move(result.record);
  answer.extraHeaders = std::move(context.responseHeaders);
  return answer;
}

ExchangeResponse ApiExchange::Render(const Answer& answer, RequestRecord& record) const {
  ExchangeResponse response;
  response.status = answer.status;
  record.resultCode = answer.code;

  const json::value& d = answer.code == ResultCode::kSuccess ? answer.record : json::value();
  response.record = d;
  json::object envelope;
  envelope["r"] = answer.code;
  envelope["t"] = answer.serverTime;
  envelope["ed"] = answer.errorText;
  bool encrypted = false;
  if (answer.encrypt) {
    // An error answer carries the cipher of "null", so the client can read
    // the envelope the same way whatever the result.
    if (std::optional<std::string> cipher = P::EncryptBody(json::serialize(d), answer.deviceId)) {
      envelope["d"] = WireCrypto::Base64Encode(*cipher);
      encrypted = true;
    }
  }
  if (!encrypted) envelope["d"] = d;
  response.body = json::serialize(envelope);
  record.responseEncrypted = encrypted;

  response.headers.Add(std::string(P::kResponseEncrypted), encrypted ? "1" : "0");
  if (!answer.signingKey.empty() && !answer.requestId.empty()) {
    response.headers.Add(std::string(P::kResponseSignature), P::ResponseSignature(answer.signingKey, answer.requestId));
  }
  for (const auto& [name, value] : answer.extraHeaders.Entries()) response.headers.Add(name, value);
  return response;
}

}  // namespace Velmo::Server
