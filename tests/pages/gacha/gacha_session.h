// The gacha page tests' session: the app on a player filled from the
// user-info fixture against the local servers it starts, opened on the gacha
// page from the home page's button, with the taps, carousel drags and
// server look-ups the tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "engine/io/app_folders.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "pages/gacha/gacha_top/gacha_top_scene.h"
#include "player/store/user_data.h"
#include "tests/cli/client_state.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Gacha {

using Player::UserData;

inline constexpr std::int32_t kBeginnerGacha = 2;
inline constexpr std::int32_t kPremiumGacha = 3;
inline constexpr std::int32_t kFriendGacha = 4;
// The idol group's two gachas, which share the last carousel place.
inline constexpr std::int32_t kGroupGachaA = 5;
inline constexpr std::int32_t kGroupGachaB = 6;
inline constexpr std::int32_t kIdolGroup = 1;
inline constexpr const char* kCarouselCell = "AppliSceneManager/MainContent/Carousel/List/Cell";

using HomeTests::LivePage;

template <class T = UI::PopupBaseCore>
T* TopPopup() {
  return dynamic_cast<T*>(UI::PopupManager::instance().currentPopup());
}

class GachaSession : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  bool Tap(const std::string& path) {
    const bool tapped = Engine::UIDriver::Tap(path);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped && Idle();
  }
  int Draws(const std::string& path) const {
    const auto paths = home.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }

  // Home, its entry popups closed, then the gacha page from its button.
  GachaTopScene* OpenGacha(std::function<void(Server::GameServer&)> beforeScript = HomeTests::NoLoginBonus) {
    home = contentDir.empty() ? HomeTests::PlayToHome(dir.path(), true, std::move(beforeScript))
                              : PlayToHomeFrom(contentDir, std::move(beforeScript));
    EXPECT_EQ(home.status, 0) << home.transcript;
    EXPECT_TRUE(home.WaitForForcedInformation());
    EXPECT_TRUE(Idle());
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup()->gameObject();
      bool closed = false;
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive"}) {
        Engine::GameObject* target = top->Find(button);
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      EXPECT_TRUE(closed) << top->name();
      EXPECT_TRUE(Idle());
    }
    EXPECT_TRUE(Tap("AppliSceneManager/MainContent/GachaButton"));
    GachaTopScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<GachaTopScene>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    }));
    EXPECT_EQ(home.session->CurrentPage(), GachaTopScene::kPageName);
    return page;
  }

  // Next on the carousel until the gacha shows; each jump ends first.
  bool SelectGacha(GachaTopScene& page, std::int32_t id) {
    for (int guard = 0; guard < 10; ++guard) {
      if (page.CurrentGacha() && page.CurrentGacha()->id == id) return true;
      if (!Tap("AppliSceneManager/MainContent/Carousel/Next")) return false;
      if (!home.StepUntil([&] { return !page._gachaSelectScroller->isJumping(); })) return false;
    }
    return false;
  }

  // A finger on the carousel's cell in sight, moved by `moves` (up is
  // positive: the list goes on to the next gacha), `seconds` between the
  // moves, resting `rest` seconds before it lifts; then the list settles.
  bool DragCarousel(GachaTopScene& page, const std::vector<float>& moves, double seconds, double rest) {
    const int at = page._gachaSelectScroller->selectedIndex();
    std::vector<Engine::UIDriver::PathPoint> points = {{{0, 0}, 0}};
    float y = 0;
    for (const float move : moves) points.push_back({{0, y += move}, seconds});
    points.push_back({{0, y}, rest});
    if (!Engine::UIDriver::DragPath(kCarouselCell + std::to_string(at), points)) return false;
    Engine::RecyclingListView* list = page._gachaSelectScroller->_scroller.get();
    return home.StepUntil([&] { return !list->isScrolling() && !list->isTweening() && !home.session->IsBusy(); });
  }
  static std::int32_t CurrentId(const GachaTopScene& page) {
    return page.CurrentGacha() ? page.CurrentGacha()->id : -1;
  }
  // The post of the latest draw request; null when none was sent.
  boost::json::value LastDrawPost() const {
    boost::json::value post;
    for (const auto& record : home.server().Log().Entries())
      if (record.path == "gacha/draw") post = record.post;
    return post;
  }
  static std::int64_t PostInt(const boost::json::value& post, const char* key) {
    const auto* object = post.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return -1;
    if (value->is_int64()) return value->as_int64();
    return value->is_uint64() ? static_cast<std::int64_t>(value->as_uint64()) : -1;
  }

  static int ReviewCount() {
    for (const auto& score : App::AppliSaveData::reviewScoreList())
      if (score.type == App::ReviewType::ObtainRarity3) return score.count;
    return 0;
  }

  static std::string Text(const Engine::Handle<Engine::Text>& handle) { return handle.get() ? handle->text : "<none>"; }

  // The first run to the home page (its bonus displays answered away)
  // with the share folder `content`.
  HomeTests::HomeSession PlayToHomeFrom(const std::string& content,
                                        std::function<void(Server::GameServer&)> beforeScript) {
    std::string script = CliTests::ReadWhole(VELMO_FIRST_RUN_SCRIPT);
    while (script.ends_with("back\n")) script.resize(script.size() - 5);
    CliTests::ResetClientState();
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.dataDir = dir.path();
    options.contentDir = content;
    options.fixturePlayer = true;
    HomeTests::HomeSession played;
    played.session = std::make_unique<HomeTests::HookedSession>(options, std::move(beforeScript));
    std::istringstream in(script);
    std::ostringstream out;
    played.status = Cli::Play::RunPlay(*played.session, in, out, Cli::Play::PlayOptions{});
    played.transcript = out.str();
    return played;
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
  // The share folder the session runs from; empty: the build's.
  std::string contentDir;
};

}  // namespace Velmo::Pages::Gacha
