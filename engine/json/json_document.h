// A parsed JSON text for the length of one read. Its values live in an
// arena that goes with the document, so a read allocates little beyond the
// records it fills.
#pragma once

#include <string_view>

#include <boost/json.hpp>

#include "engine/json/read_result.h"

namespace Velmo::Engine::Json {

class JsonDocument {
 public:
  JsonDocument() = default;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Surrounding white space is allowed; anything else that is not one JSON
  // value is MalformedJson, with the offset of the fault in the message.
  ReadResult Parse(std::string_view text);

  // Null until a parse succeeds.
  const boost::json::value& root() const { return root_; }

 private:
  boost::json::monotonic_resource arena_;
  // Made on the arena, so taking the parsed value over moves it rather
  // than copying it out of the arena.
  boost::json::value root_ = boost::json::value(boost::json::storage_ptr(&arena_));
};

}  // namespace Velmo::Engine::Json
