/*
 * Parses a window's two date texts afresh on each call and compares an instant with them, keeping
 * no state.
 */
#include "masterdata/event/event_term.h"

#include "masterdata/lookups/time_lookups.h"

namespace Velmo::MasterData {

std::optional<Engine::DateTime> EventTerm::ParseDate(std::string_view text) {
  return Engine::DateTime::ParseGeneral(text);
}

bool EventTerm::IsInTerm(std::string_view lower, std::string_view upper) {
  // Two unreadable bounds skip both comparisons and reach the final true.
  if (std::optional<Engine::DateTime> from = ParseDate(lower)) {
    if (DateTimeUtil::Now() < *from) return false;
  }
  if (std::optional<Engine::DateTime> to = ParseDate(upper)) {
    if (DateTimeUtil::Now() > *to) return false;
  }
  return true;
}

bool EventTerm::IsInTerm(std::string_view lower, std::string_view upper, Engine::DateTime now) {
  std::optional<Engine::DateTime> from = ParseDate(lower);
  std::optional<Engine::DateTime> to = ParseDate(upper);
  // Both sides test the same instant: with no lower bound and an upper of 12:00:00, 12:00:00
  // passes and 12:00:01 fails.
  return (!from || now >= *from) && (!to || now <= *to);
}

}  // namespace Velmo::MasterData
