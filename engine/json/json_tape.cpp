/*
 * Builds a document as two growing buffers, words and texts, that refer to each other by index and
 * offset, so growth does not break them. Begin comes first and End last, with each Open matched by
 * a Close in between.
 */
#include "engine/json/json_tape.h"

#include <algorithm>
#include <bit>

namespace Velmo::Engine::Json {

void JsonTape::Begin() {
  words_.clear();
  texts_.clear();
  open_.clear();
  view_ = {};
  // The root word; End() points it at the closing one.
  Word('r', 0);
}

void JsonTape::End() {
  words_[0] |= words_.size();
  Word('r', 0);
  // Taken last, because appending may move either buffer and leave these pointers stale.
  view_ = {words_.data(), texts_.data()};
}

void JsonTape::Int64(std::int64_t value) {
  Word(JsonNode::kInt64, 0);
  words_.push_back(std::bit_cast<std::uint64_t>(value));
}

void JsonTape::UInt64(std::uint64_t value) {
  Word(JsonNode::kUInt64, 0);
  words_.push_back(value);
}

void JsonTape::Double(double value) {
  Word(JsonNode::kDouble, 0);
  words_.push_back(std::bit_cast<std::uint64_t>(value));
}

void JsonTape::String(std::string_view text) {
  Word(JsonNode::kString, texts_.size());
  const auto length = static_cast<std::uint32_t>(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&length);
  texts_.insert(texts_.end(), bytes, bytes + sizeof length);
  texts_.insert(texts_.end(), text.begin(), text.end());
  texts_.push_back(0);
}

void JsonTape::Open(char kind) {
  open_.push_back(words_.size());
  Word(kind, 0);
}

void JsonTape::Close(char kind, std::size_t items) {
  const std::size_t start = open_.back();
  open_.pop_back();
  Word(kind, start);
  const std::uint64_t count = std::min<std::size_t>(items, JsonNode::kCountSaturated);
  // Fills in the opening word now that the end is known: for [1,2] it stands at index 1, gets
  // count 2 and points to index 7.
  words_[start] |= (count << 32) | words_.size();
}

}  // namespace Velmo::Engine::Json
