#include "framework/game/game_date_time.h"

namespace Velmo::Game {

bool GameDateTime::Reset(std::string_view dateTimeText) {
  auto parsed = Engine::DateTime::Parse(dateTimeText);
  if (!parsed) return false;
  Reset(*parsed);
  return true;
}

void GameDateTime::Reset(uint32_t timestamp) {
  // The offset in force at the server's instant, not today's: across a
  // daylight-saving change the two differ by an hour.
  const Engine::DateTime utc = Engine::DateTime::FromUnixSeconds(timestamp);
  Reset(utc + Engine::WallClock::LocalOffsetAt(utc));
}

}  // namespace Velmo::Game
