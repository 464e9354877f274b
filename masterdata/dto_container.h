// The container family of the table framework: a keyed table in memory that
// keeps the file order. Filled once by Initialize and never changed after.
//
//   Velmo::DTO::DTOResult r = container.Initialize(text);   // parse + key
//   if (!r) { /* r.code, r.message: nothing usable in the container */ }
//   const DTOCard* row = container.Item(5);                 // nullptr if absent
//   std::vector<DTOCard> rows = container.dataList();       // copy, file order
//
// Failures come back as DTOResult; nothing is thrown out of Initialize.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "masterdata/dto_result.h"
#include "masterdata/insertion_ordered_map.h"
#include "masterdata/parse_failed_exception.h"

namespace Velmo::DTO {

// Marker of every table container; the cache holds containers by this type.
class IDTOContainer {
 public:
  virtual ~IDTOContainer() = default;
};

// The read side of a keyed container.
template <class TKey, class TValue>
class IDTOContainerAccessor {
 public:
  using Map = InsertionOrderedMap<TKey, TValue>;
  virtual ~IDTOContainerAccessor() = default;

  // The record of that key, or nullptr: an absent key is not an error here.
  virtual const TValue* Item(const TKey& key) const = 0;
  virtual const Map& datas() const = 0;
  // A fresh copy of all records in file order; the caller may change it.
  virtual std::vector<TValue> dataList() const = 0;
};

namespace Detail {

// The fields of a described record that can serve as a key of type TKey
// (the same type, or an integer for an integer key), each with its reader.
template <class TKey, class TValue>
struct KeyFields {
  using Reader = TKey (*)(const TValue&);
  struct Field {
    std::string_view name;
    Reader read;
  };

  static const std::vector<Field>& All() {
    static const std::vector<Field> fields = [] {
      std::vector<Field> out;
      using Members =
          boost::describe::describe_members<TValue, boost::describe::mod_public | boost::describe::mod_inherited>;
      boost::mp11::mp_for_each<Members>([&](auto member) {
        using D = decltype(member);
        using F = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<const TValue&>().*D::pointer)>>;
        if constexpr (std::is_same_v<F, TKey> || (std::is_integral_v<F> && std::is_integral_v<TKey>)) {
          out.push_back({D::name, [](const TValue& record) { return static_cast<TKey>(record.*D::pointer); }});
        }
      });
      return out;
    }();
    return fields;
  }

  static Reader Find(std::string_view name) {
    for (const auto& field : All())
      if (field.name == name) return field.read;
    return nullptr;
  }
};

template <class TKey>
std::string KeyText(const TKey& key) {
  if constexpr (std::is_arithmetic_v<TKey>) {
    return std::to_string(key);
  } else if constexpr (std::is_convertible_v<const TKey&, std::string_view>) {
    return std::string(std::string_view(key));
  } else {
    return "?";
  }
}

}  // namespace Detail

// TParser is an IParser from TInput to a list of TValue (CSVParser<TValue>).
template <class TKey, class TValue, class TInput, class TParser>
class DTOContainer : public IDTOContainer, public IDTOContainerAccessor<TKey, TValue> {
 public:
  using Key = TKey;
  using Value = TValue;
  using Map = InsertionOrderedMap<TKey, TValue>;

  const TValue* Item(const TKey& key) const override { return _dictionary.Find(key); }
  const Map& datas() const override { return _dictionary; }
  std::vector<TValue> dataList() const override { return _dictionary.Values(); }

  // Parses the input with a fresh parser, then keys the records.
  virtual DTOResult Initialize(TInput input) {
    std::vector<TValue> records;
    try {
      TParser parser;
      records = parser.Parse(input);
    } catch (const std::exception& error) {
      _dictionary.Clear();
      return DTOResult::Failure(DTOErrorCode::ParseFailed, error.what());
    }
    return CreateDictionary(std::move(records));
  }

  virtual DTOResult Initialize(std::vector<TValue> records) { return CreateDictionary(std::move(records)); }

  // The record's key; nothing when the record has no key column.
  virtual std::optional<TKey> FetchKey(const TValue& record) const {
    if (!_keyReaderResolved) {
      _keyReader = Detail::KeyFields<TKey, TValue>::Find(GetKeyColumnName());
      _keyReaderResolved = true;
    }
    if (!_keyReader) return std::nullopt;
    return _keyReader(record);
  }
  virtual std::string GetKeyColumnName() const { return "id"; }

  const Map& dictionary() const { return _dictionary; }
  std::vector<TValue> data() const { return dataList(); }
  bool ContainsKey(const TKey& key) const { return _dictionary.Contains(key); }

 protected:
  // A new map replaces the old one; a repeated key leaves the container empty.
  virtual DTOResult CreateDictionary(std::vector<TValue> records) {
    _dictionary.Clear();
    std::vector<TKey> keys;
    keys.reserve(records.size());
    for (const auto& record : records) {
      std::optional<TKey> key = FetchKey(record);
      if (!key) {
        return DTOResult::Failure(DTOErrorCode::KeyColumnMissing,
                                  "key column not found in the record. : " + GetKeyColumnName());
      }
      keys.push_back(std::move(*key));
    }
    size_t repeated = _dictionary.Assign(std::move(keys), std::move(records));
    if (repeated != Map::npos) {
      // NOLINTNEXTLINE(bugprone-use-after-move): Assign leaves both lists untouched when it reports a repeat
      std::string text = Detail::KeyText(keys[repeated]);
      return DTOResult::Failure(DTOErrorCode::DuplicateKey, "key already exists in the dictionary. : " + text);
    }
    return DTOResult::Success();
  }

  Map _dictionary;

 private:
  mutable typename Detail::KeyFields<TKey, TValue>::Reader _keyReader = nullptr;
  mutable bool _keyReaderResolved = false;
};

}  // namespace Velmo::DTO
