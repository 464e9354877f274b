// The gacha pages over the app itself, on a player filled from the
// user-info fixture, against the local servers each session starts: a
// draw from the home page to its results (the price taken is the table's,
// the cards and the draw count reach the store), the carousel's order and
// its paging by drags, the group view, the card-box refusal and the box
// extension bought from it, a draw the diamonds do not cover, an empty
// offer, the odds popup, and the play script.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/settings/appli_save_data.h"
#include "engine/io/app_folders.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/gacha/gacha_animation/gacha_animation_scene.h"
#include "pages/gacha/gacha_result/gacha_result_scene.h"
#include "pages/gacha/gacha_top/gacha_detail_popup.h"
#include "pages/gacha/gacha_top/gacha_group_selection_view.h"
#include "pages/gacha/gacha_top/gacha_top_scene.h"
#include "pages/gacha/shared/gacha_draw_popup.h"
#include "pages/gacha/shared/gacha_result_popups.h"
#include "pages/shop/shop/shop_currency_history_popup.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "server/answer_additions.h"
#include "tests/cli/client_state.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/gacha/gacha_session.h"
#include "tests/pages/home/home_session.h"
#include "tests/server/held_items.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Gacha {
namespace {

// A seed of the server's dice whose ten-draw of the beginner gacha holds cards
// above rarity 2 (with the content set's odds and the server's draw).
constexpr std::uint64_t kHighRarityDrawSeed = 2;

TEST_F(GachaSession, ATenDrawTakesTheTablesPriceAndBringsItsCardsToTheStore) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kBeginnerGacha));
  const auto options = MasterData::TableRows(Game::MasterDataAccessor::gachaBeginner(), kBeginnerGacha);
  ASSERT_EQ(options.size(), 1u);
  const std::int32_t price = options.begin()->price;
  ASSERT_GT(price, 0);
  const std::int32_t diamonds = Logic::TotalDiamond();
  const std::size_t cards = UserData::Card().size();
  std::set<std::int32_t> ownedBefore;
  for (const auto& card : UserData::Card()) ownedBefore.insert(card.masterId);

  const int reviewsBefore = ReviewCount();
  // The server's dice from a seed whose ten-draw holds cards above rarity
  // 2, so the review count below has something to count.
  home.server().Outcomes().Reseed(kHighRarityDrawSeed);
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  auto* confirm = TopPopup<GachaDrawPopup>();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(Text(confirm->_beforeCurrency), std::to_string(diamonds));
  EXPECT_EQ(Text(confirm->_afterCurrency), std::to_string(diamonds - price));
  EXPECT_FALSE(confirm->_alertText->gameObject()->activeSelf());
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));

  // The gacha's downloaded animation is not in the store: the page's own
  // plays, and the wait ends.
  GachaAnimationScene* animation = LivePage<GachaAnimationScene>();
  ASSERT_TRUE(animation);
  EXPECT_FALSE(animation->usesDownloadedAnimation());
  ASSERT_TRUE(animation->animation());
  EXPECT_EQ(animation->animation()->cardCount(), 10u);
  EXPECT_EQ(animation->animation()->count(), 1);
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Animation/TapArea"));
  EXPECT_EQ(animation->animation()->count(), 2);
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Animation/SkipButton"));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup<GachaMultipleResultPopup>() && !home.session->IsBusy(); }));
  EXPECT_EQ(home.session->CurrentPage(), GachaResultScene::kPageName);

  EXPECT_EQ(Draws("gacha/draw"), 1);
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - price);
  EXPECT_EQ(UserData::Card().size(), cards + 10);
  auto* result = TopPopup<GachaMultipleResultPopup>();
  ASSERT_EQ(result->items().size(), 10u);
  std::set<std::int32_t> stored;
  for (const auto& card : UserData::Card()) stored.insert(card.masterId);
  int highRarity = 0;
  for (const auto& item : result->items()) {
    ASSERT_TRUE(item.get());
    if (Game::MasterDataAccessor::card().Find(item->cardId()).rarity > 2) ++highRarity;
    EXPECT_TRUE(stored.contains(item->cardId())) << item->cardId();
    EXPECT_EQ(item->isNew(), !ownedBefore.contains(item->cardId())) << item->cardId();
  }
  // One review action per card above rarity 2.
  ASSERT_GT(highRarity, 0) << "the seed draws no card above rarity 2";
  EXPECT_EQ(ReviewCount() - reviewsBefore, highRarity);
  const auto& counts = UserData::data().Gacha.Count;
  const std::int32_t option = options.begin()->id;
  const auto count = std::find_if(counts.begin(), counts.end(), [option](const auto& c) {
    return c.masterId == kBeginnerGacha && c.gachaDetailId == option;
  });
  ASSERT_NE(count, counts.end());
  EXPECT_EQ(count->drawCount, 1);
  // The beginner draw is used up: no draw again.
  EXPECT_FALSE(result->_drawAgainButton->gameObject()->activeSelf());

  ASSERT_TRUE(Tap("PopupManager/GachaMultipleResultPopup/PopupBody/ButtonRoot/Negative"));
  ASSERT_TRUE(home.StepUntil([&] {
    GachaTopScene* top = LivePage<GachaTopScene>();
    return top && top->isLoadingFinish() && !home.session->IsBusy();
  })) << home.session->CurrentPage();
  EXPECT_EQ(TopPopup(), nullptr);
  // The once-only gacha left the carousel.
  for (const auto& row : LivePage<GachaTopScene>()->carousel()) EXPECT_NE(row.id, kBeginnerGacha);
}

