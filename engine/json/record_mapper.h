// The record mapper: JSON text <-> described records, keyed by member name.
// Every wire record, save record and master-data envelope goes through here,
// on the main thread, whenever a body or a save file is read or written.
//
// Rules, in brief:
// - the key of a member is its name exactly (VELMO_JSON_RENAME gives
//   another key where the name cannot be spelt in C++); members are written
//   in declaration order, the members of bases first;
// - unknown keys are ignored; a missing key, and a key holding null, leave
//   the member as the record's constructor made it;
// - a record held by value is always there; a record held by
//   std::optional, std::unique_ptr or std::shared_ptr is absent (null when
//   written) until the JSON has it, so absent and empty stay apart, as do
//   std::optional<std::vector<T>> lists;
// - lists are std::vector (or std::array, of at most its size);
// - enums are numbers; a text member also takes a JSON number (as its
//   decimal text); integer members take doubles with no fraction; maps are
//   JSON objects, integer keys written as decimal text; a
//   boost::json::value member passes the JSON through untouched;
// - numbers are converted correctly rounded, so every finite double and
//   float reads back bit for bit as written; a number no member can hold
//   (beyond the double range, or the float range for a float) is a fault of
//   its member, raw values included;
// - texts are UTF-8: each ill-formed sequence is read, and written, as
//   U+FFFD, so what a record holds after a read is what it saves and loads;
// - a derived record registered with VELMO_JSON_DERIVED is written and read
//   whole behind a pointer or reference to its base (one not registered is
//   handled as the base); a pointer that is empty when its key arrives gets
//   a new record of its declared type;
// - when a record and one of its bases declare the same name, the member
//   declared first (the base's) owns the key, and the later one is neither
//   read nor written;
// - the first fault ends a read. It is returned with its path
//   ("Cards[3].rarity: expected number"); the target is left a valid
//   record, filled up to the fault, and the caller treats the read as
//   failed. Nothing is thrown.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/json/json_document.h"
#include "engine/json/json_node.h"
#include "engine/json/json_writer.h"
#include "engine/json/key_table.h"
#include "engine/json/polymorphic_registry.h"
#include "engine/json/read_result.h"
#include "engine/json/record_traits.h"

