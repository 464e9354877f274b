/*
 * Runs the rehearsal page as a coroutine, from loading the pictures to the tap that leaves for the
 * result. Create hides the header and footer, connects the hidden screen button and starts
 * LoadProc, which waits for the pictures, reports the page as loaded and goes on into Play. Play
 * ends the animation and shows the button, and OnClickedScreen then passes the same record to the
 * result page. The waits watch flags held by shared pointers, because a load callback can still
 * arrive after its wait has given up.
 */
#include "pages/event/rehearsal/event_prd_rehearsal_scene.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/path_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"
#include "ui/footer.h"

namespace Velmo::Pages::Event {

namespace {

// Waits frame by frame until the flag is set, at most `seconds`.
Engine::Routine WaitAtMost(std::shared_ptr<bool> flag, double seconds) {
  // The time is summed from frame deltas, so a wait can run over by up to a frame. A flag that is
  // already set returns without waiting for a frame.
  double waited = 0;
  while (!*flag && waited < seconds) {
    co_await Engine::NextFrame();
    waited += Engine::Time::deltaTime();
  }
}

}  // namespace

void EventPrdRehearsalScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRehearsalScene>("EventPrdRehearsalScene")
      .Field("_cardList", &EventPrdRehearsalScene::_cardList)
      .Field("_bgImage", &EventPrdRehearsalScene::_bgImage)
      .Field("_screenButton", &EventPrdRehearsalScene::_screenButton);
}

void EventPrdRehearsalScene::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& card : _cardList) card.Remap(map);
  _bgImage.Remap(map);
  _screenButton.Remap(map);
}

void EventPrdRehearsalScene::Create(std::shared_ptr<App::EventPrdRehearsalResultParam> param) {
  // A null record is replaced by an empty one, because LoadProc reads _param without checking it.
  _param = param ? std::move(param) : std::make_shared<App::EventPrdRehearsalResultParam>();
  if (App::Header::exists()) App::Header::instance().SetVisible(false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Lesson);
  if (UI::ButtonBase* screen = _screenButton.get()) {
    // The screen takes taps once the rehearsal has played.
    screen->gameObject()->SetActive(false);
    const Engine::Handle<EventPrdRehearsalScene> self(this);
    screen->onClick.AddListener([self] {
      if (EventPrdRehearsalScene* page = self.get()) page->OnClickedScreen();
    });
  }
  StartRoutine(LoadProc());
}

Engine::Routine EventPrdRehearsalScene::LoadProc() {
  std::string bg;
  // When no row matches, bg stays empty and the background step is skipped.
  for (const auto& row : Game::MasterDataAccessor::eventManager().RehearsalAll(_param->eventId)) {
    if (row.id == _param->rehearsalId) bg = row.bg;
  }
  // The first card picture that reports loaded ends the wait.
  auto loaded = std::make_shared<bool>(false);
  const Player::LessonDeck deck = Player::UserData::GetLessonDeck(_param->deckNo);
  const std::vector<const Player::Card*> cards = deck.CardList();
  bool any = false;
  // Cards and frames are paired by index up to the shorter list: five cards and three frames show
  // the first three cards.
  for (std::size_t i = 0; i < cards.size() && i < _cardList.size(); ++i) {
    App::LargeCard* view = _cardList[i].get();
    if (!view || !cards[i]) continue;
    any = true;
    // A failed picture sets the flag as well, so an error does not hold the page for the full
    // wait.
    view->Initialize(
        *cards[i], [loaded] { *loaded = true; }, [loaded](const std::string&) { *loaded = true; });
  }
  // With no picture requested nothing would ever set the flag, and the page would sit through the
  // whole 30 seconds.
  if (any) co_await WaitAtMost(loaded, kLoadWaitSeconds);

  const std::string path = App::PathUtils::GetWorkBackgroundPath(bg);
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  if (!bg.empty() && downloads.FindDownloadAssetInfo(path)) {
    auto shown = std::make_shared<bool>(false);
    const Engine::Handle<EventPrdRehearsalScene> self(this);
    // The flag is set whether or not the page still exists, and the image only if it does. A
    // background that arrives after the wait has ended is still put in place.
    downloads.LoadFromCacheOrDownload(
        path,
        [self, path, shown](const Networking::DownloadAsset::LoadBundleData&) {
          *shown = true;
          EventPrdRehearsalScene* page = self.get();
          if (Engine::Image* image = page ? page->_bgImage.get() : nullptr) image->sprite = path;
        },
        Networking::DownloadAsset::TextErrorCallback([shown](const std::string&) { *shown = true; }));
    co_await WaitAtMost(shown, kLoadWaitSeconds);
  }
  // Loading counts as finished after both waits, so about 60 seconds after the start at the
  // latest.
  set_isLoadingFinish(true);
  co_await Play();
}

Engine::Routine EventPrdRehearsalScene::Play() {
  co_await Engine::WaitForSeconds(kAnimationSeconds);
  // The flag is set before the button appears, so the first tap that can reach the page is
  // accepted.
  OnAnimationEnded();
  if (UI::ButtonBase* screen = _screenButton.get()) screen->gameObject()->SetActive(true);
}

void EventPrdRehearsalScene::OnClickedScreen() {
  // The method is public, so it checks the animation itself and does not rely on the hidden
  // button. _left lets only one tap change the page.
  if (!_isAnimationFinished || _left) return;
  _left = true;
  Game::AppliSceneManager::instance().ChangePageScene(kResultPage, _param);
}

void RegisterEventRehearsalPageTypes() { EventPrdRehearsalScene::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Event
