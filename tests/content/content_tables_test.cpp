// Every master table of the built content set reads in the client: through
// its own accessor, without an error, with rows, and with exactly the
// columns its record declares, in their order. A file no accessor reads is
// a mistake of the content set as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/content/content_readers.h"
#include "tests/content/content_test_support.h"

namespace {

using namespace Velmo::Testing;

std::vector<std::string> Header(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  std::vector<std::string> columns;
  std::stringstream cells(line);
  for (std::string cell; std::getline(cells, cell, ',');) columns.push_back(cell);
  return columns;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(ContentTablesTest, EveryTableReadsInTheClientWithTheColumnsOfItsRecord) {
  TableReaders readers;
  AddCardToItemReaders(readers);
  AddLessonToWorkReaders(readers);
  AddEventReaders(readers);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentMaster()))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // Characters, cards, levels, lessons, works, stories, gachas, shop,
  // login bonuses, presents, missions, messages and constants, at least.
  ASSERT_GE(files.size(), 100u);
  for (const std::filesystem::path& file : files) {
    std::filesystem::path relative = file.lexically_relative(ContentMaster());
    ASSERT_EQ(relative.extension(), ".csv") << relative;
    const std::string key = relative.replace_extension().generic_string();
    SCOPED_TRACE(key);
    std::optional<std::int32_t> index;
    auto reader = readers.find(key);
    if (reader == readers.end()) {
      const auto slash = key.rfind('/');
      if (slash != std::string::npos && IsNumber(key.substr(slash + 1))) {
        reader = readers.find(key.substr(0, slash));
        index = std::stoi(key.substr(slash + 1));
      }
    }
    ASSERT_NE(reader, readers.end()) << "no table of the client reads " << key;
    const TableReading reading = reader->second(index);
    EXPECT_FALSE(reading.error) << reading.error->message;
    EXPECT_GT(reading.rows, 0u);
    EXPECT_EQ(Header(file), reading.columns);
  }
}

}  // namespace
