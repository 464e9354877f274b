#include "ui/post_position.h"

#include <array>

namespace HangulUtils {

namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr int kRieul = 8;

struct Marker {
  std::string_view text;
  PostPosition::Pair pair;
};

// The nine markers, in the order the matcher tries them. All begin with
// "(", so the scan only tries them where one stands.
const std::array<Marker, 9>& Markers() {
  static const std::array<Marker, 9> markers{{
      {"(이)가", {"이", "가"}},
      {"(와)과", {"과", "와"}},
      {"(을)를", {"을", "를"}},
      {"(은)는", {"은", "는"}},
      {"(아)야", {"아", "야"}},
      {"(이)여", {"이여", "여"}},
      {"(으)로", {"으로", "로"}},
      {"(이)라", {"이라", "라"}},
      {"(이)랑", {"이랑", "랑"}},
  }};
  return markers;
}

int FinalIndex(char32_t c) {
  if (c < kFirstSyllable || c > kLastSyllable) return -1;
  return static_cast<int>((c - kFirstSyllable) % 28);
}

// The code point that ends at `end` (exclusive) in well-formed UTF-8; a
// stray continuation byte reads as itself, which is no syllable.
char32_t CharBefore(std::string_view s, size_t end) {
  size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  const auto lead = static_cast<unsigned char>(s[start]);
  const size_t len = end - start;
  if (len == 3 && (lead >> 4) == 0xE)
    return ((lead & 0x0F) << 12) | ((static_cast<unsigned char>(s[start + 1]) & 0x3F) << 6) |
           (static_cast<unsigned char>(s[start + 2]) & 0x3F);
  if (len == 1) return lead;
  return 0;  // not a three-byte character: never a Hangul syllable
}

}  // namespace

bool PostPosition::HasJongsung(char32_t c) { return FinalIndex(c) > 0; }

bool PostPosition::HasJongsungExceptRieul(char32_t c) {
  const int f = FinalIndex(c);
  return f > 0 && f != kRieul;
}

std::string PostPosition::Replace(std::string_view source) {
  std::string out;
  out.reserve(source.size());
  size_t copied = 0;
  size_t i = 0;
  while (i < source.size()) {
    if (source[i] != '(') {
      ++i;
      continue;
    }
    const Marker* hit = nullptr;
    for (const Marker& m : Markers())
      if (source.compare(i, m.text.size(), m.text) == 0) {
        hit = &m;
        break;
      }
    if (!hit) {
      ++i;
      continue;
    }
    out.append(source, copied, i - copied);
    bool left;
    if (i == 0) {
      left = true;
    } else {
      // The character in front of the marker in the source, so back-to-back
      // markers are each judged by what the text itself had there.
      const char32_t before = CharBefore(source, i);
      left = hit->text == "(으)로" ? HasJongsungExceptRieul(before) : HasJongsung(before);
    }
    out.append(left ? hit->pair.Left : hit->pair.Right);
    i += hit->text.size();
    copied = i;
  }
  out.append(source, copied, std::string_view::npos);
  return out;
}

}  // namespace HangulUtils
