#include "app/settings/velmo_save_load_event_hander.h"

#include <utility>

#include "framework/debug/logger.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

std::function<void()>& BackToTitle() {
  static std::function<void()> backToTitle;
  return backToTitle;
}

// The operation is abandoned rather than thrown out of: the save layer gives
// up what it would still have done and hands the failure to its caller, and
// the app keeps running with the popup open.
Game::SaveEventReply Abandon(std::int32_t messageId, std::string_view reason) {
  VelmoSaveLoadEventHander::OpenErrorDialog(messageId);
  Debug::Logger::LogError(reason);
  return Game::SaveEventReply::Abandon;
}

}  // namespace

VelmoSaveLoadEventHander::VelmoSaveLoadEventHander() : KeyName("SaveLoadFailed") {}

Game::SaveEventReply VelmoSaveLoadEventHander::FailedSave(std::string_view, const Storage::SaveError& error) {
  return Abandon(kFailedToSaveMessageId, "VelmoSaveData Save Failed : " + error.message);
}

Game::SaveEventReply VelmoSaveLoadEventHander::FailedLoad(std::string_view, const Storage::SaveError&) {
  // The backup may still load; only a failure of both files is shown.
  return Game::SaveEventReply::Continue;
}

Game::SaveEventReply VelmoSaveLoadEventHander::AllFailedLoad() {
  return Abandon(kFailedToLoadMessageId, "VelmoSaveData All Load Failed");
}

Game::SaveEventReply VelmoSaveLoadEventHander::NotEnoughCapacity() {
  return Abandon(kNotEnoughStorageMessageId, "VelmoSaveData Save Failed for NotEnoughCapacity Failed");
}

void VelmoSaveLoadEventHander::OpenErrorDialog(std::int32_t messageId) {
  using ::DTO::Accessor::MessageMasterAccessor;
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(kTitleMessageId);
  param.message = MessageMasterAccessor::GetMessage(messageId);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(kButtonMessageId);
  UI::PopupManager::instance().OpenMessagePopup(param, [] {
    Game::VelmoSaveData::instance().ClearEventHandler();
    if (BackToTitle()) BackToTitle()();
  });
}

void VelmoSaveLoadEventHander::SetBackToTitle(std::function<void()> backToTitle) {
  BackToTitle() = std::move(backToTitle);
}

}  // namespace Velmo::App
