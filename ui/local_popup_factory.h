// LocalPopupFactory: the popups whose layouts ship inside the app, each in
// a Japanese and a Korean layout ("popup/common/MessageSmallPopup" and
// "popup/common/MessageSmallPopupKr"). Initialize loads all 60 templates
// from the built-in resources at once; every create operation copies the
// Japanese one when the UI language is 1, the Korean one otherwise, with
// the language the texts use (UISettings::GetUILanguage: the saved one, or
// the device's stored on first use on a fresh install).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/message_popup.h"
#include "ui/popup_templates.h"
#include "ui/ui_settings.h"
#include "ui/web_view_popup.h"

namespace Velmo::UI {

class LocalPopupFactory {
 public:
  struct Entry {
    const char* name;       // the create operation is "Create" + name
    const char* path;       // the Japanese template; + "Kr" the Korean one
    const char* className;  // the popup class on the layout's root
  };
  static const std::vector<Entry>& Entries();
  // Whether this build lists the developer's popups (the server picker).
  static const bool kDeveloperPopups;

  bool IsReady() const { return _isReady; }
  void Initialize();

  // The template a creation would copy now.
  Engine::Prototype TemplateFor(std::string_view name) const;

  template <class T, class... Args>
  T* Create(std::string_view name, Engine::GameObject* parent, Args&&... args) const {
    return PopupTemplates::Instantiate<T>(TemplateFor(name), name, parent, std::forward<Args>(args)...);
  }

  MessagePopup* CreateMessageSmallPopup(MessagePopup::Param param, Engine::GameObject* parent) const;
  MessagePopup* CreateMessageMiddlePopup(MessagePopup::Param param, Engine::GameObject* parent) const;
  MessagePopup* CreateMessageLargePopup(MessagePopup::Param param, Engine::GameObject* parent) const;
  WebViewPopup* CreateWebViewSmallPopup(std::string title, std::string url, Engine::GameObject* parent) const;
  WebViewPopup* CreateWebViewLargePopup(std::string title, std::string url, Engine::GameObject* parent) const;

 private:
  PopupTemplates _japanese;
  PopupTemplates _korean;
  bool _isReady = false;
};

}  // namespace Velmo::UI
