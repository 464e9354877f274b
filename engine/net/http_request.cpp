#include "engine/net/http_request.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>

#include "engine/net/http_client.h"

namespace Velmo::Engine {
namespace {

// Scale of the response half of the progress value while no length is known:
// after this many bytes the half is half full, and it keeps rising after that.
constexpr double kUnknownLengthScale = 1024.0 * 1024.0;
// An announced length only sizes the first allocation up to this much; a
// server cannot make us reserve gigabytes with one header.
constexpr std::int64_t kMaxBodyReserve = 64LL * 1024 * 1024;

constexpr const char* kAbortedText = "Request aborted";
constexpr const char* kResendRefusedText = "Connection closed after the request was sent; not sent again";

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

bool IsValidMethod(std::string_view method) {
  return !method.empty() && method.size() <= 32 &&
         std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "HTTP/1.1 200 OK" or "HTTP/2 304" -> the code, 0 when the line is not a
// status line.
int ParseStatusLine(std::string_view line) {
  if (line.substr(0, 5) != "HTTP/") return 0;
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return 0;
  std::string_view rest = TrimSpaces(line.substr(space + 1));
  int code = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + std::min<std::size_t>(rest.size(), 3), code);
  if (ec != std::errc() || end != rest.data() + std::min<std::size_t>(rest.size(), 3) || code < 100) return 0;
  return code;
}

double ReceiveFraction(std::int64_t bytes) {
  const double r = static_cast<double>(bytes);
  return r / (r + kUnknownLengthScale);
}

}  // namespace

struct HttpRequestCallbacks {
  static std::size_t Body(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t length = size * count;
    return static_cast<HttpRequest*>(self)->OnBodyData(data, length) ? length : 0;
  }
  static std::size_t Header(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t length = size * count;
    auto* request = static_cast<HttpRequest*>(self);
    request->headerBytes_ += static_cast<std::int64_t>(length);
    request->OnHeaderLine(std::string_view(data, length));
    return length;
  }
  static int Transfer(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    static_cast<HttpRequest*>(self)->bytesSent_ = static_cast<std::int64_t>(uploaded);
    return 0;
  }
  // Runs each time curl is about to put the request on a connection. When a
  // kept-alive connection dies after the request went out but before any
  // answer, curl would send it again on a fresh one; the server may well
  // have acted on the first copy (a draw, a purchase), so the second send
  // ends the exchange instead.
  //
  // A kept-alive connection whose server has already begun to close it
  // (sent a TLS close alert, which curl's own check takes for data), or is
  // about to for its idle time, would lead there; nothing has been sent on
  // it yet, so the request moves to a new connection first.
  static int BeforeSend(void* self, char*, char*, int peerPort, int localPort) {
    auto* request = static_cast<HttpRequest*>(self);
    if (++request->sends_ > 1) {
      request->resendRefused_ = true;
      return CURL_PREREQFUNC_ABORT;
    }
    long connectionsMade = 0;
    curl_easy_getinfo(request->easy_, CURLINFO_NUM_CONNECTS, &connectionsMade);
    if (connectionsMade == 0 && !request->onFreshConnection_ && request->client_ &&
        request->client_->ConnectionIsEnding(localPort, peerPort)) {
      request->closingConnection_ = true;
      return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
  }
};

HttpRequest::HttpRequest(HttpClient& client, std::string url, std::string method)
    : client_(&client), url_(std::move(url)), method_(std::move(method)), errorBuffer_(CURL_ERROR_SIZE, '\0') {
  easy_ = curl_easy_init();
}

HttpRequest::~HttpRequest() {
  if (client_) client_->Forget(this);
  CloseFile();
  if (easy_) curl_easy_cleanup(easy_);
  curl_slist_free_all(headerList_);
}

bool HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  if (started_ || done_ || !IsValidHeaderName(name) || !IsValidHeaderValue(value)) return false;
  if (HeaderNamesEqual(name, "Content-Length") || HeaderNamesEqual(name, "Transfer-Encoding")) return false;
  for (auto& [existing, existingValue] : requestHeaders_) {
    if (HeaderNamesEqual(existing, name)) {
      existingValue.assign(value);
      return true;
    }
  }
  requestHeaders_.emplace_back(std::string(name), std::string(value));
  return true;
}

bool HttpRequest::SetRequestBody(std::vector<std::uint8_t> body) {
  if (started_ || done_) return false;
  requestBody_ = std::move(body);
  hasBody_ = true;
  return true;
}

bool HttpRequest::SetResponseFile(std::string path) {
  if (started_ || done_) return false;
  responseFile_ = std::move(path);
  return true;
}

bool HttpRequest::SetBodyObserver(BodyObserver observer) {
  if (started_ || done_) return false;
  bodyObserver_ = std::move(observer);
  return true;
}

const std::string& HttpRequest::ResponseHeader(std::string_view name) const {
  static const std::string kEmpty;
  auto it = responseHeaders_.find(name);
  return it == responseHeaders_.end() ? kEmpty : it->second;
}

double HttpRequest::Progress() const {
  if (done_) return 1.0;
  double response = 0.0;
  if (expectedBytes_ >= 0 && finalHeaders_) {
    const double share =
        expectedBytes_ == 0 ? 1.0 : static_cast<double>(bodyBytes_) / static_cast<double>(expectedBytes_);
    response = progressAtHeaders_ + (1.0 - progressAtHeaders_) * std::min(share, 1.0);
  } else {
    response = ReceiveFraction(headerBytes_ + bodyBytes_);
  }
  const auto uploadSize = static_cast<std::int64_t>(requestBody_.size());
  if (uploadSize == 0) return response;
  const double upload = std::min(1.0, static_cast<double>(bytesSent_) / static_cast<double>(uploadSize));
  return 0.5 * upload + 0.5 * response;
}

void HttpRequest::FailBeforeStart(std::string reason) {
  started_ = true;
  done_ = true;
  error_ = std::move(reason);
}

bool HttpRequest::Start() {
  if (started_ || done_) return false;
  if (!client_) {
    FailBeforeStart("HTTP client no longer exists");
    return false;
  }
  if (!easy_) {
    FailBeforeStart("Could not create the transfer");
    return false;
  }
  if (!IsValidMethod(method_)) {
    FailBeforeStart("Invalid HTTP method");
    return false;
  }
  if (!responseFile_.empty()) {
    fileDescriptor_ = ::open(responseFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fileDescriptor_ < 0) {
      FailBeforeStart("Could not open " + responseFile_ + ": " + std::strerror(errno));
      return false;
    }
  }
  if (!ConfigureTransfer()) {
    CloseFile();
    FailBeforeStart("Could not set up the transfer");
    return false;
  }
  started_ = true;
  if (!client_->Attach(this)) {
    CloseFile();
    FailBeforeStart("Could not add the transfer to the HTTP client");
    return false;
  }
  return true;
}

bool HttpRequest::ConfigureTransfer() {
  bool ok = true;
  auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy_, option, value) == CURLE_OK; };

  set(CURLOPT_URL, url_.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
  set(CURLOPT_ERRORBUFFER, errorBuffer_.data());

  // Callers time exchanges out on progress, so curl must not cut them: no
  // overall limit, and a connect phase bounded only by the caller.
  set(CURLOPT_TIMEOUT_MS, 0L);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(INT_MAX));

  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!client_->CaFile().empty()) set(CURLOPT_CAINFO, client_->CaFile().c_str());

  set(CURLOPT_WRITEFUNCTION, &HttpRequestCallbacks::Body);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_HEADERFUNCTION, &HttpRequestCallbacks::Header);
  set(CURLOPT_HEADERDATA, static_cast<void*>(this));
  set(CURLOPT_XFERINFOFUNCTION, &HttpRequestCallbacks::Transfer);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_PREREQFUNCTION, &HttpRequestCallbacks::BeforeSend);
  set(CURLOPT_PREREQDATA, static_cast<void*>(this));
  ok = ok && client_->TrackSockets(easy_);

  // POST, PUT and PATCH always carry a body, if only an empty one, so the
  // server sees Content-Length: 0 rather than nothing.
  const bool sendsBody = hasBody_ || method_ == "POST" || method_ == "PUT" || method_ == "PATCH";
  if (sendsBody) {
    static const char kNothing[] = "";
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_.size()));
    set(CURLOPT_POSTFIELDS, requestBody_.empty() ? kNothing : reinterpret_cast<const char*>(requestBody_.data()));
    if (method_ != "POST") set(CURLOPT_CUSTOMREQUEST, method_.c_str());
  } else if (method_ == "GET") {
    set(CURLOPT_HTTPGET, 1L);
  } else if (method_ == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else {
    set(CURLOPT_CUSTOMREQUEST, method_.c_str());
  }

  bool hasContentType = false;
  bool hasExpect = false;
  for (const auto& [name, value] : requestHeaders_) {
    hasContentType = hasContentType || HeaderNamesEqual(name, "Content-Type");
    hasExpect = hasExpect || HeaderNamesEqual(name, "Expect");
    // "Name:" would tell curl to drop the header; "Name;" sends it empty.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* grown = curl_slist_append(headerList_, line.c_str());
    if (!grown) return false;
    headerList_ = grown;
  }
  if (sendsBody) {
    // The body goes out as given: no form content type made up by curl, and
    // no 100-continue round trip before it.
    if (!hasContentType) headerList_ = curl_slist_append(headerList_, "Content-Type:");
    if (!hasExpect) headerList_ = curl_slist_append(headerList_, "Expect:");
  }
  set(CURLOPT_HTTPHEADER, headerList_);
  return ok;
}

