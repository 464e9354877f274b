// The web pages the local server serves under "/web/" (GET) for the
// client's web views: the content set's pages (the news, help, support and
// notice pages, from the web folder of the server's options) and pages put
// in by path, which the tests use for pages with bridge calls and which
// come first. Put pages are kept for the process.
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
  // A path of plain segments (IsServablePath) that ends in ".html" is read
  // from `folder` when no page was put under it; any other path, and a file
  // that is not there, is 404. An empty folder serves the put pages only.
  static void RegisterRoute(httplib::Server& server, const std::string& folder);
};

}  // namespace Velmo::Server
