/*
 * Keeps a temporary folder of CSV tables for as long as the fixture lives. Table builds its text
 * and passes it to Csv, the one place that writes, and Load makes the master-data registry read
 * from the folder.
 */
#include "tools/master_fixture.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <system_error>

#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"

namespace Velmo::Tools {

namespace {

std::atomic<int> g_fixtureCount{0};

void AppendCell(std::string& out, const std::string& cell) {
  if (cell.find_first_of(",\n") == std::string::npos) {
    out += cell;
    return;
  }
  out.push_back('"');
  out += cell;
  out.push_back('"');
}

}  // namespace

MasterFixture::Cell::Cell(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", value);
  _text = buffer;
}

MasterFixture::MasterFixture(std::string_view name) {
  // The process id keeps parallel runs apart, the counter fixtures within one process:
  // "velmo-master-4321-1", then "-2".
  _root = std::filesystem::temp_directory_path() /
          ("velmo-" + std::string(name) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++g_fixtureCount));
  std::error_code ec;
  // A process id can come round again, so a folder left by an earlier run is emptied first.
  std::filesystem::remove_all(_root, ec);
  std::filesystem::create_directories(_root, ec);
  if (ec) _ok = false;
}

MasterFixture::~MasterFixture() {
  Game::MasterDataAccessor::Clear();
  std::error_code ec;
  std::filesystem::remove_all(_root, ec);
}

MasterFixture& MasterFixture::Table(std::string_view fileKey, const std::vector<std::string>& columns,
                                    const std::vector<Row>& rows) {
  std::string csv;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i) csv.push_back(',');
    csv += columns[i];
  }
  csv.push_back('\n');
  for (const Row& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) csv.push_back(',');
      AppendCell(csv, row[i].text());
    }
    csv.push_back('\n');
  }
  return Csv(fileKey, csv);
}

MasterFixture& MasterFixture::Csv(std::string_view fileKey, std::string_view csv) {
  // A failure sticks: later successful writes do not set _ok back, so one check after a chain of
  // calls is enough.
  if (!MasterDataFixture::WriteFile(_root, fileKey, csv)) _ok = false;
  return *this;
}

MasterFixture& MasterFixture::Load() {
  Game::MasterDataAccessor::Clear();
  Game::MasterDataManager::instance().UseFolder(_root);
  return *this;
}

}  // namespace Velmo::Tools
