// The null-safe way to call a callback that a caller may have left empty;
// every completion and error callback of the client goes through these. And
// the confirmed opening of an address in the system browser.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace Velmo::Util {

// What the browser confirmation asks of the popup kit: the small common
// message popup with these two message ids, read in the UI language. The
// negative button only closes the popup; the positive one calls
// `onPositive`, then closes it.
struct ConfirmPopupRequest {
  int32_t titleMessageId = 0;
  int32_t bodyMessageId = 0;
  std::function<void()> onPositive;
};

class GeneralUtil {
 public:
  // open_browser_site_title and open_browser_site_message.
  static constexpr int32_t kOpenBrowserSiteTitle = 1564;
  static constexpr int32_t kOpenBrowserSiteMessage = 1565;

  using ConfirmPopupOpener = std::function<void(ConfirmPopupRequest)>;

  // Asks the player before leaving the app for `url`: writes the address to
  // the console, then opens the confirmation popup; its positive button
  // hands the escaped address to the system browser. An empty address is a
  // console error and opens nothing. Without a popup kit installed nothing
  // is opened either (a console warning says so): an address is never
  // opened unconfirmed.
  static void OpenUrlOnBrowser(std::string_view url);
  // The popup kit installs its message popup here; empty removes it.
  static void SetConfirmPopupOpener(ConfirmPopupOpener opener);
  static bool HasConfirmPopupOpener();

  static void InvokeAction(const std::function<void()>& action) {
    if (action) action();
  }

  template <class T>
  static void InvokeAction(const std::function<void(T)>& action, std::type_identity_t<T> param) {
    if (action) action(param);
  }

  template <class T1, class T2>
  static void InvokeAction(const std::function<void(T1, T2)>& action, std::type_identity_t<T1> param1,
                           std::type_identity_t<T2> param2) {
    if (action) action(param1, param2);
  }

  // `ifActionIsNull` stands in when `action` is empty; both empty: nothing.
  template <class T>
  static void InvokeAction(const std::function<void(T)>& action, const std::function<void(T)>& ifActionIsNull,
                           std::type_identity_t<T> param) {
    if (action) {
      action(param);
    } else if (ifActionIsNull) {
      ifActionIsNull(param);
    }
  }

  // The stand-in does nothing, so this is the plain call when set.
  template <class T>
  static void InvokeActionOrLogError(const std::function<void(T)>& action, std::type_identity_t<T> param) {
    InvokeAction<T>(action, std::function<void(T)>(), param);
  }
};

}  // namespace Velmo::Util
