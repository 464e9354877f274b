// The front end's loop over a small UI: a page "start" whose button opens a
// confirmation popup, whose positive button closes it and changes to the
// page "next". A scripted run prints the same transcript every time; bad
// taps are error lines; "wait" taps a widget that shows late; the end of
// the input or "q" ends the run cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "cli/play/play_clock.h"
#include "cli/play/play_loop.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "framework/game/scene_object_manager.h"
#include "framework/scene/scene_manager.h"
#include "server/command_options.h"
#include "tests/ui/ui_test_support.h"

namespace {

using namespace Velmo;
using Cli::Play::PlayOptions;
using Cli::Play::RunPlay;

class StartPage : public Engine::ComponentBase<StartPage, Game::PageSceneRoot<>> {
 public:
  void Start() override {
    Engine::GameObject* open = gameObject()->Find("Open");
    open->GetComponent<Engine::Button>()->onClick.AddListener([] {
      UI::PopupManager::instance().OpenMessagePopup(
          UI::MessagePopup::Param{"Leave", "Go to the next page?", "No", "Yes", ""},
          [] { UI::PopupManager::instance().Pop(); },
          [] {
            UI::PopupManager::instance().Pop();
            Game::SceneManager::instance().ChangePageScene("next");
          });
    });
  }
};

class NextPage : public Engine::ComponentBase<NextPage, Game::PageSceneRoot<>> {};

// A page of the widgets one types into and chooses in; it counts the
// device back keys it hears.
class FormPage : public Engine::ComponentBase<FormPage, Game::PageSceneRoot<>> {
 public:
  static int& BackKeys() {
    static int keys = 0;
    return keys;
  }

 protected:
  void Update() override {
    if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) ++BackKeys();
  }
};

std::unique_ptr<Engine::GameObject> BuildFormPage() {
  auto root = Engine::GameObject::CreatePrototype("form");
  root->AddComponent<FormPage>();
  Engine::GameObject::Create("Name", root.get())->AddComponent<Engine::InputField>();
  auto* kind = Engine::GameObject::Create("Kind", root.get())->AddComponent<Engine::Dropdown>();
  kind->AddOptions({"Vocal", "Dance", "Visual"});
  Engine::GameObject::Create("Sound", root.get())->AddComponent<Engine::Toggle>()->isOn = true;
  return root;
}

template <class Root>
std::unique_ptr<Engine::GameObject> BuildPage(const std::string& name, const std::string& text, bool withButton) {
  auto root = Engine::GameObject::CreatePrototype(name);
  root->AddComponent<Root>();
  Engine::GameObject::Create("Caption", root.get())->AddComponent<Engine::Text>()->text = text;
  if (withButton) {
    Engine::GameObject* open = Engine::GameObject::Create("Open", root.get());
    open->AddComponent<Engine::Button>();
    Engine::GameObject::Create("Label", open)->AddComponent<Engine::Text>()->text = "Open";
  }
  return root;
}

// A page that shows its button only after three seconds with nothing else
// changing, as a page that plays on by itself does.
class LatePage : public Engine::ComponentBase<LatePage, Game::PageSceneRoot<>> {
 protected:
  void Update() override {
    _waited += Engine::Time::deltaTime();
    if (_waited >= 3.0) gameObject()->Find("Late")->SetActive(true);
  }

 private:
  double _waited = 0;
};

std::unique_ptr<Engine::GameObject> BuildLatePage() {
  auto root = Engine::GameObject::CreatePrototype("later");
  root->AddComponent<LatePage>();
  Engine::GameObject* late = Engine::GameObject::Create("Late", root.get());
  late->AddComponent<Engine::Button>();
  late->SetActive(false);
  return root;
}

// A page of the other gestures: a widget that tells how long it was held,
// a scroll view of ten rows, and a button that quits the app.
class HoldProbe : public Engine::ComponentBase<HoldProbe>,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler {
 public:
  static double& Held() {
    static double held = 0;
    return held;
  }
  void OnPointerDown(Engine::PointerEventData&) override { down_ = Engine::Time::time(); }
  void OnPointerUp(Engine::PointerEventData&) override { Held() = Engine::Time::time() - down_; }

