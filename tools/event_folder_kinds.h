// The writers of one event kind's sample tables, for EventFolderFixture.
// Each table's sample rows and writer are costly to compile, so the eight
// kinds are spread over four files (event_folder_kinds_1.cpp to _4.cpp)
// that build side by side.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "masterdata/event/event_tables.h"
#include "masterdata/event/generated/event_table_list.h"
#include "tools/event_folder_fixture.h"
#include "tools/masterdata_fixture.h"

namespace Velmo::Tools::EventFolderKinds {

// A numbered table's key: the path with "/" + kSampleIndex.
std::string NumberedKey(std::string_view path);

template <class Record>
bool WriteSample(const std::filesystem::path& root, const std::string& key, size_t rows) {
  return MasterDataFixture::WriteFile(root, key,
                                      MasterDataFixture::WriteTable(EventFolderFixture::SampleRows<Record>(rows)));
}

// Each writes every table of its kind below `folder` ("event/<module>/");
// the number of files written.
size_t WritePvr(const std::filesystem::path& root, const std::string& folder, size_t rows);
size_t WriteTvr(const std::filesystem::path& root, const std::string& folder, size_t rows);
size_t WriteMcp(const std::filesystem::path& root, const std::string& folder, size_t rows);
size_t WritePrd(const std::filesystem::path& root, const std::string& folder, size_t rows);
size_t WriteDvr(const std::filesystem::path& root, const std::string& folder, size_t rows);
size_t WriteCcp(const std::filesystem::path& root, const std::string& folder, size_t rows);
size_t WriteBds(const std::filesystem::path& root, const std::string& folder, size_t rows);
size_t WriteSsp(const std::filesystem::path& root, const std::string& folder, size_t rows);

}  // namespace Velmo::Tools::EventFolderKinds

// The body of one writer over its kind's table list.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_EVENT_FOLDER_WRITE_FILE(K, T, key) \
  if (WriteSample<::DTO::DTOEvent##K##T>(root, folder + (key), rows)) ++written;
#define VELMO_EVENT_FOLDER_WRITE_NUMBERED(K, T, path) \
  if (WriteSample<::DTO::DTOEvent##K##T>(root, folder + NumberedKey(path), rows)) ++written;
#define VELMO_EVENT_FOLDER_WRITER(Name, TABLES) \
  size_t Name(const std::filesystem::path& root, const std::string& folder, size_t rows) { \
    size_t written = 0; \
    TABLES(VELMO_EVENT_FOLDER_WRITE_FILE, VELMO_EVENT_FOLDER_WRITE_NUMBERED) \
    return written; \
  }
// NOLINTEND(bugprone-macro-parentheses)
