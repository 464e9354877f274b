// The composite format of message texts: "{0}" takes argument 0, "{0,5}" and
// "{0,-5}" pad it to five characters (right- or left-aligned), "{0:D3}" or
// "{0:#,0}" give a number format, "{{" and "}}" stand for single braces.
// A placeholder whose argument is missing, or a brace that opens no valid
// placeholder, is kept as written: such texts are faults of the data, and
// showing them verbatim makes them easy to spot.
//
//   CompositeFormat::Format("{0} x{1:N0}", {"Gem", 12000})  -> "Gem x12,000"
//
// Number formats: D, N, F, E, G, X, P and R with an optional precision, and
// custom patterns made of 0, #, '.', ',' and '%' with literal text around.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Velmo::MasterData {

class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, float, double, std::string>;

  template <class N, std::enable_if_t<std::is_integral_v<N> && std::is_signed_v<N>, int> = 0>
  FormatArg(N value) : _value(static_cast<int64_t>(value)) {}
  template <class N,
            std::enable_if_t<std::is_integral_v<N> && std::is_unsigned_v<N> && !std::is_same_v<N, bool>, int> = 0>
  FormatArg(N value) : _value(static_cast<uint64_t>(value)) {}
  FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
  FormatArg(float value) : _value(value) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
  FormatArg(std::string text) : _value(std::move(text)) {}
  FormatArg(std::string_view text) : _value(std::string(text)) {}

  const Value& value() const { return _value; }

 private:
  Value _value;
};

class CompositeFormat {
 public:
  static std::string Format(std::string_view format, const std::vector<FormatArg>& args);

  // One argument as its placeholder would show it, before alignment.
  static std::string FormatValue(const FormatArg& arg, std::string_view numberFormat);
};

}  // namespace Velmo::MasterData