namespace Velmo::Engine::Json {

// One member written under a key other than its name.
struct KeyRename {
  std::string_view member;
  std::string_view key;
};

// VELMO_JSON_RENAME declares an overload of VelmoJsonRenames for one record
// type beside the record; it is found through the tag's template argument.
template <class T>
struct RenameTag {};

template <class T>
std::span<const KeyRename> VelmoJsonRenames(RenameTag<T>) {
  return {};
}

template <class T>
bool ReadValue(T& out, JsonNode node, ReadContext& context);
template <class T>
void WriteValue(const T& value, JsonWriter& writer);
template <class T>
boost::json::value ValueOf(const T& value);

namespace detail {

// Scalar conversions, kept out of the templates (record_mapper.cpp).
// A number read as its decimal text (a JSON string is read inline).
bool ReadNumberAsText(std::string& out, JsonNode node, ReadContext& context);
enum class DoubleToInteger { Signed, Unsigned, NotInteger, OutOfRange };
DoubleToInteger IntegerOfDouble(double value, std::int64_t& asSigned, std::uint64_t& asUnsigned);
// The double nearest the shortest decimal text of `value`, so that a float
// member reads the same in a value tree as in written text.
double FloatAsDouble(float value);
// Whether `number` rounds to a finite float. The shortest text of the
// largest float reads as a double a little above it, which still rounds
// to it.
bool FitsFloat(double number);
// `number` rounded to the nearest float; FitsFloat(number) holds.
float FloatOfDouble(double number);
// A raw value as a value tree on its own storage; one that holds a number
// beyond the double range is refused, with the path down to it, and leaves
// `out` as it was.
bool ReadRawValue(boost::json::value& out, JsonNode node, ReadContext& context);

template <class I, class N>
VELMO_JSON_INLINE bool FitsInteger(N n) {
  if constexpr (std::is_signed_v<N>) {
    if constexpr (std::is_signed_v<I>) {
      return n >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
             n <= static_cast<std::int64_t>(std::numeric_limits<I>::max());
    } else {
      return n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    }
  } else {
    return n <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
  }
}

template <class I, class N>
VELMO_JSON_INLINE bool StoreInteger(I& out, N n, ReadContext& context) {
  if (!FitsInteger<I>(n)) return context.Fail(ReadError::OutOfRange, "number out of range");
  out = static_cast<I>(n);
  return true;
}

template <class I>
VELMO_JSON_INLINE bool ReadInteger(I& out, JsonNode node, ReadContext& context) {
  switch (node.kind()) {
    case JsonNode::kInt64: return StoreInteger(out, node.Int64(), context);
    case JsonNode::kUInt64: return StoreInteger(out, node.UInt64(), context);
    case JsonNode::kDouble: {
      std::int64_t asSigned = 0;
      std::uint64_t asUnsigned = 0;
      switch (IntegerOfDouble(node.Double(), asSigned, asUnsigned)) {
        case DoubleToInteger::Signed: return StoreInteger(out, asSigned, context);
        case DoubleToInteger::Unsigned: return StoreInteger(out, asUnsigned, context);
        case DoubleToInteger::NotInteger: return context.Fail(ReadError::WrongType, "expected integer");
        case DoubleToInteger::OutOfRange: return context.Fail(ReadError::OutOfRange, "number out of range");
      }
      return false;
    }
    default: return context.Fail(ReadError::WrongType, "expected number");
  }
}

template <class F>
VELMO_JSON_INLINE bool ReadFloating(F& out, JsonNode node, ReadContext& context) {
  double number = 0;
  switch (node.kind()) {
    case JsonNode::kDouble: number = node.Double(); break;
    case JsonNode::kInt64: number = static_cast<double>(node.Int64()); break;
    case JsonNode::kUInt64: number = static_cast<double>(node.UInt64()); break;
    default: return context.Fail(ReadError::WrongType, "expected number");
  }
  // A text beyond the double range parses as infinite; it is refused like
  // any other value the member cannot hold, rather than written back as
  // null and lost.
  if (!std::isfinite(number)) return context.Fail(ReadError::OutOfRange, "number out of range");
  if constexpr (sizeof(F) < sizeof(double)) {
    if (!FitsFloat(number)) return context.Fail(ReadError::OutOfRange, "number out of range");
    out = FloatOfDouble(number);
  } else {
    out = static_cast<F>(number);
  }
  return true;
}

template <class K>
bool ParseIntegerKey(std::string_view text, K& out) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && stop == end;
}

template <class T>
std::string_view KeyOf(std::string_view member) {
  for (const KeyRename& rename : VelmoJsonRenames(RenameTag<T>{})) {
    if (rename.member == member) return rename.key;
  }
  return member;
}

template <class T, class D>
bool ReadMember(T& record, JsonNode node, ReadContext& context) {
  return ReadValue(record.*D::pointer, node, context);
}

template <class T, class D>
void WriteMember(const T& record, JsonWriter& writer) {
  WriteValue(record.*D::pointer, writer);
}

template <class T, class D>
boost::json::value MemberValue(const T& record) {
  return ValueOf(record.*D::pointer);
}

template <class T>
struct RecordEntry {
  std::string_view key;
  // The key as JSON with its colon, and the comma before it unless first.
  std::string keyText;
  bool (*read)(T&, JsonNode, ReadContext&);
  void (*write)(const T&, JsonWriter&);
  boost::json::value (*toValue)(const T&);
};

// The members of one record type as the mapper sees them, in declaration
// order with duplicate keys dropped, plus the key index. Built on first use.
template <class T>
class RecordTable {
 public:
  static const RecordTable& Get() {
    static const RecordTable table;
    return table;
  }

  std::vector<RecordEntry<T>> entries;
  KeyTable keys;

 private:
  RecordTable() {
    boost::mp11::mp_for_each<RecordMembers<T>>([this](auto descriptor) {
      using D = decltype(descriptor);
      using Owner = typename MemberOwner<std::remove_cv_t<decltype(D::pointer)>>::type;
      const std::string_view key = KeyOf<Owner>(D::name);
      for (const auto& entry : entries) {
        if (entry.key == key) return;
      }
      entries.push_back({key, std::string(), &ReadMember<T, D>, &WriteMember<T, D>, &MemberValue<T, D>});
    });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      entries[i].keyText = (i == 0 ? "" : ",") + JsonWriter::KeyText(entries[i].key);
      names.push_back(entries[i].key);
    }
    keys = KeyTable(std::move(names));
  }
};

