// The end-of-service refund: the player's refund state, the list of
// countries of the contact form, and the three applications, each kept
// once in the player's record. An application with a malformed mail
// address, an impossible birthday or no bank is refused with a message and
// changes nothing.
#pragma once

#include "server/handler_registry.h"

#include <boost/json/array.hpp>

#include <memory>

namespace Velmo::Server {

void RegisterRefundHandlers(HandlerRegistry& registry, const std::shared_ptr<const boost::json::array>& countryCodes);

// A "yyyy-MM-dd" date of the calendar from 1900 on.
bool IsCalendarDate(std::string_view text);

}  // namespace Velmo::Server