// The premium ten-draw's results offer it again: draw again opens its
// confirmation, whose draw sends the same option and shows new results.
TEST_F(GachaSession, DrawAgainFromTheResultsDrawsTheSameOptionOnceMore) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kPremiumGacha));
  const std::int32_t diamonds = Logic::TotalDiamond();
  const auto draw = [&] {
    ASSERT_TRUE(TopPopup<GachaDrawPopup>());
    ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));
    ASSERT_TRUE(home.StepUntil([&] { return LivePage<GachaAnimationScene>() && !home.session->IsBusy(); }));
    ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Animation/SkipButton"));
    ASSERT_TRUE(home.StepUntil([&] { return TopPopup<GachaMultipleResultPopup>() && HomeTests::TopIsReady(); }));
  };
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  draw();
  ASSERT_TRUE(TopPopup<GachaMultipleResultPopup>()->_drawAgainButton->gameObject()->activeSelf());
  ASSERT_TRUE(Tap("PopupManager/GachaMultipleResultPopup/PopupBody/ButtonRoot/Positive"));
  draw();
  EXPECT_EQ(Draws("gacha/draw"), 2);
  EXPECT_EQ(PostInt(LastDrawPost(), "gachaId"), kPremiumGacha);
  EXPECT_EQ(PostInt(LastDrawPost(), "gachaDetailId"), 2);
  const auto options = MasterData::TableRows(Game::MasterDataAccessor::gachaCommon(), kPremiumGacha);
  const auto ten = std::find_if(options.begin(), options.end(), [](const auto& row) { return row.times == 10; });
  ASSERT_NE(ten, options.end());
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - 2 * ten->price);
}

// Draw again with the diamonds gone: the confirmation shows the shortage,
// its draw sends nothing and the results come back, so the player still
// has their buttons rather than an empty results page.
TEST_F(GachaSession, DrawAgainThePlayerCannotPayBringsTheResultsBack) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kPremiumGacha));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return LivePage<GachaAnimationScene>() && !home.session->IsBusy(); }));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Animation/SkipButton"));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup<GachaMultipleResultPopup>() && HomeTests::TopIsReady(); }));
  const std::string resultsPage = home.session->CurrentPage();
  for (auto& currency : UserData::Currency()) currency.paid = currency.free = 0;

  ASSERT_TRUE(Tap("PopupManager/GachaMultipleResultPopup/PopupBody/ButtonRoot/Positive"));
  auto* confirm = TopPopup<GachaDrawPopup>();
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(confirm->_alertText->gameObject()->activeSelf());
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup<GachaMultipleResultPopup>() && HomeTests::TopIsReady(); }));
  EXPECT_EQ(Draws("gacha/draw"), 1);
  EXPECT_EQ(home.session->CurrentPage(), resultsPage) << "the page of the results stays";
  // Closing the results leads back to the gacha page as after any draw.
  ASSERT_TRUE(Tap("PopupManager/GachaMultipleResultPopup/PopupBody/ButtonRoot/Negative"));
  ASSERT_TRUE(home.StepUntil([&] { return LivePage<GachaTopScene>() && !home.session->IsBusy(); }));
  EXPECT_EQ(Draws("gacha/draw"), 1);
}

