// The home concierge over the user-info fixture's player and a pinned server
// clock: the line by time of day at the bounds of the day's parts, themes
// running strictly inside their term, no line twice in a row, the 30 s
// refresh on game time that stops when no other line qualifies, the first
// name put in literally, and a player without the home card.
#include "pages/home/widgets/mypage_character_concierge_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_list_param.h"
#include "engine/json/record_mapper.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "player/records/user.h"
#include "player/store/user_data.h"
#include "tests/app/settings/settings_fixture.h"
#include "tools/pinned_clock.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {
namespace {

using Engine::DateTime;
using Player::UserData;
using View = MypageCharacterConciergeView;

struct UserInfo {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

// The fixture's home card 1000006 is of master 106; the test's card table gives it member 3.
constexpr int kChara = 3;

class ConciergeTest : public AppTests::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    std::ifstream in(VELMO_USER_INFO_FIXTURE);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UserInfo info;
    ASSERT_TRUE(Engine::Json::Read(text, info).IsOk());
    UserData::UpdateUserData(info.User);
    WriteTable("card", "id,charaId\n106,3\n");
    WriteTable("chara", "id,name\n1,A\n2,B\n3,C\n");
    WriteTable("chara/concierge/message",
               "id,messageId,message,messageKo\n1,hello,Hello [:firstName]!,안녕 [:firstName]!\n"
               "2,morning,Good morning,좋은 아침\n");
    WriteTypes("");
    // One line of any time, one per part of the day.
    WriteLines(
        "1,1,0,hello,v1\n"
        "2,1,1,morning,v2\n"
        "3,1,2,l3,v3\n"
        "4,1,3,l4,v4\n"
        "5,1,4,l5,v5\n"
        "6,1,5,l6,v6\n");
    harness.Step();
  }

  void WriteTypes(const std::string& themes) {
    WriteTable("chara/concierge/home/type",
               "id,type,startAt,endAt,description\n1,1,2024-01-01 00:00:00,2099-12-31 23:59:59,default\n" + themes);
  }
  void WriteLines(const std::string& rows) {
    WriteTable("chara/concierge/home/" + std::to_string(kChara), "id,type,time,serif,voice\n" + rows);
  }

  // Every line id that many picks give.
  static std::set<int> Picks(bool isFirst, int currentId = 0) {
    View::Line current;
    current.id = currentId;
    std::set<int> ids;
    for (int i = 0; i < 300; ++i) ids.insert(View::GetConciergeMaster(kChara, current, isFirst).id);
    return ids;
  }

  View* Instantiate() {
    auto layout = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                                "resources/components/mypage/MypageCharacterConciergeView.json");
    EXPECT_TRUE(layout) << "error: " << layout.error;
    if (!layout) return nullptr;
    Engine::GameObject* object = harness.runtime().Instantiate(*layout.root, nullptr);
    return object->GetComponent<View>();
  }
  std::string Serif() const {
    return Engine::UIDriver::Find("MypageCharacterConciergeView/Balloon/Serif")->GetComponent<Engine::Text>()->text;
  }

  Tools::PinnedClock clock{DateTime::FromCivil(2026, 5, 10, 9, 0, 0)};
};

