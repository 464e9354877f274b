// What a read of JSON into a record reports: success, or the first fault
// with the path of the member it was found at ("Cards[3].rarity").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Engine::Json {

enum class ReadError : std::uint8_t {
  None,
  MalformedJson,   // the text is not JSON
  WrongType,       // a JSON value of the wrong kind for its member
  OutOfRange,      // a number that does not fit its member
  AbstractRecord,  // data for a pointer to an abstract record that is empty
};

struct ReadResult {
  ReadError error = ReadError::None;
  // Member path of the fault, empty for the document itself.
  std::string path;
  std::string message;
  // The document was the literal null: the target was left as it was.
  bool rootWasNull = false;

  bool IsOk() const { return error == ReadError::None; }
  explicit operator bool() const { return IsOk(); }
  // "path: message", or the message alone for a fault of the whole document.
  std::string Text() const;
};

// Carries the result down a read. The first fault ends the read; each level
// it passes on the way out puts its own key or index in front of the path,
// so a successful read never spends anything on paths.
class ReadContext {
 public:
  explicit ReadContext(ReadResult& result) : result_(result) {}

  bool Fail(ReadError error, std::string_view message);
  void PrependKey(std::string_view key);
  void PrependIndex(std::size_t index);

 private:
  ReadResult& result_;
};

}  // namespace Velmo::Engine::Json
