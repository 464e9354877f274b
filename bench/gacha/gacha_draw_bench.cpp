// A ten-draw from the tap to the results shown, headless, with the
// fixture player: the gacha page's ten-draw button, the confirmation's OK,
// the draw request and its merge, the draw animation skipped at its first
// frame, and the results popup opened. The baseline sends the same draw
// request through the app's API client and merges its answer, driven by
// the same frame loop. Both talk to the same in-process server over HTTPS
// on loopback; the player's wallet and card box are filled beforehand so
// that every draw is paid. The frames each takes are printed with the
// ratio.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/api/appli_api_manager.h"
#include "bench/support/home_start.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/shared_loop.h"
#include "net/endpoints/gacha/gacha_requests.h"
#include "net/endpoints/user_info_request.h"
#include "pages/gacha/gacha_top/gacha_top_scene.h"
#include "pages/gacha/shared/gacha_result_popups.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"

namespace Velmo::Bench {
namespace {

namespace json = boost::json;

constexpr std::int32_t kPremiumGacha = 3;
constexpr std::int32_t kTenDraw = 2;
constexpr std::int32_t kDiamonds = 1;

Pages::Gacha::GachaTopScene* Page() {
  return Engine::Runtime::Current().FindObjectOfType<Pages::Gacha::GachaTopScene>();
}

bool ResultsShown() {
  auto* top = dynamic_cast<Pages::Gacha::GachaMultipleResultPopup*>(UI::PopupManager::instance().currentPopup());
  return top && top->gameObject()->activeInHierarchy() && !top->isDoingAnimation();
}

class GachaLoop : public HomeStart, public SharedLoop<GachaLoop> {
 public:
  GachaLoop() {
    if (StartToHome(VELMO_SHARE_DIR) && !FillWallet()) failure = "the wallet was not filled";
  }

  // Diamonds for every draw and room for every card, on the server and,
  // through a user info, in the store.
  bool FillWallet() {
    const auto ids = server().Players().PlayerIds();
    if (ids.size() != 1u) return false;
    auto player = server().Players().Find(ids.front());
    json::object& user = player->state["User"].as_object();
    user["card"] = 1000000;
    for (json::value& row : user["Currency"].as_array()) {
      if (row.as_object()["masterId"].to_number<std::int64_t>() == kDiamonds) row.as_object()["paid"] = 1000000000;
    }
    server().Players().Put(*player);
    bool done = false;
    App::AppliAPIManager::CreateRequest<API::UserInfoRequest>()->Send([&done](const auto&) { done = true; }, nullptr);
    return StepUntil([&] { return done && !session->IsBusy(); }, 30 * 60);
  }

  // Closes whatever is open and opens the gacha page on the premium gacha.
  bool ToPremiumGacha() {
    for (int guard = 0; guard < 5 && UI::PopupManager::instance().currentPopup(); ++guard) {
      StepUntil(
          [] { return Engine::UIDriver::Tap("PopupManager/GachaMultipleResultPopup/PopupBody/ButtonRoot/Negative"); },
          30 * 10);
      StepUntil([this] { return !session->IsBusy(); }, 30 * 30);
    }
    if (!Page() || !Page()->isLoadingFinish()) {
      Engine::UIDriver::Tap("AppliSceneManager/MainContent/GachaButton");
      if (!StepUntil([this] { return Page() && Page()->isLoadingFinish() && !session->IsBusy(); }, 30 * 60))
        return false;
    }
    for (int guard = 0; guard < 10; ++guard) {
      if (Page()->CurrentGacha() && Page()->CurrentGacha()->id == kPremiumGacha) return true;
      Engine::UIDriver::Tap("AppliSceneManager/MainContent/Carousel/Next");
      StepUntil([this] { return !session->IsBusy(); }, 30 * 10);
    }
    return false;
  }

  // The tap on the ten-draw button to the results popup shown.
  bool DrawOnPage() {
    frames = 0;
    if (!Engine::UIDriver::Tap("AppliSceneManager/MainContent/DrawButtons/Multiple")) return false;
    // The confirmation takes taps once it has opened.
    if (!StepUntil(
            [] {
              auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
              return top && top->gameObject()->activeInHierarchy() && !top->isDoingAnimation() &&
                     Engine::UIDriver::Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive");
            },
            30 * 10))
      return false;
    return StepUntil(
        [] {
          Engine::UIDriver::Tap("AppliSceneManager/MainContent/Animation/SkipButton");
          return ResultsShown();
        },
        30 * 60);
  }

  bool DrawDirectly() {
    bool answered = false;
    auto request = App::AppliAPIManager::CreateRequest<API::GachaDrawRequest>();
    API::Gacha::DrawPost post;
    post.gachaId = kPremiumGacha;
    post.gachaDetailId = kTenDraw;
    post.consumeRewardTypeId = kDiamonds;
    request->SetData(post);
    request->Send([&answered](const auto&) { answered = true; }, nullptr);
    frames = 0;
    return StepUntil([&answered] { return answered; }, 30 * 60);
  }
};

void BM_TenDraw_Page(benchmark::State& state) {
  GachaLoop& loop = GachaLoop::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    const bool ready = loop.ToPremiumGacha();
    state.ResumeTiming();
    if (!ready || !loop.DrawOnPage()) {
      Engine::GameObject* positive =
          Engine::UIDriver::Find("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive");
      std::fprintf(stderr, "stack: %s page: %s positive: %d diamonds: %d cards %zu/%d\n",
                   UI::PopupManager::instance().DescribeStack().c_str(), loop.session->CurrentPage().c_str(),
                   positive ? int(positive->activeInHierarchy()) : -1, Logic::TotalDiamond(),
                   Player::UserData::Card().size(), Player::UserData::data().card);
      state.SkipWithError("the results did not show");
      break;
    }
  }
  state.counters["frames"] = loop.frames;
}

void BM_TenDraw_Request(benchmark::State& state) {
  GachaLoop& loop = GachaLoop::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    if (!loop.DrawDirectly()) {
      state.SkipWithError("the draw did not answer");
      break;
    }
  }
  state.counters["frames"] = loop.frames;
}

BENCHMARK(BM_TenDraw_Page)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3);
BENCHMARK(BM_TenDraw_Request)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("Ten-draw from the tap to the results shown / the draw request alone", "BM_TenDraw_Page",
                        "BM_TenDraw_Request", "report");
    std::printf("frames: ten-draw on the page %.0f, request alone %.0f\n",
                reporter.Counter("BM_TenDraw_Page", "frames"), reporter.Counter("BM_TenDraw_Request", "frames"));
    Velmo::Bench::GachaLoop::TearDown();
  });
}
