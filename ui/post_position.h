// The Korean particle fix-up: message texts write both forms of a particle
// as a marker ("(이)가"), and Replace puts in the form that fits the
// syllable in front of the marker in the source text. Applied to Korean
// texts after their placeholders are filled.
#pragma once

#include <string>
#include <string_view>

namespace HangulUtils {

class PostPosition {
 public:
  struct Pair {
    Pair(std::string left, std::string right) : Left(std::move(left)), Right(std::move(right)) {}
    std::string Left;   // after a final consonant
    std::string Right;  // otherwise
  };

  // UTF-8 in, UTF-8 out; every character that is not part of a marker is
  // copied unchanged.
  static std::string Replace(std::string_view source);
  // A precomposed Hangul syllable with a final consonant.
  static bool HasJongsung(char32_t c);
  // ... whose final consonant is not ㄹ.
  static bool HasJongsungExceptRieul(char32_t c);
};

}  // namespace HangulUtils
