// The derived records the writer and reader can recognise behind a pointer
// or reference to their base, keyed by their dynamic type. Filled by
// VELMO_JSON_DERIVED during static initialisation, read-only afterwards.
#pragma once

#include <typeindex>

#include <boost/json.hpp>

#include "engine/json/json_node.h"
#include "engine/json/json_writer.h"
#include "engine/json/read_result.h"

namespace Velmo::Engine::Json {

// Type-erased access to one derived record. The pointers are the address of
// the complete object (dynamic_cast<void*>), so the entry of the object's
// own type may cast them straight back.
struct DerivedRecordEntry {
  void (*write)(const void* object, JsonWriter& writer) = nullptr;
  boost::json::value (*toValue)(const void* object) = nullptr;
  bool (*read)(void* object, JsonNode node, ReadContext& context) = nullptr;
};

class PolymorphicRegistry {
 public:
  static void Add(std::type_index type, const DerivedRecordEntry& entry);
  // Null when the type was never registered.
  static const DerivedRecordEntry* Find(std::type_index type);
};

}  // namespace Velmo::Engine::Json
