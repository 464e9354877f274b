// The header over a player filled from the user-info fixture and a pinned
// server clock: one refill per store change while a part belongs to the
// current type, the point values and countdowns at their bounds, the level
// gauge, visibility, and the first-visit tips that open once per page key
// (per event for event pages), never during a tutorial step.
#include "app/widgets/header.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header_point_items.h"
#include "engine/json/record_mapper.h"
#include "player/records/user.h"
#include "player/store/user_data.h"
#include "tests/app/settings/settings_fixture.h"
#include "tests/app/tutorial/idle_stage.h"
#include "tools/pinned_clock.h"

namespace Velmo::App {
namespace {

using Engine::DateTime;
using Engine::GameObject;
using Engine::TimeSpan;
using Player::UserData;

// Wraps the player record so that the fixture text can be read in one call; SetUp passes only the
// inner record on to the store.
struct UserInfo {
  Player::User User;
};
// Boost.Describe reports only the members listed here, so a member added to the struct has to be
// added to this list as well. The empty pair of parentheses means no base classes.
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

// A part that counts its refills.
class CountingItem : public Engine::ComponentBase<CountingItem, HeaderItem> {
 public:
  // The pointer is used unchecked, so a test has to set count before the part's first refill.
  void InitializeUI() override { ++*count; }
  int* count = nullptr;
};

// SetUp writes small tables into the package folder, loads the fixture player into the store and
// runs one frame. Tests then change the store, the clock or the header type, step the harness and
// read the bar back by path through TextAt and ShownAt. Expected numbers come from these tables
// together with the pinned clock, so a change to a table row moves the expectations of several
// tests.
class HeaderTest : public AppTests::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    const auto package = root / "package";
    // An output stream does not create folders, so this has to come before the first table. Each
    // stream below is a temporary that closes at the end of its statement, which leaves the file
    // complete for later readers.
    std::filesystem::create_directories(package);
    // The short time texts keep the expected countdowns readable: "left " followed by "2m" and
    // "30s" gives "left 2m30s".
    std::ofstream(package / "message.csv") << UI::Testing::kMessages << "112,message_close,閉じる,닫기\n"
                                           << "470,form_fraction,{0}/{1},{0}/{1}\n"
                                           << "656,work_remain_time,left ,left \n"
                                           << "844,form_time_min,{0}m,{0}m\n"
                                           << "845,form_time_sec,{0}s,{0}s\n";
    // Experience is cumulative: level 2 runs from 1000000 to 3000000, so its gauge spans 2000000.
    // The maxima at level 2 are 40 lesson points and 8 work points.
    std::ofstream(package / "level.csv") << "id,totalExperience,maxLp,maxAp\n"
                                            "1,0,30,5\n2,1000000,40,8\n3,3000000,50,10\n";
    std::ofstream(package / "constant.csv") << "id,name,value\n22,MAX_LEVEL,3\n";
    // The last column is the recovery interval in minutes, 5 for lessons and 30 for work. It
    // decides both the points still missing and the countdown.
    std::ofstream(package / "point.csv") << "id,type,name,upperLimit,recoveryMinutes\n"
                                            "1,Lesson,LP,999,5\n2,Activity,AP,999,30\n";
    std::ofstream(package / "tips.csv") << "id,pageKey,image,description\n1,MemoryCardStory,t1,message_ok\n";
    Header::RegisterLayoutType();
    Engine::ComponentRegistry::Register<CountingItem>("CountingItem");
    std::ifstream in(VELMO_USER_INFO_FIXTURE);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UserInfo info;
    ASSERT_TRUE(Engine::Json::Read(text, info).IsOk());
    UserData::UpdateUserData(info.User);
    // Store changes reach the parts on a frame step, so the change made by this load is spent
    // before a test starts to count.
    harness.Step();
  }

