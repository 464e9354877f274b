// An HTTP or HTTPS server on 127.0.0.1 that a test starts in-process, and a
// gate with which the test lets a handler go on step by step.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Velmo::Engine::Testing {

// A handler thread waits at the gate for the test to let it through, one
// step at a time. Closing the gate releases every waiter for good, so a
// server can always be stopped.
class Gate {
 public:
  // Lets `steps` more waiters through.
  void Open(int steps = 1);
  // Waits until the step-th opening (counting from 1); false when the gate
  // was closed instead.
  bool Wait(int step);
  void Close();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int opened_ = 0;
  bool closed_ = false;
};

class LoopbackServer {
 public:
  // Plain http.
  LoopbackServer();
  // https with the given certificate chain and key (PEM files).
  LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  // Routes are added before Start.
  httplib::Server& Routes() { return *server_; }
  // Binds an ephemeral port on 127.0.0.1 and serves on a thread; false when
  // the server could not bind (for a TLS server: could not load its keys).
  bool Start();
  void Stop();

  int Port() const { return port_; }
  // "http://127.0.0.1:<port><path>", or https for a TLS server; host replaces
  // 127.0.0.1 when given.
  std::string Url(std::string_view path, std::string_view host = "127.0.0.1") const;

 private:
  std::unique_ptr<httplib::Server> server_;
  bool tls_ = false;
  int port_ = -1;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
};

// A port on 127.0.0.1 that is bound but not listening, so connecting to it is
// refused for as long as the object lives.
class RefusingPort {
 public:
  RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  ~RefusingPort();
  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = -1;
};

}  // namespace Velmo::Engine::Testing
