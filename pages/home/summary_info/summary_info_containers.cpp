#include "pages/home/summary_info/summary_info_containers.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/download_param.h"
#include "engine/ui/component_registry.h"
#include "framework/game/timer_manager.h"
#include "framework/scene/scene_manager.h"
#include "ui/indicator_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::Pages::Home {

void SummaryInfoImageContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SummaryInfoImageContainer>("SummaryInfoImageContainer");
}

void SummaryInfoMovieContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SummaryInfoMovieContainer>("SummaryInfoMovieContainer")
      .Field("_movieAssetPathJp", &SummaryInfoMovieContainer::_movieAssetPathJp)
      .Field("_movieAssetPathKr", &SummaryInfoMovieContainer::_movieAssetPathKr);
}

void SummaryInfoMovieContainer::Initialize() {
  // The movie plays once per block: coming back from it shows the page.
  if (std::exchange(_started, true)) return;
  StartRoutine(PlayMovie());
}

const std::string& SummaryInfoMovieContainer::MoviePath() const {
  return UI::UISettings::uiLanguage() == UI::UISettings::kLanguageKorean ? _movieAssetPathKr : _movieAssetPathJp;
}

Engine::Routine SummaryInfoMovieContainer::PlayMovie() {
  auto param = std::make_shared<AppDownload::MovieParam>();
  param->path = MoviePath();
  param->isUseCommonSkipMess = false;
  param->hideSceneType = Game::HideSceneType::HIDE_VIEW_ONLY;
  // The loading indicator goes when the movie begins, or after a bound when
  // it never does (a movie page that does not load), on the timer, which
  // outlives this page.
  auto began = std::make_shared<bool>(false);
  auto hideLoading = [] {
    if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().HideLoading();
  };
  param->onBegan = [began, hideLoading] {
    *began = true;
    hideLoading();
  };
  param->onEnded = [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); };
  co_await Engine::WaitUntil([] { return !Game::SceneManager::instance().isProgressing(); });
  UI::IndicatorManager::instance().ShowLoading();
  TimerManager::SetTimeout(
      [began, hideLoading] {
        if (!*began) hideLoading();
      },
      kMovieStartTimeOutSeconds);
  Game::AppliSceneManager::instance().AddPageScene(kMoviePage, param);
}

}  // namespace Velmo::Pages::Home
