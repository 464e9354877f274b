/*
 * Fills the retweet prompt from its parameters and opens it as the only popup.
 * OpenTwitterRetweetPopup clears the popup manager, has its factory build the prompt and pushes
 * the result; Initialize puts the text, picture and button actions in place.
 */
#include "app/social/twitter_retweet_popup.h"

#include <exception>

#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

// The strings are the names a layout uses for the component and its two parts, so they must change
// together with the layout.
void TwitterRetweetPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TwitterRetweetPopup>("TwitterRetweetPopup")
      .Field("_tweetText", &TwitterRetweetPopup::_tweetText)
      .Field("_tweetImage", &TwitterRetweetPopup::_tweetImage);
}

void TwitterRetweetPopup::Initialize(Param param) {
  if (!_tweetText || !_tweetImage) throw std::runtime_error("TwitterRetweetPopup: the layout lacks a part");
  _tweetText->text = param.twitterTxt;
  const bool hasPicture = !param.twitterSpr.empty();
  // Without a picture the whole image object is switched off, and its sprite is left as it was.
  _tweetImage->gameObject()->SetActive(hasPicture);
  if (hasPicture) _tweetImage->sprite = param.twitterSpr;
  // Both buttons get an action, so that a press never closes the popup on
  // its own: an unset one does nothing.
  auto runIfSet = [](std::function<void()> action) {
    return [action = std::move(action)] {
      if (action) action();
    };
  };
  SetCallback(runIfSet(std::move(param.onCancelBtnClick)), runIfSet(std::move(param.onRetweetBtnClick)));
}

void OpenTwitterRetweetPopup(App::TwitterRetweetPopupParam param) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  // The popups are cleared before the new one is built, so a failed build leaves none open.
  popupManager.Clear();
  App::TwitterRetweetPopup* popup = nullptr;
  // An exception while building is logged and goes no further; popup then stays null and nothing
  // is pushed.
  try {
    popup = popupManager.factory().Create<App::TwitterRetweetPopup>("TwitterReTweetPopup", popupManager.gameObject(),
                                                                    std::move(param));
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("retweet prompt not opened: ") + e.what());
  }
  if (popup) popupManager.Push(popup);
}

}  // namespace Velmo::App