// A key that comes twice is read twice, the later value last.
template <class T>
bool ReadRecordAs(T& out, JsonNode node, ReadContext& context) {
  if (!node.IsObject()) return context.Fail(ReadError::WrongType, "expected object");
  const RecordTable<T>& table = RecordTable<T>::Get();
  int expected = 0;
  for (const JsonNode::Member member : node.Members()) {
    const std::string_view key = member.key();
    const int index = table.keys.Find(key, expected);
    if (index < 0) continue;
    expected = index + 1;
    const JsonNode value = member.value();
    if (value.IsNull()) continue;
    if (!table.entries[index].read(out, value, context)) {
      context.PrependKey(key);
      return false;
    }
  }
  return true;
}

template <class T>
void WriteRecordAs(const T& record, JsonWriter& writer) {
  writer.Char('{');
  for (const auto& entry : RecordTable<T>::Get().entries) {
    writer.Raw(entry.keyText);
    entry.write(record, writer);
  }
  writer.Char('}');
}

template <class T>
boost::json::value RecordValueAs(const T& record) {
  const RecordTable<T>& table = RecordTable<T>::Get();
  boost::json::object object;
  object.reserve(table.entries.size());
  for (const auto& entry : table.entries) object.emplace(entry.key, entry.toValue(record));
  return object;
}

// A derived record held as its base, or a base-typed root, goes through
// the registered entry of its own type; an unregistered one is handled as
// the declared type.
template <class T>
bool ReadRecord(T& out, JsonNode node, ReadContext& context) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (typeid(out) != typeid(T)) {
      if (const DerivedRecordEntry* entry = PolymorphicRegistry::Find(typeid(out))) {
        return entry->read(dynamic_cast<void*>(&out), node, context);
      }
    }
  }
  return ReadRecordAs(out, node, context);
}

template <class T>
void WriteRecord(const T& record, JsonWriter& writer) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (typeid(record) != typeid(T)) {
      if (const DerivedRecordEntry* entry = PolymorphicRegistry::Find(typeid(record))) {
        return entry->write(dynamic_cast<const void*>(&record), writer);
      }
    }
  }
  WriteRecordAs(record, writer);
}

template <class T>
boost::json::value RecordValue(const T& record) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (typeid(record) != typeid(T)) {
      if (const DerivedRecordEntry* entry = PolymorphicRegistry::Find(typeid(record))) {
        return entry->toValue(dynamic_cast<const void*>(&record));
      }
    }
  }
  return RecordValueAs(record);
}

}  // namespace detail

