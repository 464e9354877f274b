#include "engine/json/json_document.h"

#include <string>

#include <boost/json/parser.hpp>

namespace Velmo::Engine::Json {

namespace {

boost::json::parse_options Options() {
  boost::json::parse_options options;
  // Records nest a dozen levels at most; the limit only guards the stack
  // against hostile input.
  options.max_depth = 64;
  // Texts are handed on byte for byte, as the rest of the client treats
  // them; a stray byte in a player's name must not lose the whole record.
  options.allow_invalid_utf8 = true;
  return options;
}

}  // namespace

ReadResult JsonDocument::Parse(std::string_view text) {
  // The parser keeps its working stack between documents; all callers run
  // on the main thread, but a thread-local one costs nothing more.
  thread_local boost::json::parser parser({}, Options());
  ReadResult result;
  parser.reset(boost::json::storage_ptr(&arena_));
  boost::system::error_code ec;
  const std::size_t used = parser.write(text.data(), text.size(), ec);
  if (ec) {
    result.error = ReadError::MalformedJson;
    result.message = "malformed JSON at offset " + std::to_string(used) + ": " + ec.message();
    parser.reset();
    return result;
  }
  root_ = parser.release();
  // Let go of this document's arena, which dies with the document.
  parser.reset();
  return result;
}

}  // namespace Velmo::Engine::Json
