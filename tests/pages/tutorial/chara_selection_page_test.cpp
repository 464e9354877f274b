// The tutorial's character choice page against the local game server, on
// the user-info fixture's player: the member's button names the member,
// then the highest-rarity card, and the tutorial moves on once. The
// nomination gives the member's rarest card, so a player who owned none
// that rare ends with the chosen member as the home card.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/widgets/header.h"
#include "pages/tutorial/tutorial_chara_selection/tutorial_chara_selection_scene.h"
#include "player/store/user_data.h"
#include "tests/pages/tutorial/tutorial_talk_session.h"
#include "ui/footer.h"

namespace Velmo::TutorialTests {
namespace {

using Pages::Tutorial::TutorialCharaSelectionScene;

// The rarest cards of members 7 and 3 in the content set's card table.
constexpr std::int64_t kMember7Rarest = 307;
constexpr std::int64_t kMember3Rarest = 303;

class CharaSelectionPageTest : public TalkSession {
 protected:
  bool FixturePlayer() const override { return true; }

  // The server takes the tutorial's steps in order: the player stands at
  // the memory step, the one before the choice; `withoutCards` takes the
  // player's cards away on both sides.
  TutorialCharaSelectionScene* OpenPage(bool withoutCards = false) {
    boost::json::object& user = ServerUser();
    user["tutorialProgressedStep"] = TutorialCharaSelectionScene::kNominateStep - 1;
    if (withoutCards) {
      user["Card"] = boost::json::array{};
      Player::UserData::data().Card.clear();
    }
    EXPECT_TRUE(home.server().Players().Put(*player));
    Game::AppliSceneManager::instance().ChangePageScene(TutorialCharaSelectionScene::kPageName);
    TutorialCharaSelectionScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = HomeTests::LivePage<TutorialCharaSelectionScene>();
      return page && !home.session->IsBusy();
    }));
    return page;
  }
  boost::json::object& ServerUser() {
    const auto ids = home.server().Players().PlayerIds();
    EXPECT_EQ(ids.size(), 1u);
    player = home.server().Players().Find(ids.front());
    return player->state["User"].as_object();
  }
  static std::int64_t Field(const boost::json::object& user, const char* name) {
    return user.at(name).to_number<std::int64_t>();
  }
  static std::int64_t CardsOf(const boost::json::object& user, std::int64_t masterId) {
    const auto& cards = user.at("Card").as_array();
    return std::count_if(cards.begin(), cards.end(),
                         [&](const auto& card) { return Field(card.as_object(), "masterId") == masterId; });
  }

  std::optional<Server::Player> player;
};

TEST_F(CharaSelectionPageTest, TheChoiceNamesTheMemberThenTheRarestCardAndMovesTheTutorialOn) {
  ASSERT_NE(OpenPage(), nullptr);
  EXPECT_EQ(home.session->CurrentPage(), "tutorial_chara_selection");
  EXPECT_FALSE(App::Header::instance().canvasGroup()->gameObject()->activeInHierarchy() &&
               App::Header::instance().canvasGroup()->alpha > 0)
      << "no header";

  // The card the page must name: the first of the highest rarity owned.
  int rarest = 0;
  int expected = 0;
  for (const Player::Card& card : Player::UserData::Card()) {
    if (card.Master().rarity > rarest) {
      rarest = card.Master().rarity;
      expected = card.id;
    }
  }
  ASSERT_NE(expected, 0) << "the fixture player owns cards";
  EXPECT_EQ(TutorialCharaSelectionScene::FavoriteUserCardId(), expected);

  const size_t before = home.Paths().size();
  const std::int64_t owned = CardsOf(ServerUser(), kMember7Rarest);
  ASSERT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/Charas/Chara07"));
  ASSERT_TRUE(home.StepUntil([&] { return moves == 1 && !home.session->IsBusy(); }));
  const std::vector<std::string> paths = home.Paths();
  const std::vector<std::string> sent(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end());
  const auto nominate = std::find(sent.begin(), sent.end(), "tutorial/nominate");
  const auto card = std::find(sent.begin(), sent.end(), "tutorial/card");
  ASSERT_NE(nominate, sent.end());
  ASSERT_NE(card, sent.end());
  EXPECT_LT(nominate, card) << "the member first, then the card";
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "tutorial/card"), 1);

  const boost::json::object& user = ServerUser();
  EXPECT_EQ(Field(user, "tutorialProgressedStep"), TutorialCharaSelectionScene::kCardStep);
  EXPECT_EQ(Field(user, "mypageFavoriteUserCardId"), expected);
  EXPECT_EQ(Player::UserData::tutorialProgressedStep(), TutorialCharaSelectionScene::kCardStep);
  EXPECT_EQ(Player::UserData::mypageFavoriteUserCardId(), expected)
      << "the fixture player already owned a card as rare as the member's, and earlier in the list";
  EXPECT_EQ(CardsOf(user, kMember7Rarest), owned + 1) << "the nomination gave the member's rarest card";
  EXPECT_EQ(moves, 1);
}

// A player without cards gets the member's card from the nomination; the
// card step names it, and the home card is the chosen member's.
class CharaSelectionWithoutCardsTest : public CharaSelectionPageTest {
 protected:
  bool FixturePlayer() const override { return false; }
};

TEST_F(CharaSelectionWithoutCardsTest, TheNominationGivesTheMembersCardAndTheCardStepNamesIt) {
  ASSERT_NE(OpenPage(true), nullptr);
  ASSERT_TRUE(Player::UserData::Card().empty());
  const size_t before = home.Paths().size();
  ASSERT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/Charas/Chara03"));
  ASSERT_TRUE(home.StepUntil([&] { return moves == 1 && !home.session->IsBusy(); })) << [&] {
    std::string log;
    for (const auto& record : home.server().Log().Entries())
      log += record.path + " " + std::to_string(record.resultCode) + "\n";
    return log;
  }();
  const std::vector<std::string> paths = home.Paths();
  const std::vector<std::string> sent(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "tutorial/nominate"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "tutorial/card"), 1);
  ASSERT_EQ(Player::UserData::Card().size(), 1u);
  EXPECT_EQ(Player::UserData::Card().front().masterId, kMember3Rarest);
  const boost::json::object& user = ServerUser();
  EXPECT_EQ(Field(user, "tutorialProgressedStep"), TutorialCharaSelectionScene::kCardStep);
  EXPECT_EQ(Field(user, "mypageFavoriteCardId"), kMember3Rarest);
  EXPECT_EQ(Player::UserData::mypageFavoriteCardId(), kMember3Rarest);
  EXPECT_EQ(Player::UserData::mypageFavoriteUserCardId(), Player::UserData::Card().front().id);
}

}  // namespace
}  // namespace Velmo::TutorialTests
