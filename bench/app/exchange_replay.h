// The baseline of the app benchmarks' game exchanges: the requests the
// client sent, sent again with plain libcurl on one reused handle, the
// transport's headers made by curl and the game's own kept; those after a
// new session are signed anew with the session key its answer brings (the
// key changes with every session). Only the answers are read.
#pragma once

#include <curl/curl.h>

#include <string>
#include <vector>

namespace Velmo::Bench {

// One request to the game server as it arrived.
struct SentExchange {
  std::string path;
  std::string body;
  std::vector<std::string> headers;  // "Name: value"
};

class ExchangeReplay {
 public:
  explicit ExchangeReplay(const std::string& caFile);
  ~ExchangeReplay();
  ExchangeReplay(const ExchangeReplay&) = delete;
  ExchangeReplay& operator=(const ExchangeReplay&) = delete;

  // Sends every exchange to `baseUrl` + "/" + its path; `commonKey` and
  // `sessionGuid` unmask the key of the session/create answer. True when
  // every answer is 200 with result code 0.
  bool Run(const std::string& baseUrl, const std::vector<SentExchange>& exchanges, const std::string& commonKey,
           const std::string& sessionGuid);

 private:
  CURL* easy_;
  std::string received_;
  std::string receivedHeaders_;
};

}  // namespace Velmo::Bench
