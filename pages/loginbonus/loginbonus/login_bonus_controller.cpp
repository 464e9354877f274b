/*
 * Turns the bonuses of a login record into a queue of displays and leaves for the next page when
 * the queue is done. Create sorts the bonuses into four lists, builds the hidden displays and
 * their queue from them, and then asks for the pictures. Success, failure and a timeout all lead
 * to StartQueue, where the _started flag lets only the first one through. The queue and its
 * displays must exist before that point, as StartQueue runs whatever CreateQueue has built.
 * Callbacks hold the page through a handle, since it may be gone when they arrive.
 */
#include "pages/loginbonus/loginbonus/login_bonus_controller.h"

#include <algorithm>
#include <set>

#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/scene/scene_manager.h"
#include "ui/footer.h"

namespace Velmo::Pages::LoginBonus {

namespace {

using Engine::Handle;
using ::EnumList::LoginBonusType;

}  // namespace

// The strings are the names under which the layout fills the template handles, so renaming one
// here breaks its link to the layout. The display types are registered along with the page.
void LoginBonusController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LoginBonusController>("LoginBonusController")
      .Field("_dailyBonus", &LoginBonusController::_dailyBonus)
      .Field("_limitedBonus", &LoginBonusController::_limitedBonus)
      .Field("_beginnerBonus", &LoginBonusController::_beginnerBonus)
      .Field("_birthdayBonus", &LoginBonusController::_birthdayBonus);
  RegisterLoginBonusDisplayTypes();
}

std::vector<std::shared_ptr<Logic::LoginBonus>> LoginBonusController::GenerateLoginBonusList(
    const std::vector<API::UserLoginRequest::Bonus>& bonuses, LoginBonusType bonusType) {
  std::vector<std::shared_ptr<Logic::LoginBonus>> list;
  for (const auto& bonus : bonuses) {
    // Only bonuses of the asked kind are kept, in the order of the record. Create calls this once
    // per kind, so a bonus that fits none of the four is left out.
    if (!::EnumList::LoginBonusExtension::IsBonusOfType(bonusType, bonus.bonusId)) continue;
    auto rules = std::make_shared<Logic::LoginBonus>();
    rules->masterId = bonus.bonusId;
    rules->day = bonus.day;
    list.push_back(std::move(rules));
  }
  return list;
}

void LoginBonusController::Create(std::shared_ptr<App::LoginBonusParam> param) {
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  // Stays false until StartQueue sets it, so the page counts as loading while the pictures are
  // fetched.
  set_isLoadingFinish(false);
  // The home page always passes the login record; without one there is
  // nothing to show and the page goes on.
  const std::vector<API::UserLoginRequest::Bonus> none;
  const auto& bonuses = param && param->Login ? param->Login->Bonus : none;
  _dailyLoginBonusList = GenerateLoginBonusList(bonuses, LoginBonusType::Daily);
  _birthdayLoginBonusList = GenerateLoginBonusList(bonuses, LoginBonusType::Birthday);
  _eventLoginBonusList = GenerateLoginBonusList(bonuses, LoginBonusType::Limited);
  _beginnerLoginBonusList = GenerateLoginBonusList(bonuses, LoginBonusType::Beginner);
  // Needs the four lists filled above, and has to come before any path to StartQueue, including
  // the direct one when there is nothing to download.
  _queue = CreateQueue();
  const std::vector<std::string> paths = AssetPaths();
  App::AppliSoundManager::instance().PlayBGM(::EnumList::BGM::Mypage);
  if (paths.empty()) {
    StartQueue();
    return;
  }
  Handle<LoginBonusController> self(this);
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      paths,
      [self](const auto&) {
        if (auto* page = self.get()) page->StartQueue();
      },
      [self](const std::string&) {
        // The displays keep their layout pictures; the indicator goes.
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        if (auto* page = self.get()) page->StartQueue();
      },
      true);
  // A download that never ends must not hold the page either.
  StartRoutine([](Handle<LoginBonusController> page) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kDownloadWaitSeconds);
    // If the queue has already started, the timer does nothing and leaves the download indicator
    // alone. A download that ends after the timeout meets the same flag in StartQueue.
    if (auto* p = page.get(); p && !p->_started) {
      AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
      p->StartQueue();
    }
  }(self));
}

