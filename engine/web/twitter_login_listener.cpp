/*
 * Keeps one receiver for the whole process and hands a sign-in callback address to the components
 * of the scene object it names. The object is looked up at each delivery, so it may be created or
 * replaced after the set-up.
 */
#include "engine/web/twitter_login_listener.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Velmo::Engine {

namespace {

struct Receiver {
  std::string objectName;
  std::string methodName;
};

Receiver& Current() {
  static Receiver receiver;
  return receiver;
}

}  // namespace

void TwitterLoginListener::SetUpLoginHandler(std::string objectName, std::string methodName) {
  Current() = Receiver{std::move(objectName), std::move(methodName)};
}

bool TwitterLoginListener::DeliverCallback(const std::string& callbackUrl) {
  const Receiver& receiver = Current();
  // The stored method name is only compared: the call itself goes through IOnFinishedLogin, so a
  // set-up with another name makes the delivery return false.
  if (receiver.objectName.empty() || receiver.methodName != kMethodName || !Runtime::HasCurrent()) return false;
  GameObject* object = Runtime::Current().Find(receiver.objectName);
  if (object == nullptr) return false;
  bool delivered = false;
  for (IOnFinishedLogin* target : object->GetComponents<IOnFinishedLogin>()) {
    target->OnFinishedLogin(callbackUrl);
    delivered = true;
  }
  return delivered;
}

const std::string& TwitterLoginListener::ObjectName() { return Current().objectName; }

void TwitterLoginListener::Reset() { Current() = Receiver{}; }

}  // namespace Velmo::Engine