  // Needed before a test that opens tips, since they appear as popups. The loader is set before
  // Initialize, and the wait ends when the popups call back.
  void ReadyPopups() {
    store = std::make_shared<UI::Testing::StandInBundles>(root / "bundles",
                                                          Engine::LayoutFiles::SourceFolder() / "bundles");
    UI::PopupFactory::SetLoader(store);
    bool ready = false;
    Popups().Initialize([&ready] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&ready] { return ready; }, 20));
  }

  Header* Installed() {
    Header* header = Header::Install();
    // ASSERT_NE cannot be used in a function that returns a value, so the callers assert on the
    // pointer themselves before using it.
    EXPECT_NE(header, nullptr);
    return header;
  }
  // "(hidden)" keeps a hidden text apart from one that is shown but empty, as the countdown is at
  // full points. A missing object also reads as hidden; a shown one must have a Text component.
  std::string TextAt(const std::string& path) {
    GameObject* o = Engine::UIDriver::Find("Header/Bar/" + path);
    return o && o->activeInHierarchy() ? o->GetComponent<Engine::Text>()->text : std::string("(hidden)");
  }
  bool ShownAt(const std::string& path) {
    GameObject* o = Engine::UIDriver::Find("Header/Bar/" + path);
    return o && o->activeInHierarchy();
  }

  // 11:12:30 is 7 min 30 s before the fixture's lesson points are full.
  Tools::PinnedClock clock{DateTime::FromCivil(2024, 4, 1, 11, 12, 30)};
  std::shared_ptr<UI::Testing::StandInBundles> store;
};

TEST_F(HeaderTest, ThePartsRefillOncePerFrameOfChangesAndOnlyWhileTheyBelongToTheType) {
  // The run's header gives way to a bar of one counting part.
  ASSERT_TRUE(Header::exists());
  harness.runtime().Destroy(Header::instance().gameObject());
  // One frame lets the destruction take effect, so the bar built below is the only header.
  harness.Step();
  ASSERT_FALSE(Header::exists());
  int refills = 0;
  GameObject* root = GameObject::Create("Bar");
  GameObject* part = GameObject::Create("Part", root);
  auto* item = part->AddComponent<CountingItem>();
  item->count = &refills;
  item->_activeHeaderTypes = {HeaderType::Normal, HeaderType::Home};
  // Added last because the header gathers and hides its parts while it is being added. By then the
  // part has to be a child with its counter and types set.
  auto* header = root->AddComponent<Header>();
  ASSERT_EQ(header->items().size(), 1u);
  EXPECT_FALSE(part->activeSelf()) << "every part starts hidden";

  header->ChangeType(HeaderType::Normal);
  // The same type again is no shortcut: the part is filled at once, without a step. Had the second
  // call registered the part twice, the next store change would give two refills.
  header->ChangeType(HeaderType::Normal);
  EXPECT_EQ(refills, 2) << "each change of type fills the part once";
  EXPECT_TRUE(part->activeSelf());

  // Two different values change before one step, so the count may go from 2 to 3 but not to 4.
  UserData::set_experience(UserData::experience() + 10);
  UserData::set_lpStock(UserData::lpStock() + 1);
  harness.Step();
  EXPECT_EQ(refills, 3) << "two changes in one frame, registered once: one refill";
  harness.Step();
  EXPECT_EQ(refills, 3) << "no change, no refill";

  // Title is not among the part's types, so this call hides the part without filling it and the
  // count stays at 3.
  header->ChangeType(HeaderType::Title);
  EXPECT_FALSE(part->activeSelf());
  UserData::set_apStock(UserData::apStock() + 1);
  harness.Step();
  EXPECT_EQ(refills, 3) << "a hidden part is off the notification";
}

