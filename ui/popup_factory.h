// PopupFactory: the popups delivered in downloaded bundles, one layout per
// bundle "initial/popup/<group>/<popup name in lower case>". Initialize asks
// the installed BundleLayoutLoader for all 111 at once; the factory is ready
// only once every one has arrived. A failure the loader reports keeps it
// not ready and marks the load failed with the loader's text; the factory
// itself shows nothing: PopupManager::Initialize, which waits for it, hands
// a failed load, or one that does not answer in time, to the app's failure
// handler (the download flow's retry question).
// The create operations of the feature popups live with the features; they
// all go through Create.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/bundle_layout_loader.h"
#include "ui/input_popup.h"
#include "ui/message_popup.h"
#include "ui/popup_templates.h"

namespace Velmo::UI {

class PopupFactory {
 public:
  struct Entry {
    const char* group;
    const char* name;       // the create operation is "Create" + name
    const char* className;  // the popup class on the layout's root
    std::string bundleName() const;
  };
  // Sorted by bundle name.
  static const std::vector<Entry>& Entries();
  static const std::vector<std::string>& ASSET_BUNDLE_NAMES();

  // The loader every factory uses; the app's start-up (AppBoot) installs it.
  static void SetLoader(std::shared_ptr<BundleLayoutLoader> loader) { Loader() = std::move(loader); }
  static const std::shared_ptr<BundleLayoutLoader>& loader() { return Loader(); }

  PopupFactory() : _alive(std::make_shared<bool>(true)) {}
  ~PopupFactory() { *_alive = false; }
  PopupFactory(const PopupFactory&) = delete;
  PopupFactory& operator=(const PopupFactory&) = delete;

  bool IsReady() const { return _isReady; }
  // Starts a load; a failure of an earlier one no longer counts.
  void Initialize();
  // The latest load failed (or there was no loader to ask).
  bool HasFailed() const { return _failed; }
  // The loader's last error text for the popup bundles (empty when none);
  // the popup manager logs it when its wait ends.
  const std::string& lastError() const { return _lastError; }
  Engine::Prototype TemplateFor(std::string_view name) const { return _templates.Get(name); }

  template <class T, class... Args>
  T* Create(std::string_view name, Engine::GameObject* parent, Args&&... args) const {
    return PopupTemplates::Instantiate<T>(_templates.Get(name), name, parent, std::forward<Args>(args)...);
  }

  InputPopup* CreateInputPopup(InputPopup::Param param, Engine::GameObject* parent) const {
    return Create<InputPopup>("InputPopup", parent, std::move(param));
  }
  MessagePopup* CreateEventTvrBuildGuildAlertPopup(MessagePopup::Param p, Engine::GameObject* parent) const {
    return Create<MessagePopup>("EventTvrBuildGuildAlertPopup", parent, std::move(p));
  }
  MessagePopup* CreateEventTvrGuildDismissPopup(MessagePopup::Param p, Engine::GameObject* parent) const {
    return Create<MessagePopup>("EventTvrGuildDismissPopup", parent, std::move(p));
  }
  MessagePopup* CreateEventTvrGuildLeaveConfirmPopup(MessagePopup::Param p, Engine::GameObject* parent) const {
    return Create<MessagePopup>("EventTvrGuildLeaveConfirmPopup", parent, std::move(p));
  }
  MessagePopup* CreateEventTvrGuildLeavePopup(MessagePopup::Param p, Engine::GameObject* parent) const {
    return Create<MessagePopup>("EventTvrGuildLeavePopup", parent, std::move(p));
  }
  MessagePopup* CreateEventTvrGuildRemoveConfirmPopup(MessagePopup::Param p, Engine::GameObject* parent) const {
    return Create<MessagePopup>("EventTvrGuildRemoveConfirmPopup", parent, std::move(p));
  }
  MessagePopup* CreateEventTvrGuildRemovePopup(MessagePopup::Param p, Engine::GameObject* parent) const {
    return Create<MessagePopup>("EventTvrGuildRemovePopup", parent, std::move(p));
  }

 private:
  static std::shared_ptr<BundleLayoutLoader>& Loader();
  void OnLoaded(const BundleLayoutLoader::Layouts& layouts);

  PopupTemplates _templates;
  bool _isReady = false;
  bool _failed = false;
  int _load = 0;  // bumped by each Initialize, so an older load's error is ignored
  std::string _lastError;
  std::shared_ptr<bool> _alive;  // false once the factory is gone
};

}  // namespace Velmo::UI
