// The retweet logic against the local server's Twitter stand-in on
// 127.0.0.1: the sign-in through the browser's return (the callback taken
// only for this sign-in's request token, the verifier by its key), the
// signed retweet, 327 counted as done and every other refusal (a rate
// limit included) as a failure with the error popup, and the signer on the
// service's published example.
#include "app/social/twitter_logic.h"

#include <gtest/gtest.h>

#include "app/popups/shell_widgets.h"
#include "app/shell/twitter.h"
#include "app/social/twitter_logic_delegator.h"
#include "app/social/twitter_retweet_popup.h"
#include "engine/core/resources.h"
#include "engine/net/http_client.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "engine/web/system_opener.h"
#include "engine/web/twitter_login_listener.h"
#include "server/game_server.h"
#include "server/social_twitter.h"
#include "tests/boot/booted_app.h"

namespace Velmo::App {
namespace {

using Engine::OAuthTwitterClient;
using Engine::SystemOpener;
using Engine::TwitterLoginListener;
using Server::SocialTwitter;

constexpr int kFrames = 3000;  // loopback answers within a few; the bound only stops a hang

// Runs the real logic, delegator and HTTP client against a server inside the test process. Only
// the browser is played by the test, through StartSignIn and Approve.
class TwitterLogicTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    auto options = Server::GameServerOptions::WithFixturePlayer().Seeded(1);
    options.https = false;
    server = std::make_unique<Server::GameServer>(options);
    std::string error;
    // The server has to be running before the settings below are written, since they contain its
    // origin.
    ASSERT_TRUE(server->Start(&error)) << error;
    Twitter::ResetForTests();
    Engine::Resources::RegisterText(Twitter::TWITTER_SETTING_NAME,
                                    std::string(R"({"_appConsumerKey": ")") + SocialTwitter::kConsumerKey +
                                        R"(", "_consumerSecret": ")" + SocialTwitter::kConsumerSecret +
                                        R"(", "_apiHost": ")" + server->Origin() + R"(/twitter"})");
    // The client is shared through a static accessor, so a token from an earlier test would
    // otherwise count as signed in.
    TwitterLogic::Client().ClearAccessToken();
    logic = std::make_shared<RetweetLogic>();
    logic->SetTweetId("7");
    // Both callbacks capture the fixture. They only record, so a test can check that a callback
    // did not come as well as that it did.
    logic->SetSuccessCallback([this](bool ok, const std::string&) { successes.push_back(ok); });
    logic->SetLoginSuccessCallback([this] { ++logins; });
    TwitterLogicDelegator& delegator = TwitterLogicDelegator::instance();
    // The logic is set first, because a callback that arrives with none set is dropped.
    delegator.SetLogic(logic);
    delegator.UseDelegator();
  }
  void TearDown() override {
    TwitterLogic::Client().ClearAccessToken();
    server->Stop();
    Twitter::ResetForTests();
    BootedUITest::TearDown();
  }

  // Frames until `done`, each after the Twitter client's sockets had a
  // moment to move.
  bool Until(const std::function<bool()>& done) {
    // The predicate also drives the network: each check first gives the default client up to a
    // short wait for its sockets. Without it, the frames could run out before a loopback answer
    // arrives.
    return harness.RunUntil(
        [&] {
          Engine::HttpClient::Default().WaitForActivity(2);
          return done();
        },
        kFrames);
  }
  // Starts the sign-in; the authenticate page's address the browser got.
  std::string StartSignIn() {
    // The list of opened addresses may already hold some, so a longer list, not a filled one,
    // marks the new page.
    const std::size_t before = SystemOpener::openedUrls().size();
    Popups().StartRoutine(logic->LoginTwitter());
    // An empty string stands for a sign-in that never opened the browser; the tests see it through
    // the callback they then fail to get.
    if (!Until([&] { return SystemOpener::openedUrls().size() > before; })) return {};
    return SystemOpener::openedUrls().back();
  }
  // What the authenticate page sends the browser back with.
  std::string Approve(const std::string& page) {
    // A client of its own, as a browser would be, so this request does not mix with those of the
    // logic.
    Engine::HttpClient client;
    auto request = client.CreateRequest(page, "GET");
    if (!request->Start()) return {};
    // No frames run here, so the loop polls the client itself. The comma puts the wait and the
    // poll into one statement.
    for (int i = 0; i < 2000 && !request->IsDone(); ++i) client.WaitForActivity(5), client.Poll();
    // The redirect is not followed, as its target is the app's own address scheme; the Location
    // header is the callback to deliver.
    return request->StatusCode() == 302 ? request->ResponseHeader("Location") : std::string();
  }
  bool SignIn() {
    const std::string callback = Approve(StartSignIn());
    if (callback.empty() || !TwitterLoginListener::DeliverCallback(callback)) return false;
    // Waits for a total of one login, so this helper serves a single sign-in per test.
    return Until([&] { return logins == 1; });
  }
  // The number is the total of answers so far, not those of this call: the second retweet in a
  // test passes 2. An opened popup ends the wait too, so a true result does not mean success, and
  // the caller has to check which of the two happened.
  bool Retweet(std::size_t answers) {
    Popups().StartRoutine(logic->DoLogic());
    return Until([&] { return successes.size() == answers || Popups().OpenedPopupCount() > 0; });
  }
  // Compares the whole entry of method, path and status, so one call counts differently depending
  // on how it was answered.
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : server->Twitter().Calls()) n += c == call;
    return n;
  }

  std::unique_ptr<Server::GameServer> server;
  std::shared_ptr<RetweetLogic> logic;
  std::vector<bool> successes;
  int logins = 0;
};

