// One HTTP exchange: what to send, where the body goes, and what came back.
// Created by an HttpClient; the transfer itself moves only inside its Poll.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/http_header_map.h"

typedef void CURL;  // the transfer handle, kept opaque here
struct curl_slist;

namespace Velmo::Engine {

class HttpClient;

// Life of a request: set it up, Start once, poll IsDone, read the results.
// Nothing here blocks and nothing calls back; the owner looks at the request
// once per frame. Destroying a running request ends its transfer at once.
//
// A request goes on the wire at most once. Kept-alive connections are
// reused, but when one closes after the request went out and before any
// answer came, the exchange fails with a network error instead of being
// sent again on a new connection: whether to resend is the caller's call.
// A kept-alive connection the server is already closing is left for a new
// one before anything is sent on it.
//
// Progress runs from 0 to 1 and moves whenever bytes move, so a caller can
// cut an exchange that has gone quiet:
// - with a request body, the upload fills the first half (bytes sent over the
//   body size) and the response the second half; without one the response
//   fills the whole range;
// - the response part starts moving with the first header bytes: it follows
//   r / (r + 1 MiB) for r bytes received, and once the headers announce a
//   length it goes on in a straight line from where the headers left it to
//   the full value at the last announced byte;
// - without an announced length it keeps following r / (r + 1 MiB), which
//   never stops rising while bytes arrive;
// - it is exactly 1 once the exchange is done, whatever the outcome.
// The value is a double so that one more byte still changes it on very long
// downloads; compare it as a double.
class HttpRequest {
 public:
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }

  // Setting a header again replaces its value (names match without regard to
  // case) and keeps its place. Returns false, and changes nothing, for an
  // invalid name or value, for Content-Length and Transfer-Encoding (the
  // body decides those), and once the request has started.
  bool SetRequestHeader(std::string_view name, std::string_view value);
  const std::vector<std::pair<std::string, std::string>>& RequestHeaders() const { return requestHeaders_; }

  // The exact bytes to send, with Content-Length; never chunked. Returns false
  // once the request has started.
  bool SetRequestBody(std::vector<std::uint8_t> body);

  // Streams the response body into the file at path as it arrives, instead of
  // keeping it in memory. The file is created or truncated when the request
  // starts; its folder must exist. Returns false once the request has started.
  bool SetResponseFile(std::string path);
  const std::string& ResponseFile() const { return responseFile_; }

  // Hears every piece of the response body right after it went to its sink
  // (memory or file), so that a caller can digest a streamed body in the
  // same pass that stores it. Runs inside the client's Poll and must not
  // touch the request. Returns false once the request has started.
  using BodyObserver = std::function<void(std::span<const std::uint8_t>)>;
  bool SetBodyObserver(BodyObserver observer);

  // Hands the exchange to the client. Returns false when it could not start
  // (already started, aborted, invalid method, file not writable, client
  // gone); the request is then done with the reason in Error().
  bool Start();

  // Ends the exchange: before the start it will never start, while it runs
  // the transfer stops at once, and after it is done nothing changes.
  void Abort();

  bool IsStarted() const { return started_; }
  bool IsDone() const { return done_; }
  bool IsAborted() const { return aborted_; }
  double Progress() const;

  // 0 until a status line arrives, and 0 for good when none did.
  int StatusCode() const { return statusCode_; }
  const HttpHeaderMap& ResponseHeaders() const { return responseHeaders_; }
  // The value of a response header, empty when it is absent.
  const std::string& ResponseHeader(std::string_view name) const;

  // True when the exchange did not complete at the network level: nothing
  // arrived, the connection broke mid-body, the body could not be stored, or
  // the request was aborted. A status code may still be set in the last cases.
  bool HasNetworkError() const { return !error_.empty(); }
  // The transport's own text for such a failure; empty otherwise.
  const std::string& Error() const { return error_; }

  // The response body of a memory sink; stays empty with a file sink.
  const std::vector<std::uint8_t>& Body() const { return body_; }
  // Moves the body out; Body() is empty afterwards.
  std::vector<std::uint8_t> TakeBody() { return std::exchange(body_, {}); }

  std::int64_t BytesSent() const { return bytesSent_; }
  // Body bytes received, whichever the sink.
  std::int64_t BytesReceived() const { return bodyBytes_; }
  // The body length the response announced, or -1 when it announced none.
  std::int64_t ExpectedBytes() const { return expectedBytes_; }

 private:
  friend class HttpClient;
  HttpRequest(HttpClient& client, std::string url, std::string method);

  // Called by the client with curl's verdict once the transfer has left the
  // multi handle.
  void Finish(int curlCode);
  // Puts a request that was stopped before sending, because its kept-alive
  // connection was closing, back on the client with a new connection; false
  // when it was not stopped for that (or cannot go back).
  bool RestartOnFreshConnection();
  // Called when the client goes away first.
  void Orphan();
  void FailBeforeStart(std::string reason);
  bool ConfigureTransfer();
  void CloseFile();

  // curl's callbacks, which run inside the client's Poll.
  friend struct HttpRequestCallbacks;
  bool OnBodyData(const char* data, std::size_t size);
  void OnHeaderLine(std::string_view line);

  HttpClient* client_;
  std::string url_;
  std::string method_;
  std::vector<std::pair<std::string, std::string>> requestHeaders_;
  std::vector<std::uint8_t> requestBody_;
  bool hasBody_ = false;
  std::string responseFile_;
  BodyObserver bodyObserver_;

  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  std::vector<char> errorBuffer_;
  int fileDescriptor_ = -1;
  std::string sinkError_;

  bool started_ = false;
  bool running_ = false;
  bool done_ = false;
  bool aborted_ = false;

  int statusCode_ = 0;
  bool finalHeaders_ = false;
  HttpHeaderMap responseHeaders_;
  std::string lastHeaderName_;
  std::string error_;
  std::vector<std::uint8_t> body_;

  int sends_ = 0;  // times curl began to send the request
  bool resendRefused_ = false;
  bool closingConnection_ = false;  // stopped before sending on a closing connection
  bool onFreshConnection_ = false;

  std::int64_t bytesSent_ = 0;
  std::int64_t headerBytes_ = 0;
  std::int64_t bodyBytes_ = 0;
  std::int64_t expectedBytes_ = -1;
  double progressAtHeaders_ = 0.0;
};

}  // namespace Velmo::Engine
