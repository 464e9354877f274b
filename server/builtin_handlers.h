// The account, session, time and resource endpoints every client needs
// before any game feature: registration, session creation, authorization,
// user info, server time and the resource version.
#pragma once

#include "server/handler_registry.h"

#include <boost/json/object.hpp>

#include <functional>
#include <string>

namespace Velmo::Server {

struct BuiltinSettings {
  std::string resourceVersion = "1";
  // The tutorial step a new player is registered at.
  std::int64_t newPlayerTutorialStep = 0;
  // Fills a new player's record before it is stored: the starting cards
  // and what the tutorial gives up to the step the player is registered at
  // (the record is made at step 0 for it).
  std::function<void(PlayerContext& context, std::int64_t tutorialStep)> fillNewPlayer;
};

void RegisterBuiltinHandlers(HandlerRegistry& registry, const BuiltinSettings& settings);

// The player record of a new player in the user-info form: profile scalars
// from the registration, empty tables, the tutorial at `tutorialStep`.
// Kept under "User" in the state.
boost::json::object NewUserRecord(const boost::json::value& registration, const std::string& now,
                                  std::int64_t tutorialStep = 0);

}  // namespace Velmo::Server
