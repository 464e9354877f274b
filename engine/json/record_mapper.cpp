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

// Ids that some servers send as numbers are held as text on our side.
bool ReadNumberAsText(std::string& out, JsonNode node, ReadContext& context) {
  switch (node.kind()) {
    case JsonNode::kInt64: AssignNumberText(out, node.Int64()); return true;
    case JsonNode::kUInt64: AssignNumberText(out, node.UInt64()); return true;
    case JsonNode::kDouble:
      if (!std::isfinite(node.Double())) return context.Fail(ReadError::OutOfRange, "number out of range");
      AssignNumberText(out, node.Double());
      return true;
    default: return context.Fail(ReadError::WrongType, "expected string");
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

namespace {

// Pushes `node` onto the stack that builds the tree, which settles a key
// given twice as the library's own parser does.
bool PushRawValue(boost::json::value_stack& stack, JsonNode node, ReadContext& context) {
  switch (node.kind()) {
    case JsonNode::kNull: stack.push_null(); return true;
    case JsonNode::kTrue:
    case JsonNode::kFalse: stack.push_bool(node.Bool()); return true;
    case JsonNode::kInt64: stack.push_int64(node.Int64()); return true;
    case JsonNode::kUInt64: stack.push_uint64(node.UInt64()); return true;
    case JsonNode::kDouble:
      if (!std::isfinite(node.Double())) return context.Fail(ReadError::OutOfRange, "number out of range");
      stack.push_double(node.Double());
      return true;
    case JsonNode::kString: {
      const std::string_view text = node.String();
      stack.push_string(boost::json::string_view(text.data(), text.size()));
      return true;
    }
    case JsonNode::kArray: {
      std::size_t i = 0;
      for (const JsonNode item : node.Items()) {
        if (!PushRawValue(stack, item, context)) {
          context.PrependIndex(i);
          return false;
        }
        ++i;
      }
      stack.push_array(i);
      return true;
    }
    case JsonNode::kObject: {
      std::size_t members = 0;
      for (const JsonNode::Member member : node.Members()) {
        const std::string_view key = member.key();
        stack.push_key(boost::json::string_view(key.data(), key.size()));
        if (!PushRawValue(stack, member.value(), context)) {
          context.PrependKey(key);
          return false;
        }
        ++members;
      }
      stack.push_object(members);
      return true;
    }
    default: return context.Fail(ReadError::MalformedJson, "malformed document");
  }
}

}  // namespace

bool ReadRawValue(boost::json::value& out, JsonNode node, ReadContext& context) {
  boost::json::value_stack stack;
  stack.reset();
  if (!PushRawValue(stack, node, context)) return false;
  out = stack.release();
  return true;
}

}  // namespace Velmo::Engine::Json::detail
