// The event items of every playable event that is not a campaign event,
// fetched one event after another (the point-recovery popup and the item
// list page refresh them first). `onFinished` runs once every fetch has
// succeeded; an error ends the chain (the app's error policy shows it) and
// `onFinished` is not called.
#pragma once

#include <functional>

namespace Velmo::API {

void SendEventItemGetRequest(std::function<void()> onFinished);

}  // namespace Velmo::API