TEST_F(ConciergeTest, TheTimeOfDayPicksLinesOfItsPartAndOfAnyTime) {
  struct Case {
    int hour, minute;
    int timeType;
    std::set<int> lines;
  };
  const Case cases[] = {
      {4, 59, 5, {1, 6}},  {5, 0, 1, {1, 2}}, {10, 59, 1, {1, 2}}, {11, 0, 2, {1, 3}},
      {16, 59, 3, {1, 4}}, {17, 30, -1, {1}}, {18, 0, 4, {1, 5}},  {0, 0, 5, {1, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    Tools::PinnedClock::Set(DateTime::FromCivil(2026, 5, 10, c.hour, c.minute, 0));
    EXPECT_EQ(View::GetCurrentTimeType(), c.timeType);
    EXPECT_EQ(Picks(true), c.lines);
  }
}

TEST_F(ConciergeTest, ARunningThemeLeadsTheFirstPickAndNoPickRepeatsTheLineShown) {
  WriteLines(
      "1,1,0,hello,v1\n"
      "2,1,0,morning,v2\n"
      "10,2,0,t10,v10\n"
      "11,2,1,t11,v11\n"
      "12,2,4,t12,v12\n");
  struct Case {
    const char* what;
    const char* startAt;
    const char* endAt;
    std::set<int> first;
    std::set<int> later;  // after line 10
  };
  const Case cases[] = {
      {"from yesterday to tomorrow", "2026-05-09 09:00:00", "2026-05-11 09:00:00", {10, 11}, {1, 2, 11}},
      {"starting now is not running yet", "2026-05-10 09:00:00", "2026-05-11 09:00:00", {1, 2}, {1, 2}},
      {"ending now has ended", "2026-05-09 09:00:00", "2026-05-10 09:00:00", {1, 2}, {1, 2}},
      {"an unreadable date", "soon", "2026-05-11 09:00:00", {1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteTypes(std::string("2,5,") + c.startAt + "," + c.endAt + ",theme\n");
    EXPECT_EQ(Picks(true), c.first);
    EXPECT_EQ(Picks(false, 10), c.later);
  }
  // A line whose type row is missing never makes a theme current.
  WriteTypes("");
  EXPECT_EQ(Picks(true), (std::set<int>{1, 2}));
}

TEST_F(ConciergeTest, TheFixturePlayersCardSpeaksAndRefreshesEveryThirtySecondsOfGameTime) {
  View* view = Instantiate();
  ASSERT_NE(view, nullptr);
  int finished = 0;
  view->Initialize([&finished] { ++finished; });
  EXPECT_EQ(finished, 1);
  ASSERT_TRUE(view->isInitialized());
  EXPECT_EQ(view->charaId(), kChara);
  // 9:00: the line of any time or the morning line.
  const int first = view->currentLine().id;
  EXPECT_TRUE(first == 1 || first == 2) << first;
  EXPECT_EQ(Serif(), first == 1 ? "Hello Aoi!" : "Good morning");
  EXPECT_EQ(Engine::UIDriver::Find("MypageCharacterConciergeView/NameImage")->GetComponent<Engine::Image>()->sprite,
            "mypage_chara_name_03");
  EXPECT_FLOAT_EQ(view->remainingTime(), View::INTERVAL);

  harness.StepSeconds(29.0);
  EXPECT_EQ(view->currentLine().id, first) << "not before 30 s";
  harness.StepSeconds(1.5);
  EXPECT_NE(view->currentLine().id, first) << "two lines qualify: the refresh takes the other";
  EXPECT_GT(view->remainingTime(), 28.0f);

  view->Initialize([&finished] { ++finished; });
  EXPECT_EQ(finished, 2) << "a second call only calls back";
}

TEST_F(ConciergeTest, WithASingleLineTheRefreshStopsAndATapFindsNothingEither) {
  WriteLines("1,1,0,hello,v1\n");
  View* view = Instantiate();
  ASSERT_NE(view, nullptr);
  view->Initialize();
  ASSERT_EQ(view->currentLine().id, 1);
  harness.StepSeconds(31.0);
  EXPECT_EQ(view->currentLine().id, 1);
  EXPECT_LE(view->remainingTime(), 0.0f) << "the countdown stops";
  harness.StepSeconds(60.0);
  EXPECT_LE(view->remainingTime(), 0.0f);
  ASSERT_TRUE(Engine::UIDriver::Tap("MypageCharacterConciergeView"));
  harness.Step();
  EXPECT_EQ(view->currentLine().id, 1);
  EXPECT_EQ(Serif(), "Hello Aoi!");
}

TEST_F(ConciergeTest, NoHomeCardOrNoLineLeavesTheViewEmptyAndTheHomePageGoesOn) {
  struct Case {
    const char* what;
    int favorite;
    const char* lines;
  };
  const Case cases[] = {
      {"no owned card of the home card id", 42, "1,1,0,hello,v1\n"},
      {"no line at the first pick", 1000006, "1,1,3,hello,v1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserData::set_mypageFavoriteUserCardId(c.favorite);
    WriteLines(c.lines);
    View* view = Instantiate();
    ASSERT_NE(view, nullptr);
    bool finished = false;
    view->Initialize([&finished] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_FALSE(view->isInitialized());
    EXPECT_EQ(view->currentLine().id, 0);
    EXPECT_EQ(Serif(), "");
    harness.runtime().Destroy(view->gameObject());
    harness.Step();
  }
}

TEST_F(ConciergeTest, ALongTapOffersTheCardListToChooseAnotherHomeCard) {
  View* view = Instantiate();
  ASSERT_NE(view, nullptr);
  view->Initialize();
  UI::PopupManager& popups = Popups();
  ASSERT_TRUE(Engine::UIDriver::PointerDown("MypageCharacterConciergeView"));
  harness.StepSeconds(0.5);
  ASSERT_TRUE(harness.RunUntil([&] { return popups.OpenedPopupCount() == 1; }, 50));
  harness.StepSeconds(0.5);
  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  harness.Step();
  EXPECT_EQ(popups.OpenedPopupCount(), 0);
  auto& navigator = Game::AppliSceneManager::instance();
  EXPECT_EQ(navigator.pageName(), "cardlist");
  ASSERT_FALSE(navigator.SceneParamList().empty());
  auto* param = dynamic_cast<App::CardListParam*>(navigator.SceneParamList().back().get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->changeSceneMask, "card");
}

TEST_F(ConciergeTest, TheFirstNameGoesInLiterallyAndOpensNoTag) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"Aoi", "Hello Aoi!"},
      {"<color=#FF0000FF>Aoi</color>",
       "Hello <\xE2\x80\x8B"
       "color=#FF0000FF>Aoi<\xE2\x80\x8B/color>!"},
      {"[:firstName]", "Hello [:firstName]!"},
      {"{0}", "Hello {0}!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(View::LineText("hello", c.name, 1), c.shown);
  }
  EXPECT_EQ(View::LineText("missing_line", "Aoi", 1), "missing_line") << "a name the table lacks shows itself";
}

}  // namespace
}  // namespace Velmo::Pages::Home
