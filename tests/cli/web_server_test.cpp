// The browser view's server and its actions: only requests with the run's
// token that name the server's own address are answered, the page's
// actions reach the main thread in order and malformed ones are refused, a
// poll answers when a newer state is published; and, on a first run played
// to the home page, the pictures the client downloaded are found by their
// sprite names, the built-in ones by theirs, and the dump words them.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "cli/play/picture_names.h"
#include "cli/play/web_action.h"
#include "cli/play/web_server.h"
#include "cli/play/web_sprites.h"
#include "engine/io/app_folders.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Cli::Play {
namespace {

TEST(WebActionTest, ReadsTheActionsAndRefusesEverythingElse) {
  using Kind = Command::Kind;
  // For a refused body the fields after ok are fillers: the loop moves on before it compares them.
  struct Case {
    const char* body;
    bool ok;
    Kind kind;
    const char* path;
    const char* text;
    int cells;
    float dx, dy;
  };
  // The near misses show the rules: text may be blank for type but not absent, cells must be a
  // whole number and not a string, a drag needs both dx and dy within a bound, and tap and hold
  // need a path.
  const Case cases[] = {
      {R"({"kind":"tap","path":"Title/Start"})", true, Kind::Tap, "Title/Start", "", 0, 0, 0},
      {R"({"kind":"type","path":"A/Name","text":"星野子"})", true, Kind::Type, "A/Name", "星野子", 0, 0, 0},
      {R"({"kind":"type","path":"A/Name","text":""})", true, Kind::Type, "A/Name", "", 0, 0, 0},
      {R"({"kind":"clear","path":"A/Name"})", true, Kind::Clear, "A/Name", "", 0, 0, 0},
      {R"({"kind":"choose","path":"A/List","text":"2"})", true, Kind::Choose, "A/List", "2", 0, 0, 0},
      {R"({"kind":"hold","path":"A/Card"})", true, Kind::Hold, "A/Card", "", 0, 0, 0},
      {R"({"kind":"scroll","path":"A/List","cells":-3})", true, Kind::Scroll, "A/List", "", -3, 0, 0},
      {R"({"kind":"drag","path":"A/Slider","dx":-240,"dy":0.5})", true, Kind::Drag, "A/Slider", "", 0, -240, 0.5f},
      {R"({"kind":"back"})", true, Kind::Back, "", "", 0, 0, 0},
      {R"({"kind":"pause"})", true, Kind::Pause, "", "", 0, 0, 0},
      {R"({"kind":"resume"})", true, Kind::Resume, "", "", 0, 0, 0},
      {R"({"kind":"date"})", true, Kind::Date, "", "", 0, 0, 0},
      {R"({"kind":"date","text":"+1d"})", true, Kind::Date, "", "+1d", 0, 0, 0},
      {R"({"kind":"date","text":"soon"})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"scroll","path":"A/List","cells":1.5})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"scroll","path":"A/List","cells":"2"})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"drag","path":"A/Slider","dx":10})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"drag","path":"A/Slider","dx":1e9,"dy":0})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"hold"})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"tap"})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"tap","path":""})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"tap","path":7})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"type","path":"A/Name"})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"install","text":"second"})", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"drop","path":"A"})", false, {}, "", "", 0, 0, 0},
      {R"(["tap"])", false, {}, "", "", 0, 0, 0},
      {R"({"kind":"tap","path":"A")", false, {}, "", "", 0, 0, 0},
      {R"({"a":[[[[[[1]]]]]]})", false, {}, "", "", 0, 0, 0},
      {"", false, {}, "", "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::string error;
    const std::optional<Command> action = ParseWebAction(c.body, error);
    // Fatal, so that the optional is read below only when it holds a command.
    ASSERT_EQ(action.has_value(), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(action->kind, c.kind);
    EXPECT_EQ(action->path, c.path);
    EXPECT_EQ(action->text, c.text);
    EXPECT_EQ(action->cells, c.cells);
    EXPECT_EQ(action->dx, c.dx);
    EXPECT_EQ(action->dy, c.dy);
    // The string_view compares characters, where two char pointers would compare addresses. Only
    // +1d yields a date: the bare date command is accepted with its date unset.
    EXPECT_EQ(action->date.has_value(), std::string_view(c.text) == "+1d");
  }
  std::string error;
  EXPECT_FALSE(ParseWebAction(std::string(kMaxWebActionBytes + 1, ' '), error));
}

// Runs a real server on the loopback address with an HTTP client against it, both new for each
// test, so that no token, queued action or state version carries over.
class WebServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Port 0 lets the system pick a free port, so runs side by side do not collide; server.port()
    // then tells which. A fatal failure here keeps the test body from running.
    ASSERT_TRUE(server.Start(0, error)) << error;
    client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
    // Longer than the polls these tests hold open, so a held answer is not taken for a dead
    // connection.
    client->set_read_timeout(std::chrono::seconds(10));
  }
  std::string WithToken(const std::string& path) const {
    // Joins with & when the path already has a query: /state?since=0 gets &token=, while /dump
    // gets ?token=.
    return path + (path.find('?') == std::string::npos ? "?" : "&") + "token=" + server.token();
  }
  // -1 stands for no answer at all and equals no HTTP status, so a lost connection fails the
  // comparison instead of dereferencing an empty result.
  int Status(const httplib::Result& result) const { return result ? result->status : -1; }

