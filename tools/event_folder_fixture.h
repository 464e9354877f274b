// Small event folders for tests and the local server: the schedule table
// "event/manager" and, for one event kind, every table of that kind under
// "event/<module>/...", each with a few sample rows (MasterDataFixture).
// The rows of every (kind, table) pair carry that pair's own marker, so a
// reader that hands out another kind's or another table's rows shows it:
// each integer but "id" divided by MasterDataFixture::kMarkerStep, and each
// text after its last "@", is the marker.
//
//   EventFolderFixture::WriteSchedule(root, {row1, row2});
//   size_t files = EventFolderFixture::WriteKindFolder(root, EventType::Pvr, "m1");
//   // root/event/m1/work.csv, root/event/m1/work/stage/1.csv, ...
//   auto rows = EventFolderFixture::SampleRows<DTO::DTOEventPvrWork>();   // what work.csv holds
//   int marker = EventFolderFixture::Marker(EventType::Pvr, "Work");
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "masterdata/event/event_manager_master_accessor.h"
#include "tools/masterdata_fixture.h"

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

  // The marker of a (kind, table) pair, the table named as its record is
  // ("Work" for DTOEventPvrWork): its place in the list of all pairs, from
  // 1; 0 for a pair that does not exist.
  static int32_t Marker(EnumList::EventType kind, std::string_view table);
  static int32_t Marker(std::type_index record);
  // The (kind, table) name of a marker, "PvrWork"; empty for none.
  static std::string TableOfMarker(int32_t marker);

  // The rows WriteKindFolder writes into the table of that record.
  template <class Record>
  static std::vector<Record> SampleRows(size_t rows = 3) {
    return MasterDataFixture::SampleRows<Record>(rows, Marker(std::type_index(typeid(Record))));
  }
};

}  // namespace Velmo::Tools