std::vector<std::string> LoginBonusController::AssetPaths() {
  std::vector<std::string> paths;
  std::set<std::string> seen;
  for (const auto* list :
       {&_beginnerLoginBonusList, &_eventLoginBonusList, &_dailyLoginBonusList, &_birthdayLoginBonusList}) {
    for (const auto& bonus : *list) {
      for (auto& path : bonus->AllAssetPath()) {
        // The set takes a copy before the path is moved into the result, so the order of the two
        // steps matters. Bonuses needing a, b and then b, c give a, b, c.
        if (seen.insert(path).second) paths.push_back(std::move(path));
      }
    }
  }
  return paths;
}

std::shared_ptr<Common::Queue::QueueScheduler> LoginBonusController::CreateQueue() {
  auto queue = std::make_shared<Common::Queue::QueueScheduler>();
  // This table fixes the playing order. It holds pointers, so the lists are not copied.
  const std::pair<const std::vector<std::shared_ptr<Logic::LoginBonus>>*, LoginBonusType> order[] = {
      {&_beginnerLoginBonusList, LoginBonusType::Beginner},
      {&_eventLoginBonusList, LoginBonusType::Limited},
      {&_dailyLoginBonusList, LoginBonusType::Daily},
      {&_birthdayLoginBonusList, LoginBonusType::Birthday}};
  for (const auto& [list, type] : order) {
    for (const auto& bonus : *list) queue->AddQueue(GenerateBonusQueueObject(bonus, type));
  }
  return queue;
}

// Copies the template of the bonus's kind under the page and wraps the copy for the queue. The
// birthday template is the default, used for every type the three tests below do not match.
std::shared_ptr<Common::Queue::IQueueObject> LoginBonusController::GenerateBonusQueueObject(
    std::shared_ptr<Logic::LoginBonus> bonus, LoginBonusType bonusType) {
  Engine::Component* source = _birthdayBonus.get();
  if (bonusType == LoginBonusType::Daily) source = _dailyBonus.get();
  if (bonusType == LoginBonusType::Beginner) source = _beginnerBonus.get();
  if (bonusType == LoginBonusType::Limited) source = _limitedBonus.get();
  LoginBonusDisplayBase* display = nullptr;
  if (source != nullptr) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), gameObject());
    copy->transform().localPosition = {};
    // Named apart from its template, so each display has a path of its own.
    copy->SetName(source->gameObject()->name() + "_" + std::to_string(_displays.size() + 1));
    display = copy->GetComponent<LoginBonusDisplayBase>();
    // Initialize also hides the copy, so all displays can be built up front and wait unseen for
    // their turn.
    if (display) display->Initialize(std::move(bonus), {});
  }
  // A missing template or component still adds an empty entry, which keeps _displays in step with
  // the queue. Its queue object passes straight on to the next one.
  _displays.emplace_back(display);
  return std::make_shared<DisplayQueueObject>(display);
}

void LoginBonusController::StartQueue() {
  // Running the queue twice would play the displays again and ask for the page change twice.
  if (_started) return;
  _started = true;
  set_isLoadingFinish(true);
  Handle<LoginBonusController> self(this);
  _queue->Run([self] {
    if (auto* page = self.get()) page->LeaveForHome();
  });
}

// A page change asked for while a transition runs is dropped, and with no
// display to show the queue ends inside the page's own fade-in: the change
// waits until the transition is over.
void LoginBonusController::LeaveForHome() {
  StartRoutine([]() -> Engine::Routine {
    // Without a scene manager there is no transition to wait for, so the condition is true at
    // once.
    co_await Engine::WaitUntil(
        [] { return !Game::SceneManager::exists() || !Game::SceneManager::instance().isProgressing(); });
    Game::AppliSceneManager::instance().ChangePageSceneHistory(kNextPage);
  }());
}

}  // namespace Velmo::Pages::LoginBonus
