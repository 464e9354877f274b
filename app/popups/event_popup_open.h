// What every event popup opener does before it pushes: it asks whether the
// bundle popups are ready and creates its popup from the template, a
// missing or wrong template logged and answered with none.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/console.h"
#include "ui/popup_manager.h"

namespace Velmo::App::EventPopupOpen {

inline bool Ready() { return UI::PopupManager::exists() && UI::PopupManager::instance().IsReady(); }

// The popup of template `name` under the popup manager, initialised with
// `arg`; none when the template is missing or of another class.
template <class T, class Arg>
T* TryCreate(std::string_view name, Arg arg) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  try {
    return popups.factory().Create<T>(name, popups.gameObject(), std::move(arg));
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("popup not opened: ") + e.what());
    return nullptr;
  }
}

inline void Pop() {
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
}

// The whole opener of a popup whose one button closes it.
template <class T, class Arg>
void OpenClosedByItsButton(std::string_view name, Arg arg) {
  if (!Ready()) return;
  T* popup = TryCreate<T>(name, std::move(arg));
  if (!popup) return;
  popup->SetCallback([] { Pop(); });
  UI::PopupManager::instance().Push(popup);
}

}  // namespace Velmo::App::EventPopupOpen
