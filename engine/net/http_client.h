// The HTTP client: one curl multi handle that carries every running request.
// Poll moves the transfers along once per frame; it never blocks.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_request.h"

typedef void CURLM;  // the multi handle, kept opaque here

namespace Velmo::Engine {

// Main thread only. Requests are owned by whoever created them; the client
// only knows the ones that are alive, so that a request destroyed mid-flight
// leaves the multi handle cleanly and a client destroyed first leaves its
// requests done with an error instead of dangling.
//
// Transfers have no time limit of their own: callers watch the progress of a
// request and abort it when it stops moving. Redirects are not followed; a
// 3xx reaches the caller as it came. Only http and https addresses are
// accepted, and https certificates are always checked, host name included.
class HttpClient {
 public:
  HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // The client the game uses; tests make their own.
  static HttpClient& Default();

  // method is the text sent on the wire ("GET", "POST", "PUT", "DELETE",
  // "PATCH"); it is checked when the request starts.
  std::unique_ptr<HttpRequest> CreateRequest(std::string url, std::string method);

  // The certificate authorities to trust, as a PEM file; empty means the
  // system store. Applies to requests started afterwards.
  void SetCaFile(std::string path) { caFile_ = std::move(path); }
  const std::string& CaFile() const { return caFile_; }

  // Moves every running transfer as far as it can go without waiting and
  // completes those that have ended.
  void Poll();

  // Waits at most maxMs for socket activity of a running transfer (or for the
  // time curl asked to be called back at). Returns at once when nothing runs,
  // and when `answerHeld` says of the local port of every running transfer's
  // connection that its server holds the answer back: nothing can come
  // then, and a frame stepped on a test's clock need not wait for it. For
  // tests and the command-line tool; the game never waits.
  void WaitForActivity(int maxMs, const std::function<bool(int localPort)>& answerHeld = {});

  std::size_t RunningCount() const { return running_.size(); }

 private:
  friend class HttpRequest;
  friend struct HttpClientSockets;
  friend struct HttpRequestCallbacks;
  // Whether this client's kept-alive connection between the two ports is
  // not to carry another request: its peer has sent anything or closed
  // (on an idle connection that means it is going away; a TLS close alert
  // sits in front of the close, which curl takes for a live connection), or
  // it has been idle for more than half the time its server said it keeps
  // idle connections (a request that meets the server's close dies
  // unanswered, and may not be sent again).
  bool ConnectionIsEnding(int localPort, int peerPort) const;
  // Notes that the finished request's connection, if curl keeps it, is
  // idle from now on, and how long its server keeps it so.
  void NoteIdle(CURL* easy, const HttpRequest& request);
  // Has curl open and close the transfer's sockets through this client.
  bool TrackSockets(CURL* easy);
  // Whether `answerHeld` holds for the connection of every running transfer.
  bool EveryAnswerHeld(const std::function<bool(int localPort)>& answerHeld) const;
  bool Attach(HttpRequest* request);
  void Detach(HttpRequest* request);
  void Forget(HttpRequest* request);

  CURLM* multi_ = nullptr;
  std::string caFile_;
  std::vector<HttpRequest*> live_;
  std::vector<HttpRequest*> running_;
  // The connections curl holds open for us, with when each last fell idle
  // and how long it may stay so and still be reused (no limit when its
  // server did not say).
  struct Connection {
    int fd = -1;
    std::chrono::steady_clock::time_point idleSince;
    std::chrono::milliseconds reuseLimit = std::chrono::milliseconds::max();
  };
  std::vector<Connection> connections_;
};

}  // namespace Velmo::Engine
