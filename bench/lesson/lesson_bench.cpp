// One lesson of 10 turns played by the automatic mode on the lesson page
// of the running app, headless, its frames stepped as fast as they run:
// from the page's opening (which sends the start request) to the end
// request the server logged. The baseline sends the same two requests
// (start, and end with the turns the page posted) through the app's API
// client, driven by the same frame loop. Both talk to the same in-process
// server on loopback. The content set's stages are shorter, so the bench
// builds its share folder from a copy of the content whose first main
// stage has 10 turns (the server's own files taken from the build's). The ratio and the frames of both are printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "bench/support/home_start.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/shared_loop.h"
#include "framework/scene/scene_manager.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "pages/lesson/lesson/lesson_page_controller.h"
#include "tools/content_store.h"

namespace Velmo::Bench {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

constexpr int kStage = 1;
constexpr int kTurns = 10;
constexpr int kDeck = 1;

// The content folder copied under `to`, its first main stage given kTurns
// turns; false when the table does not have the expected shape.
bool TenTurnContent(const fs::path& to, std::string& error) {
  fs::copy(fs::path(VELMO_SOURCE_DIR) / "content", to, fs::copy_options::recursive);
  const fs::path table = to / "master" / "lesson" / "main.csv";
  std::ifstream in(table);
  std::string header;
  std::getline(in, header);
  std::vector<std::string> columns;
  std::stringstream names(header);
  for (std::string name; std::getline(names, name, ',');) columns.push_back(name);
  const auto turnColumn = std::find(columns.begin(), columns.end(), "turnLimit") - columns.begin();
  std::string out = header + "\n";
  bool changed = false;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    if (!cells.empty() && cells[0] == std::to_string(kStage) && turnColumn < static_cast<long>(cells.size())) {
      cells[static_cast<std::size_t>(turnColumn)] = std::to_string(kTurns);
      changed = true;
    }
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "," : "") + cells[i];
    out += joined + "\n";
  }
  in.close();
  std::ofstream(table, std::ios::trunc) << out;
  if (!changed) error = "no main stage " + std::to_string(kStage) + " with a turn limit";
  return changed;
}

class LessonLoop : public HomeStart, public SharedLoop<LessonLoop> {
 public:
  LessonLoop() {
    const fs::path content = fs::path(dir.path()) / "content";
    const fs::path share = fs::path(dir.path()) / "share";
    if (!TenTurnContent(content, failure)) return;
    if (!Tools::BuildShareFolder({content, fs::path(VELMO_SOURCE_DIR) / "layouts"}, share, failure)) return;
    // The local server's certificates and fixtures, as the build's share
    // folder has them.
    fs::copy(fs::path(VELMO_SHARE_DIR) / "server", share / "server", fs::copy_options::recursive);
    if (!StartToHome(share.string())) return;
    UI::PopupManager::instance().Clear();
    App::AppliSaveData::set_lessonAuto(true);
  }

  int Posts(const std::string& path) const {
    int count = 0;
    for (const auto& entry : server().Log().Entries()) count += entry.path == path ? 1 : 0;
    return count;
  }
  void FillLessonPoints() const {
    for (const std::string& id : server().Players().PlayerIds()) {
      std::optional<Server::Player> player = server().Players().Find(id);
      if (!player) continue;
      player->state["User"].as_object()["lpStock"] = 999;
      server().Players().Put(*player);
    }
  }

