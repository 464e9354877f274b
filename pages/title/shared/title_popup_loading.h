// How the title's openers make their popups: from the bundle popups (ready
// after the login), from the built-in ones (ready from start-up) or from a
// built-in layout read by a path the caller chose; each yields null while
// its source is not ready, and the openers push what they made.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "ui/popup_manager.h"
#include "ui/popup_templates.h"

namespace Velmo::Pages::Title::TitlePopupLoading {

inline UI::Action Pop() {
  return [] {
    if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
  };
}

inline UI::Action Clear() {
  return [] {
    if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
  };
}

template <class T, class... Args>
T* CreateBundle(const char* name, Args&&... args) {
  UI::PopupManager& manager = UI::PopupManager::instance();
  if (!manager.IsReady()) return nullptr;
  return manager.factory().Create<T>(name, manager.gameObject(), std::forward<Args>(args)...);
}

// Through the built-in factory: the layout of the UI language.
template <class T, class... Args>
T* CreateLocal(const char* name, Args&&... args) {
  UI::PopupManager& manager = UI::PopupManager::instance();
  if (!manager.IsLocalReady()) return nullptr;
  return manager.localFactory().Create<T>(name, manager.gameObject(), std::forward<Args>(args)...);
}

// Loaded from the app's resources on every call; no popup when the layout
// is missing or of another class.
template <class T, class... Args>
T* CreateFromResources(const std::string& path, Args&&... args) {
  UI::PopupManager& manager = UI::PopupManager::instance();
  if (!manager.IsLocalReady()) return nullptr;
  try {
    return UI::PopupTemplates::Instantiate<T>(Engine::Resources::Load(path), path, manager.gameObject(),
                                              std::forward<Args>(args)...);
  } catch (const std::runtime_error& e) {
    Engine::Console::Error(std::string("The popup cannot be made: ") + e.what());
    return nullptr;
  }
}

template <class T>
void Push(T* popup) {
  if (popup) UI::PopupManager::instance().Push(popup);
}

}  // namespace Velmo::Pages::Title::TitlePopupLoading
