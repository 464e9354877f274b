// The platform's Twitter sign-in listener. The app names the scene object
// and the method that receive the sign-in callback; when the browser comes
// back to the app through the callback scheme, the host hands the whole
// callback address to that method of that object. Here the host is the
// caller of DeliverCallback; the receiving components implement
// IOnFinishedLogin.
#pragma once

#include <string>

namespace Velmo::Engine {

class IOnFinishedLogin {
 public:
  virtual ~IOnFinishedLogin() = default;
  virtual void OnFinishedLogin(const std::string& callbackUrl) = 0;
};

class TwitterLoginListener {
 public:
  static constexpr const char* kMethodName = "OnFinishedLogin";

  static void SetUpLoginHandler(std::string objectName, std::string methodName);
  // The host's hand-over of a callback address: to every component of the
  // named object that receives it, on the main thread. False when no such
  // object (or method) is set up or found.
  static bool DeliverCallback(const std::string& callbackUrl);
  static const std::string& ObjectName();
  static void Reset();
};

}  // namespace Velmo::Engine
