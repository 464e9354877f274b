/*
 * Turns a transition text into a tap action and a picture load. The base constructor splits the
 * text into kind and parameters, and the kinds read those, or the path segments, to build a page
 * parameter. Required parameters are checked when the action is built, so a missing one gives an
 * empty action, while live state such as the event button or a running campaign is looked up only
 * when the tap runs. Pictures enter through SetBannerSprite, which picks the common folder or the
 * kind's SetKindSprite.
 */
#include "pages/home/navigation/navigation_logics.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/campaign_page_params.h"
#include "app/navigation/gacha_top_param.h"
#include "app/popups/notice_popup_openers.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "engine/core/runtime.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "pages/home/navigation/home_event_button_link.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

using Game::AppliSceneManager;
using SubNavigationUtils::BundlePath;
using SubNavigationUtils::IntParam;
using SubNavigationUtils::ParseInt;

namespace {

constexpr const char* kInformationFromPage = "mypage";

// Path and parameter are captured by value because the logic object is gone before the tap. Copies
// of the action share one parameter object, and running it twice passes that same object again.
Action OpenPage(std::string path, AppliSceneManager::SceneParamPtr param = nullptr) {
  return [path = std::move(path), param = std::move(param)] {
    AppliSceneManager::instance().ChangePageSceneHistory(path, param);
  };
}

std::string PageOf(BannerType type) { return std::string(BannerTypeExtension::GetTransitionPath(type)); }

}  // namespace

// A button that exists but is hidden gives null, just like no button. The pointer does not own the
// button, so look it up anew for each use.
IHomeEventButton* FindShownEventButton() {
  IHomeEventButton* button = Engine::Runtime::Current().FindObjectOfType<IHomeEventButton>();
  return button && button->IsEventButtonShown() ? button : nullptr;
}

// The kind and parameters are read from the member, not from the moved-from argument. This relies
// on _transition being declared before the other two members.
NavigationTypeLogicBase::NavigationTypeLogicBase(std::string transition)
    : _transition(std::move(transition)),
      _type(SubNavigationUtils::GetTypeOfBanner(_transition)),
      _params(SubNavigationUtils::GetParamDictFromTransition(_transition)) {}

// Only the kind counts here: "shopitem/3" opens "shop" and the 3 is not read.
Action NavigationTypeLogicBase::GetTransition() {
  if (_type == BannerType::SHOP_ITEM) return OpenPage(PageOf(_type));
  return {};
}

void NavigationTypeLogicBase::SetBannerSprite(Engine::Image* target, const std::string& pictureName, bool common) {
  // Tested before the virtual call, so no kind can bypass the common folder.
  if (common) {
    SetSpriteCommon(target, pictureName);
    return;
  }
  SetKindSprite(target, pictureName);
}

void NavigationTypeLogicBase::SetKindSprite(Engine::Image*, const std::string&) {}

void NavigationTypeLogicBase::SetSpriteCommon(Engine::Image* target, const std::string& pictureName) {
  // The name "abc" gives "partial/textures/zemra/force_popup/abc". The empty sprite name leaves
  // the choice of sprite to ShowBundleSprite.
  LoadInto(target, std::string(kCommonFolder) + "{0}", {pictureName}, {});
}

// A missing key and a key with an empty value both give "", so callers that must tell them apart
// ask HasParam first.
std::string NavigationTypeLogicBase::Param(std::string_view key) const {
  const auto it = _params.find(key);
  return it == _params.end() ? std::string() : it->second;
}

void NavigationTypeLogicBase::LoadInto(Engine::Image* target, std::string_view pattern,
                                       const std::vector<std::string>& pieces, const std::string& spriteName) {
  if (!target) return;
  if (std::optional<std::string> path = BundlePath(pattern, pieces))
    SubNavigationUtils::SetImageSprite(*path, target, spriteName);
}

