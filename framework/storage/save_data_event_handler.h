// The listeners of the save controllers' failures and the container that
// calls them in order of registration, on the main thread, from inside the
// Load or Save that failed.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/storage/save_error.h"
#include "framework/util/object_container.h"

namespace Velmo::Storage {

// What a listener wants done with the operation that raised the event.
// Abandon ends the round (later listeners are not called) and makes the
// operation give up what it would still have done; the failure reaches
// the caller marked as abandoned.
enum class SaveEventReply { Continue, Abandon };

class ISaveDataEventHandler {
 public:
  virtual ~ISaveDataEventHandler() = default;
  // `fileName` is the name on disk; for a typed save it is empty unless the
  // call that failed made a new name.
  virtual SaveEventReply FailedSaveEventHandler(std::string_view typeName, std::string_view fileName,
                                                const SaveError& error) = 0;
  virtual SaveEventReply FailedLoadEventHandler(std::string_view typeName, std::string_view fileName,
                                                const SaveError& error) = 0;
  virtual SaveEventReply NotEnoughCapacity() = 0;
};

// Calls `call` on every listener in order of registration until one asks
// to abandon; gives false in that case. The walk goes over a copy, so a
// listener may add or remove listeners; one removed during the round is
// not called any more.
template <class Listener, class Call>
bool NotifyListeners(Util::ObjectContainer<Listener*>& container, Call&& call) {
  const std::vector<Listener*> snapshot = container.objects();
  for (Listener* listener : snapshot) {
    const auto& live = container.objects();
    if (std::find(live.begin(), live.end(), listener) == live.end()) continue;
    if (call(*listener) == SaveEventReply::Abandon) return false;
  }
  return true;
}

class SaveDataEventHandlerContainer : public Util::ObjectContainer<ISaveDataEventHandler*> {};

}  // namespace Velmo::Storage