template <class T>
bool ReadValue(T& out, JsonNode node, ReadContext& context) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!node.IsBool()) return context.Fail(ReadError::WrongType, "expected boolean");
    out = node.Bool();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!detail::ReadInteger(number, node, context)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return detail::ReadInteger(out, node, context);
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::ReadFloating(out, node, context);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!node.IsString()) return detail::ReadNumberAsText(out, node, context);
    const std::string_view text = node.String();
    out.assign(text.data(), text.size());
    return true;
  } else if constexpr (std::is_same_v<T, boost::json::value>) {
    return detail::ReadRawValue(out, node, context);
  } else if constexpr (IsOptional<T>::value) {
    if (!out) out.emplace();
    return ReadValue(*out, node, context);
  } else if constexpr (IsUniquePtr<T>::value || IsSharedPtr<T>::value) {
    using U = typename T::element_type;
    // An object already in place is filled as the type it is, so a holder
    // that set up a derived record gets the derived fields.
    if (!out) {
      if constexpr (std::is_abstract_v<U>) {
        return context.Fail(ReadError::AbstractRecord, "cannot make a record of an abstract type");
      } else if constexpr (IsUniquePtr<T>::value) {
        out = std::make_unique<U>();
      } else {
        out = std::make_shared<U>();
      }
    }
    return ReadValue(*out, node, context);
  } else if constexpr (IsVector<T>::value) {
    using E = typename T::value_type;
    if (!node.IsArray()) return context.Fail(ReadError::WrongType, "expected array");
    out.clear();
    out.reserve(node.SizeHint());
    std::size_t i = 0;
    for (const JsonNode item : node.Items()) {
      bool ok = true;
      if constexpr (std::is_same_v<E, bool>) {
        bool flag = false;
        ok = item.IsNull() || ReadValue(flag, item, context);
        out.push_back(flag);
      } else {
        out.emplace_back();
        ok = item.IsNull() || ReadValue(out.back(), item, context);
      }
      if (!ok) {
        context.PrependIndex(i);
        return false;
      }
      ++i;
    }
    return true;
  } else if constexpr (IsStdArray<T>::value) {
    // A fixed array takes up to its size; items it cannot hold are a fault
    // rather than being dropped unseen.
    if (!node.IsArray()) return context.Fail(ReadError::WrongType, "expected array");
    const auto items = node.Items();
    std::size_t count = 0;
    for (auto at = items.begin(); at != items.end() && count <= out.size(); ++at) ++count;
    if (count > out.size()) return context.Fail(ReadError::OutOfRange, "too many items");
    std::size_t i = 0;
    for (const JsonNode item : items) {
      if (!item.IsNull() && !ReadValue(out[i], item, context)) {
        context.PrependIndex(i);
        return false;
      }
      ++i;
    }
    return true;
  } else if constexpr (kIsJsonMap<T>) {
    using K = typename T::key_type;
    if (!node.IsObject()) return context.Fail(ReadError::WrongType, "expected object");
    out.clear();
    for (const JsonNode::Member member : node.Members()) {
      const std::string_view text = member.key();
      K key{};
      bool ok = true;
      if constexpr (std::is_same_v<K, std::string>) {
        key.assign(text);
      } else if (!detail::ParseIntegerKey(text, key)) {
        ok = context.Fail(ReadError::WrongType, "expected integer key");
      }
      typename T::mapped_type item{};
      const JsonNode value = member.value();
      ok = ok && (value.IsNull() || ReadValue(item, value, context));
      if (!ok) {
        context.PrependKey(text);
        return false;
      }
      out.insert_or_assign(std::move(key), std::move(item));
    }
    return true;
  } else if constexpr (kIsRecord<T>) {
    return detail::ReadRecord(out, node, context);
  } else {
    static_assert(kAlwaysFalse<T>, "the record mapper does not know this member type");
    return false;
  }
}

template <class T>
void WriteValue(const T& value, JsonWriter& writer) {
  if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    WriteValue(static_cast<std::underlying_type_t<T>>(value), writer);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    writer.Int(value);
  } else if constexpr (std::is_integral_v<T>) {
    writer.UInt(value);
  } else if constexpr (std::is_same_v<T, float>) {
    writer.Float(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    writer.Double(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.String(value);
  } else if constexpr (std::is_same_v<T, boost::json::value>) {
    writer.Value(value);
  } else if constexpr (IsOptional<T>::value || IsUniquePtr<T>::value || IsSharedPtr<T>::value) {
    if (!value) return writer.Null();
    WriteValue(*value, writer);
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    writer.Char('[');
    bool first = true;
    for (const auto& item : value) {
      if (!first) writer.Char(',');
      first = false;
      WriteValue(static_cast<const typename T::value_type&>(item), writer);
    }
    writer.Char(']');
  } else if constexpr (kIsJsonMap<T>) {
    writer.Char('{');
    bool first = true;
    for (const auto& [key, item] : value) {
      if (!first) writer.Char(',');
      first = false;
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        writer.String(key);
      } else {
        writer.Char('"');
        WriteValue(key, writer);
        writer.Char('"');
      }
      writer.Char(':');
      WriteValue(item, writer);
    }
    writer.Char('}');
  } else if constexpr (kIsRecord<T>) {
    detail::WriteRecord(value, writer);
  } else {
    static_assert(kAlwaysFalse<T>, "the record mapper does not know this member type");
  }
}