TEST_F(GachaSession, AFullCardBoxRefusesTheDrawBeforeAnyRequest) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kPremiumGacha));
  UserData::set_card(static_cast<std::int32_t>(UserData::Card().size()) + 5);
  const std::int32_t diamonds = Logic::TotalDiamond();
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  auto* refusal = TopPopup<UI::MessagePopup>();
  ASSERT_TRUE(refusal) << "the card-box popup comes instead of the confirmation";
  EXPECT_EQ(TopPopup<GachaDrawPopup>(), nullptr);
  ASSERT_TRUE(Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Negative"));
  EXPECT_EQ(TopPopup(), nullptr);
  // Five places are enough for a single draw.
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Single"));
  EXPECT_TRUE(TopPopup<GachaDrawPopup>());
  EXPECT_EQ(Draws("gacha/draw"), 0);
  EXPECT_EQ(Logic::TotalDiamond(), diamonds);
}

TEST_F(GachaSession, ADrawTheDiamondsDoNotCoverShowsTheShortageAndDrawsNothing) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kPremiumGacha));
  for (auto& currency : UserData::Currency()) currency.paid = currency.free = 0;
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  auto* confirm = TopPopup<GachaDrawPopup>();
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(confirm->_alertText->gameObject()->activeSelf());
  EXPECT_EQ(Text(confirm->_afterCurrency), "0");
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));
  EXPECT_EQ(TopPopup(), nullptr);
  EXPECT_EQ(Draws("gacha/draw"), 0);
  EXPECT_EQ(home.session->CurrentPage(), GachaTopScene::kPageName);
}

TEST_F(GachaSession, AFriendDrawShortOfPointsOffersTheFriendList) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, 4));
  // The friend gacha shows friend points, not diamonds, and no odds.
  EXPECT_FALSE(page->_diamondContainer->activeSelf());
  EXPECT_TRUE(page->_friendPointContainer->activeSelf());
  EXPECT_FALSE(page->_gachaDetailButton->gameObject()->activeSelf());
  const auto price = MasterData::TableRows(Game::MasterDataAccessor::gachaFriend(), kFriendGacha).begin()->friendPoint;
  ASSERT_LT(Logic::GetFriendPoint(), price) << "the fixture player holds fewer friend points than a draw costs";
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Single"));
  auto* confirm = TopPopup<GachaDrawPopup>();
  ASSERT_TRUE(confirm);
  using ::DTO::Accessor::MessageMasterAccessor;
  EXPECT_EQ(Text(confirm->_currencyTitle), MessageMasterAccessor::GetMessage(MessageDefine::item_name_4026));
  EXPECT_EQ(Text(confirm->_alertText), MessageMasterAccessor::GetMessage(MessageDefine::gacha_not_enough_friend_coin));
  EXPECT_TRUE(confirm->_alertText->gameObject()->activeSelf());
  Engine::GameObject* label = Engine::UIDriver::Find("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive/Label");
  ASSERT_TRUE(label && label->GetComponent<Engine::Text>());
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text,
            MessageMasterAccessor::GetMessage(MessageDefine::gacha_to_friend_list));
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Negative"));
  EXPECT_EQ(TopPopup(), nullptr);
  EXPECT_EQ(Draws("gacha/draw"), 0);
}

