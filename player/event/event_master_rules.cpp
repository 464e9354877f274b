/*
 * Keeps the one installed set of event master rules, which Get reads and Set replaces.
 */
#include "player/event/event_master_rules.h"

namespace Velmo::Logic {

namespace {

std::shared_ptr<const IEventMasterRules>& Installed() {
  static std::shared_ptr<const IEventMasterRules> rules = std::make_shared<NoEventMasterRules>();
  return rules;
}

}  // namespace

const IEventMasterRules& EventMasterRules::Get() { return *Installed(); }

void EventMasterRules::Set(std::shared_ptr<const IEventMasterRules> rules) {
  // Null puts the NoEventMasterRules back, so Get has an object to return.
  Installed() = rules ? std::move(rules) : std::make_shared<NoEventMasterRules>();
}

}  // namespace Velmo::Logic
