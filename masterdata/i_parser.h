// The parser interface of the table framework: one input shape in, one output
// shape out, and back again. Text parsers read a view and write back owned
// text, hence the separate reversed type.
#pragma once

namespace Velmo::DTO {

template <class TInput, class TOutput, class TReversed = TInput>
class IParser {
 public:
  virtual ~IParser() = default;

  // Parses; on any failure the output is left empty and false comes back.
  virtual bool TryParse(TInput input, TOutput& output) = 0;
  // Parses; a malformed input raises ParseFailedException.
  virtual TOutput Parse(TInput input) = 0;
  virtual TReversed Reverse(const TOutput& output) = 0;
};

}  // namespace Velmo::DTO