 private:
  double down_ = 0;
};

class ToolsPage : public Engine::ComponentBase<ToolsPage, Game::PageSceneRoot<>> {
 public:
  void Start() override {
    gameObject()->Find("Quit")->GetComponent<Engine::Button>()->onClick.AddListener([] { Engine::Device::Quit(); });
  }
};

std::unique_ptr<Engine::GameObject> BuildToolsPage() {
  auto root = Engine::GameObject::CreatePrototype("tools");
  root->AddComponent<ToolsPage>();
  Engine::GameObject* hold = Engine::GameObject::Create("Hold", root.get());
  hold->AddComponent<Engine::Button>();
  hold->AddComponent<HoldProbe>();
  Engine::GameObject::Create("Quit", root.get())->AddComponent<Engine::Button>();
  Engine::GameObject* list = Engine::GameObject::Create("List", root.get());
  auto* view = list->AddComponent<Engine::ScrollRect>();
  view->horizontal = false;
  Engine::GameObject* viewport = Engine::GameObject::Create("Viewport", list);
  view->viewport = viewport->AddComponent<Engine::RectTransform>();
  view->viewport->SetSize(100, 200);
  Engine::GameObject* content = Engine::GameObject::Create("Content", viewport);
  view->content = content->AddComponent<Engine::RectTransform>();
  view->content->SetSize(100, 1000);
  for (int i = 0; i < 10; ++i)
    Engine::GameObject::Create("Row" + std::to_string(i), content)->AddComponent<Engine::RectTransform>();
  return root;
}

// The session the loop drives: this test's frame harness, with the scene
// manager's page controller telling the page on top.
class HarnessSession : public Cli::Play::PlaySession {
 public:
  explicit HarnessSession(Engine::Testing::FrameHarness& harness) : harness_(harness) {}

  bool Start(std::string&) override {
    Game::SceneManager::instance().ChangePageScene(firstPage);
    ++starts;
    return true;
  }
  void Step() override { harness_.Step(1); }
  double FrameSeconds() const override { return 0.1; }
  bool IsBusy() const override {
    if (Game::SceneManager::instance().isProgressing()) return true;
    auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
    return top && top->isDoingAnimation();
  }
  std::string CurrentPage() const override {
    const auto& pages = Game::SceneManager::instance().pageSceneController().sceneRootInfos();
    return pages.empty() ? "" : pages.back().rootName();
  }
  std::optional<std::chrono::system_clock::time_point> GameDate() const override {
    if (!clock) return std::nullopt;
    return clock->Now();
  }
  bool MoveGameDate(const Cli::Play::DateMove& move, std::string& error) override {
    if (!clock) return PlaySession::MoveGameDate(move, error);
    clock->Move(move);
    return true;
  }
  int starts = 0;
  std::string firstPage = "start";
  // A clock of its own, when the test gives one.
  Cli::Play::PlayClock* clock = nullptr;

 private:
  Engine::Testing::FrameHarness& harness_;
};

