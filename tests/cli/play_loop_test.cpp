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

#include "cli/play/play_loop.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "framework/game/scene_object_manager.h"
#include "framework/scene/scene_manager.h"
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
  int starts = 0;
  std::string firstPage = "start";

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
    Popups();
  }
  void TearDown() override {
    Game::SceneObjectManager::ResetForTests();
    UITest::TearDown();
  }

  // One run of the loop over `input` in a fresh UI of its own.
  std::string Run(const std::string& input, int* status = nullptr, bool echo = true,
                  const std::string& firstPage = "start") {
    HarnessSession session(harness);
    session.firstPage = firstPage;
    std::istringstream in(input);
    std::ostringstream out;
    PlayOptions options;
    options.echoCommands = echo;
    const int rc = RunPlay(session, in, out, options);
    if (status) *status = rc;
    return out.str();
  }
};

constexpr const char* kPopupPath = "PopupManager/MessageSmallPopup/PopupBody/";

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
                "  next/Caption  text \"You are here\"\n"
                "end of input\n");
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
  const struct {
    const char* line;
    const char* error;
  } failures[] = {
      {"type form/Kind Mio", "error: no input field to type into at form/Kind"},
      {"choose form/Kind Singing", "error: cannot choose \"Singing\" at form/Kind"},
      {"choose form/Kind 4", "error: cannot choose \"4\" at form/Kind"},
      {"choose form/Sound maybe", "error: cannot choose \"maybe\" at form/Sound"},
      {"choose form/Name on", "error: cannot choose \"on\" at form/Name"},
      {"choose form/Kind", "error: usage: choose PATH OPTION"},
      {"type", "error: usage: type PATH TEXT"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.line);
    const std::string failed = Run(std::string(f.line) + "\n", &status, true, "form");
    EXPECT_EQ(status, 1);
    EXPECT_NE(failed.find(std::string(f.error) + "\n"), std::string::npos) << failed;
  }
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
  EXPECT_EQ(Engine::UIDriver::Find("form/Name")->GetComponent<Engine::InputField>()->text(),
            "ab12cd34ef-[ab12cd34ef] $1")
      << "typing adds to what the field holds";

  const struct {
    const char* script;
    const char* error;
  } failures[] = {
      {"type form/Name $code\n", "error: nothing was remembered as code\n"},
      {"remember code form/Kind\n", "error: no text to remember at form/Kind\n"},
      {"remember code form/Name\n", "error: no text to remember at form/Name\n"},  // empty
      {"install second\n", "error: cannot start the install second: this session runs one install only\n"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.script);
    const std::string failed = Run(f.script, &status, true, "form");
    EXPECT_EQ(status, 1);
    EXPECT_NE(failed.find(f.error), std::string::npos) << failed;
  }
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
  PlayOptions options;
  options.liveProgress = &screen;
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
