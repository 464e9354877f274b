#include "app/shell/appli_controller.h"

#include "app/api/appli_api_manager.h"
#include "app/shell/date_time_util.h"
#include "boot/app_boot.h"
#include "engine/core/runtime.h"
#include "net/endpoints/log_behavior_request.h"
#include "net/endpoints/time_get_request.h"
#include "player/store/user_data.h"

namespace Velmo::App {

namespace {

// The runtime's id of the pause listener of the current run; 0 = none.
Engine::Runtime::PauseListenerId& PauseListener() {
  static Engine::Runtime::PauseListenerId id = 0;
  return id;
}

bool MayReport() { return !DateTimeUtil::IsInTermServiceEnd() && AppliAPIManager::instance().IsLogined(); }

}  // namespace

bool AppliController::Start(const AppBootOptions& options) {
  const bool loaded = AppBoot::Start(options);
  AppBoot::OpenTitlePage();
  Engine::Runtime& runtime = Engine::Runtime::Current();
  runtime.RemovePauseListener(PauseListener());
  PauseListener() = runtime.AddPauseListener(&AppliController::OnApplicationPause);
  return loaded;
}

void AppliController::Stop() {
  // Ids are unique across runtimes: a runtime that never had it ignores it.
  if (Engine::Runtime::HasCurrent()) Engine::Runtime::Current().RemovePauseListener(PauseListener());
  PauseListener() = 0;
  AppBoot::Stop();
}

void AppliController::OnApplicationPause(bool pause) {
  // Evaluated first, in both directions.
  const bool mayReport = MayReport();
  if (pause) {
    if (mayReport) AppliAPIManager::instance().SendLogBehaviorRequest(API::LogBehavior::Background);
    return;
  }
  // Every listener (header, timers, gauges) refreshes in the next frame.
  if (Player::UserData::exists()) Player::UserData::SetDirty();
  if (!mayReport) return;
  // Every successful answer resets the server clock; this one is sent for
  // that alone, before the log, through the one-at-a-time queue.
  if (std::shared_ptr<API::TimeGetRequest> request = AppliAPIManager::CreateRequest<API::TimeGetRequest>())
    request->Send();
  AppliAPIManager::instance().SendLogBehaviorRequest(API::LogBehavior::Return);
}

}  // namespace Velmo::App