template <class T>
boost::json::value ValueOf(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return boost::json::value(value);
  } else if constexpr (std::is_enum_v<T>) {
    return ValueOf(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return boost::json::value(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return boost::json::value(static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    const double number =
        std::is_same_v<T, float> ? detail::FloatAsDouble(static_cast<float>(value)) : static_cast<double>(value);
    if (!std::isfinite(number)) return boost::json::value(nullptr);
    return boost::json::value(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return boost::json::value(std::string_view(value));
  } else if constexpr (std::is_same_v<T, boost::json::value>) {
    return value;
  } else if constexpr (IsOptional<T>::value || IsUniquePtr<T>::value || IsSharedPtr<T>::value) {
    if (!value) return boost::json::value(nullptr);
    return ValueOf(*value);
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    boost::json::array array;
    array.reserve(value.size());
    for (const auto& item : value) {
      array.push_back(ValueOf(static_cast<const typename T::value_type&>(item)));
    }
    return array;
  } else if constexpr (kIsJsonMap<T>) {
    boost::json::object object;
    for (const auto& [key, item] : value) {
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        object.insert_or_assign(key, ValueOf(item));
      } else {
        object.insert_or_assign(std::to_string(key), ValueOf(item));
      }
    }
    return object;
  } else if constexpr (kIsRecord<T>) {
    return detail::RecordValue(value);
  } else {
    static_assert(kAlwaysFalse<T>, "the record mapper does not know this member type");
    return {};
  }
}

namespace detail {

template <class T>
ReadResult ReadDocument(const JsonDocument& document, T& out) {
  ReadResult result;
  const JsonNode root = document.root();
  if (root.IsNull()) {
    result.rootWasNull = true;
    return result;
  }
  ReadContext context(result);
  ReadValue(out, root, context);
  return result;
}

}  // namespace detail

// Reads a parsed JSON value into `out`, its numbers and texts as they stand
// in the tree. Only a boost::json::value binds here; texts go to the
// overload below.
template <class T, class V>
requires std::is_same_v<V, boost::json::value> ReadResult Read(const V& value, T& out) {
  JsonDocument document;
  document.Load(value);
  return detail::ReadDocument(document, out);
}

template <class T>
ReadResult Read(std::string_view text, T& out) {
  JsonDocument document;
  ReadResult parsed = document.Parse(text);
  if (!parsed.IsOk()) return parsed;
  return detail::ReadDocument(document, out);
}

// Appends the compact JSON of `value` to `out`.
template <class T>
void WriteTo(const T& value, std::string& out) {
  JsonWriter writer(out);
  WriteValue(value, writer);
}

template <class T>
std::string Write(const T& value) {
  std::string out;
  WriteTo(value, out);
  return out;
}

// The same document as Write, as a value tree (keys in declaration order).
template <class T>
boost::json::value ToValue(const T& value) {
  return ValueOf(value);
}

// Registers a derived record so that it is written and read whole where a
// pointer or reference to its base is declared. The base must be
// polymorphic (a virtual destructor is enough).
template <class T>
bool RegisterDerived() {
  static_assert(std::is_polymorphic_v<T> && kIsRecord<T>, "a derived record must be a described polymorphic class");
  DerivedRecordEntry entry;
  entry.write = [](const void* object, JsonWriter& writer) {
    detail::WriteRecordAs(*static_cast<const T*>(object), writer);
  };
  entry.toValue = [](const void* object) { return detail::RecordValueAs(*static_cast<const T*>(object)); };
  entry.read = [](void* object, JsonNode node, ReadContext& context) {
    return detail::ReadRecordAs(*static_cast<T*>(object), node, context);
  };
  PolymorphicRegistry::Add(typeid(T), entry);
  return true;
}

}  // namespace Velmo::Engine::Json

#define VELMO_JSON_CONCAT_INNER(a, b) a##b
#define VELMO_JSON_CONCAT(a, b) VELMO_JSON_CONCAT_INNER(a, b)

// Put beside the description of a derived record, in the header that
// declares it, so that every program that uses the record registers it (a
// registration left alone in a library's source file may never be linked).
#define VELMO_JSON_DERIVED(Type) \
  [[maybe_unused]] static const bool VELMO_JSON_CONCAT(velmoJsonDerived, __LINE__) = \
      ::Velmo::Engine::Json::RegisterDerived<Type>()

// Keys that differ from the member names, in the record's namespace:
//   VELMO_JSON_RENAME(UserRegisterUser, {"friend_", "friend"})
#define VELMO_JSON_RENAME(Type, ...) \
  inline std::span<const ::Velmo::Engine::Json::KeyRename> VelmoJsonRenames(::Velmo::Engine::Json::RenameTag<Type>) { \
    static constexpr ::Velmo::Engine::Json::KeyRename kRenames[] = {__VA_ARGS__}; \
    return kRenames; \
  }
