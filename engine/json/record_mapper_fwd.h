// Compiling a record's mapping once. The mapper is all templates, so every
// file that reads or writes a record instantiates the code for the record
// and everything it holds; for the player record or the event state that is
// most of a minute and gigabytes of compiler memory per file. A record
// declared with VELMO_JSON_EXTERN_RECORD beside its definition is mapped
// only in the one file that says VELMO_JSON_INSTANTIATE_RECORD (its own
// .cpp, which includes the mapper); every other file calls that code.
//
// Light on purpose: it declares the three entry points and nothing else, so
// a record header can include it without pulling in the JSON libraries.
#pragma once

#include <boost/json/fwd.hpp>

#include "engine/json/json_node.h"

namespace Velmo::Engine::Json {

class ReadContext;
class JsonWriter;

namespace detail {
template <class T>
bool ReadRecord(T& out, JsonNode node, ReadContext& context);
template <class T>
void WriteRecord(const T& record, JsonWriter& writer);
template <class T>
boost::json::value RecordValue(const T& record);
}  // namespace detail

}  // namespace Velmo::Engine::Json

// At global scope, after the record's definition; T fully qualified. T is a
// type in template arguments and declarations, where parentheses cannot go.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_JSON_EXTERN_RECORD(T) \
  namespace Velmo::Engine::Json::detail { \
  extern template bool ReadRecord<T>(T&, JsonNode, ReadContext&); \
  extern template void WriteRecord<T>(const T&, JsonWriter&); \
  extern template ::boost::json::value RecordValue<T>(const T&); \
  } \
  static_assert(true, "")

// At global scope in one .cpp that includes engine/json/record_mapper.h.
#define VELMO_JSON_INSTANTIATE_RECORD(T) \
  namespace Velmo::Engine::Json::detail { \
  template bool ReadRecord<T>(T&, JsonNode, ReadContext&); \
  template void WriteRecord<T>(const T&, JsonWriter&); \
  template ::boost::json::value RecordValue<T>(const T&); \
  } \
  static_assert(true, "")
// NOLINTEND(bugprone-macro-parentheses)