TEST_F(TwitterLogicTest, SignInThenRetweetAndAnAlreadyRetweetedTweetCountsAsDone) {
  const std::string page = StartSignIn();
  // The address has to start at the local server, which shows that the host from the settings is
  // used and not the public one.
  EXPECT_TRUE(page.starts_with(server->Origin() + "/twitter/oauth/authenticate?oauth_token=rt-"))
      << page << " " << (server->Twitter().Calls().empty() ? "" : server->Twitter().Calls().front());
  const std::string callback = Approve(page);
  ASSERT_TRUE(callback.starts_with("lumirasns://?oauth_token=")) << callback;
  ASSERT_TRUE(TwitterLoginListener::DeliverCallback(callback));
  // Delivery only hands the callback over; the exchange for an access token takes further frames.
  ASSERT_TRUE(Until([&] { return logins == 1; }));
  EXPECT_TRUE(TwitterLogic::Client().HasAccessToken());

  ASSERT_TRUE(Retweet(1));
  EXPECT_EQ(successes, std::vector<bool>{true});
  EXPECT_EQ(Count("POST /twitter/1.1/statuses/retweet/7.json 200"), 1) << "a signed call the service took";

  // The same tweet again: 327, which means the retweet stands.
  ASSERT_TRUE(Retweet(2));
  // The service refused with 403, yet success is reported again, since error 327 says the tweet is
  // already retweeted.
  EXPECT_EQ(successes, (std::vector<bool>{true, true}));
  EXPECT_EQ(Count("POST /twitter/1.1/statuses/retweet/7.json 403"), 1);
  // That refusal does not cost the token, in contrast to a rate limit.
  EXPECT_TRUE(TwitterLogic::Client().HasAccessToken());
  EXPECT_EQ(Popups().OpenedPopupCount(), 0);
}

