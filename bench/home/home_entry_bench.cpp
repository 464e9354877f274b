// Entering the home page with the fixture player (600 cards, every table
// filled), from the login's end to the page settled: a new "mypage" over
// the running app, whose entry sends the login of the day, the home notice
// and the retweet information, fades in and runs its popup chain (the
// friend gifts, the review, the resume offers) to the armed back key. The
// baseline sends the same four exchanges through the app's API client and
// decodes and merges their answers, driven by the same frame loop. Both
// talk to the same in-process server over HTTPS on loopback. Target: at
// most 2x. The frames the entry takes are printed with the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "bench/support/home_start.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/shared_loop.h"
#include "net/endpoints/campaign/campaign_requests.h"
#include "net/endpoints/friend/friend_requests.h"
#include "net/endpoints/home/home_notice_request.h"
#include "net/endpoints/user_login_request.h"
#include "ui/popup_manager.h"

namespace Velmo::Bench {
namespace {

class HomeLoop : public HomeStart, public SharedLoop<HomeLoop> {
 public:
  HomeLoop() { StartToHome(VELMO_SHARE_DIR); }

  // A new home page over the current one, to its armed back key.
  bool EnterHome() {
    Engine::Handle<Pages::Home::MypageController> old(HomePage());
    Game::AppliSceneManager::instance().ChangePageScene(Pages::Home::MypageController::kPageName);
    frames = 0;
    // Settled: the new page's chain has armed the back key and its
    // transition has ended.
    const bool settled = StepUntil(
        [&] { return !old.get() && HomePage() && HomePage()->isBackKeyArmed() && !session->IsBusy(); }, 30 * 60);
    if (!settled)
      std::fprintf(stderr, "old page alive: %d loaded: %d\n", old.get() ? 1 : 0,
                   HomePage() && HomePage()->isLoadingFinish() ? 1 : 0);
    return settled;
  }

  bool Exchanges() {
    int answered = 0;
    const auto count = [&answered](const auto&) { ++answered; };
    App::AppliAPIManager::CreateRequest<API::UserLoginRequest>()->Send(count, nullptr);
    auto notice = App::AppliAPIManager::CreateRequest<API::HomeNoticeRequest>();
    notice->SetData(std::make_shared<API::HomeNotice::Post>());
    notice->Send(count, nullptr);
    API::CampaignRetweetInfoRequest::GetRetweetInfo(count);
    App::AppliAPIManager::CreateRequest<API::FriendGiftReceiveRequest>()->Send(count, nullptr);
    frames = 0;
    return StepUntil([&answered] { return answered == 4; }, 30 * 60);
  }
};

void BM_HomeEntry_Page(benchmark::State& state) {
  HomeLoop& loop = HomeLoop::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    if (!loop.EnterHome()) {
      std::fprintf(stderr, "stack: %s page: %s armed: %d busy: %d\n",
                   UI::PopupManager::instance().DescribeStack().c_str(), loop.session->CurrentPage().c_str(),
                   HomePage() && HomePage()->isBackKeyArmed() ? 1 : 0, loop.session->IsBusy() ? 1 : 0);
      state.SkipWithError("the home page did not settle");
      break;
    }
  }
  state.counters["frames"] = loop.frames;
}

void BM_HomeEntry_Exchanges(benchmark::State& state) {
  HomeLoop& loop = HomeLoop::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    if (!loop.Exchanges()) {
      state.SkipWithError("an exchange did not answer");
      break;
    }
  }
  state.counters["frames"] = loop.frames;
}

BENCHMARK(BM_HomeEntry_Page)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_HomeEntry_Exchanges)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("Home entry of the fixture player (login, notice, retweet info, popup chain) / its exchanges",
                        "BM_HomeEntry_Page", "BM_HomeEntry_Exchanges", "target: at most 2x");
    std::printf("frames: home entry %.0f, exchanges alone %.0f\n", reporter.Counter("BM_HomeEntry_Page", "frames"),
                reporter.Counter("BM_HomeEntry_Exchanges", "frames"));
    Velmo::Bench::HomeLoop::TearDown();
  });
}
