// One navigation logic per banner kind: what a tap on the banner does and
// where its picture comes from. A logic object lives for one call; the
// factory (navigation_logic_factory.h) makes one for a transition text.
// A tap action holds the page parameter it opens with until it runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pages/home/navigation/sub_navigation_utils.h"

namespace Velmo::Engine {
class Image;
}  // namespace Velmo::Engine

namespace Velmo::Pages::Home {

using Action = std::function<void()>;

// The kinds DEFAULT (no tap, no picture) and SHOP_ITEM (opens the shop).
class NavigationTypeLogicBase {
 public:
  static constexpr const char* kCommonFolder = "partial/textures/zemra/force_popup/";

  explicit NavigationTypeLogicBase(std::string transition);
  virtual ~NavigationTypeLogicBase() = default;
  NavigationTypeLogicBase(const NavigationTypeLogicBase&) = delete;
  NavigationTypeLogicBase& operator=(const NavigationTypeLogicBase&) = delete;

  const std::string& TransitionString() const { return _transition; }
  BannerType bannerType() const { return _type; }

  // The tap action; empty for none.
  virtual Action GetTransition();
  // With `common` on, every kind takes the first picture of the common
  // folder's bundle of `pictureName`; otherwise the kind's own bundle.
  void SetBannerSprite(Engine::Image* target, const std::string& pictureName, bool common);

 protected:
  // The kind's own picture (common folder off); the base has none.
  virtual void SetKindSprite(Engine::Image* target, const std::string& pictureName);
  void SetSpriteCommon(Engine::Image* target, const std::string& pictureName);
  const SubNavigationUtils::ParamDict& Params() const { return _params; }
  std::string Param(std::string_view key) const;
  bool HasParam(std::string_view key) const { return _params.contains(key); }
  // Loads `pattern` with its pieces into the target; a piece that is not a
  // catalog key loads nothing.
  static void LoadInto(Engine::Image* target, std::string_view pattern, const std::vector<std::string>& pieces,
                       const std::string& spriteName);

 private:
  std::string _transition;
  BannerType _type;
  SubNavigationUtils::ParamDict _params;
};

class GachaNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

class EventNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

class CampaignNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

class LotteryResultNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

class SnsCampaignNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

// The prize-campaign kinds: voting, and below it freebie and challenge
// board, which differ in their bundle folder and campaign type.
class VotingNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;
  // {0} the campaign manager id, {1} the picture name.
  virtual std::string_view GetBundlePath() const { return "partial/textures/zemra/campaign/voting/{0}/{1}"; }

 protected:
  virtual std::string_view CampaignType() const { return "voting"; }
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

class FreebieNavigation : public VotingNavigation {
 public:
  using VotingNavigation::VotingNavigation;
  Action GetTransition() override { return VotingNavigation::GetTransition(); }
  std::string_view GetBundlePath() const override { return "partial/textures/zemra/campaign/freebie/{0}/{1}"; }

 protected:
  std::string_view CampaignType() const override { return "freebie"; }
};

class ChallengeBoardNavigation : public VotingNavigation {
 public:
  using VotingNavigation::VotingNavigation;
  Action GetTransition() override { return VotingNavigation::GetTransition(); }
  std::string_view GetBundlePath() const override { return "partial/textures/zemra/campaign/challengeboard/{0}/{1}"; }

 protected:
  std::string_view CampaignType() const override { return "challenge_board"; }
};

class LessonNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

class InformationNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

class SummaryInfoNavigation : public NavigationTypeLogicBase {
 public:
  using NavigationTypeLogicBase::NavigationTypeLogicBase;
  Action GetTransition() override;

 protected:
  void SetKindSprite(Engine::Image* target, const std::string& pictureName) override;
};

}  // namespace Velmo::Pages::Home