// With friend points on both sides, the friend draw sends its friend
// detail, plays a copy of the page's animation (gone when it ends) and
// opens its result popup; the points fall by the table's price.
TEST_F(GachaSession, AFriendDrawPlaysItsAnimationThenShowsItsResult) {
  constexpr std::int32_t kFriendItem = 2;
  constexpr std::int32_t kPoints = 1000;
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kFriendGacha));
  Server::GameServer& server = home.server();
  std::optional<Server::Player> player = server.Players().Find(server.Players().PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  // The player's one record of friend points gets the count (the fixture
  // player may hold some already).
  const auto record =
      static_cast<std::int32_t>(ServerTests::SetHeldItem(player->state["User"].as_object(), kFriendItem, kPoints));
  server.Players().Put(*player);
  auto& held = UserData::data().Item;
  held.erase(std::remove_if(held.begin(), held.end(), [&](const auto& item) { return item.itemId == kFriendItem; }),
             held.end());
  held.push_back({record, kFriendItem, kPoints});
  ASSERT_EQ(Logic::GetFriendPoint(), kPoints);
  const auto price = MasterData::TableRows(Game::MasterDataAccessor::gachaFriend(), kFriendGacha).begin()->friendPoint;

  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Single"));
  ASSERT_TRUE(TopPopup<GachaDrawPopup>());
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup<GachaFriendResultPopup>() && HomeTests::TopIsReady(); }));
  EXPECT_EQ(Draws("gacha/draw"), 1);
  EXPECT_EQ(PostInt(LastDrawPost(), "consumeRewardTypeId"), 4) << LastDrawPost();
  EXPECT_EQ(Logic::GetFriendPoint(), kPoints - price);
  EXPECT_EQ(Text(page->_friendPointText), std::to_string(kPoints - price)) << "the page refreshed behind it";
  int animations = 0;
  for (std::size_t i = 0; i < page->gameObject()->childCount(); ++i)
    if (page->gameObject()->GetChild(i)->GetComponent<UI::AnimationController>()) ++animations;
  EXPECT_EQ(animations, 1) << "only the template stays";
  EXPECT_FALSE(page->_friendGachaAnimation->gameObject()->activeSelf());
  EXPECT_EQ(home.session->CurrentPage(), GachaTopScene::kPageName);
}

TEST_F(GachaSession, CancellingADrawWithoutTheTicketOffersTheGachasRetweetCampaign) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kPremiumGacha));
  UserData::data().Ticket.clear();
  Player::CampaignResponse::UserRetweet campaign;
  campaign.id = 77;
  campaign.tweetId = "1234567890";
  campaign.typeId = 2;
  campaign.referenceId = kPremiumGacha;
  campaign.startAt = "2000-01-01 00:00:00";
  campaign.endAt = "2099-12-31 23:59:59";
  UserData::data().RetweetInfo.push_back(campaign);
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Single"));
  ASSERT_TRUE(TopPopup<GachaDrawPopup>());
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Negative"));
  auto* offer = TopPopup<UI::MessagePopup>();
  ASSERT_TRUE(offer) << "the retweet offer replaces the confirmation";
  EXPECT_EQ(TopPopup<GachaDrawPopup>(), nullptr);
  // Its cancel leaves the gacha page as it was.
  ASSERT_TRUE(Tap(std::string("PopupManager/") + offer->gameObject()->name() + "/PopupBody/ButtonRoot/Negative"));
  EXPECT_EQ(TopPopup(), nullptr);
  EXPECT_EQ(home.session->CurrentPage(), GachaTopScene::kPageName);
  EXPECT_EQ(Draws("gacha/draw"), 0);

  // With the reward taken, cancelling only closes the confirmation.
  Player::CampaignResponse::UserRetweet taken;
  taken.retweetId = campaign.id;
  UserData::data().Campaign.Retweet.push_back(taken);
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Single"));
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Negative"));
  EXPECT_EQ(TopPopup(), nullptr);
}

