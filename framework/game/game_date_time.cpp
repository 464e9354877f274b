#include "framework/game/game_date_time.h"

namespace Velmo::Game {

bool GameDateTime::Reset(std::string_view dateTimeText) {
  auto parsed = Engine::DateTime::Parse(dateTimeText);
  if (!parsed) return false;
  Reset(*parsed);
  return true;
}

void GameDateTime::Reset(uint32_t timestamp) {
  Engine::DateTime local = Engine::DateTime::FromUnixSeconds(timestamp) + Engine::WallClock::LocalOffset();
  Reset(local);
}

}  // namespace Velmo::Game
