// The deck page over the app itself, on a player filled from the user-info
// fixture: a slot edit is saved once when the page is left and not when
// the card list opens over it; a new name is saved at once; the server
// then holds them and a later visit shows them. A save the server refuses drops the edits and lets the page
// change go on; a second change during the save is let through and the
// late answer finds no page.
#include "tests/pages/cards/deck/deck_page_fixture.h"

namespace Velmo::Pages::Cards {
namespace {

using DeckTests::DeckPageTest;
using DeckTests::kLessonParts;
using DeckTests::Page;
using DeckTests::TextAt;
using HomeTests::HomeSession;
using Player::DeckType;
using Player::UserData;

TEST_F(DeckPageTest, SavesOnceOnLeavingAndNotWhenTheCardListOpens) {
  ASSERT_TRUE(OpenDeck());
  const std::array<std::int32_t, 2> before{UserData::GetLessonDeck(1).userCardId1,
                                           UserData::GetLessonDeck(1).userCardId2};
  ASSERT_GT(before[0], 0);
  ASSERT_GT(before[1], 0);
  // The first two cards change places on the copy.
  SwapFirstTwoLessonCards();

  // A slot opens the card list over the page: nothing is sent, the copies
  // stay (the list page shares the carousel's list).
  Engine::Handle<DeckController> page(Page());
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kLessonParts) + "Carousel/Deck0/Slot0"));
  ASSERT_TRUE(Settled());
  if (home.session->CurrentPage() == DeckController::kCardListPageName) {
    // The list's first visit opens its tips over it.
    if (Engine::UIDriver::Tap("PopupManager/TipsPopup/PopupBody/ButtonRoot/Close")) {
      ASSERT_TRUE(home.StepUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
    }
    // The footer's back closes the list, which was added over the page.
    ASSERT_TRUE(Engine::UIDriver::Tap("Footer/BackButton"));
    ASSERT_TRUE(home.StepUntil([] { return Game::SceneScan::Find<Pages::Cards::CardListController>().empty(); }));
    ASSERT_TRUE(Settled());
  }
  EXPECT_EQ(Saves(), 0);
  ASSERT_NE(page.get(), nullptr);
  EXPECT_EQ(page->session()->Current(DeckType::Lesson)->CardIdList()[0], before[1]);

  ASSERT_TRUE(Leave());
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(UserData::GetLessonDeck(1).userCardId1, before[1]);
  EXPECT_EQ(ServerLessonDeck().at("userCardId1").to_number<std::int32_t>(), before[1]);
  EXPECT_EQ(ServerLessonDeck().at("userCardId2").to_number<std::int32_t>(), before[0]);
  EXPECT_EQ(ServerLessonDeck().at("id").to_number<int>(), 6001) << "the stored deck's id goes with the copy";

  // Leaving without an edit sends nothing.
  ASSERT_TRUE(OpenDeck());
  ASSERT_TRUE(Leave());
  EXPECT_EQ(Saves(), 1);
}

// A new name is saved at once, together with every other changed lesson
// and work deck (here a work deck's first two cards); a later visit shows
// it, and leaving sends nothing more.
TEST_F(DeckPageTest, ARenameIsSavedAtOnceWithTheOtherChangedDecks) {
  ASSERT_TRUE(OpenDeck());
  EXPECT_EQ(TextAt(std::string(kLessonParts) + "DeckName"), "Lesson team 1");
  const std::shared_ptr<Player::Deck> work = Page()->session()->List(DeckType::Work)->front();
  std::vector<std::int32_t> ids = work->CardIdList();
  ASSERT_GT(ids.size(), 1u);
  ASSERT_GT(ids[1], 0);
  work->SetCardId(0, ids[1]);
  work->SetCardId(1, ids[0]);

  ASSERT_TRUE(Rename("Stage"));
  EXPECT_EQ(Saves(), 1) << "the name goes to the server before the page is left";
  EXPECT_EQ(TextAt(std::string(kLessonParts) + "DeckName"), "Stage");
  EXPECT_EQ(UserData::GetLessonDeck(1).name, "Stage");
  EXPECT_EQ(ServerLessonDeck().at("name").as_string(), "Stage");
  EXPECT_EQ(UserData::GetWorkDeck(work->deckNo, 0)->CardIdList()[0], ids[1]);
  EXPECT_FALSE(Page()->session()->IsDirty());

  ASSERT_TRUE(Leave());
  EXPECT_EQ(Saves(), 1);
  ASSERT_TRUE(OpenDeck());
  EXPECT_EQ(TextAt(std::string(kLessonParts) + "DeckName"), "Stage");
}