Action GachaNavigation::GetTransition() {
  // Without this check a group gacha lacking its id would become the text "1" and open gacha 1.
  if (!HasParam("gacha_id")) return {};
  // A group gacha's id is the gacha's decimal text followed by the digit 1.
  const std::string text = Param("gacha_id") + (bannerType() == BannerType::GROUP_GACHA ? "1" : "");
  // For a group gacha, id 12 becomes 121. The appended digit can also push a long id out of int
  // range, in which case ParseInt fails and there is no tap.
  const std::optional<int> id = ParseInt(text);
  if (!id) return {};
  auto param = std::make_shared<App::GachaTopParam>();
  param->initialGachaId = *id;
  return OpenPage(PageOf(bannerType()), std::move(param));
}

void GachaNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  if (!HasParam("gacha_id")) return;
  const char* folder = bannerType() == BannerType::GACHA ? "gacha" : "group_gacha";
  // The folder is the third piece but comes first in the path: id 12 and picture "p" give
  // ".../zemra/gacha/12/p". The id goes in as written, without the group digit.
  LoadInto(target, "partial/textures/zemra/{2}/{0}/{1}", {Param("gacha_id"), pictureName, folder}, {});
}

// The button is searched for during the tap, since it may appear, hide or be destroyed after the
// action is built. The action is therefore not empty even when a tap will do nothing.
Action EventNavigation::GetTransition() {
  return [] {
    if (IHomeEventButton* button = FindShownEventButton()) button->OnClickedEventButton();
  };
}

void EventNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  if (!HasParam("event_type") || !HasParam("event_module_name")) return;
  // The parameters alone name the bundle; the picture name selects a sprite inside it.
  LoadInto(target, "partial/textures/zemra/event/{0}/{1}", {Param("event_type"), Param("event_module_name")},
           pictureName);
}

Action CampaignNavigation::GetTransition() {
  const std::vector<std::string> segments = SubNavigationUtils::Segments(TransitionString());
  // "campaign/x/information/y/42" has five segments and opens article 42. Segments does not cut
  // off a query, so segment 2 must equal the word exactly.
  if (segments.size() < 3) return {};
  if (segments[2] == "information") {
    // An article id that is missing or not a number shows the list.
    const int article = segments.size() >= 5 ? ParseInt(segments[4]).value_or(0) : 0;
    return [article] { App::OpenInformationPopup(kInformationFromPage, nullptr, article); };
  }
  if (segments[2] == "challenge") {
    // The cleared state is read at the tap, so progress made after the banner was set up still
    // picks the right page.
    return [] {
      AppliSceneManager::instance().ChangePageSceneHistory(Logic::IsClearedBeginnerChallenge() ? "challenge/list"
                                                                                               : "challenge/beginner");
    };
  }
  return {};
}

void CampaignNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  const std::vector<std::string> segments = SubNavigationUtils::Segments(TransitionString());
  if (segments.size() < 4) return;
  // "campaign/a/b/c" with picture "p" loads ".../campaign/a/b/c/p".
  LoadInto(target, "partial/textures/zemra/campaign/{0}/{1}/{2}/{3}",
           {segments[1], segments[2], segments[3], pictureName}, {});
}

Action LotteryResultNavigation::GetTransition() {
  const std::optional<int> id = IntParam(Params(), "lottery_id");
  if (!id) return {};
  auto param = std::make_shared<App::LotteryAnimationSceneParam>();
  param->lotteryId = *id;
  return OpenPage("event/lottery_animation/index", std::move(param));
}

void LotteryResultNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  const std::optional<int> id = IntParam(Params(), "lottery_id");
  if (!id) return;
  const ::DTO::DTOLottery row = Game::MasterDataAccessor::lottery().Find(*id);
  // An event lottery is decided first and returns even when its bundle path is empty, so it does
  // not fall through to the campaign folders.
  if (row.eventManagerId >= 1) {
    const std::string bundle = App::PathUtils::GetBannerEventImageBundlePath(row.eventManagerId);
    // This path does not go through LoadInto, so the picture name needs its own check here.
    if (!bundle.empty() && SubNavigationUtils::IsCatalogKey(pictureName))
      SubNavigationUtils::SetImageSprite(bundle, target, pictureName);
    return;
  }
  // The campaign type doubles as the folder name: type "voting", manager 7 and picture "p" give
  // ".../campaign/voting/7/p". Other types load nothing.
  if (row.campaignType != "voting" && row.campaignType != "freebie") return;
  LoadInto(target, "partial/textures/zemra/campaign/{2}/{0}/{1}",
           {std::to_string(row.campaignManagerId), pictureName, row.campaignType}, {});
}

