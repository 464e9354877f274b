/*
 * Turns a category's colour name into a colour text by searching a small fixed table in order.
 */
#include "masterdata/records/challenge.h"

namespace DTO {

std::string_view ChallengeCategoryColor(std::string_view categoryColor) {
  struct Entry {
    std::string_view name;
    std::string_view color;
  };
  static constexpr Entry kColors[] = {
      {"Red", "#FD6670FF"},   {"Pink", "#FF85BBFF"},   {"Orange", "#FFB33EFF"},
      {"Green", "#C1E04CFF"}, {"Purple", "#B89BECFF"},
  };
  // The returned views point at string literals, so they outlive the call.
  for (const Entry& entry : kColors)
    if (entry.name == categoryColor) return entry.color;
  return "#58607EFF";
}

}  // namespace DTO
