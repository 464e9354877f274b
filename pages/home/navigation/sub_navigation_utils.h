// The transition texts of the home banners and appeals: a keyword, further
// segments after "/", and a query after "?" of key=value pairs joined by
// "&". The keyword (the text before the first "/", query included, in any
// letter case) decides the banner kind; the query is the text between the
// first and the second "?"; segments are the whole text split at "/".
//
// The texts come from the server, so every piece of one that goes into a
// bundle name must be a catalog key (IsCatalogKey): no "." or ".." piece,
// no leading, trailing or doubled "/", no backslash or control character.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {
class Image;
}  // namespace Velmo::Engine

namespace Velmo::Pages::Home {

enum class BannerType {
  DEFAULT = 0,
  GACHA = 1,
  EVENT = 2,
  SHOP_ITEM = 4,
  CAMPAIGN = 5,
  GROUP_GACHA = 7,
  EVENT_REAL_LOTTERY_RESULT = 8,
  SNS_CAMPAIGN = 9,
  VOTING = 10,
  FREEBIE = 11,
  CHALLENGE_BOARD = 12,
  LESSON = 13,
  INFORMATION = 14,
  SUMMARY_BANNER = 101,
};

namespace BannerTypeExtension {

// The keyword of a kind ("" for DEFAULT).
std::string_view Keyword(BannerType type);
// Whether `firstSegment` (already lower-cased) is the keyword of `type`.
bool IsBannerType(BannerType type, std::string_view firstSegment);
// The page a kind leads to; "mypage" for the kinds without one.
std::string_view GetTransitionPath(BannerType type);
// Every kind in ascending value order.
const std::vector<BannerType>& All();

}  // namespace BannerTypeExtension

namespace SubNavigationUtils {

using ParamDict = std::map<std::string, std::string, std::less<>>;

BannerType GetTypeOfBanner(std::string_view transition);
// The query pairs; a later pair of the same key wins, a pair without "="
// is skipped, "k=v=w" gives k = v.
ParamDict GetParamDictFromTransition(std::string_view transition);
// The whole text split at every "/", from segment 0 (the keyword).
std::vector<std::string> Segments(std::string_view transition);
// The value of `key` read as a whole decimal int; nothing when absent or
// not a number that fits.
std::optional<int> IntParam(const ParamDict& params, std::string_view key);
std::optional<int> ParseInt(std::string_view text);

// A text taken from the server that may stand in a bundle name.
bool IsCatalogKey(std::string_view text);
// "{0}", "{1}"... of `pattern` replaced by `pieces`; nothing when a piece
// is not a catalog key.
std::optional<std::string> BundlePath(std::string_view pattern, const std::vector<std::string>& pieces);

// Loads the bundle and puts its picture into the image: the sprite named
// `pictureName`, or the bundle's first sprite when that name is empty. A
// failed load leaves the image as it was; a bundle without the picture
// sets none. The latest load into an image wins.
void SetImageSprite(const std::string& bundlePath, Engine::Image* image, const std::string& pictureName);

}  // namespace SubNavigationUtils

}  // namespace Velmo::Pages::Home