  // Declared before client and so destroyed after it: the client goes while the server still
  // exists.
  WebServer server;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(WebServerTest, EveryRequestWithoutTheTokenIsRefused) {
  EXPECT_EQ(server.token().size(), 64u);
  EXPECT_NE(server.token(), MakeWebToken());
  EXPECT_EQ(server.Url(), "http://127.0.0.1:" + std::to_string(server.port()) + "/?token=" + server.token());
  // As long as the real token, so a check of the length alone would not refuse it.
  const std::string wrong(server.token().size(), '0');
  // Even /nothing must give 403 and not 404: the token is checked before the route, so a caller
  // without it does not learn which paths exist.
  for (const std::string path : {"/", "/state", "/dump", "/sprite?name=a", "/nothing"}) {
    SCOPED_TRACE(path);
    const std::string query = path + (path.find('?') == std::string::npos ? "?" : "&") + "token=";
    EXPECT_EQ(Status(client->Get(path)), 403);
    EXPECT_EQ(Status(client->Get(query)), 403);
    EXPECT_EQ(Status(client->Get(query + wrong)), 403);
    // One character short and, below, one too long: only the whole token counts, not a matching
    // part.
    EXPECT_EQ(Status(client->Get(query + server.token().substr(1))), 403);
    EXPECT_EQ(Status(client->Get(query + server.token() + "0")), 403);
  }
  EXPECT_EQ(Status(client->Post("/action", R"({"kind":"back"})", "application/json")), 403);
  // The refused post must not have reached the queue; a wait of 0 returns at once.
  EXPECT_FALSE(server.NextAction(std::chrono::milliseconds(0)));

  const auto page = client->Get(WithToken("/"));
  ASSERT_EQ(Status(page), 200);
  EXPECT_NE(page->body.find("<script>"), std::string::npos);
  // With the token the same path gets through to the lookup, and the unknown picture gives 404
  // instead of 403.
  EXPECT_EQ(Status(client->Get(WithToken("/sprite?name=a"))), 404);
}

// A page of another site (a foreign Origin) and a name that resolves to
// 127.0.0.1 (a foreign Host) are refused even with the token: the server
// answers its own address only.
TEST_F(WebServerTest, ARequestNamingAnotherHostOrOriginIsRefused) {
  const std::string own = "127.0.0.1:" + std::to_string(server.port());
  struct Case {
    const char* name;
    httplib::Headers headers;
    int status;
  };
  // Host must match address and port exactly, so localhost is refused although it usually leads to
  // the same server. Origin may be missing, but when present it must match scheme, address and
  // port; the literal null does not count as missing.
  const Case cases[] = {
      {"its own host, no origin", {}, 200},
      {"its own origin", {{"Origin", "http://" + own}}, 200},
      {"another host", {{"Host", "rebound.example:" + std::to_string(server.port())}}, 403},
      {"localhost by name", {{"Host", "localhost:" + std::to_string(server.port())}}, 403},
      {"another port", {{"Host", "127.0.0.1:1"}}, 403},
      {"another origin", {{"Origin", "http://evil.example"}}, 403},
      {"its host over https", {{"Origin", "https://" + own}}, 403},
      {"an opaque origin", {{"Origin", "null"}}, 403},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Status(client->Get(WithToken("/dump"), c.headers)), c.status);
    // 202 says the action was queued, not that it has been played. The same headers must be judged
    // alike for reading and for acting.
    EXPECT_EQ(Status(client->Post(WithToken("/action"), c.headers, R"({"kind":"back"})", "application/json")),
              c.status == 200 ? 202 : 403);
  }
}

TEST_F(WebServerTest, ActionsArriveInOrderAndBadOnesAreRefused) {
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"tap","path":"A/B"})", "application/json")), 202);
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"back"})", "application/json")), 202);
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"tap"})", "application/json")), 400);
  // NextAction removes what it returns, so the two calls see the first and then the second post.
  auto first = server.NextAction(std::chrono::milliseconds(100));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "A/B");
  auto second = server.NextAction(std::chrono::milliseconds(100));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->kind, Command::Kind::Back);
  // Empty now, so the post answered with 400 was not queued. The filling below counts on this too:
  // it needs room for exactly kMaxQueuedActions.
  EXPECT_FALSE(server.NextAction(std::chrono::milliseconds(10)));

  // A page that posts faster than the client plays is told to wait.
  for (size_t i = 0; i < WebServer::kMaxQueuedActions; ++i)
    ASSERT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"back"})", "application/json")), 202);
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"back"})", "application/json")), 503);
}

