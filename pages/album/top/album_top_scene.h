// The album top page "album/top/index": the game's history month by month.
// It asks the server for the player's memory record, downloads every
// picture of the shown months in one batch, then builds the month strip
// centred on the parameter's month. Each month change switches the
// background, turns the clock and slides in the other panel of buttons
// (gacha card pages, album event pages, chapters). After the end of the
// service it runs from the offline copy: no request, no batch download, no
// header, and the opening and ending movie buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/navigation/page_params.h"
#include "framework/scene/scene_root.h"
#include "pages/album/top/album_top_items.h"
#include "pages/album/top/album_top_scroller.h"
#include "pages/album/top/album_top_visuals.h"

namespace Velmo::Pages::Album {

class AlbumTopScene : public Engine::ComponentBase<AlbumTopScene, Game::PageSceneRoot<App::AlbumTopParam>> {
 public:
  static constexpr const char* kPageName = "album/top/index";
  static constexpr int MAX_GACHA_ITEMS = 10;
  static constexpr int MAX_EVENT_ITEMS = 3;
  static constexpr const char* OPENING_MOVIE_PATH = "opening";
  static constexpr const char* ENDING_MOVIE_PATH = "ending";
  // The longest the page waits for its pictures before it opens without them.
  static constexpr double kDownloadWaitSeconds = 30.0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::AlbumTopParam>::Create;
  void Create(std::shared_ptr<App::AlbumTopParam> param) override;
  void Update() override;

  static bool IsPlayEndingMovie();
  void InitAfterDownloadBundle();
  void OnChangedScrollerItem(std::int32_t scheduleId, bool movedUp);
  void OnClickOpeningMovie();
  void OnClickEndingMovie();

  AlbumTopScroller* scroller() const { return _scroller.get(); }
  AlbumTopItemContainer* visiblePanel() const;
  AlbumTopBgImage* bgImage() const { return _bgImage.get(); }
  AlbumTopClockAnimation* clock() const { return _clockAnimation.get(); }
  std::int32_t prevScheduleId() const { return _prevScheduleId; }

 private:
  void ConnectButtons();
  void SendMemoryGetRequest();
  void DownloadPictures();

  Engine::Handle<AlbumTopScroller> _scroller;
  std::vector<Engine::Handle<AlbumTopItemContainer>> _itemContainerList;
  Engine::Handle<AlbumTopBgImage> _bgImage;
  Engine::Handle<AlbumTopClockAnimation> _clockAnimation;
  Engine::Handle<Engine::GameObject> _endingMovieLockObj;
  Engine::Handle<Engine::GameObject> _movieGrpBtnObj;
  Engine::Handle<UI::ButtonBase> _openingMovieButton;
  Engine::Handle<UI::ButtonBase> _endingMovieButton;

  std::size_t _currentItemIndex = 0;
  std::int32_t _prevScheduleId = 0;
  std::shared_ptr<App::AlbumTopParam> _param;
  bool _initialized = false;
};

}  // namespace Velmo::Pages::Album
