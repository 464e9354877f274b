// The null-safe way to call a callback that a caller may have left empty;
// every completion and error callback of the client goes through these.
#pragma once

#include <functional>
#include <type_traits>

namespace Velmo::Util {

class GeneralUtil {
 public:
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
  static void InvokeAction(const std::function<void(T)>& action,
                           const std::function<void(T)>& ifActionIsNull,
                           std::type_identity_t<T> param) {
    if (action) {
      action(param);
    } else if (ifActionIsNull) {
      ifActionIsNull(param);
    }
  }

  // The stand-in does nothing, so this is the plain call when set.
  template <class T>
  static void InvokeActionOrLogError(const std::function<void(T)>& action,
                                     std::type_identity_t<T> param) {
    InvokeAction<T>(action, std::function<void(T)>(), param);
  }
};

}  // namespace Velmo::Util
