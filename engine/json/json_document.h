// A parsed JSON text for the length of one read.
//
// simdjson parses it into a tape (json_node.h) and checks it whole: the
// syntax, the nesting and the UTF-8. The few texts it refuses that still
// are JSON to us (a number beyond the double range, which is a fault of the
// member that reads it and nothing for a key nobody reads; a text with bytes
// that are not UTF-8, read with U+FFFD in their place; an integer beyond 64
// bits, read as a double) and every malformed text go to the careful parser
// (Boost.JSON's, which reports where the fault is), which builds the same
// tape. Either way the numbers are correctly rounded and the texts are
// well-formed UTF-8.
#pragma once

#include <string_view>

#include <boost/json/fwd.hpp>

#include "engine/json/json_node.h"
#include "engine/json/json_tape.h"
#include "engine/json/read_result.h"

namespace Velmo::Engine::Json {

class JsonDocument {
 public:
  JsonDocument() = default;
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Surrounding white space is allowed; anything else that is not one JSON
  // value is MalformedJson, with the offset of the fault in the message.
  ReadResult Parse(std::string_view text);

  // A value tree as a document, numbers and texts as they stand in it.
  void Load(const boost::json::value& value);

  // Valid once a parse succeeded, for as long as the document lives.
  JsonNode root() const { return {view_, view_->words + 1}; }

 private:
  void Release();

  // The thread's simdjson parser while this document holds its tape (one
  // of its own for a document parsed while another one is alive).
  struct FastParser;
  static FastParser* Acquire();
  static void Return(FastParser* fast);

  FastParser* fast_ = nullptr;
  JsonTape tape_;
  const JsonTapeView* view_ = nullptr;
};

}  // namespace Velmo::Engine::Json
