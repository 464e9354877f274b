#include "server/answer_additions.h"

#include <atomic>
#include <memory>
#include <utility>

namespace Velmo::Server {

namespace {

// One use of the count, or every use when it is kUntilCleared; false once
// the count is spent.
bool TakeOne(std::atomic<int>& left) {
  int now = left.load();
  while (true) {
    if (now == Fault::kUntilCleared) return true;
    if (now <= 0) return false;
    if (left.compare_exchange_weak(now, now - 1)) return true;
  }
}

}  // namespace

bool AddAnswerFields(HandlerRegistry& handlers, const std::string& path, boost::json::object fields, int times) {
  std::optional<HandlerRegistry::Endpoint> endpoint = handlers.Find(path);
  if (!endpoint) return false;
  // Workers answer in parallel; the count is shared by all of them.
  auto left = std::make_shared<std::atomic<int>>(times);
  Handler inner = endpoint->handler;
  handlers.Register(
      path,
      [inner = std::move(inner), fields = std::move(fields), left](const boost::json::value& post,
                                                                   PlayerContext& context) {
        HandlerResult result = inner(post, context);
        if (result.code != 0) return result;
        if (!TakeOne(*left)) return result;
        if (!result.record.is_object()) result.record = boost::json::object();
        for (const auto& [key, value] : fields) result.record.as_object()[key] = value;
        return result;
      },
      endpoint->access);
  return true;
}

}  // namespace Velmo::Server