TEST_F(TwitterLogicTest, ARateLimitIsNotARetweet) {
  ASSERT_TRUE(SignIn());
  // Switched on after the sign-in, so that only the retweet meets the limit.
  server->Twitter().SetRateLimited(true);
  // Returns by way of the popup: the success callback stays silent, so the count of 1 is not
  // reached.
  ASSERT_TRUE(Retweet(1));
  EXPECT_TRUE(successes.empty()) << "a refused retweet grants nothing";
  EXPECT_FALSE(TwitterLogic::Client().HasAccessToken()) << "the next attempt signs in again";
  ASSERT_TRUE(Until([&] { return Popups().OpenedPopupCount() == 1; }));
  auto* popup = dynamic_cast<UI::MessagePopup*>(Popups().currentPopup());
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->_messageText);
  // The number in the text is the code the service sent, 88, not the HTTP status.
  EXPECT_EQ(popup->_messageText->text, "リツイートできませんでした。（エラーコード：88）");
}

TEST_F(TwitterLogicTest, ACallbackOfAnotherSignInIsRefused) {
  const std::string callback = Approve(StartSignIn());
  ASSERT_FALSE(callback.empty());
  // The 15 is the length of the searched key with its equals sign. Everything after it is taken,
  // so this relies on the verifier being the last pair.
  const std::string verifier = callback.substr(callback.find("oauth_verifier=") + 15);
  struct Case {
    const char* label;
    std::string url;
  };
  // Each row carries the genuine verifier, so the token alone decides. The last row puts it under
  // the wrong key, which would pass if values were taken by position.
  const Case forged[] = {
      {"another token", "lumirasns://?oauth_token=rt-forged&oauth_verifier=" + verifier},
      {"no token", "lumirasns://?oauth_verifier=" + verifier},
      {"the verifier in the token's place", "lumirasns://?oauth_verifier=x&oauth_token=" + verifier},
  };
  for (const Case& c : forged) {
    SCOPED_TRACE(c.label);
    // Delivery succeeds even for a forged address; the refusal happens later, in the logic.
    ASSERT_TRUE(TwitterLoginListener::DeliverCallback(c.url));
    harness.Step(20);
    EXPECT_EQ(logins, 0);
  }
  // Both possible outcomes are added up, so a forged callback that was sent on and rejected would
  // be noticed too.
  EXPECT_EQ(Count("POST /twitter/oauth/access_token 200") + Count("POST /twitter/oauth/access_token 401"), 0)
      << "no forged callback reached the service";

  // The real one, its pairs in another order: taken by key.
  const std::string token =
      callback.substr(callback.find("oauth_token=") + 12, callback.find('&') - callback.find("oauth_token=") - 12);
  // The sign-in is still waiting after three refusals: a foreign callback neither ends nor spoils
  // it.
  ASSERT_TRUE(
      TwitterLoginListener::DeliverCallback("lumirasns://?oauth_verifier=" + verifier + "&oauth_token=" + token));
  ASSERT_TRUE(Until([&] { return logins == 1; }));
}

TEST_F(TwitterLogicTest, AWrongVerifierEndsTheSignInSilently) {
  const std::string callback = Approve(StartSignIn());
  // Cuts from behind the 12 characters of the key up to the first ampersand, which works because
  // the token is the first pair.
  const std::string token =
      callback.substr(callback.find("oauth_token=") + 12, callback.find('&') - callback.find("oauth_token=") - 12);
  // The token is right, so the logic accepts the callback and the service is the one to refuse it.
  ASSERT_TRUE(TwitterLoginListener::DeliverCallback("lumirasns://?oauth_token=" + token + "&oauth_verifier=v-wrong"));
  ASSERT_TRUE(Until([&] { return Count("POST /twitter/oauth/access_token 401") == 1; }));
  // The refusal is counted at the server first; these frames let the logic handle the answer
  // before its silence is checked.
  harness.Step(5);
  EXPECT_EQ(logins, 0);
  EXPECT_FALSE(TwitterLogic::Client().HasAccessToken());
}