// A rename the server refuses (the deck also holds a card the player does
// not own) drops the edits: the carousel shows the stored name again and
// the page stays usable.
TEST_F(DeckPageTest, ARefusedRenamePutsTheStoredDeckBack) {
  ASSERT_TRUE(OpenDeck());
  const std::int32_t before = UserData::GetLessonDeck(1).userCardId1;
  Page()->session()->Current(DeckType::Lesson)->SetCardId(0, 999);
  // The refusal's error popup stays over the page.
  Rename("Refused");
  UI::PopupManager::instance().Clear();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(TextAt(std::string(kLessonParts) + "DeckName"), "Lesson team 1");
  EXPECT_EQ(Page()->session()->Current(DeckType::Lesson)->name, "Lesson team 1");
  EXPECT_EQ(Page()->session()->Current(DeckType::Lesson)->CardIdList()[0], before);
  EXPECT_EQ(ServerLessonDeck().at("name").as_string(), "Lesson team 1");
  EXPECT_FALSE(Page()->session()->IsDirty());
  EXPECT_TRUE(Leave());
  EXPECT_EQ(Saves(), 1);
}

// First entry, with no special-work event in the content set: no event
// status or deck content is asked for, and the card pictures come down
// under the loading indicator before the page shows.
TEST_F(DeckPageTest, TheFirstEntryDownloadsThePicturesUnderTheLoadingIndicator) {
  const std::size_t sent = home.Paths().size();
  Game::AppliSceneManager::instance().ChangePageSceneHistory(DeckController::kPageName,
                                                             std::make_shared<App::DeckParam>());
  bool shownWhileLoading = false;
  ASSERT_TRUE(home.StepUntil([&] {
    shownWhileLoading = shownWhileLoading || DeckTests::LoadingShown();
    return Page() != nullptr && Page()->isLoadingFinish();
  }));
  EXPECT_TRUE(shownWhileLoading);
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(DeckTests::LoadingShown());
  EXPECT_EQ(home.session->CurrentPage(), DeckController::kPageName);
  const std::vector<std::string> paths = home.Paths();
  for (std::size_t i = sent; i < paths.size(); ++i)
    EXPECT_EQ(paths[i].rfind("event/", 0), std::string::npos) << paths[i];
}

TEST_F(DeckPageTest, ARefusedSaveDropsTheEditsAndThePageChangeGoesOn) {
  ASSERT_TRUE(OpenDeck());
  const std::int32_t before = UserData::GetLessonDeck(1).userCardId1;
  // A card the player does not own: the server refuses the deck.
  Page()->session()->Current(DeckType::Lesson)->SetCardId(0, 999);
  ASSERT_TRUE(Leave());
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(UserData::GetLessonDeck(1).userCardId1, before);
  EXPECT_EQ(ServerLessonDeck().at("userCardId1").to_number<std::int32_t>(), before);
  EXPECT_EQ(Page(), nullptr);
}

TEST_F(DeckPageTest, ASecondChangeDuringTheSaveGoesOnAndTheLateAnswerFindsNoPage) {
  ASSERT_TRUE(OpenDeck());
  const std::int32_t first = UserData::GetLessonDeck(1).userCardId1;
  SwapFirstTwoLessonCards();
  Game::AppliSceneManager::instance().ChangePageScene("mypage");
  home.session->Step();
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->isStopEnable()) << "the change waits on the save";
  // An outing is not dropped while a change runs: it reaches the page,
  // which lets it through; the page goes while its save is on the way.
  Game::AppliSceneManager::instance().ChangePageScene("mypage", nullptr, true);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(home.session->CurrentPage(), "mypage");
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(Saves(), 1);
  // The answer is still merged into the store.
  EXPECT_TRUE(home.StepUntil([&] { return UserData::GetLessonDeck(1).userCardId2 == first; }));
}

// cli/scripts/deck.txt as `velmo play` replays it: the rename is saved
// once, at once, and the second visit shows the name the server holds.
TEST(DeckScript, RenamesALessonDeckThatTheServerThenHolds) {
  Testing::TempFolder dir;
  HomeSession played = HomeTests::PlayScript(dir.path(), false, VELMO_DECK_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  const std::string saved = UserData::GetLessonDeck(1).name.value_or("<none>");
  EXPECT_EQ(saved.back(), '2') << saved;
  EXPECT_NE(played.transcript.rfind("DeckName  text \"" + saved + "\""), std::string::npos) << played.transcript;
  const std::vector<std::string> paths = played.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "deck/save"), 1);
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::Pages::Cards
