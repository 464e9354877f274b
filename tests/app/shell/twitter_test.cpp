// The Twitter bridge: the addresses it builds, the verifier taken only by
// its name from the callback, and the hand-over of the callback from the
// platform's listener through the delegator to the waiting logic.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/twitter.h"
#include "app/social/twitter_logic_delegator.h"
#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/web/twitter_login_listener.h"

namespace Velmo::App {
namespace {

TEST(TwitterTest, TheVerifierIsTheValueOfItsOwnPair) {
  struct Case {
    const char* url;
    std::optional<std::string> verifier;
  };
  // The rows vary order, absence and ending. A pair with another name is not taken for the
  // verifier, an empty value counts as none, and the part from the # on is cut off, so V6#end
  // gives V6.
  const Case cases[] = {
      {"lumirasns://?oauth_token=T1&oauth_verifier=V1", "V1"},
      {"lumirasns://?oauth_verifier=V2&oauth_token=T2", "V2"},
      {"lumirasns://?denied=T3&other=V3", std::nullopt},
      {"lumirasns://?oauth_token=T4", std::nullopt},
      {"lumirasns://", std::nullopt},
      {"", std::nullopt},
      {"lumirasns://?oauth_token=T5&oauth_verifier=", std::nullopt},
      {"lumirasns://?oauth_token=T6&oauth_verifier=V6#end", "V6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Twitter::GetOauthVerifier(c.url), c.verifier);
  }
  EXPECT_TRUE(Twitter::IsCallbackOf("lumirasns://?oauth_token=T1&oauth_verifier=V1", "T1"));
  EXPECT_FALSE(Twitter::IsCallbackOf("lumirasns://?oauth_token=T1&oauth_verifier=V1", "T2"));
  // The address has no token and the token asked for is empty. The two must not count as equal, or
  // a callback without a token would match a sign-in that has none yet.
  EXPECT_FALSE(Twitter::IsCallbackOf("lumirasns://?oauth_verifier=V1", ""));
}

TEST(TwitterTest, Addresses) {
  EXPECT_EQ(Twitter::GetDeepLink(), "lumirasns://");
  EXPECT_EQ(Twitter::GetAuthenticateApiUrl("tok"), "https://api.twitter.com/oauth/authenticate?oauth_token=tok");
  EXPECT_EQ(Twitter::GetRetweetEndPoint("123"), "statuses/retweet/123");
  EXPECT_EQ(Twitter::GetFollowEndPoint("9"), "https://api.twitter.com/1.1/friendships/create.json?user_id=9");
  EXPECT_EQ(Twitter::GetLikeEndPoint("8"), "https://api.twitter.com/1.1/favorites/create.json?id=8");
  // The vectors are compared element by element, so the order of the codes is fixed as well.
  EXPECT_EQ(Twitter::TweeterLimitReachedResponse(), (std::vector<int>{88, 161, 185, 205, 420, 429}));
}

TEST(TwitterTest, TheKeysComeFromTheBuildsSettingsRecordOnly) {
  Twitter::ResetForTests();
  Engine::Resources::Clear();
  EXPECT_TRUE(Twitter::GetTwitterSetting().ConsumerSecret().empty()) << "no secret in the source";
  // The settings were already read once above; the reset makes the next call read the record
  // registered after it.
  Twitter::ResetForTests();
  Engine::Resources::RegisterText("TwitterSetting", R"({"_appConsumerKey": "key-1", "_consumerSecret": "secret-1"})");
  EXPECT_EQ(Twitter::GetTwitterSetting().AppConsumerKey(), "key-1");
  EXPECT_EQ(Twitter::GetTwitterSetting().ConsumerSecret(), "secret-1");
  // The record is removed so that later tests do not find these keys.
  Engine::Resources::Clear();
  Twitter::ResetForTests();
}

// Stands in for a real logic and only keeps what it is handed, in order of arrival.
class RecordingLogic : public TwitterLogic {
 public:
  Engine::Routine OnFinishedLogin(std::string callbackUrl) override {
    received.push_back(std::move(callbackUrl));
    // Makes the method a coroutine, which the Routine return type needs even though nothing is
    // awaited.
    co_return;
  }
  std::vector<std::string> received;
};

TEST(TwitterLogicDelegatorTest, TheCallbackReachesTheWaitingLogicOnce) {
  Engine::Testing::FrameHarness harness;
  Twitter::ResetForTests();
  TwitterLogicDelegator& delegator = TwitterLogicDelegator::instance();

  // No logic yet: the callback is dropped.
  delegator.UseDelegator();
  // True means only that a listener is set up, not that a logic took the callback.
  EXPECT_TRUE(Engine::TwitterLoginListener::DeliverCallback("lumirasns://?oauth_token=A&oauth_verifier=B"));

  auto logic = std::make_shared<RecordingLogic>();
  delegator.SetLogic(logic);
  delegator.UseDelegator();
  // The listener finds its receiver by object name, so the two names have to agree.
  EXPECT_EQ(Engine::TwitterLoginListener::ObjectName(), delegator.gameObject()->name());
  ASSERT_TRUE(Engine::TwitterLoginListener::DeliverCallback("lumirasns://?oauth_token=C&oauth_verifier=D"));
  // The logic runs as a routine, so frames have to pass before the callback is recorded.
  harness.Step(2);
  // Only the second callback is there: the one dropped earlier is not kept and replayed.
  EXPECT_EQ(logic->received, (std::vector<std::string>{"lumirasns://?oauth_token=C&oauth_verifier=D"}));

  // After a reset there is no receiver, and the return value says so.
  Engine::TwitterLoginListener::Reset();
  EXPECT_FALSE(Engine::TwitterLoginListener::DeliverCallback("lumirasns://?x=1")) << "nothing set up";
  Twitter::ResetForTests();
}

}  // namespace
}  // namespace Velmo::App
