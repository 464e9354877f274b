/*
 * Makes sample event folders whose rows tell which table they came from. A pair's place in one
 * list of record types and names is its marker; both Marker overloads and TableOfMarker search or
 * index that list, and SampleRows stamps the marker into the rows. WriteKindFolder hands a kind to
 * its writer, which writes the marked rows, while KindFileKeys walks the same kind's table list
 * without touching the disk.
 */
#include "tools/event_folder_fixture.h"

#include <type_traits>

#include "masterdata/event/event_tables.h"
#include "masterdata/event/generated/event_table_list.h"
#include "masterdata/master_data_accessor.h"
#include "tools/event_folder_kinds.h"
#include "tools/masterdata_fixture.h"

namespace Velmo::Tools {

namespace {

// Every pair in list order: its record type and its name, kind and table
// ("PvrWork").
struct Pair {
  std::type_index record;
  std::string name;
};

// Built at the first call and unchanged after, so the reference holds for the whole run. The order
// sets the markers: an entry added in the middle of the table list shifts those behind it, and
// files written earlier no longer match.
const std::vector<Pair>& Pairs() {
  static const std::vector<Pair> pairs = [] {
    std::vector<Pair> list;
// Plain and numbered tables share this macro and the key is dropped, since a marker depends on the
// pair alone.
#define VELMO_FIXTURE_PAIR(K, T, key) list.push_back({std::type_index(typeid(::DTO::DTOEvent##K##T)), #K #T});
    VELMO_EVENT_TABLES(VELMO_FIXTURE_PAIR, VELMO_FIXTURE_PAIR)
#undef VELMO_FIXTURE_PAIR
    return list;
  }();
  return pairs;
}

// "Pvr" for EventType::Pvr.
std::string KindName(EnumList::EventType kind) {
  std::string name(EnumList::EventTypeText(kind));
  // Takes the first letter to be lower-case ASCII: 'p' - 'a' + 'A' is 'P'. Without the capital no
  // name would match Pairs().
  if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

}  // namespace

std::string EventFolderKinds::NumberedKey(std::string_view path) {
  return std::string(path) + "/" + std::to_string(EventFolderFixture::kSampleIndex);
}

bool EventFolderFixture::WriteSchedule(const std::filesystem::path& root,
                                       const std::vector<::DTO::DTOEventManager>& rows) {
  return MasterDataFixture::WriteFile(root, "event/manager", MasterDataFixture::WriteTable(rows));
}

namespace {

// Calls visit(std::type_identity<Record>{}, key) for every table of the kind,
// the key below the event folder, numbered tables under kSampleIndex.
template <class Visit>
void ForEachTable(EnumList::EventType kind, Visit&& visit) {
#define VELMO_FIXTURE_FILE(K, T, key) visit(std::type_identity<::DTO::DTOEvent##K##T>{}, std::string(key));
#define VELMO_FIXTURE_NUMBERED(K, T, path) \
  visit(std::type_identity<::DTO::DTOEvent##K##T>{}, EventFolderKinds::NumberedKey(path));
  switch (kind) {
    case EnumList::EventType::Pvr: VELMO_EVENT_TABLES_PVR(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::Tvr: VELMO_EVENT_TABLES_TVR(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::Mcp: VELMO_EVENT_TABLES_MCP(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::Prd: VELMO_EVENT_TABLES_PRD(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::Dvr: VELMO_EVENT_TABLES_DVR(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::Ccp: VELMO_EVENT_TABLES_CCP(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::Bds: VELMO_EVENT_TABLES_BDS(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::Ssp: VELMO_EVENT_TABLES_SSP(VELMO_FIXTURE_FILE, VELMO_FIXTURE_NUMBERED) break;
    case EnumList::EventType::None: break;
  }
#undef VELMO_FIXTURE_FILE
#undef VELMO_FIXTURE_NUMBERED
}

}  // namespace

size_t EventFolderFixture::WriteKindFolder(const std::filesystem::path& root, EnumList::EventType kind,
                                           std::string_view moduleName, size_t rows) {
  // The closing slash is needed, as the writers append the key directly: "event/m1/" + "work".
  const std::string folder = "event/" + std::string(moduleName) + "/";
  switch (kind) {
    case EnumList::EventType::Pvr: return EventFolderKinds::WritePvr(root, folder, rows);
    case EnumList::EventType::Tvr: return EventFolderKinds::WriteTvr(root, folder, rows);
    case EnumList::EventType::Mcp: return EventFolderKinds::WriteMcp(root, folder, rows);
    case EnumList::EventType::Prd: return EventFolderKinds::WritePrd(root, folder, rows);
    case EnumList::EventType::Dvr: return EventFolderKinds::WriteDvr(root, folder, rows);
    case EnumList::EventType::Ccp: return EventFolderKinds::WriteCcp(root, folder, rows);
    case EnumList::EventType::Bds: return EventFolderKinds::WriteBds(root, folder, rows);
    case EnumList::EventType::Ssp: return EventFolderKinds::WriteSsp(root, folder, rows);
    case EnumList::EventType::None: break;
  }
  // None, or a value outside the enum, writes no file.
  return 0;
}

std::vector<std::string> EventFolderFixture::KindFileKeys(EnumList::EventType kind) {
  std::vector<std::string> keys;
  ForEachTable(kind, [&](auto, const std::string& key) { keys.push_back(key); });
  return keys;
}

int32_t EventFolderFixture::Marker(EnumList::EventType kind, std::string_view table) {
  const std::string name = KindName(kind) + std::string(table);
  const std::vector<Pair>& pairs = Pairs();
  for (size_t i = 0; i < pairs.size(); ++i)
    if (pairs[i].name == name) return static_cast<int32_t>(i + 1);
  return 0;
}

// In the sample rows, marker 3 makes the integer in row 2, column 4 equal 3 * 100000 + 2 * 100 + 4
// = 300204, and 300204 / 100000 gives 3 back. The 0 for an unlisted record leaves its rows without
// a marker.
int32_t EventFolderFixture::Marker(std::type_index record) {
  const std::vector<Pair>& pairs = Pairs();
  for (size_t i = 0; i < pairs.size(); ++i)
    if (pairs[i].record == record) return static_cast<int32_t>(i + 1);
  return 0;
}

std::string EventFolderFixture::TableOfMarker(int32_t marker) {
  const std::vector<Pair>& pairs = Pairs();
  // The lower bound keeps 0, the "no such pair" answer, from indexing before the first entry.
  return marker >= 1 && static_cast<size_t>(marker) <= pairs.size() ? pairs[marker - 1].name : std::string();
}

}  // namespace Velmo::Tools
