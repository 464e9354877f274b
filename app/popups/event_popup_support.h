// What every opener of an event popup does alike: it returns at once while
// the bundle popups are not ready, creates the popup from its template
// (nothing when the template is missing or refuses its arguments) and
// pushes it with the callbacks it set. The button actions that close the
// popup pop it first and then run the caller's action.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/console.h"
#include "ui/popup_manager.h"

namespace Velmo::App::EventPopups {

inline bool Ready() { return UI::PopupManager::exists() && UI::PopupManager::instance().IsReady(); }

// The popup of the template `name`, under the popup manager; none when the
// template is missing (logged).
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

inline void PopThen(const UI::Action& action) {
  Pop();
  if (action) action();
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

}  // namespace Velmo::App::EventPopups
