#include "masterdata/event/event_term.h"

#include "framework/game/game_date_time.h"
#include "masterdata/event/event_services.h"

namespace Velmo::MasterData {

Engine::DateTime EventServices::Now() { return State().clock ? State().clock() : Game::GameDateTime::Now(); }

std::optional<Engine::DateTime> EventTerm::ParseDate(std::string_view text) {
  return Engine::DateTime::ParseGeneral(text);
}

bool EventTerm::IsInTerm(std::string_view lower, std::string_view upper) {
  if (std::optional<Engine::DateTime> from = ParseDate(lower)) {
    if (EventServices::Now() < *from) return false;
  }
  if (std::optional<Engine::DateTime> to = ParseDate(upper)) {
    if (EventServices::Now() > *to) return false;
  }
  return true;
}

bool EventTerm::IsInTerm(std::string_view lower, std::string_view upper, Engine::DateTime now) {
  std::optional<Engine::DateTime> from = ParseDate(lower);
  std::optional<Engine::DateTime> to = ParseDate(upper);
  return (!from || now >= *from) && (!to || now <= *to);
}

}  // namespace Velmo::MasterData
