#include "net/endpoints/event/event_item_fetch.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "masterdata/master_data_accessor.h"
#include "net/endpoints/event/event_api_factory.h"

namespace Velmo::API {

namespace {

struct ItemFetch : std::enable_shared_from_this<ItemFetch> {
  std::deque<int> ids;
  std::function<void()> onFinished;

  void Next() {
    if (ids.empty()) {
      if (onFinished) onFinished();
      return;
    }
    const int eventId = ids.front();
    std::shared_ptr<EventItemGetRequest> request = EventAPIFactory::CreateRequest<EventItemGetRequest>(eventId);
    // No request without a session: the chain ends as on an error.
    if (!request) return;
    EventBarePost post;
    post.eventId = eventId;
    request->SetData(post);
    // The request keeps its callbacks, and this chain is held by them.
    request->Send(
        [self = shared_from_this()](const auto&) {
          self->ids.pop_front();
          self->Next();
        },
        nullptr);
  }
};

}  // namespace

void SendEventItemGetRequest(std::function<void()> onFinished) {
  auto& events = Game::MasterDataAccessor::eventManager();
  std::vector<int> playable = events.GetPlayableEventIdList();
  auto fetch = std::make_shared<ItemFetch>();
  for (int id : playable) {
    if (!events.IsCampaign(id)) fetch->ids.push_back(id);
  }
  fetch->onFinished = std::move(onFinished);
  fetch->Next();
}

}  // namespace Velmo::API
