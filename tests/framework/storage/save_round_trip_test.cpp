// A save followed by a load gives back the record that was saved, plain and
// encrypted alike: doubles bit for bit, and texts exactly as the mapper
// holds them, bytes that are not UTF-8 included.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/json/record_mapper.h"
#include "framework/storage/local_save.h"
#include "tests/framework/storage/storage_fixture.h"

namespace Velmo::StorageTests {
namespace {

using Storage::LocalSave;

struct MeasureRecord {
  double total = 0;
  float ratio = 0;
  std::string note;
  std::vector<double> samples;
};
BOOST_DESCRIBE_STRUCT(MeasureRecord, (), (total, ratio, note, samples))

class SaveRoundTripTest : public StorageTest {
 protected:
  // Saves and loads through the file layer, plain or with a password.
  MeasureRecord SaveThenLoad(const MeasureRecord& record, bool encrypted) {
    const std::string path = PersistentPath(encrypted ? "0123456789abcdef" : "fedcba9876543210");
    auto saved = encrypted ? LocalSave::SaveEncrypt(path, record, "pass-of-test") : LocalSave::Save(path, record);
    EXPECT_TRUE(saved.ok()) << saved.message();
    auto loaded =
        encrypted ? LocalSave::LoadEncrypt<MeasureRecord>(path, "pass-of-test") : LocalSave::Load<MeasureRecord>(path);
    EXPECT_TRUE(loaded.ok()) << loaded.status.message();
    EXPECT_TRUE(loaded.found);
    return loaded.value;
  }
};

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST_F(SaveRoundTripTest, DoublesAndFloatsComeBackBitForBit) {
  MeasureRecord record;
  // Shortest texts that the JSON library's own conversion reads one unit
  // in the last place off, and the largest float.
  record.total = 5.409760742964738e+124;
  record.ratio = std::numeric_limits<float>::max();
  record.samples = {1.3927926388013963e-143, -2.128409656321987e-239, 1.7161392603081718e+277, -0.0,
                    std::numeric_limits<double>::max()};
  for (bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted ? "encrypted" : "plain");
    MeasureRecord back = record;
    // Several rounds: a value that drifts changes on each.
    for (int round = 0; round < 3; ++round) back = SaveThenLoad(back, encrypted);
    EXPECT_TRUE(SameBits(back.total, record.total));
    EXPECT_EQ(back.ratio, record.ratio);
    ASSERT_EQ(back.samples.size(), record.samples.size());
    for (size_t i = 0; i < record.samples.size(); ++i) EXPECT_TRUE(SameBits(back.samples[i], record.samples[i]));
  }
}

TEST_F(SaveRoundTripTest, TextsComeBackAsTheMapperHoldsThem) {
  const std::string R = "\xEF\xBF\xBD";
  for (bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted ? "encrypted" : "plain");
    // A text read from a server answer with a stray byte holds U+FFFD from
    // the read on, and saves and loads as it is held.
    MeasureRecord fromServer;
    ASSERT_TRUE(
        Engine::Json::Read("{\"note\":\"Mi\xC3"
                           "a\xFF\"}",
                           fromServer));
    EXPECT_EQ(fromServer.note, "Mi" + R + "a" + R);
    EXPECT_EQ(SaveThenLoad(fromServer, encrypted).note, fromServer.note);

    // A text cut inside a character in code loads as a read of what was
    // written would hold it.
    MeasureRecord cut;
    cut.note = std::string("\xE3\x81\x82\xE3\x81", 5);
    const MeasureRecord back = SaveThenLoad(cut, encrypted);
    EXPECT_EQ(back.note, "\xE3\x81\x82" + R);
    EXPECT_EQ(SaveThenLoad(back, encrypted).note, back.note);
  }
}

}  // namespace
}  // namespace Velmo::StorageTests
