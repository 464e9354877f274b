/*
 * Turns the applicant's birthday text into a date and works out from it, by the game's clock,
 * whether the applicant is under 12.
 */
#include "player/event/event_registry_information.h"

#include "framework/game/game_date_time.h"

namespace Velmo::Logic {

Engine::DateTime EventRegistryInformation::DateOfBirth() const {
  if (birthday.empty()) return {};
  return Engine::DateTime::Parse(birthday + " 00:00:00").value_or(Engine::DateTime());
}

bool EventRegistryInformation::IsMinority() const {
  const Engine::DateTime now = Game::GameDateTime::Now();
  const Engine::DateTime born = DateOfBirth();
  int age = now.Year() - born.Year();
  // Takes off the year whose birthday is still to come. Born 2012-06-15, the age on 2024-06-14 is
  // 12 - 1 = 11, a minority; a day later it is 12 and no longer one.
  if (now.Month() < born.Month() || (now.Month() == born.Month() && now.Day() < born.Day())) --age;
  return age < 12;
}

}  // namespace Velmo::Logic
