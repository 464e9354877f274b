/*
 * Exercises the callback helpers, the raw byte conversion of plain structs and the device queries.
 * The callback tests gather effects in a string or through a console sink and compare the whole
 * record at the end, so a missing, extra or misplaced call shows up in one check. The device tests
 * write to the state behind Engine::Device::state(), which outlives a single test, so their
 * fixture resets it after each one.
 */
#include "framework/util/general_util.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.h"
#include "framework/util/android_util.h"
#include "framework/util/binary_util.h"
#include "framework/util/device_util.h"

namespace Velmo::Util {
namespace {

// An empty callback is not called (calling one throws std::bad_function_call)
// and nothing reaches the console.
TEST(GeneralUtil, EmptyCallbacksAreSkipped) {
  std::vector<std::string> written;
  Engine::Console::SetSink([&](Engine::LogLevel, std::string_view text) { written.emplace_back(text); });
  EXPECT_NO_THROW(GeneralUtil::InvokeAction(std::function<void()>()));
  EXPECT_NO_THROW(GeneralUtil::InvokeAction(std::function<void(int)>(), 1));
  EXPECT_NO_THROW(GeneralUtil::InvokeAction(std::function<void(int, const std::string&)>(), 1, "x"));
  // With both the action and its fallback empty there is nothing left to run, and the overload
  // still has to return quietly.
  EXPECT_NO_THROW(GeneralUtil::InvokeAction(std::function<void(int)>(), std::function<void(int)>(), 1));
  EXPECT_NO_THROW(GeneralUtil::InvokeActionOrLogError(std::function<void(int)>(), 1));
  // The sink refers to the local vector, so it is replaced before that vector dies; a later write
  // through it would reach a dead object.
  Engine::Console::SetSink(nullptr);
  EXPECT_EQ(written, std::vector<std::string>{});
}

TEST(GeneralUtil, SetCallbacksGetTheirArguments) {
  std::string log;
  GeneralUtil::InvokeAction(std::function<void()>([&] { log += "0;"; }));
  GeneralUtil::InvokeAction(std::function<void(int)>([&](int a) { log += std::to_string(a) + ";"; }), 1);
  GeneralUtil::InvokeAction(std::function<void(int, const std::string&)>(
                                [&](int a, const std::string& b) { log += std::to_string(a) + b + ";"; }),
                            2, "b");
  GeneralUtil::InvokeActionOrLogError(std::function<void(int)>([&](int a) { log += "e" + std::to_string(a) + ";"; }),
                                      3);
  EXPECT_EQ(log, "0;1;2b;e3;");
}

TEST(GeneralUtil, FallbackRunsOnlyWhenTheActionIsEmpty) {
  std::string log;
  const std::function<void(int)> action = [&](int a) { log += "action" + std::to_string(a) + ";"; };
  const std::function<void(int)> fallback = [&](int a) { log += "fallback" + std::to_string(a) + ";"; };
  GeneralUtil::InvokeAction(action, fallback, 1);
  // The argument tells the calls apart in the log: 2 goes to the fallback because the action is
  // empty, while 3 reaches the action although its own fallback is empty.
  GeneralUtil::InvokeAction(std::function<void(int)>(), fallback, 2);
  GeneralUtil::InvokeAction(action, std::function<void(int)>(), 3);
  EXPECT_EQ(log, "action1;fallback2;action3;");
}

// The fields take 4 + 2 + 2 + 8 bytes and leave no gap, so id lies at bytes 0 to 3, level at 4 and
// 5, flags at 6 and 7. Reordering or resizing them breaks the byte checks below.
struct Record {
  int32_t id;
  uint16_t level;
  uint16_t flags;
  double rate;
};

TEST(BinaryUtil, RawRecordRoundTrip) {
  const Record record{0x01020304, 7, 0xBEEF, 2.5};
  const auto bytes = BinaryUtil::ObjectToBytes(record);
  ASSERT_EQ(bytes.size(), sizeof(Record));
  // Declared order and layout: the id's bytes lead, little-endian here.
  EXPECT_EQ(bytes[0], 0x04);
  EXPECT_EQ(bytes[3], 0x01);
  EXPECT_EQ(bytes[6], 0xEF);

  auto back = BinaryUtil::BytesToObject<Record>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, record.id);
  EXPECT_EQ(back->flags, record.flags);
  EXPECT_EQ(back->rate, record.rate);

  // The size is a minimum, not an exact match: one surplus byte is ignored, one byte too few gives
  // no value.
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0xFF);
  EXPECT_TRUE(BinaryUtil::BytesToObject<Record>(longer));
  EXPECT_FALSE(BinaryUtil::BytesToObject<Record>(std::span(bytes).first(sizeof(Record) - 1)));
}

class DeviceUtilTest : public ::testing::Test {
 protected:
  void TearDown() override { Engine::Device::Reset(); }
};

TEST_F(DeviceUtilTest, PlatformNames) {
  using Engine::RuntimePlatform;
  const std::pair<RuntimePlatform, std::optional<std::string_view>> cases[] = {
      {RuntimePlatform::Android, "Android"},   {RuntimePlatform::IPhonePlayer, "iOS"},
      {RuntimePlatform::OSXPlayer, "OSX"},     {RuntimePlatform::WindowsPlayer, "Windows"},
      {RuntimePlatform::WebGLPlayer, "WebGL"}, {RuntimePlatform::LinuxPlayer, std::nullopt},
  };
  for (const auto& [platform, name] : cases) {
    SCOPED_TRACE(static_cast<int>(platform));
    EXPECT_EQ(DeviceUtil::GetPlatform(platform), name);
    // PlatformName takes no argument and follows the device state, so it has to agree with
    // GetPlatform once the state is set.
    Engine::Device::state().platform = platform;
    EXPECT_EQ(DeviceUtil::PlatformName(), name);
  }
}

TEST_F(DeviceUtilTest, VersionAndApiLevelFollowTheDevice) {
  // The 0 is the value of an untouched or freshly reset device state.
  EXPECT_EQ(AndroidUtil::FetchAPILevel(), 0);
  Engine::Device::state().appVersion = "2.3.4";
  Engine::Device::state().osApiLevel = 33;
  EXPECT_EQ(DeviceUtil::AppliVersion(), "2.3.4");
  EXPECT_EQ(AndroidUtil::FetchAPILevel(), 33);
}

}  // namespace
}  // namespace Velmo::Util
