/*
 * Answers GET requests under the web root, first from a process-wide map of pages held in memory,
 * then from files in a folder. Put and Clear change the map while the route's handler may be
 * reading it, so one mutex covers all three. Files are read again on each request and do not enter
 * the map.
 */
#include "server/static_pages.h"

#include <httplib.h>

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "server/asset_store.h"

namespace Velmo::Server {

namespace {

struct Store {
  std::mutex lock;
  std::map<std::string, std::string> pages;
};

Store& Pages() {
  static Store store;
  return store;
}

constexpr std::string_view kPageExtension = ".html";

// The page of the web folder at `path`, when the path may name one.
std::optional<std::string> ReadPage(const std::string& folder, const std::string& path) {
  // The size test must come before compare, as the subtraction would wrap for a path shorter than
  // five characters.
  if (folder.empty() || !IsServablePath(path) || path.size() <= kPageExtension.size() ||
      path.compare(path.size() - kPageExtension.size(), kPageExtension.size(), kPageExtension) != 0)
    return std::nullopt;
  std::ifstream in(folder + "/" + path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace

void StaticPages::Put(const std::string& path, std::string html) {
  std::lock_guard<std::mutex> guard(Pages().lock);
  Pages().pages[path] = std::move(html);
}

void StaticPages::Clear() {
  std::lock_guard<std::mutex> guard(Pages().lock);
  Pages().pages.clear();
}

void StaticPages::RegisterRoute(httplib::Server& server, const std::string& folder) {
  server.Get(std::string(kRoot) + "/(.*)", [folder](const httplib::Request& req, httplib::Response& res) {
    const std::string path = req.matches[1];
    {
      // The body is set while the lock is held, since a Clear on another thread would destroy the
      // string. The block then ends the lock before the slower file read.
      std::lock_guard<std::mutex> guard(Pages().lock);
      auto it = Pages().pages.find(path);
      if (it != Pages().pages.end()) {
        res.set_content(it->second, "text/html; charset=utf-8");
        return;
      }
    }
    std::optional<std::string> page = ReadPage(folder, path);
    if (!page) {
      res.status = 404;
      return;
    }
    res.set_content(*page, "text/html; charset=utf-8");
  });
}

}  // namespace Velmo::Server
