/*
 * Serves HTTP or HTTPS from a thread inside the test process and lets the test steer its handlers
 * through a counter guarded by a mutex. Start binds the port before the thread begins to listen,
 * so the port is known when Start returns and Url can use it. Stop ends the listening and joins
 * the thread, which requires that handlers blocked at a gate have been released first.
 */
#include "tests/engine/net/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Velmo::Engine::Testing {

void Gate::Open(int steps) {
  {
    std::lock_guard lock(mutex_);
    // The count adds up and never falls, so after Open(4) on a new gate steps 1 to 4 pass at once
    // and step 5 waits.
    opened_ += steps;
  }
  changed_.notify_all();
}

bool Gate::Wait(int step) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return closed_ || opened_ >= step; });
  // Closing wins even over a step that had already been opened.
  return !closed_;
}

void Gate::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), tls_(true) {}

LoopbackServer::~LoopbackServer() { Stop(); }

bool LoopbackServer::Start() {
  if (!server_->is_valid()) return false;
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    // Lets the loop below end as well when listening fails at once and is_running never turns
    // true.
    listenEnded_ = true;
  });
  // stop() does nothing to a server that has not begun listening yet, so a
  // test that ends at once would leave the thread waiting for ever.
  while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
  return true;
}

void LoopbackServer::Stop() {
  // Covers a server that never started and the destructor's call after an explicit Stop.
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

std::string LoopbackServer::Url(std::string_view path, std::string_view host) const {
  std::string url = tls_ ? "https://" : "http://";
  url.append(host);
  url += ":" + std::to_string(port_);
  url.append(path);
  return url;
}

RefusingPort::RefusingPort() {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 makes the system choose a free port; getsockname then reads which one it was.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port_ = ntohs(address.sin_port);
  }
}

RefusingPort::~RefusingPort() {
  if (socket_ >= 0) ::close(socket_);
}

}  // namespace Velmo::Engine::Testing
