#include "server/static_pages.h"

#include <httplib.h>

#include <map>
#include <mutex>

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

}  // namespace

void StaticPages::Put(const std::string& path, std::string html) {
  std::lock_guard<std::mutex> guard(Pages().lock);
  Pages().pages[path] = std::move(html);
}

void StaticPages::Clear() {
  std::lock_guard<std::mutex> guard(Pages().lock);
  Pages().pages.clear();
}

void StaticPages::RegisterRoute(httplib::Server& server) {
  server.Get(std::string(kRoot) + "/(.*)", [](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> guard(Pages().lock);
    auto it = Pages().pages.find(req.matches[1]);
    if (it == Pages().pages.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "text/html; charset=utf-8");
  });
}

}  // namespace Velmo::Server