Action SnsCampaignNavigation::GetTransition() {
  return [] {
    // The term is checked at the tap, so a banner left on screen past the end of the campaign does
    // nothing. The page parameter is likewise filled from the user data of that moment.
    bool running = false;
    for (const auto& retweet : Player::UserData::RetweetInfo())
      if (retweet.typeId == 1 && App::DateTimeUtil::IsInTerm(retweet.startAt, retweet.endAt)) running = true;
    if (!running) return;
    auto param = std::make_shared<App::CampaignSNSParam>();
    param->RetweetCampaignInfo = API::CampaignRetweetInfoRequest::CloneResponseObjectFromUserData();
    AppliSceneManager::instance().ChangePageSceneHistory(PageOf(BannerType::SNS_CAMPAIGN), std::move(param));
  };
}

void SnsCampaignNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  if (!HasParam("sns_folder_id")) return;
  LoadInto(target, "partial/textures/zemra/campaign/sns/{0}/{1}", {Param("sns_folder_id"), pictureName}, {});
}

Action VotingNavigation::GetTransition() {
  const std::optional<int> id = IntParam(Params(), "campaign_manager_id");
  if (!id) return {};
  auto param = std::make_shared<App::CampaignTopSceneParam>();
  param->managerId = *id;
  // The virtual call is made now, while the logic object exists, and its text is copied into the
  // parameter. Freebie and challenge board differ from voting here only by this value.
  param->campaignType = std::string(CampaignType());
  return OpenPage(PageOf(bannerType()), std::move(param));
}

void VotingNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  if (!HasParam("campaign_manager_id")) return;
  // The picture name serves twice, as the last path piece and as the sprite's name in the bundle.
  // The id is not parsed as a number, so "abc" still forms a path although GetTransition gives no
  // tap for it.
  LoadInto(target, GetBundlePath(), {Param("campaign_manager_id"), pictureName}, pictureName);
}

Action LessonNavigation::GetTransition() { return OpenPage(PageOf(BannerType::LESSON)); }

void LessonNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  if (!HasParam("banner_id")) return;
  LoadInto(target, "partial/textures/zemra/campaign/banner/ingame_lesson/{0}/{1}", {Param("banner_id"), pictureName},
           {});
}

Action InformationNavigation::GetTransition() {
  // A missing or malformed id becomes 0 instead of cancelling the tap, as in CampaignNavigation.
  const int article = IntParam(Params(), "info_page_id").value_or(0);
  return [article] {
    App::OpenInformationPopup(
        kInformationFromPage, [] {}, article);
  };
}

void InformationNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  if (!HasParam("banner_id")) return;
  LoadInto(target, "partial/textures/zemra/campaign/banner/information/{0}/{1}", {Param("banner_id"), pictureName}, {});
}

Action SummaryInfoNavigation::GetTransition() {
  auto param = std::make_shared<App::CommonInfoControllerParam>();
  const std::string assetPath = Param("asset_path");
  // A path the catalog cannot hold opens the page empty.
  if (SubNavigationUtils::IsCatalogKey(assetPath)) param->AssetPath = assetPath;
  return OpenPage(PageOf(BannerType::SUMMARY_BANNER), std::move(param));
}

void SummaryInfoNavigation::SetKindSprite(Engine::Image* target, const std::string& pictureName) {
  if (!HasParam("asset_path")) return;
  // The asset path may itself contain slashes, which add folder levels: "a/b" with picture "p"
  // gives ".../summary/a/b/p".
  LoadInto(target, "partial/textures/zemra/campaign/summary/{0}/{1}", {Param("asset_path"), pictureName}, {});
}

}  // namespace Velmo::Pages::Home
