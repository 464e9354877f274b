// Registers the refund popups' classes for the built-in layouts; the app's
// start-up calls it with the other title types.
#pragma once

namespace Velmo::Pages::Title {

void RegisterRefundLayoutTypes();

}  // namespace Velmo::Pages::Title
