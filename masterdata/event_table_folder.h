// The folder of an event's tables: "event/" + the event's module folder. The
// module is the `moduleName` of the event's row in the event schedule table;
// the event master data installs the reader of that table here. Until it
// does, and for an event id without a row, the module is empty and the
// event's tables read as empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Velmo::MasterData {

class EventTableFolder {
 public:
  using ModuleResolver = std::function<std::string(int32_t eventId)>;

  static void SetModuleResolver(ModuleResolver resolver) { Resolver() = std::move(resolver); }

  static std::string ModuleName(int32_t eventId) { return Resolver() ? Resolver()(eventId) : std::string(); }

  // "event/<module>" followed by "/" + tablePath when that is not empty;
  // empty when the event has no module.
  static std::string Path(int32_t eventId, std::string_view tablePath) {
    std::string module = ModuleName(eventId);
    if (module.empty()) return std::string();
    std::string path = "event/" + module;
    if (!tablePath.empty()) {
      path.push_back('/');
      path.append(tablePath);
    }
    return path;
  }

 private:
  static ModuleResolver& Resolver() {
    static ModuleResolver resolver;
    return resolver;
  }
};

}  // namespace Velmo::MasterData