class PlayLoopTest : public UI::Testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Game::SceneObjectManager::ResetForTests();
    Engine::Resources::RegisterLayout("start", [] { return BuildPage<StartPage>("start", "Welcome", true); });
    Engine::Resources::RegisterLayout("next", [] { return BuildPage<NextPage>("next", "You are here", false); });
    Engine::Resources::RegisterLayout("form", [] { return BuildFormPage(); });
    Engine::Resources::RegisterLayout("later", [] { return BuildLatePage(); });
    Engine::Resources::RegisterLayout("tools", [] { return BuildToolsPage(); });
    Popups();
  }
  void TearDown() override {
    Game::SceneObjectManager::ResetForTests();
    UITest::TearDown();
  }

  // One run of the loop over `input` in a fresh UI of its own.
  std::string Run(const std::string& input, int* status = nullptr, bool echo = true,
                  const std::string& firstPage = "start", Cli::Play::PlayClock* clock = nullptr) {
    HarnessSession session(harness);
    session.firstPage = firstPage;
    session.clock = clock;
    std::istringstream in(input);
    std::ostringstream out;
    PlayOptions options;
    options.echoCommands = echo;
    const int rc = RunPlay(session, in, out, options);
    if (status) *status = rc;
    return out.str();
  }

  struct Failure {
    const char* line;
    const char* error;
  };
  // Each line, a script of its own on `page`, prints its error line and
  // ends the run with status 1.
  void ExpectEachFails(std::initializer_list<Failure> failures, const std::string& page) {
    for (const Failure& f : failures) {
      SCOPED_TRACE(f.line);
      int status = -1;
      const std::string failed = Run(std::string(f.line) + "\n", &status, true, page);
      EXPECT_EQ(status, 1);
      EXPECT_NE(failed.find(std::string(f.error) + "\n"), std::string::npos) << failed;
    }
  }
};

constexpr const char* kPopupPath = "PopupManager/MessageSmallPopup/PopupBody/";
const std::string kNothingToTap =
    "note: nothing to tap; an empty line lets the game run until the screen changes, \"back\" presses the back "
    "key\n";

TEST_F(PlayLoopTest, AScriptedRunTapsThroughThePopupToTheNextPage) {
  int status = -1;
  const std::string transcript =
      Run("# open the popup\n1\n\n" + std::string(kPopupPath) + "ButtonRoot/Positive\n", &status);
  EXPECT_EQ(status, 0);
  const std::string popup = std::string("  ") + kPopupPath;
  EXPECT_EQ(transcript,
            "== page start ==\n"
            "popups: none\n"
            "  start/Caption  text \"Welcome\"\n"
            "  [1] start/Open  button\n"
            "  start/Open/Label  text \"Open\"\n"
            "> 1\n"
            "tap start/Open\n"
            "== page start ==\n"
            "popups:\n"
            "  PopupManager/MessageSmallPopup  open\n"
            "  start/Caption  text \"Welcome\"\n"
            "  start/Open  button\n"
            "  start/Open/Label  text \"Open\"\n"
            "  PopupManager/MessageSmallPopup  popup open\n" +
                popup + "Title  text \"Leave\"\n" + popup + "Message  text \"Go to the next page?\"\n" + "  [1] " +
                kPopupPath + "ButtonRoot/Negative  button \"No\" enabled\n" + popup +
                "ButtonRoot/Negative/Label  text \"No\"\n" + "  [2] " + kPopupPath +
                "ButtonRoot/Positive  button \"Yes\" enabled\n" + popup + "ButtonRoot/Positive/Label  text \"Yes\"\n" +
                "> " + kPopupPath + "ButtonRoot/Positive\n" + "tap " + kPopupPath +
                "ButtonRoot/Positive\n"
                "== page next ==\n"
                "popups: none\n"
                "  next/Caption  text \"You are here\"\n" +
                kNothingToTap + "end of input\n");
}

TEST_F(PlayLoopTest, WaitTapsAWidgetOnceItShowsAndGivesUpAtTheTimeLimit) {
  int status = -1;
  const std::string plain = Run("later/Late\n", &status, true, "later");
  EXPECT_EQ(status, 1);
  EXPECT_NE(plain.find("error: nothing to tap at later/Late\n"), std::string::npos) << "the page had settled" << plain;
  const std::string waited = Run("wait later/Late\nwait later/Never\n", &status, true, "later");
  EXPECT_EQ(status, 1) << waited;
  EXPECT_NE(waited.find("> wait later/Late\ntap later/Late\n"), std::string::npos) << waited;
  EXPECT_NE(waited.find("> wait later/Never\nerror: nothing to tap at later/Never within 60 s\n"), std::string::npos)
      << waited;
}