void HttpRequest::OnHeaderLine(std::string_view line) {
  if (finalHeaders_) return;  // trailers after a chunked body are not headers
  if (const int status = ParseStatusLine(line)) {
    // Each response (an interim 100 included) starts a fresh set.
    statusCode_ = status;
    responseHeaders_.clear();
    lastHeaderName_.clear();
    return;
  }
  if (line == "\r\n" || line == "\n") {
    if (statusCode_ < 200) return;  // end of an interim response
    finalHeaders_ = true;
    progressAtHeaders_ = ReceiveFraction(headerBytes_);
    const std::string& length = ResponseHeader("Content-Length");
    if (!length.empty() && ResponseHeader("Transfer-Encoding").empty()) {
      std::int64_t value = 0;
      auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), value);
      if (ec == std::errc() && end == length.data() + length.size() && value >= 0) expectedBytes_ = value;
    }
    if (expectedBytes_ > 0 && fileDescriptor_ < 0)
      body_.reserve(static_cast<std::size_t>(std::min(expectedBytes_, kMaxBodyReserve)));
    return;
  }
  const std::string_view content = TrimSpaces(line);
  if (content.empty()) return;
  if ((line.front() == ' ' || line.front() == '\t') && !lastHeaderName_.empty()) {
    // A folded line continues the header before it.
    auto it = responseHeaders_.find(lastHeaderName_);
    if (it != responseHeaders_.end()) {
      it->second.push_back(' ');
      it->second.append(content);
    }
    return;
  }
  const std::size_t colon = content.find(':');
  if (colon == std::string_view::npos || colon == 0) return;
  const std::string_view name = TrimSpaces(content.substr(0, colon));
  if (!IsValidHeaderName(name)) return;
  AddResponseHeader(responseHeaders_, name, TrimSpaces(content.substr(colon + 1)));
  lastHeaderName_.assign(name);
}

