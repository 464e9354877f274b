#include "player/logic/player_state_view.h"

#include "player/event/event_master_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

const EventUser* StoredEventUser(std::int32_t eventId) {
  const EventModule* module = static_cast<const Logic::Event&>(Player::UserData::Event())
                                  .ModuleOfKind(EventMasterRules::Get().GetType(eventId));
  return module ? &module->User : nullptr;
}

const BaseWork& ChosenWork(std::int32_t eventId, bool isEncore) {
  if (eventId == 0) return Player::UserData::Work();
  static const Work kNoWork;
  static const Encore kNoEncore;
  const EventUser* user = StoredEventUser(eventId);
  if (isEncore) return user ? static_cast<const BaseWork&>(user->Encore) : kNoEncore;
  return user ? static_cast<const BaseWork&>(user->Work) : kNoWork;
}

}  // namespace Velmo::Logic