TEST_F(PlayLoopTest, TypeChooseAndBackReachTheirWidgetsAndTheKey) {
  FormPage::BackKeys() = 0;
  int status = -1;
  const std::string transcript =
      Run("type form/Name  Mio Aoi \nchoose form/Kind 3\nchoose form/Kind Dance\nchoose form/Sound off\nback\n",
          &status, true, "form");
  EXPECT_EQ(status, 0) << transcript;
  for (const char* line :
       {"type form/Name\n", "choose form/Kind 3\n", "choose form/Kind Dance\n", "choose form/Sound off\n", "back\n"}) {
    EXPECT_NE(transcript.find(line), std::string::npos) << line << transcript;
  }
  EXPECT_EQ(Engine::UIDriver::Find("form/Name")->GetComponent<Engine::InputField>()->text(), "Mio Aoi")
      << "the text is the rest of the line, trimmed";
  EXPECT_EQ(Engine::UIDriver::Find("form/Kind")->GetComponent<Engine::Dropdown>()->value(), 1);
  EXPECT_FALSE(Engine::UIDriver::Find("form/Sound")->GetComponent<Engine::Toggle>()->isOn);
  EXPECT_EQ(FormPage::BackKeys(), 1);

  // What cannot be done is an error line, and the run ends with status 1.
  ExpectEachFails(
      {
          {"type form/Kind Mio", "error: no input field to type into at form/Kind"},
          {"choose form/Kind Singing", "error: cannot choose \"Singing\" at form/Kind"},
          {"choose form/Kind 4", "error: cannot choose \"4\" at form/Kind"},
          {"choose form/Sound maybe", "error: cannot choose \"maybe\" at form/Sound"},
          {"choose form/Name on", "error: cannot choose \"on\" at form/Name"},
          {"choose form/Kind", "error: usage: choose PATH OPTION"},
          {"type", "error: usage: type PATH TEXT"},
      },
      "form");
}

