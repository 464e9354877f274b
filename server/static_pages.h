// Plain web pages the local server serves under "/web/" (GET), for the
// client's web views: help and notice pages in the demo, pages with bridge
// calls in the tests. Pages are put in by path and kept for the process.
#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace Velmo::Server {

class StaticPages {
 public:
  static constexpr const char* kRoot = "/web";

  // "/web/help/ja.html" is Put("help/ja.html", ...).
  static void Put(const std::string& path, std::string html);
  static void Clear();
  static void RegisterRoute(httplib::Server& server);
};

}  // namespace Velmo::Server
