// The openers of the home page's popups.
#include "pages/home/popups/home_popup_openers.h"

#include <exception>
#include <memory>

#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "framework/game/timer_manager.h"
#include "pages/home/navigation/navigation_logics.h"
#include "pages/home/popups/my_page_appeal_popup.h"
#include "pages/home/popups/mypage_birthday_popup.h"
#include "pages/home/popups/mypage_promotion_popup.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

using UI::Action;
using UI::IndicatorManager;
using UI::PopupFactory;
using UI::PopupManager;

namespace {

// The popup of `name`, or null when the factory has no such template.
template <class T>
T* CreateOrNull(const PopupFactory& factory, std::string_view name, Engine::GameObject* parent) {
  // A throw while the popup is built ends here as a log line and a null, which lets the opener
  // fall back to the caller's closing action.
  try {
    return factory.Create<T>(name, parent);
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("home popup not opened: ") + e.what());
    return nullptr;
  }
}

void Run(const Action& action) {
  if (action) action();
}

// The picture bundles of the appeal's positions in the UI language, in the
// common folder; names the catalog cannot hold are left out (their buttons
// stay without a picture).
std::vector<std::string> AppealPictureBundles(const API::HomeNotice::MyPageAppeal& appeal) {
  std::vector<std::string> bundles;
  for (const char* position : {"left", "center", "right"}) {
    const std::string name = appeal.FetchImageNameByLanguage(position);
    if (name.empty()) continue;
    // Checked before the folder is put in front. With "a" for left, nothing for center and "../b"
    // for right, the result is the one bundle "a" in the common folder, and only the right one
    // logs a warning.
    if (!Pages::Home::SubNavigationUtils::IsCatalogKey(name)) {
      Engine::Console::Warning("appeal picture name refused: not a catalog key");
      continue;
    }
    bundles.push_back(Pages::Home::NavigationTypeLogicBase::kCommonFolder + name);
  }
  return bundles;
}

}  // namespace

// The parameter is shared with the caller, not copied: the popup writes `IsDoingTransition` into
// the same object. The popup may open within this call or much later, from a download callback.
void OpenMyPageAppealPopup(std::shared_ptr<MyPageAppealPopupParam> param) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // The code below reads the parameter without a check, so a null one is replaced by an empty one.
  if (!param) param = std::make_shared<MyPageAppealPopupParam>();
  if (!popupManager.IsReady()) {
    Run(param->OnClosedCallback);
    return;
  }
  IndicatorManager::instance().ShowConnecting();
  // The download's end, its failure and the time-out race: the first one
  // decides, the others find nothing left to do.
  struct Wait {
    bool ended = false;
    Engine::RoutineHandle timeOut;
  };
  // The lambdas are copied into the timer and the download, so the state they race for lives in
  // one shared object that lasts as long as the last copy.
  auto wait = std::make_shared<Wait>();
  // The manager may be gone when the pictures arrive; the handle then gives null and `open` runs
  // the closing action instead.
  Engine::Handle<PopupManager> self(&popupManager);
  auto fail = [wait, param](const std::string& why) {
    if (std::exchange(wait->ended, true)) return;
    TimerManager::ClearTimeout(wait->timeOut);
    Engine::Console::Warning("appeal popup not opened: " + why);
    if (IndicatorManager::exists()) IndicatorManager::instance().HideConnecting();
    Run(param->OnClosedCallback);
  };
  auto open = [wait, param, self] {
    // The time-out does not stop the download. Pictures that arrive after 12 seconds, past the
    // bound of 10, find `ended` already true and return here, so no popup appears after the caller
    // has gone on.
    if (std::exchange(wait->ended, true)) return;
    TimerManager::ClearTimeout(wait->timeOut);
    if (IndicatorManager::exists()) IndicatorManager::instance().HideConnecting();
    PopupManager* manager = self.get();
    Pages::Home::MyPageAppealPopup* popup = nullptr;
    if (manager && manager->IsReady()) {
      // A throw leaves `popup` null, which is the same case as a manager that is gone or not
      // ready: the closing action runs below.
      try {
        popup = manager->factory().Create<Pages::Home::MyPageAppealPopup>("MypageAppealPopup", manager->gameObject(),
                                                                          param);
      } catch (const std::exception& e) {
        Engine::Console::Error(std::string("appeal popup not opened: ") + e.what());
      }
    }
    if (!popup) {
      Run(param->OnClosedCallback);
      return;
    }
    popup->SetCallback(manager->PopAction());
    manager->Push(popup);
  };

  const std::vector<std::string> bundles = AppealPictureBundles(param->Appeal);
  // With no picture to fetch, the popup opens within this call, without a timer or a download.
  // `open` still marks the wait as ended and takes the indicator down.
  if (bundles.empty()) {
    open();
    return;
  }
  // Pictures the catalog does not list open nothing: asking the store for
  // them would end in the broken-file notice, which sends the player to the
  // title, for an appeal the player never asked for.
  for (const std::string& bundle : bundles) {
    if (Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(bundle) == nullptr) {
      Engine::Console::Warning("appeal popup not opened: the catalog lists no " + bundle);
      Run(param->OnClosedCallback);
      return;
    }
  }
  // Started before the download, so that a download which ends inside the call below already finds
  // the handle of the timer to clear.
  wait->timeOut = TimerManager::SetTimeout([fail] { fail("the pictures did not arrive in time"); },
                                           Pages::Home::MyPageAppealPopup::kPictureDownloadTimeOutSeconds);
  Networking::DownloadAsset::DownloadAssetManager::instance().DownloadBundle(
      bundles, [open](const auto&) { open(); },
      [fail](Networking::DownloadAsset::ErrorType, const std::string& error) { fail(error); });
}

void OpenMypageBirthdayPopup(Action negativeAction) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // The factory is touched only when both readiness checks hold; a failed check and a failed
  // creation both give null. The negative action then runs at once, otherwise it is moved into the
  // popup's callback, so one path uses it and not both.
  auto* popup = popupManager.IsLocalReady() && popupManager.IsReady()
                    ? CreateOrNull<Pages::Home::MypageBirthdayPopup>(popupManager.factory(), "MypageBirthdayPopup",
                                                                     popupManager.gameObject())
                    : nullptr;
  if (!popup) {
    Run(negativeAction);
    return;
  }
  popup->SetCallback(popupManager.PopThen(std::move(negativeAction)));
  popupManager.Push(popup);
}

void OpenMypagePromotionPopup(Action eventAction, Action negativeAction) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  auto* popup = popupManager.IsLocalReady() && popupManager.IsReady()
                    ? CreateOrNull<Pages::Home::MypagePromotionPopup>(popupManager.factory(), "MypagePromotionPopup",
                                                                      popupManager.gameObject())
                    : nullptr;
  if (!popup) {
    Run(negativeAction);
    return;
  }
  // This has to follow the popup's Initialize, which clears the left action, and comes before the
  // push so that the button works from the first tap. When the popup could not be created,
  // `eventAction` is dropped without being run.
  popup->SetCallbackLeft(std::move(eventAction));
  popup->SetCallback(popupManager.PopThen(std::move(negativeAction)));
  popupManager.Push(popup);
}

}  // namespace Velmo::Pages::Home
