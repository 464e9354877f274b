// The master tables the app ships built in: read through the built-in path
// before any package exists, and complete for every message id the code
// cites.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/resources.h"
#include "masterdata/builtin_resources.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"

namespace {

using DTO::Accessor::MessageMasterAccessor;
using Velmo::Game::MasterDataManager;

std::string ReadSource(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// name -> id of every MessageDefine constant, read from its header.
std::map<std::string, int32_t> MessageDefineIds() {
  std::map<std::string, int32_t> ids;
  const std::string header = ReadSource(std::filesystem::path(VELMO_SOURCE_DIR) / "masterdata/message_define.h");
  const std::regex constant(R"(static constexpr int32_t ([A-Za-z0-9_]+) = ([0-9]+);)");
  for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it)
    ids[(*it)[1]] = std::stoi((*it)[2]);
  return ids;
}

// Every MessageDefine name that the client's own sources (not its tests,
// benchmarks or tools) cite, with the file that cites it first.
std::map<std::string, std::string> CitedMessageNames() {
  std::map<std::string, std::string> cited;
  const std::filesystem::path root(VELMO_SOURCE_DIR);
  const std::set<std::string> skipped = {"tests", "bench", "tools", "server", "build", "build-asan", ".git"};
  const std::regex use(R"(MessageDefine::([A-Za-z0-9_]+))");
  for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it); ++it) {
    if (it.depth() == 0 && it->is_directory() && skipped.count(it->path().filename().string())) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (!it->is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string text = ReadSource(it->path());
    for (std::sregex_iterator m(text.begin(), text.end(), use), end; m != end; ++m)
      cited.emplace((*m)[1], std::filesystem::relative(it->path(), root).string());
  }
  return cited;
}

class BuiltInResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    Velmo::Game::MasterDataAccessor::Clear();
    MasterDataManager::ResetForTests();
    Velmo::Game::DTOCache::ResetForTests();
    Velmo::MasterData::MessageServices::Reset();
    Velmo::Engine::Resources::Clear();
  }
};

TEST_F(BuiltInResourcesTest, TextsComeFromTheShippedCopyBeforeAnyPackageExists) {
  ASSERT_FALSE(MasterDataManager::instance().IsReady());
  EXPECT_EQ(MessageMasterAccessor::GetMessage(Velmo::MessageDefine::message_ok), "OK");
  EXPECT_EQ(MessageMasterAccessor::GetMessage("game_error"), "エラー");
  EXPECT_EQ(MessageMasterAccessor::GetFormatMessage(Velmo::MessageDefine::friend_before_day, {3}), "3日前");
  Velmo::MasterData::MessageServices::SetUILanguageProvider([] { return MessageMasterAccessor::LANGUAGE_KOREAN; });
  EXPECT_EQ(MessageMasterAccessor::GetMessage(Velmo::MessageDefine::message_cancel), "취소");
  EXPECT_FALSE(Velmo::Game::DTOCache::instance().Exists("message")) << "the copy stays out of the table cache";
  EXPECT_FALSE(MasterDataManager::instance().LastError("master/message").has_value());
}

TEST_F(BuiltInResourcesTest, AResourceRegisteredWithTheEngineTakesPrecedence) {
  Velmo::Engine::Resources::RegisterText("master/message", "id,messageId,message,messageKo\n471,message_ok,Go,가\n");
  EXPECT_EQ(MessageMasterAccessor::GetMessage(Velmo::MessageDefine::message_ok), "Go");
  EXPECT_EQ(MessageMasterAccessor::GetMessage(Velmo::MessageDefine::message_cancel), "");
}

TEST_F(BuiltInResourcesTest, EveryMessageTheCodeCitesIsShippedUnderItsName) {
  auto messages = MasterDataManager::instance().LoadBuiltIn<DTO::DTOMessageContainer>("message");
  ASSERT_NE(messages, nullptr) << MasterDataManager::instance().LastError("master/message")->message;
  const std::map<std::string, int32_t> ids = MessageDefineIds();
  ASSERT_GT(ids.size(), 400u);

  // Each shipped row under a MessageDefine name is that constant, with both
  // texts. A row cited only by its id (the download flow's texts) has a
  // name of its own, which must not be one MessageDefine gives another id,
  // and its id must not be one MessageDefine names otherwise.
  std::map<int32_t, std::string> names;
  for (const auto& [name, id] : ids) names.emplace(id, name);
  for (const DTO::DTOMessage& row : messages->dataList()) {
    SCOPED_TRACE(row.messageId);
    auto it = ids.find(row.messageId);
    if (it != ids.end()) {
      EXPECT_EQ(it->second, row.id);
    } else {
      EXPECT_FALSE(names.contains(row.id)) << "id " << row.id << " is MessageDefine's " << names[row.id];
    }
    EXPECT_FALSE(row.message.empty());
    EXPECT_FALSE(row.messageKo.empty());
  }

  const std::map<std::string, std::string> cited = CitedMessageNames();
  ASSERT_FALSE(cited.empty());
  for (const auto& [name, file] : cited) {
    SCOPED_TRACE(name + " cited in " + file);
    auto id = ids.find(name);
    ASSERT_NE(id, ids.end()) << "not a MessageDefine name";
    const DTO::DTOMessage* row = messages->Item(id->second);
    ASSERT_NE(row, nullptr) << "missing from masterdata/resources/master/message.csv";
    EXPECT_EQ(row->messageId, name);
  }
}

TEST_F(BuiltInResourcesTest, TheShippedConstantsHoldTheServicePhaseDates) {
  auto constants = MasterDataManager::instance().LoadBuiltIn<DTO::DTOConstantContainer>("constant");
  ASSERT_NE(constants, nullptr);
  // The date functions of the app shell read these rows of the built-in copy:
  // album from 64, service end 66, refund 67 to 68; each a date, in order.
  Velmo::Engine::DateTime previous;
  for (int32_t id : {64, 66, 67, 68}) {
    SCOPED_TRACE(id);
    const DTO::DTOConstant* row = constants->Item(id);
    ASSERT_NE(row, nullptr);
    std::optional<Velmo::Engine::DateTime> date = Velmo::Engine::DateTime::Parse(row->value);
    ASSERT_TRUE(date.has_value()) << row->value;
    EXPECT_LE(previous, *date);
    previous = *date;
  }
  EXPECT_TRUE(Velmo::MasterData::BuiltInResources::Shipped("master/constant").has_value());
  EXPECT_FALSE(Velmo::MasterData::BuiltInResources::Shipped("master/nothing").has_value());
}

}  // namespace
