/*
 * Finds the socket behind a request by walking the process's open descriptors in /proc/self/fd and
 * shuts it down. Ends reads both addresses of a descriptor through Describe, in the text form the
 * request uses, and DropConnectionOf compares them with the request's. It has to run inside the
 * request's handler, while that connection is still open.
 */
#include "server/connection_drop.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace Velmo::Server {
namespace {

// The address and port of one end of a TCP socket, as the library writes
// them into a request ("127.0.0.1", 51234).
struct Endpoint {
  std::string address;
  int port = -1;
};

bool Describe(const sockaddr_storage& storage, Endpoint& out) {
  // Large enough for the text of either address family.
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (storage.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(storage);
    if (inet_ntop(AF_INET, &in.sin_addr, text.data(), text.size()) == nullptr) return false;
    out.port = ntohs(in.sin_port);
  } else if (storage.ss_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(storage);
    if (inet_ntop(AF_INET6, &in6.sin6_addr, text.data(), text.size()) == nullptr) return false;
    out.port = ntohs(in6.sin6_port);
  } else {
    return false;
  }
  out.address = text.data();
  return true;
}

// Also serves as the filter: files and pipes fail at getsockname, and a listening socket fails at
// getpeername because it has no peer.
bool Ends(int fd, Endpoint& local, Endpoint& peer) {
  sockaddr_storage storage{};
  socklen_t length = sizeof storage;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0 || !Describe(storage, local)) return false;
  storage = {};
  // getsockname has overwritten the length with the size it used, so it is set again.
  length = sizeof storage;
  return getpeername(fd, reinterpret_cast<sockaddr*>(&storage), &length) == 0 && Describe(storage, peer);
}

}  // namespace

bool DropConnectionOf(const httplib::Request& request) {
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return false;
  bool dropped = false;
  // The handler's own connection stays open while the handler runs, so the
  // descriptor that matches cannot be closed and reused under us.
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name(entry->d_name);
    int fd = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), fd);
    // Skips "." and "..", which are not numbers, and the descriptor that this listing itself uses.
    if (ec != std::errc() || end != name.data() + name.size() || fd == dirfd(folder)) continue;
    Endpoint local;
    Endpoint peer;
    if (!Ends(fd, local, peer)) continue;
    // Both ends must match. A client in the same process has a socket with the same two addresses
    // swapped: local 51234 and peer 8443, where the server's has 8443 and 51234.
    if (local.port != request.local_port || peer.port != request.remote_port || local.address != request.local_addr ||
        peer.address != request.remote_addr) {
      continue;
    }
    // Shut down but not closed: the descriptor still belongs to the library, which closes it
    // later.
    dropped = ::shutdown(fd, SHUT_RDWR) == 0;
    break;
  }
  closedir(folder);
  return dropped;
}

}  // namespace Velmo::Server
