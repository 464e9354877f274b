// The app's listener of the framework save records: a failed write, a load
// that failed for both the main file and its backup, and a write refused
// for lack of storage each open the error popup and abandon the operation
// that was saving or loading. The popup's only button drops every listener
// of the records and returns to the title page. The title page registers a
// new handler each time the player taps its start button:
//
//   auto handler = std::make_shared<VelmoSaveLoadEventHander>();
//   Game::VelmoSaveData::instance().AddEventHandler(handler.get());
//
// A failed load of the main file alone (the backup loaded) shows nothing.
// Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/game/velmo_save_data_event_handler.h"
#include "masterdata/message_define.h"

namespace Velmo::App {

class VelmoSaveLoadEventHander : public Game::IVelmoSaveDataEventHandler {
 public:
  // The message ids of the popup.
  static constexpr std::int32_t kTitleMessageId = MessageDefine::game_error;
  static constexpr std::int32_t kFailedToSaveMessageId = MessageDefine::error_failed_to_save;
  static constexpr std::int32_t kFailedToLoadMessageId = MessageDefine::error_failed_to_load;
  static constexpr std::int32_t kNotEnoughStorageMessageId = MessageDefine::error_failed_to_save_storage;
  static constexpr std::int32_t kButtonMessageId = MessageDefine::dialog_critical_error_button;

  VelmoSaveLoadEventHander();

  // Not read by anything; it names the handler in logs.
  std::string KeyName;

  Game::SaveEventReply FailedSave(std::string_view hashFileName, const Storage::SaveError& error) override;
  Game::SaveEventReply FailedLoad(std::string_view hashFileName, const Storage::SaveError& error) override;
  Game::SaveEventReply AllFailedLoad() override;
  Game::SaveEventReply NotEnoughCapacity() override;

  // The error popup with the body of `messageId`; its button clears the
  // listeners and returns to the title page.
  static void OpenErrorDialog(std::int32_t messageId);

  // How the button reaches the title page; the app boot installs the
  // navigator's return. Unset, the button only clears the listeners.
  static void SetBackToTitle(std::function<void()> backToTitle);
};

}  // namespace Velmo::App
