// What an input field shows of its text, on screen and in the UI dump: the
// text itself, or for a password one "*" a character, so a password typed
// into a field is never shown.
#pragma once

#include <string>

namespace Velmo::Engine {

class InputField;

std::string ShownInputText(const InputField& field);

}  // namespace Velmo::Engine