TEST_F(GachaSession, AnEmptyOfferOpensThePageWithItsNoticeAndNothingToDraw) {
  GachaTopScene* page = OpenGacha([](Server::GameServer& server) {
    HomeTests::NoLoginBonus(server);
    Server::AddAnswerFields(server.Handlers(), "gacha/info", {{"Gacha", boost::json::array{}}});
  });
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentGacha(), nullptr);
  EXPECT_TRUE(page->_emptyNotice->activeSelf());
  for (const auto* button : {&page->_paidSingleDrawButton, &page->_paidMultipleDrawButton, &page->_singleDrawButton,
                             &page->_multipleDrawButton})
    EXPECT_FALSE((*button)->gameObject()->activeSelf());
  EXPECT_FALSE(page->_gachaDetailButton->gameObject()->activeSelf());
  page->OnClickDetailPopup();
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Carousel/Next"));
  page->_gachaSelectScroller->OnClickPrevButton();
  page->OnClickedGroupNext();
  EXPECT_EQ(TopPopup(), nullptr);
  // The page still leads home.
  ASSERT_TRUE(Tap("Header/Bar/HomeButton"));
  EXPECT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
}

TEST_F(GachaSession, TheOddsPopupListsEachBundlesRatesAndItsPickupCardsOnce) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kPremiumGacha));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DetailButton"));
  auto* odds = TopPopup<GachaDetailPopup>();
  ASSERT_TRUE(odds);
  // Both bundles of the premium gacha mark the same two pickups.
  EXPECT_EQ(odds->pickupCardIds(), (std::vector<std::int32_t>{301, 305}));
  EXPECT_TRUE(odds->_pickupContainer->activeSelf());
  EXPECT_FALSE(odds->_oddsContainer->activeSelf());
  ASSERT_TRUE(Tap("PopupManager/GachaDetailPopup/PopupBody/Tabs/Odds"));
  EXPECT_TRUE(odds->_oddsContainer->activeSelf());
  const std::vector<std::string> lines = odds->OddsTexts();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "★3 3%"), lines.end());
  // Every card line ends in a figure floored to hundredths.
  const auto cardLines = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.size() > 1 && l.back() == '%' && l.find(' ') != l.rfind(' ');
  });
  EXPECT_GT(cardLines, 0);
  ASSERT_TRUE(Tap("PopupManager/GachaDetailPopup/PopupBody/ButtonRoot/Close"));
  EXPECT_EQ(TopPopup(), nullptr);

  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/TicketButton"));
  auto* tickets = TopPopup<GachaTicketPopup>();
  ASSERT_TRUE(tickets);
  EXPECT_EQ(tickets->lineCount(), static_cast<std::size_t>(Logic::GetTicketNumBy(page->currentTicketId())));
  ASSERT_TRUE(Tap("PopupManager/GachaTicketPopup/PopupBody/ButtonRoot/Close"));
  EXPECT_EQ(TopPopup(), nullptr);

  // The diamond history is the shop's, asked from the server.
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/HistoryButton"));
  ASSERT_TRUE(
      home.StepUntil([] { return TopPopup<Pages::Shop::ShopCurrencyHistoryPopup>() && HomeTests::TopIsReady(); }));
  EXPECT_EQ(Draws("history/currency"), 1);
}

