// The openers of the account-transfer popups. Each does nothing unless its
// factory is ready (the bundle popups after login, the built-in ones from
// start-up) and pushes the popup it made onto the popup stack.
#pragma once

#include <functional>
#include <string>

#include "pages/title/transfer/transfer_records.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title::TransferPopups {

using UI::Action;
using PasswordAction = std::function<void(const std::string& password, const std::string& confirmation)>;
using CodeAction = std::function<void(const std::string& code, const std::string& password)>;

// Old device (bundle popups).
void OpenTransferRegisterPopup();
// Cancel pops; OK puts the account popup on top, whose OK runs `action`.
void OpenTransferRegisterCautionPopup(Action action);
void OpenTransferRegisterNewCodePopup(Action action);
// With an empty code, a code is made first (the create request); nothing
// opens when its answer holds none. Cancel clears the stack; OK hands the
// two entries to `action` and leaves the popup open.
void OpenTransferRegisterCodePopup(const std::string& code, PasswordAction action);
void OpenTransferRegisterCodeFinishedPopup(const std::string& code);
void OpenTransferDisconnectSocialPopup(Action action);

// New device (built-in popups).
void OpenTransferRequestPopup();
void OpenTransferRequestCautionPopup(Action action);
void OpenTransferRequestCodePopup(CodeAction action);
void OpenTransferRequestUserDataPopup(const TransferUserDataParam& param, Action action);

}  // namespace Velmo::Pages::Title::TransferPopups
