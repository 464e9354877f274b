#include "engine/json/record_mapper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Velmo::Engine::Json::detail {

namespace {

template <class N>
void AssignNumberText(std::string& out, N number) {
  char buffer[40];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
  out.assign(buffer, ec == std::errc{} ? end : buffer);
}

}  // namespace

bool ReadText(std::string& out, const boost::json::value& value, ReadContext& context) {
  switch (value.kind()) {
    case boost::json::kind::string: {
      const boost::json::string& text = value.get_string();
      out.assign(text.data(), text.size());
      return true;
    }
    // Ids that some servers send as numbers are held as text on our side.
    case boost::json::kind::int64: AssignNumberText(out, value.get_int64()); return true;
    case boost::json::kind::uint64: AssignNumberText(out, value.get_uint64()); return true;
    case boost::json::kind::double_:
      if (!std::isfinite(value.get_double())) return context.Fail(ReadError::OutOfRange, "number out of range");
      AssignNumberText(out, value.get_double());
      return true;
    default: return context.Fail(ReadError::WrongType, "expected string");
  }
}

bool NumberAsDouble(const boost::json::value& value, double& out) {
  switch (value.kind()) {
    case boost::json::kind::int64: out = static_cast<double>(value.get_int64()); return true;
    case boost::json::kind::uint64: out = static_cast<double>(value.get_uint64()); return true;
    case boost::json::kind::double_: out = value.get_double(); return true;
    default: return false;
  }
}

DoubleToInteger IntegerOfDouble(double value, std::int64_t& asSigned, std::uint64_t& asUnsigned) {
  if (!std::isfinite(value)) return DoubleToInteger::OutOfRange;
  if (std::trunc(value) != value) return DoubleToInteger::NotInteger;
  // 2^63 and 2^64 are exact in a double; comparing against them keeps every
  // conversion below in range.
  constexpr double kTwo63 = 9223372036854775808.0;
  constexpr double kTwo64 = 18446744073709551616.0;
  if (value >= -kTwo63 && value < kTwo63) {
    asSigned = static_cast<std::int64_t>(value);
    return DoubleToInteger::Signed;
  }
  if (value >= kTwo63 && value < kTwo64) {
    asUnsigned = static_cast<std::uint64_t>(value);
    return DoubleToInteger::Unsigned;
  }
  return DoubleToInteger::OutOfRange;
}

double FloatAsDouble(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = static_cast<double>(value);
  if (ec == std::errc{}) std::from_chars(buffer, end, result);
  return result;
}

bool FitsFloat(double number) {
  // Halfway between the largest float and the next power of two: from there
  // on a double rounds to infinity.
  constexpr double kFloatLimit = 0x1.ffffffp127;
  return std::fabs(number) < kFloatLimit;
}

float FloatOfDouble(double number) {
  // Between the largest float and the limit the nearest float is the
  // largest one; saying so keeps the conversion within the float range.
  constexpr float kMax = std::numeric_limits<float>::max();
  if (number > static_cast<double>(kMax)) return kMax;
  if (number < -static_cast<double>(kMax)) return -kMax;
  return static_cast<float>(number);
}

bool CheckRawValue(const boost::json::value& value, ReadContext& context) {
  switch (value.kind()) {
    case boost::json::kind::double_:
      if (std::isfinite(value.get_double())) return true;
      return context.Fail(ReadError::OutOfRange, "number out of range");
    case boost::json::kind::array: {
      const boost::json::array& array = value.get_array();
      for (std::size_t i = 0; i < array.size(); ++i) {
        if (!CheckRawValue(array[i], context)) {
          context.PrependIndex(i);
          return false;
        }
      }
      return true;
    }
    case boost::json::kind::object:
      for (const auto& member : value.get_object()) {
        if (!CheckRawValue(member.value(), context)) {
          context.PrependKey(member.key());
          return false;
        }
      }
      return true;
    default: return true;
  }
}

}  // namespace Velmo::Engine::Json::detail