// The offer in the order of its sort, the group on the place of its first
// row; drags page through it as a finger does: a short drag springs back,
// a longer one goes on by one, a fling runs to the end, and neither the
// list nor its arrows go past an end. Then a drag to the next gacha and a
// draw there sends that gacha's id.
TEST_F(GachaSession, DragsPageThroughTheCarouselInSortOrderAndTheDrawIsTheShownGachas) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  std::vector<std::int32_t> ids;
  for (const auto& row : page->carousel()) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{kBeginnerGacha, kPremiumGacha, kFriendGacha, kGroupGachaA}));
  ASSERT_EQ(page->_gachaSelectScroller->gachaList().size(), ids.size());
  EXPECT_FALSE(page->_groupSelectionView->gameObject()->activeSelf());
  EXPECT_FALSE(page->_groupArrowButtonContainer->activeSelf());

  struct Case {
    const char* what;
    std::vector<float> moves;
    double seconds;  // between the moves
    std::int32_t shown;
  };
  const std::vector<Case> cases = {
      {"a third of a cell up springs back", {30, 30}, 0.1, kBeginnerGacha},
      {"before the first gacha there is none", {-60, -60}, 0.1, kBeginnerGacha},
      {"most of a cell up goes on by one", {40, 40, 40}, 0.1, kPremiumGacha},
      {"most of a cell down comes back", {-40, -40, -40}, 0.1, kBeginnerGacha},
      {"a fling runs to the last place", {150, 150}, 0.02, kGroupGachaA},
      {"past the last place there is none", {60, 60}, 0.1, kGroupGachaA},
      {"and back by one", {-40, -40, -40}, 0.1, kFriendGacha},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(DragCarousel(*page, c.moves, c.seconds, c.seconds > 0.05 ? 0.3 : 0));
    EXPECT_EQ(CurrentId(*page), c.shown);
    EXPECT_EQ(static_cast<std::size_t>(page->_gachaSelectScroller->selectedIndex()), page->currentIndex());
  }
  // The arrows do not wrap either.
  ASSERT_TRUE(SelectGacha(*page, kGroupGachaA));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Carousel/Next"));
  EXPECT_EQ(CurrentId(*page), kGroupGachaA);

  ASSERT_TRUE(DragCarousel(*page, {-40, -40, -40}, 0.1, 0.3));
  ASSERT_TRUE(DragCarousel(*page, {-40, -40, -40}, 0.1, 0.3));
  ASSERT_EQ(CurrentId(*page), kPremiumGacha);
  EXPECT_EQ(Text(page->_gachaNameText), ::DTO::Accessor::MessageMasterAccessor::GetMessage(page->CurrentGacha()->name));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  ASSERT_TRUE(TopPopup<GachaDrawPopup>());
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return LivePage<GachaAnimationScene>() && !home.session->IsBusy(); }));
  const boost::json::value post = LastDrawPost();
  EXPECT_EQ(PostInt(post, "gachaId"), kPremiumGacha) << post;
  EXPECT_EQ(PostInt(post, "gachaDetailId"), 2) << post;

  // The results close into the page at the drawn gacha: the list rests on
  // its place from the start.
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Animation/SkipButton"));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup<GachaMultipleResultPopup>() && !home.session->IsBusy(); }));
  ASSERT_TRUE(Tap("PopupManager/GachaMultipleResultPopup/PopupBody/ButtonRoot/Negative"));
  GachaTopScene* back = nullptr;
  ASSERT_TRUE(home.StepUntil([&] {
    back = LivePage<GachaTopScene>();
    return back && back->isLoadingFinish() && !home.session->IsBusy();
  }));
  EXPECT_EQ(CurrentId(*back), kPremiumGacha);
  EXPECT_EQ(back->_gachaSelectScroller->selectedIndex(), 1);
  EXPECT_TRUE(Engine::UIDriver::Find(kCarouselCell + std::string("1"))) << "the place in sight is the gacha's";
  EXPECT_FALSE(Engine::UIDriver::Find(kCarouselCell + std::string("0")));
}

