/*
 * Runs an HTTP listener on its own thread and passes data between its handlers and the thread that
 * runs the client, through fields guarded by one mutex. State goes out through Publish, which
 * stores a snapshot and raises the version that waiting polls compare. Actions come in through a
 * bounded queue that NextAction empties in order. Start registers the routes before it binds, and
 * Stop raises a flag that both waits look at, so the listener thread can be joined.
 */
#include "cli/play/web_server.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <random>

#include "cli/play/web_page.h"

namespace Velmo::Cli::Play {

namespace json = boost::json;

// Eight random words of 32 bits, each written as eight digits from its top four bits down:
// 0x1a2b3c4d gives "1a2b3c4d".
std::string MakeWebToken() {
  std::random_device random;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 8; ++i) {
    const std::uint32_t word = random();
    for (int shift = 28; shift >= 0; shift -= 4) token.push_back(kHex[(word >> shift) & 0xf]);
  }
  return token;
}

WebServer::WebServer() : http_(std::make_unique<httplib::Server>()), token_(MakeWebToken()) {}

// A std::thread still joinable when destroyed ends the program, so the listener is joined here
// even if the owner never called Stop.
WebServer::~WebServer() { Stop(); }

bool WebServer::Allowed(const std::string& given) const {
  // Compared in full whatever the first difference, so the time taken
  // tells nothing of the token.
  if (given.size() != token_.size()) return false;
  unsigned char diff = 0;
  // A differing byte leaves a bit set in `diff` that no later byte can clear, as bits are only
  // ORed in.
  for (size_t i = 0; i < given.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ token_[i]);
  return diff == 0;
}

bool WebServer::FromItself(const std::string& host, const std::string& origin) const {
  // A browser leaves the port out of both for port 80.
  const std::string own = port_ == 80 ? "127.0.0.1" : "127.0.0.1:" + std::to_string(port_);
  return host == own && (origin.empty() || origin == "http://" + own);
}

std::string WebServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + token_; }

bool WebServer::Start(int port, std::string& error) {
  Route();
  // Both binds come down to one number, the port or -1. Binding on the caller's thread lets a
  // failure be returned before any thread exists.
  const int bound =
      port == 0 ? http_->bind_to_any_port("127.0.0.1") : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(port);
    return false;
  }
  // Set before the thread starts, so the handlers can read the port without the lock.
  port_ = bound;
  thread_ = std::thread([server = http_.get()] { server->listen_after_bind(); });
  return true;
}

// The order matters: the flag is set under the lock so a thread about to wait cannot miss it, the
// waits are then woken, and only then is the listener stopped and joined. Without the wake-up the
// join could last as long as a poll's wait. A second call finds nothing to join.
void WebServer::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  published_.notify_all();
  queued_.notify_all();
  if (http_) http_->stop();
  if (thread_.joinable()) thread_.join();
}

void WebServer::Publish(WebState state) {
  {
    const std::lock_guard lock(mutex_);
    state_ = std::move(state);
    // The first published state has version 1, so a poll with since=0 waits only until something
    // has been published.
    ++version_;
  }
  published_.notify_all();
}

void WebServer::AddPicture(const std::string& sprite, std::shared_ptr<const std::string> png) {
  const std::lock_guard lock(mutex_);
  // A picture of the same name is replaced; an answer that already took the old pointer keeps the
  // old bytes alive.
  pictures_[sprite] = std::move(png);
}

bool WebServer::HasPicture(const std::string& sprite) const {
  const std::lock_guard lock(mutex_);
  return pictures_.contains(sprite);
}

std::optional<Command> WebServer::NextAction(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  queued_.wait_for(lock, wait, [this] { return !actions_.empty() || stopping_; });
  // Actions still queued are handed out even after Stop; none comes back only when the queue is
  // empty, after the wait or at once when stopping.
  if (actions_.empty()) return std::nullopt;
  Command action = std::move(actions_.front());
  actions_.pop_front();
  return action;
}

