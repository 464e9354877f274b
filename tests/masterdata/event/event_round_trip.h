// One round trip per event kind: the fixture builder writes every table of
// the kind (its own column set, rows marked per table) into an event folder, and each table is read
// back through its registry member and compared field by field.
#pragma once

#include "event_test_support.h"
#include "masterdata/event/generated/event_table_list.h"
#include "tests/masterdata/catalogue/round_trip.h"
#include "tools/masterdata_fixture.h"

class EventRoundTripTest : public EventMasterTest {
 protected:
  // Writes the schedule row `eventId` of the kind and the kind's folder.
  void WriteKind(int eventId, EventType kind, const char* type) {
    WriteTable("event/manager",
               ScheduleHeader() + std::to_string(eventId) + "," + type + ",0,module_" + type + ",,,,,,,,,,,\n");
    size_t files = Velmo::Tools::EventFolderFixture::WriteKindFolder(Root(), kind, std::string("module_") + type);
    EXPECT_EQ(files, Velmo::Tools::EventFolderFixture::KindFileKeys(kind).size());
  }

  template <class Accessor>
  static void CheckFile(const char* name, Accessor& accessor, int eventId) {
    SCOPED_TRACE(name);
    using Record = typename Accessor::ValueType;
    Velmo::Testing::ExpectRows(accessor.All(eventId), Velmo::Tools::EventFolderFixture::SampleRows<Record>(3));
    EXPECT_EQ(Velmo::Testing::DiffRecords(accessor.Find(eventId, 2),
                                          Velmo::Tools::EventFolderFixture::SampleRows<Record>(3)[1]),
              "");
  }

  template <class Accessor>
  static void CheckNumbered(const char* name, Accessor& accessor, int eventId) {
    SCOPED_TRACE(name);
    using Record = typename Accessor::ValueType;
    constexpr int index = Velmo::Tools::EventFolderFixture::kSampleIndex;
    Velmo::Testing::ExpectRows(accessor.All(eventId, index), Velmo::Tools::EventFolderFixture::SampleRows<Record>(3));
    EXPECT_TRUE(accessor.All(eventId, index + 1).empty());
  }
};

#define VELMO_EVENT_CHECK_FILE(K, T, key) CheckFile(#K #T, ::Velmo::Game::MasterDataAccessor::event##K##T(), kEventId);
#define VELMO_EVENT_CHECK_NUMBERED(K, T, path) \
  CheckNumbered(#K #T, ::Velmo::Game::MasterDataAccessor::event##K##T(), kEventId);
