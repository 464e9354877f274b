/*
 * Carries a client's requests on one curl multi handle and keeps a list of the sockets curl opened
 * for them. live_ holds the requests that exist, running_ those attached to the multi handle. Poll
 * drives the transfers and, for each one that ended, notes its idle connection, detaches it, then
 * restarts or finishes it. The socket list lets a request about to be sent ask through
 * ConnectionIsEnding whether a reused connection is still worth using.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <optional>
#include <string_view>

namespace Velmo::Engine {
namespace {

// curl's global setup has to come before any handle is made, and runs once however many clients
// there are.
void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void Erase(std::vector<HttpRequest*>& list, HttpRequest* request) {
  list.erase(std::remove(list.begin(), list.end(), request), list.end());
}

// Gives the port in host byte order, as curl reports ports; -1 for other address families matches
// no real port.
int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

// The idle time a server keeps a connection for, from its "Keep-Alive"
// header ("timeout=5, max=100"); none when the header does not say.
std::optional<int> KeepAliveSeconds(std::string_view header) {
  const std::string_view key = "timeout=";
  const std::size_t at = header.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view digits = header.substr(at + key.size());
  int seconds = 0;
  // Parsing stops at the first non-digit, so "timeout=5, max=100" gives 5. The upper bound of a
  // day also keeps the later conversion to milliseconds within an int.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (error != std::errc() || seconds < 0 || seconds > 86400) return std::nullopt;
  return seconds;
}

}  // namespace

// curl opens and closes its connections' sockets through these, so that the
// client knows them.
struct HttpClientSockets {
  static curl_socket_t Open(void* self, curlsocktype purpose, curl_sockaddr* address) {
    if (purpose != CURLSOCKTYPE_IPCXN) return CURL_SOCKET_BAD;
    const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    // Only sockets that opened are listed; a failed call passes on -1, which curl reads as a bad
    // socket.
    if (fd >= 0) static_cast<HttpClient*>(self)->connections_.push_back({.fd = fd});
    return fd;
  }
  static int Close(void* self, curl_socket_t fd) {
    auto& connections = static_cast<HttpClient*>(self)->connections_;
    // The entry goes before the descriptor is closed, since the system may give the same number to
    // the next socket, and a stale entry would then describe the wrong connection.
    std::erase_if(connections, [fd](const HttpClient::Connection& c) { return c.fd == fd; });
    return ::close(fd);
  }
};

bool HttpClient::TrackSockets(CURL* easy) {
  return curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &HttpClientSockets::Open) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, static_cast<void*>(this)) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &HttpClientSockets::Close) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, static_cast<void*>(this)) == CURLE_OK;
}

// The pre-send callback is given ports rather than a socket, so the pair of ports identifies the
// connection. One that is not in the list counts as not ending.
bool HttpClient::ConnectionIsEnding(int localPort, int peerPort) const {
  for (const Connection& connection : connections_) {
    sockaddr_storage local{};
    sockaddr_storage peer{};
    socklen_t localLength = sizeof local;
    socklen_t peerLength = sizeof peer;
    if (getsockname(connection.fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
        getpeername(connection.fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0 ||
        PortOf(local) != localPort || PortOf(peer) != peerPort) {
      continue;
    }
    if (connection.reuseLimit != std::chrono::milliseconds::max() &&
        std::chrono::steady_clock::now() - connection.idleSince > connection.reuseLimit) {
      return true;
    }
    // A zero timeout makes this a check without waiting. Hang-ups and errors are reported as well,
    // though only POLLIN is asked for.
    pollfd check{connection.fd, POLLIN, 0};
    return ::poll(&check, 1, 0) > 0;
  }
  return false;
}

// Must run while the request is still attached, because curl finds the connection through the
// multi handle. If curl has already closed it, there is nothing to note.
void HttpClient::NoteIdle(CURL* easy, const HttpRequest& request) {
  curl_socket_t fd = CURL_SOCKET_BAD;
  if (curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &fd) != CURLE_OK || fd == CURL_SOCKET_BAD) return;
  auto connection =
      std::find_if(connections_.begin(), connections_.end(), [fd](const Connection& c) { return c.fd == fd; });
  if (connection == connections_.end()) return;
  connection->idleSince = std::chrono::steady_clock::now();
  // Half the server's time is the limit: "timeout=5" allows reuse for 2500 ms. Without the header,
  // the connection keeps the limit it had.
  if (const std::optional<int> seconds = KeepAliveSeconds(request.ResponseHeader("Keep-Alive")))
    connection->reuseLimit = std::chrono::milliseconds(*seconds * 1000 / 2);
}

HttpClient::HttpClient() {
  EnsureCurlInitialised();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Requests may outlive us (a connector held somewhere static, say). Their
  // transfers end here, and they stop pointing back at us.
  std::vector<HttpRequest*> live = std::move(live_);
  for (HttpRequest* request : live) {
    // Detach comes first, as the easy handle must leave the multi handle before that is cleaned
    // up; Orphan then ends the request and clears its pointer to this client.
    if (request->running_) Detach(request);
    request->Orphan();
  }
  // Closing the kept connections calls back into HttpClientSockets::Close, which edits
  // connections_, so this has to happen while the members still exist.
  if (multi_) curl_multi_cleanup(multi_);
}

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

std::unique_ptr<HttpRequest> HttpClient::CreateRequest(std::string url, std::string method) {
  std::unique_ptr<HttpRequest> request(new HttpRequest(*this, std::move(url), std::move(method)));
  live_.push_back(request.get());
  return request;
}

bool HttpClient::Attach(HttpRequest* request) {
  if (!multi_ || curl_multi_add_handle(multi_, request->easy_) != CURLM_OK) return false;
  running_.push_back(request);
  request->running_ = true;
  return true;
}

void HttpClient::Detach(HttpRequest* request) {
  if (!request->running_) return;
  curl_multi_remove_handle(multi_, request->easy_);
  Erase(running_, request);
  request->running_ = false;
}

// The step for a request being destroyed: its transfer leaves the multi handle before its easy
// handle is freed, and no list keeps the pointer.
void HttpClient::Forget(HttpRequest* request) {
  Detach(request);
  Erase(live_, request);
}

void HttpClient::Poll() {
  if (running_.empty()) return;
  int stillRunning = 0;
  curl_multi_perform(multi_, &stillRunning);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message belongs to the multi handle and goes stale once its easy
    // handle leaves it, so take what we need first.
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    auto* request = reinterpret_cast<HttpRequest*>(owner);
    // The pointer is looked up by address before it is used, so a message for a request no longer
    // running only has its handle removed.
    if (!request || std::find(running_.begin(), running_.end(), request) == running_.end()) {
      curl_multi_remove_handle(multi_, easy);
      continue;
    }
    if (result == CURLE_OK) NoteIdle(easy, *request);
    // Detaching comes before the restart, which attaches the same easy handle again. A restarted
    // request stays unfinished; if the restart fails, it finishes with the result curl gave.
    Detach(request);
    if (request->RestartOnFreshConnection()) continue;
    request->Finish(static_cast<int>(result));
  }
}

bool HttpClient::EveryAnswerHeld(const std::function<bool(int localPort)>& answerHeld) const {
  if (!answerHeld) return false;
  for (const HttpRequest* request : running_) {
    // 0 until the transfer has a connection of its own.
    long port = 0;
    // A single transfer without a port yet, or whose answer is not held, is enough to make waiting
    // worthwhile.
    if (curl_easy_getinfo(request->easy_, CURLINFO_LOCAL_PORT, &port) != CURLE_OK || port <= 0) return false;
    if (!answerHeld(static_cast<int>(port))) return false;
  }
  return true;
}

void HttpClient::WaitForActivity(int maxMs, const std::function<bool(int localPort)>& answerHeld) {
  if (running_.empty() || maxMs <= 0 || EveryAnswerHeld(answerHeld)) return;
  int ready = 0;
  // Unlike curl_multi_wait, this call also sleeps when curl has no socket to watch yet, so a
  // caller's loop does not spin.
  curl_multi_poll(multi_, nullptr, 0, maxMs, &ready);
}

}  // namespace Velmo::Engine
