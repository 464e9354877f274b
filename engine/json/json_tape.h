// A document tape of our own making (the layout is in json_node.h), for the
// documents the fast parser leaves to the careful one and for value trees
// read as documents. Filled in document order: a container is opened, its
// items appended, then closed with its item count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/json/json_node.h"

namespace Velmo::Engine::Json {

class JsonTape {
 public:
  // Drops what the tape held and opens a new document.
  void Begin();
  // Closes the document; View() and Root() are valid from then on.
  void End();

  void Null() { Word(JsonNode::kNull, 0); }
  void Bool(bool value) { Word(value ? JsonNode::kTrue : JsonNode::kFalse, 0); }
  void Int64(std::int64_t value);
  void UInt64(std::uint64_t value);
  void Double(double value);
  // A key is written as a string, just before its value.
  void String(std::string_view text);
  void BeginArray() { Open(JsonNode::kArray); }
  void EndArray(std::size_t items) { Close(']', items); }
  void BeginObject() { Open(JsonNode::kObject); }
  void EndObject(std::size_t members) { Close('}', members); }

  const JsonTapeView* View() const { return &view_; }
  JsonNode Root() const { return {&view_, view_.words + 1}; }

 private:
  void Word(char kind, std::uint64_t payload) {
    words_.push_back((static_cast<std::uint64_t>(static_cast<unsigned char>(kind)) << 56) | payload);
  }
  void Open(char kind);
  void Close(char kind, std::size_t items);

  std::vector<std::uint64_t> words_;
  std::vector<std::uint8_t> texts_;
  std::vector<std::size_t> open_;
  JsonTapeView view_;
};

}  // namespace Velmo::Engine::Json
