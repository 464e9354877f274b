// LocalPopupFactory: the popups whose layouts ship inside the app, each in
// a Japanese and a Korean layout ("popup/common/MessageSmallPopup" and
// "popup/common/MessageSmallPopupKr"). Initialize loads all 60 templates
// from the built-in resources at once; every create operation copies the
// Japanese one only when the saved UI language is exactly 1.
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
