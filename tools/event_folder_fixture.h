// Small event folders for tests and the local server: the schedule table
// "event/manager" and, for one event kind, every table of that kind under
// "event/<module>/...", each with a few sample rows (MasterDataFixture).
//
//   EventFolderFixture::WriteSchedule(root, {row1, row2});
//   size_t files = EventFolderFixture::WriteKindFolder(root, EventType::Pvr, "m1");
//   // root/event/m1/work.csv, root/event/m1/work/stage/1.csv, ...
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/event/event_manager_master_accessor.h"

namespace Velmo::Tools {

class EventFolderFixture {
 public:
  // The index under which WriteKindFolder writes every numbered table.
  static constexpr int kSampleIndex = 1;

  static bool WriteSchedule(const std::filesystem::path& root, const std::vector<::DTO::DTOEventManager>& rows);

  // Writes `rows` sample rows into every table of the kind, numbered tables
  // under kSampleIndex; the number of files written.
  static size_t WriteKindFolder(const std::filesystem::path& root, EnumList::EventType kind,
                                std::string_view moduleName, size_t rows = 3);

  // The file keys below "event/<module>/" of every table of the kind, the
  // numbered ones with "/" + kSampleIndex.
  static std::vector<std::string> KindFileKeys(EnumList::EventType kind);
};

}  // namespace Velmo::Tools