  // The page from its opening to the end request; the posted turns are
  // kept for the baseline.
  bool PlayLesson() {
    server().Log().Clear();
    auto param = std::make_shared<App::LessonParam>();
    param->lessonId = kStage;
    param->deckNo = kDeck;
    param->lessonType = ::EnumList::LessonType::MAIN;
    Game::AppliSceneManager::instance().ChangePageScene(Pages::Lesson::LessonPageController::kPageName, param);
    frames = 0;
    if (!StepUntil([&] { return Posts("lesson/main/end") == 1; }, 30 * 600)) return false;
    for (const auto& entry : server().Log().Entries()) {
      if (entry.path == "lesson/main/end") endPost = entry.post;
    }
    return true;
  }
  // Back home, outside the timing.
  bool LeaveLesson() {
    // A page change asked for while one runs is dropped: the way to the
    // result page, which the end request starts, ends first.
    StepUntil([] { return !Game::SceneManager::instance().isProgressing(); }, 30 * 60);
    Game::AppliSceneManager::instance().ChangePageScene(Pages::Home::MypageController::kPageName);
    const bool home =
        StepUntil([&] { return HomePage() && HomePage()->isLoadingFinish() && !session->IsBusy(); }, 30 * 60);
    UI::PopupManager::instance().Clear();
    return home;
  }

  int PostedTurns() const {
    const json::object* post = endPost.if_object();
    const json::value* turns = post ? post->if_contains("turn") : nullptr;
    return turns && turns->is_array() ? static_cast<int>(turns->as_array().size()) : 0;
  }

  bool Exchanges() {
    API::Lesson::EndPost end;
    for (const json::value& turn : endPost.as_object().at("turn").as_array()) {
      const json::object& t = turn.as_object();
      end.turn.push_back(
          API::Lesson::Turn{t.at("number").to_number<std::int32_t>(), t.at("userCardId").to_number<std::int32_t>(),
                            t.at("isSkill").to_number<std::int32_t>(), t.at("isColorful").to_number<std::int32_t>()});
    }
    bool started = false;
    bool ended = false;
    auto start = App::AppliAPIManager::CreateRequest<API::LessonMainStartRequest>();
    API::Lesson::StagePost post;
    post.deckNo = kDeck;
    post.masterId = kStage;
    start->SetData(post);
    start->Send([&started](const auto&) { started = true; }, nullptr);
    frames = 0;
    if (!StepUntil([&] { return started; }, 30 * 60)) return false;
    auto finish = App::AppliAPIManager::CreateRequest<API::LessonMainEndRequest>();
    finish->SetData(end);
    finish->Send([&ended](const auto&) { ended = true; }, nullptr);
    return StepUntil([&] { return ended; }, 30 * 60);
  }

  json::value endPost;
};

void BM_Lesson_Page(benchmark::State& state) {
  LessonLoop& loop = LessonLoop::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    loop.FillLessonPoints();
    state.ResumeTiming();
    if (!loop.PlayLesson()) {
      state.SkipWithError(("the lesson did not reach its end request; page " + loop.session->CurrentPage()).c_str());
      break;
    }
    frames = loop.frames;
    state.PauseTiming();
    const bool home = loop.LeaveLesson();
    state.ResumeTiming();
    if (!home) {
      state.SkipWithError("the home page did not come back");
      break;
    }
  }
  state.counters["frames"] = frames;
  state.counters["turns"] = loop.PostedTurns();
}

void BM_Lesson_Exchanges(benchmark::State& state) {
  LessonLoop& loop = LessonLoop::Get();
  if (!loop.failure.empty() || loop.PostedTurns() != kTurns) {
    state.SkipWithError(loop.failure.empty() ? "no lesson of 10 turns was played" : loop.failure.c_str());
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    loop.FillLessonPoints();
    state.ResumeTiming();
    if (!loop.Exchanges()) {
      state.SkipWithError("an exchange did not answer");
      break;
    }
    frames = loop.frames;
  }
  state.counters["frames"] = frames;
}

BENCHMARK(BM_Lesson_Page)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Lesson_Exchanges)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("One auto-played lesson of 10 turns, start to end request / the same two requests",
                        "BM_Lesson_Page", "BM_Lesson_Exchanges", "the page's frames are the game time it plays");
    std::printf("frames: lesson %.0f (%.0f turns posted), exchanges alone %.0f\n",
                reporter.Counter("BM_Lesson_Page", "frames"), reporter.Counter("BM_Lesson_Page", "turns"),
                reporter.Counter("BM_Lesson_Exchanges", "frames"));
    Velmo::Bench::LessonLoop::TearDown();
  });
}