// A text read off the screen is typed later by name and never printed by
// the commands; a session of one install refuses "install".
TEST_F(PlayLoopTest, ARememberedTextIsTypedByNameAndNeverEchoedBack) {
  int status = -1;
  const std::string transcript =
      Run("type form/Name ab12cd34ef\nremember code form/Name\ntype form/Name -[$code] $$1\n", &status, true, "form");
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_NE(transcript.find("> remember code form/Name\nremember code\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("> type form/Name -[$code] $$1\ntype form/Name\n"), std::string::npos) << transcript;
  EXPECT_EQ(Engine::UIDriver::Find("form/Name")->GetComponent<Engine::InputField>()->text(), "-[ab12cd34ef] $1")
      << "typing sets the field to the text";

  ExpectEachFails(
      {
          {"type form/Name $code", "error: nothing was remembered as code"},
          {"remember code form/Kind", "error: no text to remember at form/Kind"},
          {"remember code form/Name", "error: no text to remember at form/Name"},  // empty
          {"install second", "error: cannot start the install second: this session runs one install only"},
      },
      "form");
}

// Typing sets the field to the text, as a person's select-all and type,
// and "clear" empties it; neither adds to what was there.
TEST_F(PlayLoopTest, TypeSetsTheFieldAndClearEmptiesIt) {
  int status = -1;
  const std::string transcript = Run(
      "type form/Name 星野\ntype form/Name 星野子\nremember name form/Name\nclear form/Name\n", &status, true, "form");
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_NE(transcript.find("  form/Name  input \"星野子\"\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("> clear form/Name\nclear form/Name\n"), std::string::npos) << transcript;
  EXPECT_EQ(Engine::UIDriver::Find("form/Name")->GetComponent<Engine::InputField>()->text(), "");
  const std::string failed = Run("clear form/Kind\nclear\nclear form/Name more\n", &status, true, "form");
  EXPECT_EQ(status, 1);
  for (const char* line : {"error: no input field to clear at form/Kind\n", "error: usage: clear PATH\n",
                           "> clear form/Name more\nerror: usage: clear PATH\n"})
    EXPECT_NE(failed.find(line), std::string::npos) << line << failed;
}

// A long press holds the finger down for a second of game time; a scroll
// moves a scroll view by its rows; a drag moves it by the distance; the app
// goes to the background and back; a session without a clock of its own
// says so for "date"; wrong arguments are errors.
TEST_F(PlayLoopTest, HoldScrollDragPauseAndTheirErrors) {
  HoldProbe::Held() = 0;
  std::vector<bool> pauses;
  Engine::Runtime::Current().AddPauseListener([&pauses](bool paused) { pauses.push_back(paused); });
  int status = -1;
  const std::string transcript =
      Run("hold tools/Hold\nscroll tools/List 3\nscroll tools/List -1\ndrag tools/List 0 -80\npause\nresume\n", &status,
          true, "tools");
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_GE(HoldProbe::Held(), Cli::Play::PlaySession::kHoldSeconds);
  for (const char* line : {"> hold tools/Hold\nhold tools/Hold\n", "> scroll tools/List 3\nscroll tools/List 3\n",
                           "scroll tools/List -1\n", "drag tools/List 0 -80\n", "pause: the app is in the background\n",
                           "resume: the app is back\n"})
    EXPECT_NE(transcript.find(line), std::string::npos) << line << transcript;
  // Ten rows of 100 in a view of 200 (800 to scroll): 3 on, 1 back, then
  // 80 back up.
  for (const char* line :
       {"tools/List  scroll 0,0.625\n", "tools/List  scroll 0,0.75\n", "tools/List  scroll 0,0.85\n"})
    EXPECT_NE(transcript.find(line), std::string::npos) << line << transcript;
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  ExpectEachFails(
      {
          {"hold tools/Nowhere", "error: nothing to hold at tools/Nowhere"},
          {"scroll tools/Hold 1", "error: no list to scroll at tools/Hold"},
          {"scroll tools/List", "error: usage: scroll PATH N (cells, negative to go back)"},
          {"scroll tools/List 1.5", "error: usage: scroll PATH N (cells, negative to go back)"},
          {"scroll tools/List 0", "error: usage: scroll PATH N (cells, negative to go back)"},
          {"drag tools/List 10", "error: usage: drag PATH DX DY (x to the right, y upwards)"},
          {"drag tools/List up down", "error: usage: drag PATH DX DY (x to the right, y upwards)"},
          {"drag tools/Nowhere 0 10", "error: nothing to drag at tools/Nowhere"},
          {"date", "error: this session has no clock of its own"},
          {"date +1d", "error: cannot move the date: this session has no clock of its own"},
          {"date tomorrow", "error: a date is +Nd, +Nh, +Nm (or - for back) or YYYY-MM-DD[ HH:MM[:SS]], not tomorrow"},
          {"date 2030-02-30",
           "error: a date is +Nd, +Nh, +Nm (or - for back) or YYYY-MM-DD[ HH:MM[:SS]], not 2030-02-30"},
      },
      "tools");
}

// "date" shows the game's clock and moves it; a script's transcript shows
// the day alone, so it does not change with how long the run took, and the
// terminal the minute too.
TEST_F(PlayLoopTest, DateShowsAndMovesTheClockToTheDayInAScript) {
  const auto start = Server::ParseLocalDate("2030-04-01 12:34");
  ASSERT_TRUE(start);
  Cli::Play::PlayClock clock([&start] { return *start; });
  int status = -1;
  const std::string scripted = Run("date\ndate +1d\ndate 2031-01-05 08:00\n", &status, true, "tools", &clock);
  EXPECT_EQ(status, 0) << scripted;
  for (const char* line :
       {"> date\ndate 2030-04-01\n", "> date +1d\ndate 2030-04-02\n", "> date 2031-01-05 08:00\ndate 2031-01-05\n"})
    EXPECT_NE(scripted.find(line), std::string::npos) << line << scripted;
  const std::string typed = Run("date -1d\n", &status, false, "tools", &clock);
  EXPECT_EQ(status, 0) << typed;
  EXPECT_NE(typed.find("date 2031-01-04 08:00\n"), std::string::npos) << typed;
}

// The app's own quit (the home page's quit question) ends the run at once:
// nothing after it is read.
TEST_F(PlayLoopTest, TheAppsOwnQuitEndsTheRun) {
  int status = -1;
  const std::string transcript = Run("tools/Quit\ntools/Hold\n", &status, true, "tools");
  Engine::Device::Reset();
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_NE(transcript.find("> tools/Quit\ntap tools/Quit\nthe app quit\n"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("tools/Hold\n", transcript.find("the app quit")), std::string::npos) << transcript;
}

// At the terminal an empty line lets the game run until the screen
// changes: the late page shows its button three seconds on.
TEST_F(PlayLoopTest, AnEmptyLineAtTheTerminalRunsUntilTheScreenChanges) {
  int status = -1;
  const std::string transcript = Run("\nlater/Late\n", &status, /*echo=*/false, "later");
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_NE(transcript.find("== page later ==\npopups: none\n" + kNothingToTap + "> == page later ==\n"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("[1] later/Late  button\n> tap later/Late\n"), std::string::npos) << transcript;
  // In a script an empty line is only a gap between steps.
  const std::string scripted = Run("\n\n", &status, true, "later");
  EXPECT_EQ(scripted.find("> \n"), std::string::npos) << scripted;
}

TEST_F(PlayLoopTest, TheSameScriptGivesTheSameTranscriptTwice) {
  const std::string script = "1\n2\n";
  const std::string first = Run(script);
  // A second run in the same process starts from the first page again.
  Game::SceneManager::instance().ChangePageScene("start");
  harness.RunUntil([] { return !Game::SceneManager::instance().isProgressing(); }, 100);
  const std::string second = Run(script);
  EXPECT_EQ(first, second);
  EXPECT_NE(first.find("== page next =="), std::string::npos) << first;
}

TEST_F(PlayLoopTest, ABadTapIsAnErrorLineAndTheRunGoesOn) {
  int status = 0;
  const std::string transcript = Run("7\nstart/Nowhere\nstart/Caption\n1\n", &status);
  EXPECT_EQ(status, 1) << "a failed command makes the run fail";
  EXPECT_NE(transcript.find("> 7\nerror: no widget numbered 7 (choose 1 to 1)\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("> start/Nowhere\nerror: nothing to tap at start/Nowhere\n"), std::string::npos);
  EXPECT_NE(transcript.find("> start/Caption\nerror: nothing to tap at start/Caption\n"), std::string::npos)
      << "a text takes no tap";
  EXPECT_NE(transcript.find("> 1\ntap start/Open\n"), std::string::npos) << "the run went on after the errors";
}

TEST_F(PlayLoopTest, AWidgetUnderAnOpenPopupIsNeitherNumberedNorTapped) {
  int status = 0;
  // Open the popup, try the page's button beneath it, say "No", then the
  // page's button takes the tap again.
  const std::string transcript = Run("1\nstart/Open\n1\n1\n", &status);
  EXPECT_EQ(status, 1) << transcript;
  EXPECT_NE(transcript.find("> start/Open\nerror: nothing to tap at start/Open\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("> 1\ntap " + std::string(kPopupPath) +
                            "ButtonRoot/Negative\n== page start ==\n"
                            "popups: none\n"),
            std::string::npos)
      << "number 1 was the popup's first button";
  size_t pageTaps = 0;
  for (size_t at = transcript.find("\ntap start/Open\n"); at != std::string::npos;
       at = transcript.find("\ntap start/Open\n", at + 1))
    ++pageTaps;
  EXPECT_EQ(pageTaps, 2u) << "the page's button takes the tap again once the popup has closed";
}

TEST_F(PlayLoopTest, TheSessionsNoticeFollowsTheScreen) {
  class NoticeSession : public HarnessSession {
   public:
    using HarnessSession::HarnessSession;
    std::string Notice() const override { return "the client shows an error: Error: Could not connect"; }
  };
  NoticeSession session(harness);
  std::istringstream in("");
  std::ostringstream out;
  EXPECT_EQ(RunPlay(session, in, out, PlayOptions{}), 0);
  EXPECT_NE(out.str().find("  start/Open/Label  text \"Open\"\nnote: the client shows an error: Error: Could not "
                           "connect\nend of input\n"),
            std::string::npos)
      << out.str();
}

TEST_F(PlayLoopTest, TheEndOfTheInputAndQuitEndTheRunCleanly) {
  int status = -1;
  EXPECT_EQ(Run("", &status),
            "== page start ==\npopups: none\n  start/Caption  text \"Welcome\"\n  [1] start/Open  button\n"
            "  start/Open/Label  text \"Open\"\nend of input\n");
  EXPECT_EQ(status, 0);

  const std::string quit = Run("q\n1\n", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(quit.find("> q\nquit\n"), std::string::npos) << quit;
  EXPECT_EQ(quit.find("tap "), std::string::npos) << "nothing after the quit is read";
}

TEST_F(PlayLoopTest, AtATerminalThePromptWaitsAndNothingIsEchoed) {
  int status = -1;
  const std::string transcript = Run("1\n", &status, /*echo=*/false);
  EXPECT_EQ(status, 0);
  EXPECT_NE(transcript.find("start/Open/Label  text \"Open\"\n> tap start/Open\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("> \nend of input\n"), std::string::npos) << transcript;
}

// A start-up that passes the download page on its way to the home page,
// fetching four files of 100 bytes while it is there; 0.1 s frames.
class DownloadingSession : public Cli::Play::PlaySession {
 public:
  bool Start(std::string&) override { return true; }
  void Step() override { ++frame_; }
  double FrameSeconds() const override { return 0.1; }
  bool IsBusy() const override { return frame_ < 8; }
  std::string CurrentPage() const override {
    if (frame_ < 3) return "title";
    return frame_ < 8 ? "download/index" : "mypage";
  }
  std::string DumpUI() const override { return ""; }
  std::optional<Cli::Play::DownloadProgress> Progress() const override {
    if (frame_ < 3) return std::nullopt;
    const int files = std::min(4, frame_ - 3);
    return Cli::Play::DownloadProgress{files, 4, std::int64_t{100} * files, 400};
  }
  int frames() const { return frame_; }

 private:
  int frame_ = 0;
};

// At a terminal the live progress line and the transcript share the
// screen: the line is ended before the passed page is named.
TEST(PlayLoopProgressTest, ThePassedPageFollowsTheEndedProgressLine) {
  DownloadingSession session;
  std::istringstream in("");
  std::ostringstream screen;
  Cli::Play::LiveLine live(&screen);
  PlayOptions options;
  options.liveProgress = &live;
  EXPECT_EQ(RunPlay(session, in, screen, options), 0);
  const std::string text = screen.str();
  EXPECT_NE(text.find("\rdownload: 4/4 files, 400/400 bytes (100%)\n"
                      "passed page download/index\n"
                      "download: 4/4 files, 400/400 bytes (100%)\n"
                      "== page mypage ==\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("%)passed"), std::string::npos) << text;
}

TEST(PlayLoopProgressTest, AnInterruptEndsTheRunWithoutAScreen) {
  DownloadingSession session;
  std::istringstream in("1\n");
  std::ostringstream out;
  PlayOptions options;
  options.interrupted = [&session] { return session.frames() >= 5; };
  EXPECT_EQ(RunPlay(session, in, out, options), Cli::Play::kInterruptedStatus);
  EXPECT_EQ(out.str(), "interrupted\n");
  EXPECT_EQ(session.frames(), 5);
}

}  // namespace
