// The free storage the notices show: whole megabytes of the bytes left,
// the rest dropped, in 64 bits; and the value of a real folder is such a
// number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pages/notice/shared/native_storege.h"

namespace Velmo::Pages::Notice {
namespace {

TEST(NativeStorege, GivesWholeMegabytesOfTheBytesLeft) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"},
      {1048575, "0"},
      {1048576, "1"},
      {1048576ull * 3 + 1048575, "3"},
      // 4096-byte blocks past 32 bits of bytes.
      {4096ull * 2000000, "7812"},
      {UINT64_MAX, "17592186044415"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(NativeStorege::ToMegabytesText(bytes), text) << bytes;
}

TEST(NativeStorege, MeasuresTheFolderOfTheTemporaryCache) {
  const std::string text = NativeStorege::NativeStorageMB();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
}

}  // namespace
}  // namespace Velmo::Pages::Notice
