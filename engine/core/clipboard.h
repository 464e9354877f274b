// The system clipboard of the phone platform: the text the app last put
// on it. The host (a test, the command-line client) reads it from here.
#pragma once

#include <string>
#include <utility>

namespace Velmo::Engine {

class Clipboard {
 public:
  static const std::string& text() { return Text(); }
  static void SetText(std::string value) { Text() = std::move(value); }

 private:
  static std::string& Text() {
    static std::string text;
    return text;
  }
};

}  // namespace Velmo::Engine
