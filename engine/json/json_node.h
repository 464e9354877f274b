// One value of a parsed JSON document, as the record mapper walks it.
//
// A document is a tape: one 64-bit word per value, in document order, with
// the value's kind in the top byte. A number takes a second word with its
// bits; a text is an offset into the document's text buffer, where its
// length (32 bits) and its bytes stand; an array or object opens with a word
// that holds the index just past its closing word and the number of its
// items, so a reader can step over it in one move. This is the tape of
// simdjson's DOM parser, which fills it for nearly every document, and of
// our own fallback builder (json_tape.h) for the rest, so one reader serves
// both. Light on purpose: the record headers include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The small steps of a read are many (several per member of every record),
// and the compiler, inside the large functions of a record's read, would
// rather call them than compile them in place.
#if defined(__GNUC__)
#define VELMO_JSON_INLINE [[gnu::always_inline]] inline
#else
#define VELMO_JSON_INLINE inline
#endif

namespace Velmo::Engine::Json {

// The two buffers of a parsed document.
struct JsonTapeView {
  const std::uint64_t* words = nullptr;
  const std::uint8_t* texts = nullptr;
};

class JsonNode {
 public:
  // The kind letters of the tape.
  static constexpr char kNull = 'n';
  static constexpr char kTrue = 't';
  static constexpr char kFalse = 'f';
  static constexpr char kInt64 = 'l';
  static constexpr char kUInt64 = 'u';
  static constexpr char kDouble = 'd';
  static constexpr char kString = '"';
  static constexpr char kArray = '[';
  static constexpr char kObject = '{';

  static constexpr std::uint64_t kPayloadMask = (std::uint64_t{1} << 56) - 1;
  // Item counts are kept in 24 bits; a container with more says this much.
  static constexpr std::uint32_t kCountSaturated = 0xFFFFFF;

  JsonNode(const JsonTapeView* tape, const std::uint64_t* word) : tape_(tape), word_(word) {}

  VELMO_JSON_INLINE char kind() const { return static_cast<char>(*word_ >> 56); }
  VELMO_JSON_INLINE bool IsNull() const { return kind() == kNull; }
  VELMO_JSON_INLINE bool IsBool() const { return kind() == kTrue || kind() == kFalse; }
  VELMO_JSON_INLINE bool IsNumber() const { return kind() == kInt64 || kind() == kUInt64 || kind() == kDouble; }
  VELMO_JSON_INLINE bool IsString() const { return kind() == kString; }
  VELMO_JSON_INLINE bool IsArray() const { return kind() == kArray; }
  VELMO_JSON_INLINE bool IsObject() const { return kind() == kObject; }

  VELMO_JSON_INLINE bool Bool() const { return kind() == kTrue; }
  VELMO_JSON_INLINE std::int64_t Int64() const { return Next<std::int64_t>(); }
  VELMO_JSON_INLINE std::uint64_t UInt64() const { return Next<std::uint64_t>(); }
  VELMO_JSON_INLINE double Double() const { return Next<double>(); }
  VELMO_JSON_INLINE std::string_view String() const {
    const std::uint8_t* at = tape_->texts + (*word_ & kPayloadMask);
    std::uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return {reinterpret_cast<const char*>(at + sizeof length), length};
  }

  // The number of items of an array or members of an object, as far as the
  // tape counts them: a container of more than kCountSaturated says that
  // much, so the figure serves to reserve room, never to bound a loop.
  VELMO_JSON_INLINE std::size_t SizeHint() const { return static_cast<std::size_t>((*word_ >> 32) & kCountSaturated); }

  // The word after this value, nested values included.
  VELMO_JSON_INLINE const std::uint64_t* After() const {
    const char k = kind();
    if (k == kArray || k == kObject) return tape_->words + static_cast<std::uint32_t>(*word_);
    return word_ + 1 + static_cast<int>(k == kInt64 || k == kUInt64 || k == kDouble);
  }

  class ItemIterator {
   public:
    ItemIterator(const JsonTapeView* tape, const std::uint64_t* word) : tape_(tape), word_(word) {}
    VELMO_JSON_INLINE JsonNode operator*() const { return {tape_, word_}; }
    VELMO_JSON_INLINE ItemIterator& operator++() {
      word_ = JsonNode(tape_, word_).After();
      return *this;
    }
    VELMO_JSON_INLINE bool operator!=(const ItemIterator& other) const { return word_ != other.word_; }

   private:
    const JsonTapeView* tape_;
    const std::uint64_t* word_;
  };

  // A member of an object: its key and its value.
  class Member {
   public:
    Member(const JsonTapeView* tape, const std::uint64_t* word) : tape_(tape), word_(word) {}
    VELMO_JSON_INLINE std::string_view key() const { return JsonNode(tape_, word_).String(); }
    VELMO_JSON_INLINE JsonNode value() const { return {tape_, word_ + 1}; }

   private:
    const JsonTapeView* tape_;
    const std::uint64_t* word_;
  };

  class MemberIterator {
   public:
    MemberIterator(const JsonTapeView* tape, const std::uint64_t* word) : tape_(tape), word_(word) {}
    VELMO_JSON_INLINE Member operator*() const { return {tape_, word_}; }
    VELMO_JSON_INLINE MemberIterator& operator++() {
      word_ = JsonNode(tape_, word_ + 1).After();
      return *this;
    }
    VELMO_JSON_INLINE bool operator!=(const MemberIterator& other) const { return word_ != other.word_; }

   private:
    const JsonTapeView* tape_;
    const std::uint64_t* word_;
  };

  template <class Iterator>
  struct Range {
    Iterator first;
    Iterator last;
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
  };

  // Only for an array, and only for an object.
  VELMO_JSON_INLINE Range<ItemIterator> Items() const { return {{tape_, word_ + 1}, {tape_, After() - 1}}; }
  VELMO_JSON_INLINE Range<MemberIterator> Members() const { return {{tape_, word_ + 1}, {tape_, After() - 1}}; }

 private:
  template <class N>
  VELMO_JSON_INLINE N Next() const {
    N value;
    std::memcpy(&value, word_ + 1, sizeof value);
    return value;
  }

  const JsonTapeView* tape_;
  const std::uint64_t* word_;
};

}  // namespace Velmo::Engine::Json
