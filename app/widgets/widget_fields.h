// Layout readers shared by the page widgets: colour presets by their
// letter ("A", "MD") as the design names them.
#pragma once

#include <boost/json.hpp>
#include <string>

#include "app/shell/config.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App::WidgetFields {

bool ReadColorType(Config::ColorType& out, const boost::json::value& v, std::string& error);

// A property of a widget that holds a colour preset, read by its letter.
template <class T>
auto ColorTypeField(Config::ColorType T::*member) {
  return [member](T& widget, const boost::json::value& v, Engine::LayoutContext&, std::string& error) {
    return ReadColorType(widget.*member, v, error);
  };
}

}  // namespace Velmo::App::WidgetFields
