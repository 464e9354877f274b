// The browser view's server: cpp-httplib on 127.0.0.1 only, every request
// carrying the run's secret token ("?token=..."; without it, 403) and
// naming the server's own address as its Host, and as its Origin when it
// has one (a page of another site, or a name that rebinds to 127.0.0.1,
// is refused with 403 too). It
// serves the page, the client's state as JSON (a long poll: "/state?since=N"
// answers once the state is newer than N, or after a while unchanged), the
// pictures as PNG, the UI dump with the widgets' rectangles, and takes the
// actions the page posts. The client itself runs on the main thread: the
// server only hands it the actions in order and serves what it published.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/play/web_action.h"

namespace httplib {
class Server;
}

namespace Velmo::Cli::Play {

// What the page shows, as the main thread last published it.
struct WebState {
  std::string itemsJson = "[]";  // the drawn scene, already JSON
  std::string page;
  std::string progress;  // the download line; empty when nothing was fetched
  std::string notice;
  std::string date;  // the game's clock; empty when the session has none
  std::vector<std::string> popups;
  std::vector<std::string> music;
  std::vector<std::string> transcript;
  std::string dump;  // the UI dump with rectangles
  int width = 1136, height = 640;
  bool busy = false;
};

class WebServer {
 public:
  static constexpr size_t kMaxQueuedActions = 64;

  WebServer();
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Listens on 127.0.0.1:port (0: a free port); false with `error` set.
  bool Start(int port, std::string& error);
  void Stop();
  int port() const { return port_; }
  const std::string& token() const { return token_; }
  // "http://127.0.0.1:PORT/?token=TOKEN"
  std::string Url() const;

  // Main thread: a new state for the page, and the pictures it names.
  void Publish(WebState state);
  void AddPicture(const std::string& sprite, std::shared_ptr<const std::string> png);
  bool HasPicture(const std::string& sprite) const;
  // Main thread: the next action the page posted, waiting at most `wait`.
  std::optional<Command> NextAction(std::chrono::milliseconds wait);

  // How long a poll for a newer state waits before answering unchanged.
  void SetPollWait(std::chrono::milliseconds wait) { pollWait_ = wait; }

 private:
  void Route();
  bool Allowed(const std::string& given) const;
  bool FromItself(const std::string& host, const std::string& origin) const;
  std::string StateJson(std::uint64_t version, const WebState& state) const;

  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
  std::string token_;
  std::chrono::milliseconds pollWait_{15000};

  mutable std::mutex mutex_;
  std::condition_variable published_;
  std::condition_variable queued_;
  WebState state_;
  std::uint64_t version_ = 0;
  std::map<std::string, std::shared_ptr<const std::string>> pictures_;
  std::deque<Command> actions_;
  bool stopping_ = false;
};

// A secret of 64 hex digits (256 bits) from the system's random source.
std::string MakeWebToken();

}  // namespace Velmo::Cli::Play
