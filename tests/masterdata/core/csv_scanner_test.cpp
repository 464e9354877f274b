// The block scanner against a plain character-by-character reading of the
// dialect. The scanner finds separators 64 bytes at a time and re-bases its
// block after quoted runs, so the texts here put quotes, commas and every
// kind of line end at every offset around one, two and three block
// boundaries, alone, in pairs and at random. Each text is scanned from a
// buffer of exactly its size, so a read past the end shows under ASan.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_scanner.h"

namespace {

using Lines = std::vector<std::vector<std::string>>;

struct Outcome {
  Lines lines;
  bool failed = false;

  bool operator==(const Outcome& other) const { return failed == other.failed && (failed || lines == other.lines); }
};

std::string Show(const Outcome& outcome) {
  if (outcome.failed) return "<rejected>";
  std::string out;
  for (const auto& line : outcome.lines) {
    out += "[";
    for (size_t i = 0; i < line.size(); ++i) {
      if (i) out += "|";
      for (char c : line[i]) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    out += "]";
  }
  return out;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// The dialect read the slow way: line ends normalised first, a final line
// end added, then one character at a time. A text that ends inside quotes is
// rejected.
Outcome Reference(std::string_view text) {
  std::string normal;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      normal += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      normal += text[i];
    }
  }
  if (normal.empty() || normal.back() != '\n') normal += '\n';
  Outcome out;
  std::vector<std::string> line;
  std::string cell;
  bool inQuotes = false;
  for (char c : normal) {
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (inQuotes) {  // NOLINT(bugprone-branch-clone): a quoted character, kept apart from the plain one
      cell += c;
    } else if (c == ',') {
      line.push_back(cell);
      cell.clear();
    } else if (c == '\n') {
      line.push_back(cell);
      cell.clear();
      out.lines.push_back(line);
      line.clear();
    } else {
      cell += c;
    }
  }
  out.failed = inQuotes;
  return out;
}

struct CollectingSink {
  Lines lines{{}};
  void Cell(std::string_view cell) { lines.back().emplace_back(cell); }
  void LineEnd() { lines.emplace_back(); }
};

Outcome Scanned(std::string_view text) {
  // A heap block of exactly the text's size: nothing readable after it.
  std::unique_ptr<char[]> exact(new char[text.size()]);
  std::memcpy(exact.get(), text.data(), text.size());
  CollectingSink sink;
  std::string buffer;
  Outcome out;
  try {
    Velmo::DTO::Csv::Scan(std::string_view(exact.get(), text.size()), sink, buffer);
  } catch (const Velmo::DTO::ParseFailedException&) {
    out.failed = true;
  }
  sink.lines.pop_back();  // the line that was opened after the last line end
  out.lines = std::move(sink.lines);
  return out;
}

// Checks one text; false (with the text reported) on a difference, so a
// sweep stops at its first.
bool Agrees(std::string_view text) {
  Outcome expected = Reference(text);
  Outcome actual = Scanned(text);
  if (expected == actual) return true;
  ADD_FAILURE() << "text \"" << Escaped(text) << "\" (" << text.size() << " bytes)\n  expected " << Show(expected)
                << "\n  scanned  " << Show(actual);
  return false;
}

// What may stand at a boundary: each separator alone and the short runs the
// scanner treats apart (doubled quotes, quoted separators, CR LF split by
// quotes).
const char* const kTokens[] = {
    ",",        "\"",     "\n",  "\r",  "\r\n", "\"\"", "\"a,b\"", "\"x\ny\"",
    "\"\r\n\"", "\"\r\"", ",\"", "\",", "\n\r", "\r\r", ",,",      "\"\"\"",
};

// Offsets covering the first three block boundaries from both sides.
constexpr size_t kLastOffset = 3 * 64 + 8;

TEST(CsvScannerTest, EachTokenAtEveryOffsetAcrossBlockBoundaries) {
  for (const char* token : kTokens) {
    for (size_t offset = 0; offset <= kLastOffset; ++offset) {
      // Filler of cells, so the text also has commas well away from the token.
      std::string head;
      for (size_t i = 0; i < offset; ++i) head += (i % 23 == 22) ? ',' : static_cast<char>('a' + i % 26);
      for (const char* tail : {"", "z", "tail,cell\nnext", "\"q\"", "\n"}) {
        std::string text = head + token + tail;
        if (!Agrees(text)) return;
      }
    }
  }
}

TEST(CsvScannerTest, PairsOfTokensAroundABoundary) {
  // The first token just before the second block boundary, the second up to
  // a block and a half later: quoted runs that open in one block and close in
  // another, and line ends split across the edge.
  for (const char* first : kTokens) {
    for (const char* second : kTokens) {
      for (size_t offset = 120; offset <= 130; ++offset) {
        for (size_t gap = 0; gap <= 96; gap += (gap < 70 ? 1 : 13)) {
          std::string text(offset, 'a');
          text += first;
          text.append(gap, 'b');
          text += second;
          text += "end";
          if (!Agrees(text)) return;
        }
      }
    }
  }
}

TEST(CsvScannerTest, RandomTextsOfAFewBlocks) {
  std::mt19937 random(20240301);  // NOLINT(cert-msc51-cpp): a fixed seed keeps the test repeatable
  // Mostly plain characters, so cells of every length occur.
  const char alphabet[] = "aaaaaaaabbbbccd,,,\"\"\n\n\r";
  std::uniform_int_distribution<size_t> pick(0, sizeof(alphabet) - 2);
  std::uniform_int_distribution<size_t> length(1, size_t{5} * 64);
  for (int round = 0; round < 20000; ++round) {
    std::string text(length(random), ' ');
    for (char& c : text) c = alphabet[pick(random)];
    if (!Agrees(text)) return;
  }
}

TEST(CsvScannerTest, LongQuotedCellsAndLongLines) {
  // A quoted cell spanning many blocks, with separators inside, and a line of
  // many short cells: the slices and the assembled cells both cross blocks.
  std::string quoted = "id,text\n1,\"";
  for (int i = 0; i < 300; ++i) quoted += (i % 7 == 0) ? "\r\n" : (i % 5 == 0 ? "," : "xy");
  quoted += "\"\n2,plain";
  EXPECT_TRUE(Agrees(quoted));

  std::string cells;
  for (int i = 0; i < 500; ++i) cells += std::to_string(i) + ",";
  cells += "last\r\n";
  EXPECT_TRUE(Agrees(cells));
  EXPECT_TRUE(Agrees(cells + cells));
}

}  // namespace
