// The tap loggers of the home and menu pages. A button (ButtonBase) calls
// the TapButtonEventLogger on its own object after each tap that is not a
// long tap, before its click event; a home banner calls its
// TapBannerEventLogger when tapped, before it follows the banner. The
// analytics hook behind them records nothing: ExecuteEventLog only asks
// whether a tutorial step runs, and no tap leaves the app.
#pragma once

#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace Velmo::UI {

class IAnalyticsComponent {
 public:
  virtual ~IAnalyticsComponent() = default;
  virtual void ExecuteEventLog() = 0;
};

class AnalyticsComponent : public Engine::ComponentBase<AnalyticsComponent>, public IAnalyticsComponent {
 public:
  void ExecuteEventLog() override;
};

class TapBannerEventLogger : public Engine::ComponentBase<TapBannerEventLogger, AnalyticsComponent> {
 public:
  int bannerID = 0;  // set by the home banner to its banner's id
};

class TapButtonEventLogger : public Engine::ComponentBase<TapButtonEventLogger, AnalyticsComponent> {};

class TapMenuButtonEventLogger : public Engine::ComponentBase<TapMenuButtonEventLogger, TapButtonEventLogger> {
 public:
  enum class ButtonType : int {
    None = 0,
    Profile = 1,
    ChangeCostum = 2,
    Item = 3,
    Setting = 4,
    Support = 5,
    HowToPlay = 6,
    Transfer = 7,
    Credit = 8,
    ToTitle = 9,
    OpeningMovie = 10,
    Back = 11,
    Home = 12,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ButtonType, None, Profile, ChangeCostum, Item, Setting, Support, HowToPlay, Transfer,
                             Credit, ToTitle, OpeningMovie, Back, Home)

  void SetType(ButtonType type) { _type = type; }
  ButtonType type() const { return _type; }

  ButtonType _type = ButtonType::None;
};

class TapMypageButtonEventLogger : public Engine::ComponentBase<TapMypageButtonEventLogger, TapButtonEventLogger> {
 public:
  enum class ButtonType : int {
    None = 0,
    Friend = 1,
    Information = 2,
    Challenge = 3,
    BeginnerChallenge = 4,
    Present = 5,
    Banner = 6,
    BannerScroll = 7,
    EventButton = 8,
    Lesson = 9,
    Work = 10,
    Stories = 11,
    Card = 12,
    Memory = 13,
    Gacha = 14,
    Shop = 15,
    Menu = 16,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ButtonType, None, Friend, Information, Challenge, BeginnerChallenge, Present, Banner,
                             BannerScroll, EventButton, Lesson, Work, Stories, Card, Memory, Gacha, Shop, Menu)

  void SetType(ButtonType type) { _type = type; }
  ButtonType type() const { return _type; }

  ButtonType _type = ButtonType::None;
};

// The layout types of the loggers.
void RegisterTapEventLoggerTypes();

}  // namespace Velmo::UI
