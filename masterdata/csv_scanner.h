// One pass over a table text in the master-data CSV dialect, handing each
// finished cell and each line end to a sink. Used by CSVParser; the sink
// decides what a cell means.
//
// The dialect: "\r\n" and a lone "\r" end a line like "\n" (inside quotes
// they become "\n" in the cell); a missing final line end is implied; the
// double quote switches quoting wherever it stands and is never stored; a
// comma or line end inside quotes belongs to the cell; cells are not trimmed.
// A text that ends inside quotes is rejected: the open cell would otherwise
// swallow the rest of the text and its row would vanish without a word.
//
// Cells without quotes or line-end translation reach the sink as slices of
// the text; the others are assembled in the one buffer the caller lends, so
// the sink must copy a cell it keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "masterdata/parse_failed_exception.h"

namespace Velmo::DTO::Csv {

// Finds the next ',', '"', '\n' or '\r' at or after a position that only
// moves forward. The text is examined in 64-byte blocks, each byte once, and
// a block's special characters are kept as a bit mask, so finding the end of
// a short cell costs a shift and a bit scan.
class SpecialFinder {
 public:
  SpecialFinder(const char* begin, const char* end) : _end(end), _block(begin) { _mask = BlockMask(_block); }

  // p is at or after every position handed out before, and before the end.
  const char* Next(const char* p) {
    if (p - _block >= 64) Seek(p);
    uint64_t mask = _mask & (~uint64_t{0} << (p - _block));
    if (mask != 0) return _block + __builtin_ctzll(mask);
    for (;;) {
      if (_end - _block <= 64) return _end;
      _block += 64;
      _mask = BlockMask(_block);
      if (_mask != 0) return _block + __builtin_ctzll(_mask);
    }
  }

 private:
  void Seek(const char* p) {
    _block = p;
    _mask = BlockMask(_block);
  }

  static uint64_t Special(char c) { return c == ',' || c == '"' || c == '\n' || c == '\r'; }

  uint64_t BlockMask(const char* block) const {
    if (_end - block < 64) {
      uint64_t mask = 0;
      for (ptrdiff_t i = 0; i < _end - block; ++i) mask |= Special(block[i]) << i;
      return mask;
    }
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
      __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + ptrdiff_t{16} * i));
      __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, comma), _mm_cmpeq_epi8(chunk, quote)),
                                 _mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)));
      mask |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(hit))) << (16 * i);
    }
    return mask;
#else
    uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) mask |= Special(block[i]) << i;
    return mask;
#endif
  }

  const char* _end;
  const char* _block;
  uint64_t _mask = 0;
};

// The first '"' or '\r' at or after p, or e: the ends of a quoted run.
inline const char* FindQuoteOrCr(const char* p, const char* e) {
  for (; p < e; ++p)
    if (*p == '"' || *p == '\r') return p;
  return e;
}

// 1-based line of position pos, counting "\r\n", "\n" and a lone "\r" once.
inline size_t LineNumberAt(std::string_view text, size_t pos) {
  size_t line = 1;
  for (size_t i = 0; i < pos && i < text.size(); ++i) {
    if (text[i] == '\n')
      ++line;  // NOLINT(bugprone-branch-clone): two line ends, told apart for clarity
    else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
      ++line;
  }
  return line;
}

// Sink: void Cell(std::string_view) and void LineEnd(). Either may throw to
// abandon the text. Throws ParseFailedException for a text that ends in quotes.
template <class Sink>
void Scan(std::string_view text, Sink& sink, std::string& buffer) {
  const char* const begin = text.data();
  const char* p = begin;
  const char* const e = begin + text.size();
  SpecialFinder finder(begin, e);
  bool atLineStart = true;
  while (p < e) {
    atLineStart = false;
    const char* start = p;
    p = finder.Next(p);
    if (p == e) {
      sink.Cell(std::string_view(start, static_cast<size_t>(e - start)));
      sink.LineEnd();
      return;
    }
    char c = *p;
    if (c == ',') {
      sink.Cell(std::string_view(start, static_cast<size_t>(p - start)));
      ++p;
      continue;
    }
    if (c == '\n' || c == '\r') {
      sink.Cell(std::string_view(start, static_cast<size_t>(p - start)));
      sink.LineEnd();
      ++p;
      if (c == '\r' && p < e && *p == '\n') ++p;
      atLineStart = true;
      continue;
    }

    // A quote: this cell is assembled in the buffer.
    buffer.assign(start, static_cast<size_t>(p - start));
    bool inQuotes = false;
    const char* openedAt = p;
    for (;;) {
      if (p == e) {
        if (inQuotes) {
          throw ParseFailedException("Quote not closed : line = " +
                                     std::to_string(LineNumberAt(text, static_cast<size_t>(openedAt - begin))));
        }
        sink.Cell(buffer);
        sink.LineEnd();
        return;
      }
      c = *p;
      if (c == '"') {
        inQuotes = !inQuotes;
        if (inQuotes) openedAt = p;
        ++p;
        continue;
      }
      if (inQuotes) {
        const char* q = FindQuoteOrCr(p, e);
        buffer.append(p, static_cast<size_t>(q - p));
        p = q;
        if (p < e && *p == '\r') {
          buffer.push_back('\n');
          ++p;
          if (p < e && *p == '\n') ++p;
        }
        continue;
      }
      const char* q = finder.Next(p);
      buffer.append(p, static_cast<size_t>(q - p));
      p = q;
      if (p == e) continue;
      c = *p;
      if (c == '"') continue;
      sink.Cell(buffer);
      ++p;
      if (c == ',') break;
      sink.LineEnd();
      if (c == '\r' && p < e && *p == '\n') ++p;
      atLineStart = true;
      break;
    }
  }
  if (!atLineStart) {
    sink.Cell(std::string_view());
    sink.LineEnd();
  }
}

}  // namespace Velmo::DTO::Csv
