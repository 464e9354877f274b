// The layout types of the account-transfer popups, registered once by the
// app's start-up and by the layout packer.
#pragma once

namespace Velmo::Pages::Title {

void RegisterTransferLayoutTypes();

}  // namespace Velmo::Pages::Title
