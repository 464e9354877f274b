/*
 * Turns a preset name from the layout into its enum value by exact, case-sensitive match: "MD" is
 * found, "md" is not.
 */
#include "app/widgets/widget_fields.h"

#include <string_view>
#include <utility>

namespace Velmo::App::WidgetFields {

bool ReadColorType(Config::ColorType& out, const boost::json::value& v, std::string& error) {
  using C = Config::ColorType;
  static constexpr std::pair<std::string_view, C> kNames[] = {
      {"A", C::A}, {"B", C::B},   {"C", C::C}, {"D", C::D},   {"E", C::E}, {"F", C::F},   {"G", C::G}, {"L", C::L},
      {"M", C::M}, {"MD", C::MD}, {"N", C::N}, {"ND", C::ND}, {"O", C::O}, {"OD", C::OD}, {"P", C::P}, {"PD", C::PD}};
  if (v.is_string()) {
    for (const auto& [name, color] : kNames) {
      if (v.as_string() == name) {
        out = color;
        return true;
      }
    }
  }
  // Reached for unknown names and for values that are not strings; out keeps its earlier value.
  error = "expected a colour preset by its letter (\"A\" to \"PD\")";
  return false;
}

}  // namespace Velmo::App::WidgetFields