TEST_F(TwitterLogicTest, ThePromptShowsTheTweetAndItsRetweetClosesIt) {
  UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
      root / "popup-bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
  bool ready = false;
  Popups().Initialize([&] { ready = true; });
  ASSERT_TRUE(Until([&] { return ready; }));
  // Signed in beforehand, so the retweet tapped further down already has an access token.
  ASSERT_TRUE(SignIn());

  int cancels = 0;
  TwitterRetweetPopupParam param;
  param.twitterTxt = "New song out today!";
  param.onCancelBtnClick = [&] { ++cancels; };
  // The popup knows nothing of the logic; the caller links them by starting the retweet from the
  // button's callback.
  param.onRetweetBtnClick = [&] { Popups().StartRoutine(logic->DoLogic()); };
  Popups();  // readies the built-in popups
  App::OpenTwitterRetweetPopup(param);
  // Waits until the popup is active and its opening animation has ended, so that the taps below
  // meet a popup that is ready.
  ASSERT_TRUE(Until([&] {
    auto* p = dynamic_cast<TwitterRetweetPopup*>(Popups().currentPopup());
    return p && !p->isDoingAnimation() && p->gameObject()->activeInHierarchy();
  }));
  Engine::GameObject* popup =
      Popups().currentPopup() ? dynamic_cast<UI::PopupBaseCore*>(Popups().currentPopup())->gameObject() : nullptr;
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Find("PopupBody/TweetText")->GetComponent<Engine::Text>()->text, "New song out today!");
  EXPECT_FALSE(popup->Find("PopupBody/TweetImage")->activeSelf()) << "no picture given";

  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("ButtonRoot/Negative")));
  harness.Step(5);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(Popups().OpenedPopupCount(), 1) << "the buttons do not close it";

  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  // It is the finished retweet that closes the popup, so both conditions are awaited together.
  ASSERT_TRUE(Until([&] { return successes.size() == 1 && Popups().OpenedPopupCount() == 0; }));
  EXPECT_EQ(successes, std::vector<bool>{true});
}

TEST(TwitterErrorTest, CodesOfAnErrorBody) {
  struct Case {
    const char* body;
    std::vector<std::int64_t> codes;
  };
  // Several errors give their codes in the order of the body. An empty list, an empty body, text
  // that is not JSON and an errors value of the wrong type all give an empty list, so callers need
  // no check of their own beforehand.
  const Case cases[] = {
      {R"({"errors":[{"code":34,"message":"x"},{"code":88,"message":"y"}]})", {34, 88}},
      {R"({"errors":[]})", {}},
      {"", {}},
      {"<html>", {}},
      {R"({"errors":"none"})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(TwitterLogic::ErrorCodes(c.body), c.codes);
  }
}

TEST(OAuthSignatureTest, TheServicesPublishedExample) {
  // The values are given unescaped, with spaces, a comma and a plus sign; the signer has to do the
  // percent-encoding. The nonce and timestamp are fixed, as otherwise the signature would differ
  // on each run.
  const std::map<std::string, std::string> params{{"status", "Hello Ladies + Gentlemen, a signed OAuth request!"},
                                                  {"include_entities", "true"},
                                                  {"oauth_consumer_key", "xvz1evFS4wEEPTGEFPHBog"},
                                                  {"oauth_nonce", "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg"},
                                                  {"oauth_signature_method", "HMAC-SHA1"},
                                                  {"oauth_timestamp", "1318622958"},
                                                  {"oauth_token", "379629081-TrCcUDmFiGpMDrEGElAFRpVFFO2IwXVlP3tqZFKd"},
                                                  {"oauth_version", "1.0"}};
  // The consumer secret comes before the token secret. OAuth joins them in that order as the HMAC
  // key, so swapping them changes the signature.
  EXPECT_EQ(OAuthTwitterClient::Signature("POST", "https://api.twitter.com/1.1/statuses/update.json", params,
                                          "kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw",
                                          "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE"),
            "hCtSmYh+iHYCEqBWrE7C7hYmtUk=");
}

}  // namespace
}  // namespace Velmo::App