TEST_F(WebServerTest, APollAnswersWhenANewerStateIsPublished) {
  WebState state;
  state.page = "title";
  state.itemsJson = R"([{"path":"A"}])";
  server.Publish(state);
  // The first Publish made version 1, newer than 0, so this poll has its answer at once.
  const auto now = client->Get(WithToken("/state?since=0"));
  ASSERT_EQ(Status(now), 200);
  EXPECT_NE(now->body.find(R"("version":1)"), std::string::npos) << now->body;
  // The items go into the body as the JSON text they came as, and last, as the closing brace
  // shows.
  EXPECT_NE(now->body.find(R"("items":[{"path":"A"}]})"), std::string::npos) << now->body;

  // Publishes while the main thread waits in the next request. The lambda changes state by
  // reference, so the main thread must leave state alone until the join.
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    state.page = "mypage";
    server.Publish(state);
  });
  const auto started = std::chrono::steady_clock::now();
  const auto next = client->Get(WithToken("/state?since=1"));
  // Joined before the fatal check: returning from the test with the thread still joinable would
  // end the process.
  later.join();
  ASSERT_EQ(Status(next), 200);
  EXPECT_NE(next->body.find(R"("page":"mypage")"), std::string::npos) << next->body;
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));

  // Unchanged, a poll ends after its wait with the same version.
  server.SetPollWait(std::chrono::milliseconds(50));
  // The second Publish made version 2 and nothing newer follows, so the answer comes only when the
  // 50 ms are up.
  const auto same = client->Get(WithToken("/state?since=2"));
  ASSERT_EQ(Status(same), 200);
  EXPECT_NE(same->body.find(R"("version":2)"), std::string::npos);
}

TEST(WebSpritesTest, FindsTheDownloadedPicturesByNameAndSize) {
  // Declared before the session, so the folder object outlives it on every way out of the test.
  Testing::TempFolder dir;
  // Plays a whole first run, which downloads the pictures looked up below; unless it ends at
  // mypage there may be nothing to find.
  CliTests::PlayedSession played = CliTests::PlayScript(dir.path(), VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
  ASSERT_EQ(played.status, 0) << played.transcript;
  ASSERT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;

  // Item 101's icon is of the initial download; card 101's pictures, of
  // the same name, are only fetched when a page shows them.
  WebSprites sprites;
  const auto icon = sprites.Find("101", 72, 72);
  ASSERT_TRUE(icon);
  std::ifstream file(
      std::filesystem::path(VELMO_SOURCE_DIR) / "content/textures/initial/textures/page/zemra/item/universal/101.png",
      std::ios::binary);
  EXPECT_EQ(*icon, std::string(std::istreambuf_iterator<char>(file), {}));
  // The size is part of the match: the same name at another size is no substitute. 0, 0 asks by
  // name alone.
  EXPECT_FALSE(sprites.Find("101", 64, 64));
  EXPECT_FALSE(sprites.Find("no_such_picture", 0, 0));
  EXPECT_EQ(WebSprites::Key("101", 72, 72), "101@72x72");
  EXPECT_EQ(WebSprites::Key("101", 0, 0), "101");

  // A sprite of the layouts that no bundle holds is a built-in picture of
  // the share folder; a name that is not plain never becomes a file name.
  const std::string builtIn = std::string(VELMO_SHARE_DIR) + "/resources/pictures";
  const auto home = sprites.Find("btn_header_home", 0, 0, builtIn);
  ASSERT_TRUE(home);
  std::ifstream homeFile(std::filesystem::path(VELMO_SOURCE_DIR) / "content/pictures/btn_header_home.png",
                         std::ios::binary);
  EXPECT_EQ(*home, std::string(std::istreambuf_iterator<char>(homeFile), {}));
  // Joined to the folder, the first name would lead back to the very picture found above, so only
  // the check of the name can refuse it. The last is plain but has no file.
  for (const char* name : {"../pictures/btn_header_home", "..", "a/b", "no_such_sprite"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(sprites.Find(name, 0, 0, builtIn));
  }

  // The dump's words for pictures: a content picture by its bundle, a
  // mark by its name, a plain face not at all.
  PictureNames names;
  struct Case {
    const char* sprite;
    int size;
    const char* words;
  };
  // A picture that no bundle holds is still named, by its sprite; popup_frame and the two after it
  // are faces and get no words.
  for (const Case& c : {Case{"101", 72, "picture \"page/zemra/item/universal/101\""},
                        Case{"no_such_picture", 72, "picture \"no_such_picture\""},
                        Case{"icon_attribute_mint", 0, "picture \"icon_attribute_mint\""}, Case{"popup_frame", 0, ""},
                        Case{"btn_common_positive", 0, ""}, Case{"lesson_stage_bg", 0, ""}, Case{"", 0, ""}}) {
    SCOPED_TRACE(c.sprite);
    // Belongs to no game object, so Describe has only the fields set here to go by.
    Engine::Image image;
    image.sprite = c.sprite;
    image.spriteWidth = image.spriteHeight = c.size;
    EXPECT_EQ(names.Describe(image), c.words);
  }

  // The session goes first, while the client state and folders it ran on still stand; the resets
  // then clear what the process shares, for the tests that follow.
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::Cli::Play