TEST_F(HeaderTest, ThePointCountdownAtItsBounds) {
  struct Case {
    const char* name;
    TimeSpan remaining;
    int interval;
    std::string countdown;
    int value;  // maximum 40, stock 3
  };
  const std::vector<Case> cases = {
      {"7 min 30 s, interval 5", TimeSpan::FromSeconds(450), 5, "left 2m30s", 40 - 2 + 3},
      {"exactly 10 min: the minute part is left out", TimeSpan::FromMinutes(10), 5, "left 0s", 40 - 2 + 3},
      {"exactly one interval", TimeSpan::FromMinutes(5), 5, "left 0s", 40 - 1 + 3},
      {"one second", TimeSpan::FromSeconds(1), 5, "left 1s", 40 - 1 + 3},
      {"59 s and a half", TimeSpan::FromSeconds(59.5), 5, "left 59s", 40 - 1 + 3},
      {"full", TimeSpan(), 5, "", 40 + 3},
      {"past full", -TimeSpan::FromMinutes(3), 5, "", 40 + 3},
      {"no interval (point table never loaded)", TimeSpan::FromSeconds(450), 0, "left 30s", 40 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HeaderPointView view = ComputeHeaderPoint(c.remaining, 40, 3, c.interval);
    EXPECT_EQ(view.countdown, c.countdown);
    EXPECT_EQ(view.value, c.value);
    EXPECT_EQ(view.maximum, 40);
  }
}

TEST_F(HeaderTest, TheFixturePlayersStandingOnTheBar) {
  Header* header = Installed();
  ASSERT_NE(header, nullptr);
  header->ChangeType(HeaderType::Normal);
  harness.Step();
  // Level 2 of 3: 2456789 - 1000000 of 3000000 - 1000000.
  EXPECT_EQ(TextAt("Level/LevelText"), "2");
  EXPECT_EQ(TextAt("Level/ExpText"), "1456789/2000000");
  EXPECT_FLOAT_EQ(Engine::UIDriver::Find("Header/Bar/Level/ExpGauge")->GetComponent<Engine::Slider>()->value(),
                  1456789.0f / 2000000.0f);
  EXPECT_FALSE(ShownAt("Level/LvMax"));
  // Lessons: full at 11:20, 2 points missing, 3 in stock: above the maximum.
  EXPECT_EQ(TextAt("LessonPoint/Countdown"), "left 2m30s");
  // Value and Exceeded take turns. 40 - 2 + 3 = 41 lies above the maximum, so the number moves to
  // Exceeded; exactly 40 still uses Value, as the end of this test shows.
  EXPECT_FALSE(ShownAt("LessonPoint/Value"));
  EXPECT_EQ(TextAt("LessonPoint/Exceeded"), "41");
  EXPECT_EQ(TextAt("LessonPoint/Max"), "40");
  // The gauge stops at 1 although 41/40 is more.
  EXPECT_FLOAT_EQ(Engine::UIDriver::Find("Header/Bar/LessonPoint/Gauge")->GetComponent<Engine::Slider>()->value(), 1);
  // Work: full at 13:05 (112.5 min), interval 30: 4 missing, 12 in stock.
  EXPECT_EQ(TextAt("WorkPoint/Countdown"), "left 22m30s");
  EXPECT_EQ(TextAt("WorkPoint/Exceeded"), "16");
  EXPECT_TRUE(ShownAt("WorkPoint/Pips/Pip9"));

  // The countdown moves with the clock; the stock spent brings the value
  // text back.
  Tools::PinnedClock::Set(DateTime::FromCivil(2024, 4, 1, 11, 19, 59));
  // One second before full still counts as one missing point: 40 - 1 + 0 = 39.
  UserData::set_lpStock(0);
  harness.Step();
  EXPECT_EQ(TextAt("LessonPoint/Countdown"), "left 1s");
  EXPECT_EQ(TextAt("LessonPoint/Value"), "39");
  EXPECT_FALSE(ShownAt("LessonPoint/Exceeded"));
  EXPECT_FLOAT_EQ(Engine::UIDriver::Find("Header/Bar/LessonPoint/Gauge")->GetComponent<Engine::Slider>()->value(),
                  39.0f / 40.0f);
  Tools::PinnedClock::Set(DateTime::FromCivil(2024, 4, 1, 11, 20, 0));
  // Only the clock has moved since the last step, so the countdown has to follow time without any
  // store change.
  harness.Step();
  EXPECT_EQ(TextAt("LessonPoint/Countdown"), "");
  EXPECT_EQ(TextAt("LessonPoint/Value"), "40");

  // A type without the level leaves it hidden and untouched by changes.
  header->ChangeType(HeaderType::Title);
  EXPECT_FALSE(ShownAt("Level"));
  EXPECT_TRUE(ShownAt("Diamond"));
  EXPECT_TRUE(ShownAt("TitleArea"));
}

TEST_F(HeaderTest, VisibilityWithAndWithoutFade) {
  Header* header = Installed();
  ASSERT_NE(header, nullptr);
  // Without a fade the change is complete on return, so no step is needed before the checks.
  header->SetVisible(false);
  EXPECT_FALSE(ShownAt(""));
  EXPECT_FLOAT_EQ(header->canvasGroup()->alpha, 0);
  header->SetVisible(true, true);
  // The fade is still running after 0.2 s and over after 0.4 s. Changing its length may require
  // new waits here.
  harness.StepSeconds(0.2);
  EXPECT_FALSE(header->canvasGroup()->gameObject()->activeSelf()) << "hidden until the fade ends";
  harness.StepSeconds(0.2);
  EXPECT_TRUE(header->canvasGroup()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(header->canvasGroup()->alpha, 1);
}

TEST_F(HeaderTest, FirstVisitTipsOpenOncePerPageKeyAndEvent) {
  ReadyPopups();
  Header* header = Installed();
  ASSERT_NE(header, nullptr);
  header->ChangeType(HeaderType::Title);
  UI::PopupManager& popups = UI::PopupManager::instance();
  // Counts the popups one visit opens. The first wait gives the tips time to open; clearing and
  // waiting again makes the next visit start from zero.
  const auto openedAfter = [&](const std::string& key, int eventId) {
    header->SetTitle("Story", key, eventId);
    harness.StepSeconds(0.5);
    const int opened = popups.OpenedPopupCount();
    popups.Clear();
    harness.StepSeconds(0.5);
    return opened;
  };
  EXPECT_EQ(openedAfter("MemoryCardStory", 0), 1);
  EXPECT_EQ(AppliSaveData::showTipsPageKeys(), std::vector<std::string>{"MemoryCardStory"});
  EXPECT_TRUE(ShownAt("TitleArea/TipsButton"));
  EXPECT_EQ(TextAt("TitleArea/TitleText"), "Story");
  EXPECT_EQ(openedAfter("MemoryCardStory", 0), 0) << "a later visit only offers the button";
  EXPECT_EQ(openedAfter("MemoryCardStory", 12), 1);
  EXPECT_EQ(openedAfter("MemoryCardStory", 13), 1) << "another event's page opens its tips again";
  // Event 0 stores the bare page key, any other event used here stores key:event, so events 12 and
  // 13 count as separate first visits.
  EXPECT_EQ(AppliSaveData::showTipsPageKeys(),
            (std::vector<std::string>{"MemoryCardStory", "MemoryCardStory:12", "MemoryCardStory:13"}));

  // During a tutorial step nothing opens and nothing is recorded.
  TutorialTests::HoldIdleStage();
  // Without a running step, the zero expected next would prove nothing about tutorials.
  ASSERT_TRUE(Tutorial::TutorialManager::HasAnyStep());
  EXPECT_EQ(openedAfter("Gacha", 0), 0);
  // The stage has to go before the next visits, or it would hold back their tips too.
  Tutorial::TutorialManager::instance().DestroyComponents();
  ASSERT_FALSE(Tutorial::TutorialManager::HasAnyStep());

  // No page key: no button and nothing recorded; tips switched off: the
  // button stays hidden.
  EXPECT_EQ(openedAfter("", 0), 1) << "an empty key is a key";
  header->SetTitle("Plain", std::nullopt, 0);
  EXPECT_FALSE(ShownAt("TitleArea/TipsButton"));
  header->_enableTips = false;
  EXPECT_EQ(openedAfter("Lesson", 0), 0);
  EXPECT_FALSE(ShownAt("TitleArea/TipsButton"));
  // Four entries are the three story keys and the empty key. The tutorial visit, the title without
  // a key and the visit with tips off added none.
  EXPECT_EQ(AppliSaveData::showTipsPageKeys().size(), 4u);
}

}  // namespace
}  // namespace Velmo::App
