// The campaign page over the app itself on the fixture player, against the
// local servers each session starts: the bundle and the parameter of every
// kind; a kind or number the catalog lacks ends in the error popup and a
// step back; the freebie terms are asked for once per campaign, also after
// the settings record was read again from its file, and a cancel goes back
// and saves nothing; the home page's privilege movie button opens the
// movie's content, whose play button reports the viewing and opens the
// stream only once the server has accepted the report; the lottery result
// page plays the freebie's lose animation and goes back, or its win
// animation and opens the prize form for the prize won.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/campaign_page_params.h"
#include "app/navigation/prize_page_params.h"
#include "app/navigation/streaming_param.h"
#include "app/settings/appli_save_data.h"
#include "pages/campaign/lottery_result_anim/campaign_lottery_animation_scene.h"
#include "pages/campaign/top/campaign_privilege_movie_ui_content.h"
#include "pages/campaign/top/campaign_top_scene.h"
#include "server/asset_store.h"
#include "server/fault_switches.h"
#include "server/result_code.h"
#include "tests/pages/lesson/pages/lesson_session.h"

namespace Velmo::Pages::Campaign {
namespace {

using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;

constexpr const char* kHome = "mypage";
constexpr const char* kMovieButton = "AppliSceneManager/MainContent/PrivilegeMovies/PrivilegeMovieButton";
constexpr const char* kContent = "AppliSceneManager/MainContent/UIContent/";

std::shared_ptr<App::CampaignTopSceneParam> Param(const std::string& kind, std::int32_t managerId,
                                                  std::int32_t prefabId = 0) {
  auto param = std::make_shared<App::CampaignTopSceneParam>();
  param->campaignType = kind;
  param->managerId = managerId;
  param->privilegeMovieInfo.prefabId = prefabId;
  return param;
}

bool Agreed(std::int32_t id) {
  const std::vector<std::int32_t>& ids = App::AppliSaveData::data().freebieTermShowedIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class CampaignPage : public LessonPagesTests::LessonSession {
 protected:
  std::size_t Requests(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& record : home.server().Log().Entries()) n += record.path == path ? 1 : 0;
    return n;
  }
  void Open(std::shared_ptr<App::CampaignTopSceneParam> param) {
    Game::AppliSceneManager::instance().ChangePageSceneHistory(CampaignTopScene::kPageName, std::move(param));
  }
  bool BackHome() {
    return home.StepUntil([&] { return home.session->CurrentPage() == kHome && !home.session->IsBusy(); }, 30 * 60);
  }
  std::string TopName() const {
    Engine::GameObject* top = TopPopup();
    return top ? top->name() : "";
  }
  // The page ends in the error popup; closed, the step back follows.
  void ExpectGiveUp() {
    ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }, 30 * 60)) << home.session->CurrentPage();
    EXPECT_TRUE(TopName().starts_with("Message")) << TopName();
    CampaignTopScene* page = LivePage<CampaignTopScene>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->hasGivenUp());
    EXPECT_EQ(page->content(), nullptr);
    CloseAllPopups();
    ASSERT_TRUE(BackHome()) << home.session->CurrentPage();
  }
};

TEST(CampaignContentBundle, FollowsTheKindAndTheMoviesLayoutNumber) {
  struct Case {
    std::string kind;
    std::int32_t managerId;
    std::int32_t prefabId;
    std::string bundle;
  };
  const Case cases[] = {
      {"voting", 3, 0, "partial/page/campaign/voting/3"},
      {"freebie", 5, 0, "partial/page/campaign/freebie/5"},
      {"challenge_board", 4, 0, "partial/page/campaign/challenge_board/4"},
      {"privilegeMovie", 0, 0, "partial/page/campaign/privilege_movie/0"},
      {"privilegeMovie", 9, 12, "partial/page/campaign/privilege_movie/12"},
      {"privilege_movie", 1, 0, ""},
      {"Voting", 1, 0, ""},
      {"", 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.managerId) + " " + std::to_string(c.prefabId));
    EXPECT_EQ(CampaignTopScene::ContentBundleName(*Param(c.kind, c.managerId, c.prefabId)), c.bundle);
  }
}

