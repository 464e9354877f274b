// The openers of the registration's two built-in popups, on the app's one
// popup stack. Both do nothing until the built-in popups are ready.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Velmo::Pages::Title {

// Last name, first name, nickname (as typed) and gender (1 or 2).
using RegisterAction = std::function<void(const std::string&, const std::string&, const std::string&, std::int32_t)>;

// The registration popup; every button of its row calls `action` with the
// values of that moment and leaves the popup open.
void OpenUserRegisterPopup(RegisterAction action);

// The confirmation: its negative button pops it, its positive runs `action`.
void OpenUserRegisterConfirmationPopup(const std::string& userName, const std::string& lastName,
                                       const std::string& firstName, std::int32_t gender, std::function<void()> action);

}  // namespace Velmo::Pages::Title
