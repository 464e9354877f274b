/*
 * Binds each tap logger to the name layouts use for it and gives them all one shared
 * ExecuteEventLog, inherited from AnalyticsComponent.
 */
#include "ui/analytics/tap_event_loggers.h"

#include "engine/ui/component_registry.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

void AnalyticsComponent::ExecuteEventLog() {
  // The tutorial's taps would be told apart here; nothing is recorded.
  static_cast<void>(UISettings::HasAnyTutorialStep());
}

void RegisterTapEventLoggerTypes() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register<TapBannerEventLogger>("TapBannerEventLogger")
      .Field("bannerID", &TapBannerEventLogger::bannerID);
  ComponentRegistry::Register<TapButtonEventLogger>("TapButtonEventLogger");
  // This `_type` and that of the mypage logger are separate enums: 3 is Item here but Challenge
  // there.
  ComponentRegistry::Register<TapMenuButtonEventLogger>("TapMenuButtonEventLogger")
      .Field("_type", &TapMenuButtonEventLogger::_type);
  ComponentRegistry::Register<TapMypageButtonEventLogger>("TapMypageButtonEventLogger")
      .Field("_type", &TapMypageButtonEventLogger::_type);
}

}  // namespace Velmo::UI