// The group's place opens its view with one button per member in the
// order sent; a member's button shows that gacha (the place keeps the
// group), the arrows go round the members both ways, and a draw is the
// shown member's.
TEST_F(GachaSession, TheGroupViewAndArrowsChooseAMemberWhoseDrawIsSent) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kGroupGachaA));
  GachaGroupSelectionView* view = page->_groupSelectionView.get();
  ASSERT_TRUE(view->gameObject()->activeSelf()) << "the group view opens on the group's place";
  EXPECT_TRUE(page->_groupArrowButtonContainer->activeSelf());
  std::vector<std::int32_t> members;
  for (const auto& item : view->items()) {
    ASSERT_TRUE(item.get());
    EXPECT_EQ(item->gachaGroupId(), kIdolGroup);
    members.push_back(item->gachaId());
  }
  EXPECT_EQ(members, (std::vector<std::int32_t>{kGroupGachaA, kGroupGachaB}));
  // Member A has a single draw only; B a single and a ten-draw.
  EXPECT_FALSE(page->_multipleDrawButton->gameObject()->activeSelf());

  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/GroupSelection/Body/Items/Item1"));
  ASSERT_TRUE(home.StepUntil([&] { return !view->gameObject()->activeSelf(); })) << "the view closes";
  EXPECT_EQ(CurrentId(*page), kGroupGachaB);
  EXPECT_EQ(page->currentIndex(), 3u);
  EXPECT_TRUE(page->_multipleDrawButton->gameObject()->activeSelf());
  EXPECT_EQ(Text(page->_descriptionText),
            ::DTO::Accessor::MessageMasterAccessor::GetMessage(std::stoi(page->CurrentGacha()->description)));

  struct Case {
    const char* arrow;
    std::int32_t shown;
  };
  for (const Case& c : std::vector<Case>{
           {"Next", kGroupGachaA}, {"Next", kGroupGachaB}, {"Previous", kGroupGachaA}, {"Previous", kGroupGachaB}}) {
    SCOPED_TRACE(std::string(c.arrow) + " to " + std::to_string(c.shown));
    ASSERT_TRUE(Tap(std::string("AppliSceneManager/MainContent/GroupArrows/") + c.arrow));
    EXPECT_EQ(CurrentId(*page), c.shown);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "the arrows do not open the view";
  }
  // Away and back: the place opens its view again and keeps the member.
  ASSERT_TRUE(DragCarousel(*page, {-40, -40, -40}, 0.1, 0.3));
  EXPECT_FALSE(view->gameObject()->activeSelf());
  ASSERT_TRUE(SelectGacha(*page, kGroupGachaB));
  EXPECT_TRUE(view->gameObject()->activeSelf());

  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  ASSERT_TRUE(TopPopup<GachaDrawPopup>());
  ASSERT_TRUE(Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return LivePage<GachaAnimationScene>() && !home.session->IsBusy(); }));
  const boost::json::value post = LastDrawPost();
  EXPECT_EQ(PostInt(post, "gachaId"), kGroupGachaB) << post;
  EXPECT_EQ(PostInt(post, "gachaDetailId"), 2) << post;
  const auto& counts = UserData::data().Gacha.Count;
  EXPECT_TRUE(std::any_of(counts.begin(), counts.end(),
                          [](const auto& c) { return c.masterId == kGroupGachaB && c.drawCount == 1; }));
}

// A full box below the inventory's upper limit: the card-box popup sells
// the extension through the shop's purchase popup; the server takes the
// diamonds and holds the new capacity. At the upper limit the popup leads
// to the card list instead.
TEST_F(GachaSession, AFullCardBoxBuysTheExtensionFromTheShopAndAtTheLimitLeadsToTheCardList) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  const ::DTO::DTOInventory inventory = MasterData::Lookups::Inventory::GetCardInventory();
  ::DTO::DTOShopInventory row;
  for (const auto& shop : Game::MasterDataAccessor::shopInventory().All())
    if (shop.masterId == inventory.id && row.id == 0) row = shop;
  ASSERT_GT(row.quantity, 0);
  // One extension short of the limit, on the server and in the client.
  const std::int32_t capacity = inventory.upperLimit - row.quantity;
  ASSERT_GT(static_cast<std::int32_t>(UserData::Card().size()) + 10, capacity + row.quantity)
      << "the fixture's cards fill the box even after the extension";
  Server::GameServer& server = home.server();
  std::optional<Server::Player> player = server.Players().Find(server.Players().PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  player->state["User"].as_object()["card"] = capacity;
  server.Players().Put(*player);
  UserData::set_card(capacity);
  const std::int32_t diamonds = Logic::TotalDiamond();
  using ::DTO::Accessor::MessageMasterAccessor;
  const auto positiveLabel = [] {
    Engine::GameObject* label =
        Engine::UIDriver::Find("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive/Label");
    return label && label->GetComponent<Engine::Text>() ? label->GetComponent<Engine::Text>()->text : "<none>";
  };

  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  ASSERT_TRUE(TopPopup<UI::MessagePopup>()) << "the card-box popup";
  EXPECT_EQ(positiveLabel(), MessageMasterAccessor::GetMessage(MessageDefine::gacha_inventory_upgrade));
  ASSERT_TRUE(Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil(
      [] { return TopPopup() && TopPopup()->gameObject()->name() == "ShopPurchasePopup" && HomeTests::TopIsReady(); }));
  ASSERT_TRUE(Tap("PopupManager/ShopPurchasePopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([] {
    return TopPopup() && TopPopup()->gameObject()->name() == "ShopPurchaseCompletedPopup" && HomeTests::TopIsReady();
  }));
  EXPECT_EQ(UserData::card(), inventory.upperLimit);
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - row.price);
  player = server.Players().Find(server.Players().PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  EXPECT_EQ(player->state.at("User").at("card").to_number<std::int64_t>(), inventory.upperLimit);
  ASSERT_TRUE(Tap("PopupManager/ShopPurchaseCompletedPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() == nullptr; }));
  EXPECT_EQ(home.session->CurrentPage(), GachaTopScene::kPageName);
  EXPECT_EQ(Draws("gacha/draw"), 0);

  // At the limit only the card list makes room.
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Multiple"));
  ASSERT_TRUE(TopPopup<UI::MessagePopup>());
  EXPECT_EQ(positiveLabel(), MessageMasterAccessor::GetMessage(MessageDefine::card_training_button));
  ASSERT_TRUE(Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"));
  EXPECT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "cardlist" && !home.session->IsBusy(); }))
      << home.session->CurrentPage();
  EXPECT_EQ(Draws("gacha/draw"), 0);
}

