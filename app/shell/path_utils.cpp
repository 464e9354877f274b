/*
 * Builds asset names by joining fixed folder prefixes with ids and names; nothing is loaded, and
 * nothing checks that the asset exists. It is plain string building apart from
 * `GetBannerEventImageBundlePath`, which reads the event's master row, and the two-argument
 * `GetTexturePath`, which logs the kinds it refuses. Several functions build on one another or
 * share a folder constant, so a changed literal can move more than one kind of asset.
 */
#include "app/shell/path_utils.h"

#include <array>
#include <cstdio>

#include "framework/debug/logger.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/records/home.h"

namespace Velmo::App::PathUtils {
namespace {

// Adds no separator, so a folder prefix has to end in "/" itself.
std::string Join(std::string_view prefix, std::string_view name) {
  std::string path(prefix);
  path += name;
  return path;
}

std::string Number(int value) { return std::to_string(value); }

constexpr std::string_view kMemberFolder = "partial/textures/zemra/member/";
constexpr std::string_view kGachaFolder = "partial/textures/zemra/gacha/";
constexpr std::string_view kGroupGachaFolder = "partial/textures/zemra/group_gacha/";
constexpr std::string_view kEventFolder = "partial/textures/zemra/event/";

}  // namespace

std::string GetIndicatorPath(SpriteType type) {
  switch (type) {
    case SpriteType::Item:
    case SpriteType::CardS:
    case SpriteType::CardM: return "Prefabs/ItemIndicator";
    default: return std::string();
  }
}

// Handles just the two card kinds, which the overload below refuses. A small card named "101"
// gives "partial/textures/card/s/bg2/101" when exceeded and "partial/textures/card/s/bg/101"
// otherwise.
std::string GetTexturePath(SpriteType type, std::string_view name, bool exceeded) {
  switch (type) {
    case SpriteType::CardM:
      return Join(exceeded ? "partial/textures/card/m/bg2/" : "partial/textures/card/m/bg/", name);
    case SpriteType::CardS:
      return Join(exceeded ? "partial/textures/card/s/bg2/" : "partial/textures/card/s/bg/", name);
    default: return std::string();
  }
}

std::string GetTexturePath(SpriteType type, std::string_view name) {
  std::string_view prefix;
  // There is no `default`: a value outside the listed cases would leave `prefix` empty and return
  // the bare name without a log line. A new kind therefore needs its own case here.
  switch (type) {
    case SpriteType::Item: prefix = "initial/textures/page/zemra/item/universal/"; break;
    case SpriteType::SD_CHARA: prefix = "partial/spine/textures/"; break;
    case SpriteType::SD_SKILL_CHARA: prefix = "partial/spine/textures/skill/costume/"; break;
    case SpriteType::SD_SKILL_ITEM: prefix = "partial/spine/textures/skill/item/"; break;
    case SpriteType::STORY_BG: prefix = "partial/textures/bg/story/"; break;
    case SpriteType::TROPHY: prefix = "initial/textures/page/zemra/trophy/universal/"; break;
    case SpriteType::SetIcon: prefix = "partial/textures/zemra/set_icon/universal/"; break;
    // The same folder is written out again in `GetLessonBackgroundPath`; moving it means changing
    // both.
    case SpriteType::SDBG: prefix = "partial/textures/zemra/sd_bg/"; break;
    case SpriteType::Emblem: prefix = "initial/textures/emblem/"; break;
    case SpriteType::None:
    case SpriteType::CardS:
    case SpriteType::CardM:
    case SpriteType::BANNER:
      Debug::Logger::LogError("GetTexturePath: argument out of range: type " + std::to_string(static_cast<int>(type)));
      return std::string();
  }
  return Join(prefix, name);
}

// Ids 5 and 12 with "smile" give "5_12_smile".
std::string GetMemberStoryImageName(int charaId, int imageId, std::string_view expression) {
  return Number(charaId) + "_" + Number(imageId) + "_" + std::string(expression);
}

std::string GetMemberStoryImageFilePath(int charaId, int imageId, std::string_view expression) {
  // The character id occurs twice, as the folder and as the start of the name:
  // "partial/textures/zemra/member/5/5_12_smile".
  return Join(kMemberFolder, Number(charaId) + "/" + GetMemberStoryImageName(charaId, imageId, expression));
}

std::string GetMemberStoryImageFilePath(int charaId, std::string_view name) {
  // At most one "p" is dropped, and emptiness is tested first because `front` on an empty view is
  // undefined. For character 5, "p5_12_smile" gives the same path as the overload above does for
  // 5, 12 and "smile".
  if (!name.empty() && name.front() == 'p') name.remove_prefix(1);
  return Join(kMemberFolder, Number(charaId) + "/" + std::string(name));
}

std::string GetCharaNameImagePath() { return "initial/textures/page/ingame/name/"; }

std::string GetLessonBackgroundPath(std::string_view fileName) {
  return Join("partial/textures/zemra/sd_bg/", fileName);
}

std::string GetLessonAnimationTemplatePath(int charaId) {
  return "partial/animations/prefab/skill_action_" + Number(charaId);
}

std::string GetSynchroTalkIcon(int charaId) {
  std::array<char, 24> digits{};
  // The width pads but does not cut: 7 becomes "07" and 123 stays "123". The buffer has room for
  // the longest 32-bit number with its sign and terminator.
  std::snprintf(digits.data(), digits.size(), "%02d", charaId);
  return std::string("common_icon_member_") + digits.data();
}

std::string GetWorkBackgroundPath(std::string_view resourceName) {
  return Join("partial/textures/zemra/work_bg/", resourceName);
}

std::string GetProductImagePath(int masterId) { return "initial/textures/product_image/" + Number(masterId); }

std::string GetCostumeIconPath(int costumeId) { return "partial/textures/zemra/costume_icon/" + Number(costumeId); }

std::string GetExchangeBannerFilePath(const ::DTO::DTOBannerDetail& banner) {
  std::string path = "partial/textures/zemra/exchange_banner/" + banner.type + "/";
  // A `typeId` below 1 leaves its folder out: type "shop" with file "a" ends in "shop/a" for 0 and
  // in "shop/3/a" for 3.
  if (banner.typeId >= 1) path += Number(banner.typeId) + "/";
  return path + banner.fileName;
}

std::string GetGachaLogoAssetBundlePath(int gachaId) { return Join(kGachaFolder, Number(gachaId) + "/gacha_top_logo"); }

std::string GetGachaBackgroundAssetBundlePath(int gachaId) {
  return Join(kGachaFolder, Number(gachaId) + "/universal/gacha_bg");
}

// The logo of the group as a whole. The function below adds a gacha id for one gacha within it:
// group 4 has "4/gacha_top_logo", and its gacha 9 has "4/gacha_top_logo_9".
std::string GetGroupGachaGroupLogoAssetBundlePath(int groupId) {
  return Join(kGroupGachaFolder, Number(groupId) + "/gacha_top_logo");
}

std::string GetGroupGachaLogoAssetBundlePath(int groupId, int gachaId) {
  return Join(kGroupGachaFolder, Number(groupId) + "/gacha_top_logo_" + Number(gachaId));
}

// Not interchangeable with the function below: "gacha_group_bg" lies directly in the group's
// folder, while "gacha_bg" lies in its "universal" subfolder.
std::string GetGroupGachaGroupBackgroundAssetBundlePath(int groupId) {
  return Join(kGroupGachaFolder, Number(groupId) + "/gacha_group_bg");
}

std::string GetGroupGachaBackgroundAssetBundlePath(int groupId) {
  return Join(kGroupGachaFolder, Number(groupId) + "/universal/gacha_bg");
}

std::string GetGroupGachaButtonAssetBundlePath(int groupId, int gachaId) {
  return Join(kGroupGachaFolder, Number(groupId) + "/universal/gacha_btn_" + Number(gachaId));
}

// Lies under "partial/page", not in `kGachaFolder` with the gacha's logo and background.
std::string GetGachaBgContainerAssetBundlePath(int gachaId) { return "partial/page/gacha/top/" + Number(gachaId); }

std::string GetEventAssetsBundlePath(std::string_view eventType, std::string_view moduleName) {
  return Join(kEventFolder, std::string(eventType) + "/" + std::string(moduleName));
}

// Extends the path from the function above, so a change to the event folder layout there carries
// over to this one and to the event banners.
std::string GetEventUniversalAssetsBundlePath(std::string_view eventType, std::string_view moduleName) {
  return GetEventAssetsBundlePath(eventType, moduleName) + "/universal";
}

// The event id serves just to find the row and is not part of the path, so events with the same
// type and module name share one path.
std::string GetBannerEventImageBundlePath(int eventId) {
  const ::DTO::DTOEventManager row = Game::MasterDataAccessor::eventManager().Find(eventId);
  return GetEventAssetsBundlePath(row.type, row.moduleName);
}

// With `group` set, the number names a folder under `kGroupGachaFolder`, so `gachaId` then has to
// be a group id, as in the group functions above.
std::string GetBannerGachaImageBundlePath(std::string_view imageName, int gachaId, bool group) {
  return Join(group ? kGroupGachaFolder : kGachaFolder, Number(gachaId) + "/" + std::string(imageName));
}

std::string GetForcedAppealPopupImageBundlePath(std::string_view imageName) {
  return Join("partial/textures/zemra/force_popup/", imageName);
}

// `folderId` is text and goes in as it stands, so "7" and "07" name different folders.
std::string GetBannerSnsCampaignImageBundlePath(std::string_view folderId, std::string_view imageName) {
  return Join("partial/textures/zemra/campaign/sns/", std::string(folderId) + "/" + std::string(imageName));
}

}  // namespace Velmo::App::PathUtils
