// The home page's parameter for the login bonus page: only an answer with
// at least one reward and a login record opens the page.
#include "app/navigation/login_bonus_param.h"

#include <gtest/gtest.h>

#include "engine/json/record_mapper.h"

namespace Velmo::App {
namespace {

TEST(LoginBonusParamTest, OnlyRewardsWithALoginRecordOpenThePage) {
  struct Case {
    const char* answer;
    bool opens;
  };
  const Case cases[] = {
      {R"({"User": {"Login": {"Bonus": [{"id": 1, "bonusId": 2, "day": 3}]}}, "Reward": [{"type": 1}]})", true},
      {R"({"User": {}, "Reward": [{"type": 1}]})", false},  // no login record
      {R"({"User": {"Login": {"Bonus": [{"id": 1, "bonusId": 2, "day": 3}]}}, "Reward": []})", false},
      {R"({"User": {"Login": {"Bonus": []}}})", false},  // no reward list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    API::UserLogin::Response answer;
    ASSERT_TRUE(Engine::Json::Read(c.answer, answer).IsOk());
    auto param = LoginBonusParam::FromLoginAnswer(answer);
    ASSERT_EQ(param != nullptr, c.opens);
    if (!param) continue;
    EXPECT_EQ(param->changeSceneMask, "not_change");
    ASSERT_EQ(param->Login->Bonus.size(), 1u);
    EXPECT_EQ(param->Login->Bonus[0].bonusId, 2);
    EXPECT_EQ(param->Login->Bonus[0].day, 3);
  }
}

}  // namespace
}  // namespace Velmo::App
