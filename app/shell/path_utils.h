// The names of the bundles (and a few resource paths and sprite names) of
// the pictures and animations the pages show, so every page names an asset
// the same way; the asset store is laid out by these names. Numbers are
// plain decimal; every path uses "/" and has no leading or trailing "/".
#pragma once

#include <string>
#include <string_view>

#include "app/shell/sprite_type.h"

namespace DTO {
struct DTOBannerDetail;
}

namespace Velmo::App::PathUtils {

using ::EnumList::SpriteType;

// The built-in loading spinner for item and card pictures; "" for others.
std::string GetIndicatorPath(SpriteType type);
// A card picture: the limit-broken background ("bg2") or the plain one;
// "" for a kind that is not a card.
std::string GetTexturePath(SpriteType type, std::string_view name, bool exceeded);
// The picture of every other kind under its kind's folder. The card kinds,
// banners and none have no folder: that is a fault of the caller, logged,
// and gives "".
std::string GetTexturePath(SpriteType type, std::string_view name);

std::string GetMemberStoryImageName(int charaId, int imageId, std::string_view expression);
std::string GetMemberStoryImageFilePath(int charaId, int imageId, std::string_view expression);
// The story texts name a member picture with a leading "p", which the
// bundle name drops.
std::string GetMemberStoryImageFilePath(int charaId, std::string_view name);
std::string GetCharaNameImagePath();
std::string GetLessonBackgroundPath(std::string_view fileName);
std::string GetLessonAnimationTemplatePath(int charaId);
// "common_icon_member_" and the id as at least two digits.
std::string GetSynchroTalkIcon(int charaId);
std::string GetWorkBackgroundPath(std::string_view resourceName);
std::string GetProductImagePath(int masterId);
std::string GetCostumeIconPath(int costumeId);
std::string GetExchangeBannerFilePath(const ::DTO::DTOBannerDetail& banner);
std::string GetGachaLogoAssetBundlePath(int gachaId);
std::string GetGachaBackgroundAssetBundlePath(int gachaId);
std::string GetGroupGachaGroupLogoAssetBundlePath(int groupId);
std::string GetGroupGachaLogoAssetBundlePath(int groupId, int gachaId);
std::string GetGroupGachaGroupBackgroundAssetBundlePath(int groupId);
std::string GetGroupGachaBackgroundAssetBundlePath(int groupId);
std::string GetGroupGachaButtonAssetBundlePath(int groupId, int gachaId);
std::string GetGachaBgContainerAssetBundlePath(int gachaId);
std::string GetEventAssetsBundlePath(std::string_view eventType, std::string_view moduleName);
std::string GetEventUniversalAssetsBundlePath(std::string_view eventType, std::string_view moduleName);
// From the event's schedule row; an unknown event gives
// "partial/textures/zemra/event//".
std::string GetBannerEventImageBundlePath(int eventId);
std::string GetBannerGachaImageBundlePath(std::string_view imageName, int gachaId, bool group);
std::string GetForcedAppealPopupImageBundlePath(std::string_view imageName);
std::string GetBannerSnsCampaignImageBundlePath(std::string_view folderId, std::string_view imageName);

}  // namespace Velmo::App::PathUtils
