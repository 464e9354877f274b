#include "bench/app/exchange_replay.h"

#include <benchmark/benchmark.h>

#include <cctype>

#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/hmac.h"
#include "net/game/api_manager.h"

namespace Velmo::Bench {
namespace {

size_t WriteToString(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

std::string ValueOf(const std::string& header) {
  const size_t colon = header.find(':');
  if (colon == std::string::npos) return {};
  const size_t start = header.find_first_not_of(' ', colon + 1);
  return start == std::string::npos ? std::string() : header.substr(start);
}

// The value of a header of an answer's header block; names match without
// regard to case.
std::string HeaderValue(const std::string& block, const std::string& lowerName) {
  size_t start = 0;
  while (start < block.size()) {
    size_t end = block.find("\r\n", start);
    if (end == std::string::npos) end = block.size();
    const std::string line = block.substr(start, end - start);
    if (Lower(line.substr(0, line.find(':'))) == lowerName) return ValueOf(line);
    start = end + 2;
  }
  return {};
}

}  // namespace

ExchangeReplay::ExchangeReplay(const std::string& caFile) : easy_(curl_easy_init()) {
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WriteToString);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, static_cast<void*>(&received_));
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WriteToString);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, static_cast<void*>(&receivedHeaders_));
}

ExchangeReplay::~ExchangeReplay() { curl_easy_cleanup(easy_); }

bool ExchangeReplay::Run(const std::string& baseUrl, const std::vector<SentExchange>& exchanges,
                         const std::string& commonKey, const std::string& sessionGuid) {
  std::string sessionKey;
  for (const SentExchange& sent : exchanges) {
    curl_slist* headers = nullptr;
    std::string requestId;
    for (const std::string& header : sent.headers) {
      const std::string name = Lower(header.substr(0, header.find(':')));
      if (name == "x-request-id") requestId = ValueOf(header);
      // The game's own headers and the body's type; a signature only
      // until the session that signs anew.
      const bool game = name.rfind("x-", 0) == 0 || name == "content-type";
      if (!game || (!sessionKey.empty() && name == "x-signature")) continue;
      headers = curl_slist_append(headers, header.c_str());
    }
    headers = curl_slist_append(headers, "Expect:");
    if (!sessionKey.empty()) {
      auto mac = Engine::HmacSha1(Engine::AsBytes(sessionKey), Engine::AsBytes(sent.path + "-" + requestId));
      headers = curl_slist_append(headers, ("X-SIGNATURE: " + Engine::Base64Encode(mac)).c_str());
    }
    received_.clear();
    receivedHeaders_.clear();
    const std::string url = baseUrl + "/" + sent.path;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, sent.body.data());
    long status = 0;
    const bool ok = curl_easy_perform(easy_) == CURLE_OK &&
                    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200 &&
                    received_.find("\"r\":0") != std::string::npos;
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    if (!ok) return false;
    benchmark::DoNotOptimize(received_.data());
    if (sent.path == "session/create") {
      auto key = Game::APIManager::UnmaskKey(HeaderValue(receivedHeaders_, "x-session-key"), {commonKey, sessionGuid});
      if (!key) return false;
      sessionKey = *key;
    }
  }
  return true;
}

}  // namespace Velmo::Bench