// cli/scripts/gacha.txt: from a fresh install with the fixture player to
// the gacha page, a ten-draw to its results, and back home.
TEST(GachaScript, DrawsTenFromTheHomePageAndComesBack) {
  Testing::TempFolder dir;
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), true, VELMO_GACHA_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  EXPECT_EQ(played.transcript.find("\nerror: "), std::string::npos) << played.transcript;
  EXPECT_NE(played.transcript.find("== page gacha_result =="), std::string::npos) << played.transcript;
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  const auto paths = played.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "gacha/draw"), 1);
  // The drawn cards are in the store: as many as the server holds.
  const auto& counts = UserData::data().Gacha.Count;
  EXPECT_TRUE(std::any_of(counts.begin(), counts.end(),
                          [](const auto& c) { return c.masterId == kBeginnerGacha && c.drawCount == 1; }));
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

// cli/scripts/gacha_group.txt: the carousel's arrows to the group's
// place, the group view's second gacha and its ten-draw; the server drew
// that gacha's ten-draw and holds its count.
TEST(GachaScript, DrawsTenFromTheGroupsSecondGacha) {
  Testing::TempFolder dir;
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), true, VELMO_GACHA_GROUP_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  EXPECT_EQ(played.transcript.find("\nerror: "), std::string::npos) << played.transcript;
  EXPECT_NE(played.transcript.find("== page gacha_result =="), std::string::npos) << played.transcript;
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  std::vector<boost::json::value> draws;
  for (const auto& record : played.server().Log().Entries())
    if (record.path == "gacha/draw") draws.push_back(record.post);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].at("gachaId").to_number<std::int64_t>(), kGroupGachaB) << draws[0];
  EXPECT_EQ(draws[0].at("gachaDetailId").to_number<std::int64_t>(), 2) << draws[0];
  Server::GameServer& server = played.server();
  const std::optional<Server::Player> player = server.Players().Find(server.Players().PlayerIds().front());
  ASSERT_TRUE(player.has_value());
  const boost::json::array& counts = player->state.at("User").at("Gacha").at("Count").as_array();
  EXPECT_TRUE(std::any_of(counts.begin(), counts.end(), [](const boost::json::value& c) {
    return c.at("masterId").to_number<std::int64_t>() == kGroupGachaB &&
           c.at("drawCount").to_number<std::int64_t>() == 1;
  })) << counts;
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::Pages::Gacha