bool HttpRequest::OnBodyData(const char* data, std::size_t size) {
  if (fileDescriptor_ < 0) {
    body_.insert(body_.end(), data, data + size);
  } else {
    // Straight to the file: nothing of the body stays in memory, and what
    // has arrived is on disk by the time the next frame looks.
    std::size_t written = 0;
    while (written < size) {
      const ssize_t n = ::write(fileDescriptor_, data + written, size - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        sinkError_ = "Could not write " + responseFile_ + ": " + std::strerror(n < 0 ? errno : ENOSPC);
        return false;
      }
      written += static_cast<std::size_t>(n);
    }
  }
  bodyBytes_ += static_cast<std::int64_t>(size);
  if (bodyObserver_) bodyObserver_(std::span(reinterpret_cast<const std::uint8_t*>(data), size));
  return true;
}

void HttpRequest::CloseFile() {
  if (fileDescriptor_ < 0) return;
  if (::close(fileDescriptor_) != 0 && sinkError_.empty())
    sinkError_ = "Could not write " + responseFile_ + ": " + std::strerror(errno);
  fileDescriptor_ = -1;
}

bool HttpRequest::RestartOnFreshConnection() {
  if (!closingConnection_ || !client_) return false;
  // Stopped before a byte of the request went out: nothing was received
  // either, so the exchange starts over as it was.
  closingConnection_ = false;
  onFreshConnection_ = true;
  sends_ = 0;
  errorBuffer_[0] = '\0';
  return curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L) == CURLE_OK && client_->Attach(this);
}

void HttpRequest::Finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status > 0)
    statusCode_ = static_cast<int>(status);
  curl_off_t uploaded = 0;
  if (curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK)
    bytesSent_ = static_cast<std::int64_t>(uploaded);
  CloseFile();
  if (!sinkError_.empty()) {
    error_ = sinkError_;
  } else if (resendRefused_) {
    error_ = kResendRefusedText;
  } else if (code != CURLE_OK) {
    error_ = errorBuffer_[0] != '\0' ? std::string(errorBuffer_.data()) : curl_easy_strerror(code);
    if (error_.empty()) error_ = "Transfer failed";
  }
  done_ = true;
}

void HttpRequest::Abort() {
  if (done_) return;
  if (running_ && client_) client_->Detach(this);
  CloseFile();
  started_ = true;
  aborted_ = true;
  error_ = kAbortedText;
  done_ = true;
}

void HttpRequest::Orphan() {
  if (!done_) {
    CloseFile();
    if (started_) error_ = "HTTP client shut down";
    done_ = started_;
  }
  client_ = nullptr;
}

}  // namespace Velmo::Engine
