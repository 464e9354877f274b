// The gacha page's downloaded background layouts, on the fixture player
// against the local servers: one instance under the background container at
// a time, the current gacha's (paged by the carousel, chosen in a group), its
// picture loaded from the store; a gacha whose layout the store lacks keeps
// the background shown before and leaves the page usable.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "app/shell/path_utils.h"
#include "engine/ui/image.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "pages/gacha/gacha_top/gacha_background.h"
#include "pages/gacha/shared/gacha_draw_popup.h"
#include "server/answer_additions.h"
#include "tests/pages/gacha/gacha_session.h"

namespace Velmo::Pages::Gacha {
namespace {

class GachaBackgroundTest : public GachaSession {
 protected:
  // The page's background: its one instance, named after the gacha it
  // shows, with the picture of that gacha loaded ("" while none).
  struct Shown {
    std::string name;
    std::size_t instances = 0;
    std::string picture;
  };
  static Shown Background(const GachaTopScene& page) {
    Shown shown;
    Engine::GameObject* container = page._bgContainer.get();
    if (!container) return shown;
    shown.instances = container->childCount();
    if (Engine::GameObject* instance = page.backgroundInstance()) {
      shown.name = instance->name();
      if (auto* image = instance->GetComponent<Engine::Image>()) shown.picture = image->sprite;
    }
    return shown;
  }
  // Until the current gacha's background and its picture are in place.
  bool ShowsBackgroundOf(const GachaTopScene& page, std::int32_t id) {
    const std::string name = "GachaBackground" + std::to_string(id);
    return home.StepUntil([&] {
      const Shown shown = Background(page);
      return shown.name == name && shown.instances == 1 && shown.picture == "gacha_bg";
    });
  }
};

TEST_F(GachaBackgroundTest, PagingTheCarouselSwapsTheOneInstanceForTheCurrentGachas) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_EQ(CurrentId(*page), kBeginnerGacha);
  ASSERT_TRUE(ShowsBackgroundOf(*page, kBeginnerGacha)) << Background(*page).name;
  const Engine::Handle<Engine::GameObject> first(page->backgroundInstance());
  auto* picture = first->GetComponent<GachaBackground>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->_pictureBundle, App::PathUtils::GetGachaBackgroundAssetBundlePath(kBeginnerGacha));

  for (const std::int32_t id : {kPremiumGacha, kFriendGacha, kGroupGachaA}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(SelectGacha(*page, id));
    EXPECT_TRUE(ShowsBackgroundOf(*page, id)) << Background(*page).name << " x" << Background(*page).instances;
  }
  EXPECT_EQ(first.get(), nullptr) << "the first background is destroyed";
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Carousel/Prev"));
  ASSERT_TRUE(home.StepUntil([&] { return !page->_gachaSelectScroller->isJumping(); }));
  EXPECT_TRUE(ShowsBackgroundOf(*page, kFriendGacha));
}

TEST_F(GachaBackgroundTest, AGroupShowsItsChosenMembersBackground) {
  GachaTopScene* page = OpenGacha();
  ASSERT_TRUE(page);
  ASSERT_TRUE(SelectGacha(*page, kGroupGachaA));
  ASSERT_TRUE(ShowsBackgroundOf(*page, kGroupGachaA));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/GroupSelection/Body/Items/Item1"));
  EXPECT_TRUE(ShowsBackgroundOf(*page, kGroupGachaB));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/GroupArrows/Next"));
  EXPECT_TRUE(ShowsBackgroundOf(*page, kGroupGachaA));
  // Two choices in one frame: the later one's background, whichever load
  // ends last.
  page->OnClickedGroupNext();
  page->OnClickedGroupNext();
  EXPECT_TRUE(ShowsBackgroundOf(*page, kGroupGachaA));
  for (int frame = 0; frame < 30; ++frame) home.session->Step();
  EXPECT_EQ(Background(*page).name, "GachaBackground" + std::to_string(kGroupGachaA));
  EXPECT_EQ(Background(*page).instances, 1u);
}

// A gacha the server offers whose background layout the store does not
// hold (nor its picture): the premium gacha's background stays and the page
// goes on.
constexpr std::int32_t kUnknownGacha = 99;

TEST_F(GachaBackgroundTest, AGachaWithoutItsLayoutKeepsTheLastBackgroundAndThePageWorks) {
  GachaTopScene* page = OpenGacha([](Server::GameServer& server) {
    HomeTests::NoLoginBonus(server);
    boost::json::array rows;
    for (const auto& [id, sort] : {std::pair<std::int32_t, int>{kPremiumGacha, 1}, {kUnknownGacha, 2}}) {
      const auto& premium = Game::MasterDataAccessor::gacha().Find(kPremiumGacha);
      rows.push_back(boost::json::object{{"id", id},
                                         {"animationType", 1},
                                         {"groupId", 0},
                                         {"sort", sort},
                                         {"type", "Common"},
                                         {"eventManagerId", 0},
                                         {"name", premium.name},
                                         {"description", premium.description},
                                         {"isForceShow", 1},
                                         {"isTermHidden", 1},
                                         {"startAt", premium.startAt},
                                         {"endAt", premium.endAt}});
    }
    Server::AddAnswerFields(server.Handlers(), "gacha/info", boost::json::object{{"Gacha", std::move(rows)}});
  });
  ASSERT_TRUE(page);
  ASSERT_EQ(page->carousel().size(), 2u);
  ASSERT_TRUE(ShowsBackgroundOf(*page, kPremiumGacha));
  ASSERT_TRUE(SelectGacha(*page, kUnknownGacha));
  for (int frame = 0; frame < 30; ++frame) home.session->Step();
  EXPECT_EQ(Background(*page).name, "GachaBackground" + std::to_string(kPremiumGacha));
  EXPECT_EQ(Background(*page).instances, 1u);
  EXPECT_EQ(home.session->CurrentPage(), GachaTopScene::kPageName);
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Carousel/Prev"));
  ASSERT_TRUE(home.StepUntil([&] { return !page->_gachaSelectScroller->isJumping(); }));
  EXPECT_TRUE(ShowsBackgroundOf(*page, kPremiumGacha));
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/DrawButtons/Single"));
  EXPECT_TRUE(TopPopup<GachaDrawPopup>());
}

}  // namespace
}  // namespace Velmo::Pages::Gacha