TEST(CampaignContentBundle, EachKindGetsItsOwnParameter) {
  auto movie = Param("privilegeMovie", 0, 3);
  movie->privilegeMovieInfo.id = 7;
  movie->privilegeMovieInfo.fileName = "privilege_7";
  auto made =
      std::dynamic_pointer_cast<CampaignPrivilegeMovieUiContentParam>(CampaignTopScene::GetContentParam(*movie));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->moviePath, "privilege_7");
  EXPECT_EQ(made->campaignId, 7);
  EXPECT_NE(
      std::dynamic_pointer_cast<CampaignVotingUiContentParam>(CampaignTopScene::GetContentParam(*Param("voting", 1))),
      nullptr);
  EXPECT_NE(
      std::dynamic_pointer_cast<CampaignFreebieUiContentParam>(CampaignTopScene::GetContentParam(*Param("freebie", 1))),
      nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<CampaignChallengeBoardContentParam>(
                CampaignTopScene::GetContentParam(*Param("challenge_board", 1))),
            nullptr);
  auto other = CampaignTopScene::GetContentParam(*Param("other", 1));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<CampaignPrivilegeMovieUiContentParam>(other), nullptr);
}

TEST_F(CampaignPage, AContentTheCatalogLacksEndsInTheErrorPopupAndGoesBack) {
  EnterHome();
  for (const auto& param : {Param("voting", 99), Param("raffle", 1), Param("privilegeMovie", 0, 404)}) {
    SCOPED_TRACE(param->campaignType);
    Open(param);
    ExpectGiveUp();
  }
}

TEST_F(CampaignPage, TheFreebieTermsAreAskedOncePerCampaignAlsoAfterARestart) {
  EnterHome();
  constexpr std::int32_t kFreebie = 5;
  ASSERT_FALSE(Agreed(kFreebie));

  // Cancelled: back to the home page, nothing saved, nothing loaded.
  Open(Param("freebie", kFreebie));
  ASSERT_TRUE(WaitPopup());
  ASSERT_EQ(TopName(), "EventTermsPopup");
  ASSERT_TRUE(TapTop("Negative"));
  ASSERT_TRUE(BackHome()) << home.session->CurrentPage();
  EXPECT_EQ(TopPopup(), nullptr);
  EXPECT_FALSE(Agreed(kFreebie));

  // Asked again, and agreed to: the id is stored before the content loads
  // (this content set has no freebie content, so the load then fails).
  Open(Param("freebie", kFreebie));
  ASSERT_TRUE(WaitPopup());
  ASSERT_EQ(TopName(), "EventTermsPopup");
  ASSERT_TRUE(TapTop("Positive"));
  EXPECT_TRUE(Agreed(kFreebie));
  ExpectGiveUp();

  // The record read again from its file, as at the next start.
  App::AppliSaveData::set_data({});
  ASSERT_FALSE(Agreed(kFreebie));
  App::AppliSaveData::Load();
  ASSERT_TRUE(Agreed(kFreebie));
  Open(Param("freebie", kFreebie));
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }, 30 * 60));
  EXPECT_TRUE(TopName().starts_with("Message")) << "no terms a second time: " << TopName();
  ExpectGiveUp();

  // Another campaign has its own terms.
  Open(Param("freebie", kFreebie + 1));
  ASSERT_TRUE(WaitPopup());
  EXPECT_EQ(TopName(), "EventTermsPopup");
  ASSERT_TRUE(TapTop("Negative"));
  ASSERT_TRUE(BackHome());
  EXPECT_FALSE(Agreed(kFreebie + 1));
}