namespace {

json::array Lines(const std::vector<std::string>& lines) {
  json::array out;
  for (const std::string& line : lines) out.emplace_back(line);
  return out;
}

}  // namespace

std::string WebServer::StateJson(std::uint64_t version, const WebState& state) const {
  json::object o;
  o["version"] = version;
  o["page"] = state.page;
  o["busy"] = state.busy;
  o["width"] = state.width;
  o["height"] = state.height;
  o["progress"] = state.progress;
  o["notice"] = state.notice;
  o["date"] = state.date;
  o["popups"] = Lines(state.popups);
  o["music"] = Lines(state.music);
  o["transcript"] = Lines(state.transcript);
  std::string text = json::serialize(o);
  // The items are JSON already: spliced in as the last member.
  text.pop_back();
  // The closing brace was dropped above, so {"version":3} would become {"version":3,"items":[]}.
  // The items are not checked here: text that is not valid JSON would spoil the whole answer.
  return text + ",\"items\":" + state.itemsJson + "}";
}

void WebServer::Route() {
  // Every answer is refused without the token, whatever the path, and to a
  // request that names another host or comes from a page of another origin.
  http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Unhandled passes the request on to the routes below, while Handled ends it with the 403. A
    // missing token reads as an empty string and fails on its length.
    if (Allowed(request.get_param_value("token")) &&
        FromItself(request.get_header_value("Host"), request.get_header_value("Origin")))
      return httplib::Server::HandlerResponse::Unhandled;
    response.status = 403;
    response.set_content("forbidden\n", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
  });
  http_->set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
  http_->Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(WebPageHtml()), "text/html; charset=utf-8");
  });
  http_->Get("/state", [this](const httplib::Request& request, httplib::Response& response) {
    std::uint64_t since = 0;
    const std::string given = request.get_param_value("since");
    try {
      since = given.empty() ? 0 : std::stoull(given);
    } catch (...) {
      // A `since` that is no number counts as 0, so the page gets the current state instead of an
      // error.
      since = 0;
    }
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex while it sleeps, so Publish can get in. When the time runs out
    // the same state is sent again under its old version.
    published_.wait_for(lock, pollWait_, [&] { return version_ > since || stopping_; });
    response.set_content(StateJson(version_, state_), "application/json");
  });
  http_->Get("/dump", [this](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    response.set_content(state_.dump, "text/plain; charset=utf-8");
  });
  http_->Get("/sprite", [this](const httplib::Request& request, httplib::Response& response) {
    std::shared_ptr<const std::string> png;
    {
      const std::lock_guard lock(mutex_);
      // Only the pointer is copied under the lock; the bytes are copied into the answer after it
      // is released, so a large picture does not hold up Publish.
      if (auto it = pictures_.find(request.get_param_value("name")); it != pictures_.end()) png = it->second;
    }
    if (!png) {
      response.status = 404;
      response.set_content("no such picture\n", "text/plain");
      return;
    }
    response.set_content(*png, "image/png");
  });
  http_->Post("/action", [this](const httplib::Request& request, httplib::Response& response) {
    std::string error;
    std::optional<Command> action = ParseWebAction(request.body, error);
    if (!action) {
      response.status = 400;
      response.set_content(error + "\n", "text/plain");
      return;
    }
    {
      const std::lock_guard lock(mutex_);
      // With 64 actions waiting the next one gets a 503, so a busy client cannot make the queue
      // grow without end.
      if (actions_.size() >= kMaxQueuedActions) {
        response.status = 503;
        response.set_content("too many actions waiting\n", "text/plain");
        return;
      }
      actions_.push_back(std::move(*action));
    }
    queued_.notify_one();
    // 202 says only that the action is queued; its effect shows in a later state.
    response.status = 202;
    response.set_content("queued\n", "text/plain");
  });
  http_->set_payload_max_length(kMaxWebActionBytes);
}

}  // namespace Velmo::Cli::Play
