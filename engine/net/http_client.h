// The HTTP client: one curl multi handle that carries every running request.
// Poll moves the transfers along once per frame; it never blocks.
#pragma once

#include <cstddef>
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
  // time curl asked to be called back at). Returns at once when nothing runs.
  // For tests and the command-line tool; the game never waits.
  void WaitForActivity(int maxMs);

  std::size_t RunningCount() const { return running_.size(); }

 private:
  friend class HttpRequest;
  friend struct HttpClientSockets;
  friend struct HttpRequestCallbacks;
  // Whether the peer of this client's connection between the two ports has
  // sent anything or closed: on an idle kept-alive connection that means it
  // is going away (a TLS close alert sits in front of the close, which curl
  // takes for a live connection).
  bool PeerHasSpoken(int localPort, int peerPort) const;
  // Has curl open and close the transfer's sockets through this client.
  bool TrackSockets(CURL* easy);
  bool Attach(HttpRequest* request);
  void Detach(HttpRequest* request);
  void Forget(HttpRequest* request);

  CURLM* multi_ = nullptr;
  std::string caFile_;
  std::vector<HttpRequest*> live_;
  std::vector<HttpRequest*> running_;
  std::vector<int> sockets_;  // of the connections curl holds open for us
};

}  // namespace Velmo::Engine