TEST_F(CampaignPage, ThePrivilegeMovieReportsTheViewingBeforeItsStream) {
  EnterHome();
  // The movie site is the settings file's: the asset store serves the
  // content set's movies below it.
  Server::AssetStore& store = home.session->services()->store();
  ASSERT_EQ(App::AppliSaveData::Url().movieUrl, store.Origin() + "/movies/");
  ASSERT_TRUE(home.StepUntil([] {
    Engine::GameObject* button = Engine::UIDriver::Find(kMovieButton);
    return button && Engine::UIDriver::IsReachable(button);
  }));
  ASSERT_TRUE(TapPath(kMovieButton));
  auto* page = WaitPage<CampaignTopScene>(CampaignTopScene::kPageName);
  ASSERT_NE(page, nullptr);
  auto* content = dynamic_cast<CampaignPrivilegeMovieUiContent*>(page->content());
  ASSERT_NE(content, nullptr) << "the home notice's movie names layout 3";
  ASSERT_NE(content->param(), nullptr);
  EXPECT_EQ(content->param()->ManagerId, 0);
  EXPECT_EQ(content->param()->campaignId, 1);
  EXPECT_EQ(content->param()->moviePath, "privilege_1");

  ASSERT_TRUE(TapPath(std::string(kContent) + "NoticeButton"));
  ASSERT_TRUE(WaitPopup());
  EXPECT_EQ(LessonPagesTests::TopText("Title"), "特典ムービーについて");
  CloseAllPopups();

  // A refused report opens no stream; the page stays, and a second tap
  // reports again.
  home.server().Faults().Add(
      Server::Fault::Result(Server::ResultCode::kShowMessage, "").ForPath("campaign/privilege/movie/show"));
  ASSERT_TRUE(TapPath(std::string(kContent) + "PlayButton"));
  ASSERT_TRUE(WaitPopup());
  EXPECT_EQ(Requests("campaign/privilege/movie/show"), 1u);
  CloseAllPopups();
  EXPECT_EQ(home.session->CurrentPage(), CampaignTopScene::kPageName);

  ASSERT_TRUE(TapPath(std::string(kContent) + "PlayButton"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "streaming_movie/index"; }, 30 * 60))
      << home.session->CurrentPage();
  EXPECT_EQ(Requests("campaign/privilege/movie/show"), 2u);
  const auto& params = Game::AppliSceneManager::instance().SceneParamList();
  ASSERT_FALSE(params.empty());
  auto stream = std::dynamic_pointer_cast<Story::StreamingParam>(params.back());
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->moviePath, store.Origin() + "/movies/privilege_1");
}

TEST_F(CampaignPage, TheFreebieDrawAnimationLeadsBackOrToTheForm) {
  EnterHome();
  struct Case {
    std::int32_t detailId;
    std::string next;
  };
  const Case cases[] = {{0, kHome}, {2, "real_event_application/index"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detailId);
    auto param = std::make_shared<App::CampaignFreebieAnimationContentParam>();
    param->campaignType = "freebie";
    param->lotteryId = 1011;  // the content set's lottery in its application term
    param->freebieManagerId = 5;
    param->detailId = c.detailId;
    param->applicantFormTermOfUseTitle = "freebie_terms";
    Game::AppliSceneManager::instance().ChangePageSceneHistory(CampaignLotteryAnimationScene::kPageName, param);
    ASSERT_TRUE(home.StepUntil([&] {
      auto* page = LivePage<CampaignLotteryAnimationScene>();
      return page && page->content();
    })) << home.session->CurrentPage();
    auto* content =
        dynamic_cast<CampaignFreebieAnimationContent*>(LivePage<CampaignLotteryAnimationScene>()->content());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->isWin(), c.detailId > 0);
    const char* played = c.detailId > 0 ? "Winning" : "Lose";
    EXPECT_TRUE(content->gameObject()->Find(played)->activeSelf()) << played;
    ASSERT_TRUE(
        home.StepUntil([&] { return home.session->CurrentPage() == c.next && !home.session->IsBusy(); }, 30 * 60))
        << home.session->CurrentPage();
    if (c.detailId > 0) {
      auto form = std::dynamic_pointer_cast<App::GoodsApplicationFormSceneParam>(
          Game::AppliSceneManager::instance().SceneParamList().back());
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->lotteryId, 1011);
      EXPECT_EQ(form->awardDetailId, 2);
      EXPECT_EQ(form->campaignType, "freebie");
      EXPECT_EQ(form->campaignManagerId, 5);
      EXPECT_EQ(form->termOfUseMessage, "freebie_terms");
    }
  }
}

}  // namespace
}  // namespace Velmo::Pages::Campaign
