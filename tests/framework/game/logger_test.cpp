/*
 * Checks how messages travel from the static Logger to its writers, and what the writers do with
 * them. Logger keeps one shared writer list, so the fixture empties it before and after each test.
 * Fan-out is seen through a recording writer, console output through the harness, menu delivery
 * through a component in the scene, and file output by reading the file back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/debug/log_text_writer.h"
#include "framework/debug/logger.h"
#include "framework/debug/sample_log_writer.h"

namespace Velmo::Debug {
namespace {

// The one-letter prefix keeps level and arrival order in a single list, so one comparison checks
// both.
struct Collect : ILogWriter {
  std::vector<std::string> lines;
  void OnLog(std::string_view m) override { lines.push_back("L" + std::string(m)); }
  void OnLogWarning(std::string_view m) override { lines.push_back("W" + std::string(m)); }
  void OnLogError(std::string_view m) override { lines.push_back("E" + std::string(m)); }
};

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override { Logger::SetWriter({}); }
  void TearDown() override { Logger::SetWriter({}); }
};

TEST_F(LoggerTest, FansOutInRegistrationOrder) {
  Logger::Log("nobody listens");
  auto a = std::make_shared<Collect>();
  auto b = std::make_shared<Collect>();
  // Duplicates are kept: a is listed twice and gets each message twice.
  Logger::AddWriter({a, a});
  Logger::AddWriter({b});
  Logger::Log("x");
  Logger::LogError("y");
  EXPECT_EQ(a->lines, (std::vector<std::string>{"Lx", "Lx", "Ey", "Ey"}));
  EXPECT_EQ(b->lines, (std::vector<std::string>{"Lx", "Ey"}));
  // SetWriter replaces the list where AddWriter extends it, so three entries become two.
  Logger::SetWriter({b, a});
  EXPECT_EQ(Logger::writers().size(), 2u);
  Logger::SetWriter({});
  Logger::LogWarning("z");
  EXPECT_EQ(b->lines.size(), 2u);
}

TEST_F(LoggerTest, ConsoleWriterPrefixesWithoutSeparator) {
  Engine::Testing::FrameHarness h;
  ConsoleLogWriter w;
  w.OnLog("abc");
  w.OnLogWarning("w");
  // An empty message is still written, as the bare prefix.
  w.OnLogError("");
  ASSERT_EQ(h.console().size(), 3u);
  EXPECT_EQ(h.console()[0].text, "[Velmo][LOG]abc");
  EXPECT_EQ(h.console()[0].level, Engine::LogLevel::Info);
  EXPECT_EQ(h.console()[1].text, "[Velmo][WARN]w");
  EXPECT_EQ(h.console()[2].text, "[Velmo][ERR]");
  EXPECT_EQ(h.console()[2].level, Engine::LogLevel::Error);
  // Reaches a Collect of its own, although nothing is registered with Logger.
  TypedLogger<Collect>::Log("typed");
  EXPECT_EQ(TypedLogger<Collect>::writer().lines.back(), "Ltyped");
}

class MenuProbe : public Engine::Component, public ILogCallBackReceiver {
 public:
  std::vector<std::pair<std::string, LogType>> got;
  void LogCallBack(const std::string& c, const std::string&, LogType t) override { got.emplace_back(c, t); }
};

TEST_F(LoggerTest, TextWriterDropsUntilADebugMenuExists) {
  Engine::Testing::FrameHarness h;
  LogTextWriter w;
  w.OnLog("lost");
  EXPECT_FALSE(w.CheckDebugMenu());
  auto* menu = Engine::GameObject::Create("menu")->AddComponent<MenuProbe>();
  // The same writer finds the menu on this call without further setup. The earlier message is not
  // replayed, hence the single entry.
  w.OnLogWarning("kept");
  ASSERT_EQ(menu->got.size(), 1u);
  EXPECT_EQ(menu->got[0].first, "kept");
  EXPECT_EQ(menu->got[0].second, LogType::Warning);
}

TEST_F(LoggerTest, SampleWriterAppendsLines) {
  // The writer appends, so lines left by an earlier run would break the count of three.
  std::string path = ::testing::TempDir() + "/sample_log_writer_test.log";
  std::remove(path.c_str());
  {
    VelmoDebugGameSample::SampleLogWriter w(path);
    w.OnLog("one");
    w.OnLogError("two");
  }
  // Reopening the path must add to the file, not truncate it.
  VelmoDebugGameSample::SampleLogWriter again(path);
  again.OnLogWarning("three");
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("one"), std::string::npos);
  EXPECT_NE(lines[1].find("ERR!! two"), std::string::npos);
  EXPECT_NE(lines[2].find("WARN!! three"), std::string::npos);
  EXPECT_EQ(VelmoDebugGameSample::SampleLogWriter().path, "./logtest.log");
}

}  // namespace
}  // namespace Velmo::Debug
