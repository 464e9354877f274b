// The record mapper reading a nested record from any text, and writing it
// back: what it writes must read back to the same record, and a second
// write must give the same text. The first byte picks the record shape.
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "engine/json/record_mapper.h"
#include "engine/json/utf8_text.h"
#include "tests/engine/json/test_records.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace Json = Velmo::Engine::Json;
using namespace Velmo::Testing::JsonRecords;

// Read, write, read again, write again: the second read succeeds, the two
// records read are the same (a text held as it will load, a raw value that
// JSON can hold), both texts are the same, and the text is JSON in UTF-8 as
// a value tree reads it.
template <class T>
void RoundTrip(std::string_view text) {
  T record;
  const Json::ReadResult first = Json::Read(text, record);
  if (!first.IsOk()) {
    // A failed read still leaves a record that writes and reads.
    VELMO_FUZZ_CHECK(!first.message.empty());
  }
  const std::string written = Json::Write(record);
  VELMO_FUZZ_CHECK_MSG(Json::IsValidUtf8(written), written);
  T back;
  const Json::ReadResult second = Json::Read(written, back);
  VELMO_FUZZ_CHECK_MSG(second.IsOk(), second.Text() + " in " + written);
  VELMO_FUZZ_CHECK_MSG(Json::ToValue(record) == Json::ToValue(back), written);
  const std::string again = Json::Write(back);
  VELMO_FUZZ_CHECK_MSG(again == written, written + "\n  became\n  " + again);
  // The value tree is the written document.
  boost::json::value tree;
  VELMO_FUZZ_CHECK(Json::Read(written, tree).IsOk());
  VELMO_FUZZ_CHECK_MSG(Json::ToValue(back) == tree, written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t shape = input.Byte();
    const std::string_view text = input.RestText();
    switch (shape % 6) {
      case 0: return RoundTrip<User>(text);
      case 1: return RoundTrip<PostHolder>(text);
      case 2: return RoundTrip<Deck>(text);
      case 3: return RoundTrip<RegisterUser>(text);
      case 4: return RoundTrip<VotingUser>(text);
      default: return RoundTrip<Card>(text);
    }
  });
}
