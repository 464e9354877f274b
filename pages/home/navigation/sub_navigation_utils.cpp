/*
 * Parses transition texts such as "voting/x?campaign_manager_id=7" and loads banner pictures. One
 * table, kKinds, links each kind to its keyword and its page, so it serves both the lookup from
 * text to kind and the one from kind to page. Malformed numbers and path pieces come back as an
 * empty optional, which callers turn into no tap or no picture. BundlePath checks the pieces that
 * fill a path before SetImageSprite asks the asset manager for the bundle.
 */
#include "pages/home/navigation/sub_navigation_utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/object.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/image.h"

namespace Velmo::Pages::Home {

namespace BannerTypeExtension {

namespace {

// Keywords must be lower case, because GetTypeOfBanner lowers the text before comparing. The page
// is the path that a tap opens.
struct KindRow {
  BannerType type;
  std::string_view keyword;
  std::string_view page;
};

// Ascending by value: the first row whose keyword matches decides.
constexpr KindRow kKinds[] = {
    {BannerType::DEFAULT, "", "mypage"},
    {BannerType::GACHA, "gacha", "gacha_top"},
    {BannerType::EVENT, "event", "mypage"},
    {BannerType::SHOP_ITEM, "shopitem", "shop"},
    {BannerType::CAMPAIGN, "campaign", "mypage"},
    {BannerType::GROUP_GACHA, "group_gacha", "gacha_top"},
    {BannerType::EVENT_REAL_LOTTERY_RESULT, "event_lottery_result", "mypage"},
    {BannerType::SNS_CAMPAIGN, "sns_campaign", "campaign_sns"},
    {BannerType::VOTING, "voting", "campaign/top/index"},
    {BannerType::FREEBIE, "freebie", "campaign/top/index"},
    {BannerType::CHALLENGE_BOARD, "challenge_board", "campaign/top/index"},
    {BannerType::LESSON, "lesson", "lesson_list"},
    {BannerType::INFORMATION, "information", "mypage"},
    {BannerType::SUMMARY_BANNER, "summary_info", "summary_info/index"},
};

const KindRow& RowOf(BannerType type) {
  for (const KindRow& row : kKinds)
    if (row.type == type) return row;
  // A kind without a row falls back to the first one, so DEFAULT must stay at the top.
  return kKinds[0];
}

}  // namespace

std::string_view Keyword(BannerType type) { return RowOf(type).keyword; }

// The whole segment must match, so "event" does not catch "event_lottery_result". An empty segment
// matches DEFAULT.
bool IsBannerType(BannerType type, std::string_view firstSegment) { return RowOf(type).keyword == firstSegment; }

std::string_view GetTransitionPath(BannerType type) { return RowOf(type).page; }

const std::vector<BannerType>& All() {
  static const std::vector<BannerType> all = [] {
    std::vector<BannerType> out;
    for (const KindRow& row : kKinds) out.push_back(row.type);
    return out;
  }();
  return all;
}

}  // namespace BannerTypeExtension

namespace SubNavigationUtils {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

BannerType GetTypeOfBanner(std::string_view transition) {
  // The first segment ends at '/' or at the end of the text: "Gacha/top?gacha_id=12" is GACHA,
  // while "gacha?gacha_id=12" is compared whole and ends as DEFAULT.
  std::string first(transition.substr(0, transition.find('/')));
  // The unsigned char parameter matters, as tolower is undefined for negative values other than
  // EOF.
  std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) { return std::tolower(c); });
  for (BannerType type : BannerTypeExtension::All())
    if (BannerTypeExtension::IsBannerType(type, first)) return type;
  return BannerType::DEFAULT;
}

// Reads the pairs between the first and second '?', without decoding escapes. "a?x=1&y=2=3&z&x=4"
// gives x=4 and y=2: a later duplicate wins, a value stops at its own '=', and a piece without '='
// is dropped.
ParamDict GetParamDictFromTransition(std::string_view transition) {
  ParamDict params;
  const std::size_t first = transition.find('?');
  if (first == std::string_view::npos) return params;
  std::string_view query = transition.substr(first + 1);
  query = query.substr(0, query.find('?'));
  while (true) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos) {
      std::string_view value = pair.substr(equals + 1);
      value = value.substr(0, value.find('='));
      params.insert_or_assign(std::string(pair.substr(0, equals)), std::string(value));
    }
    // Must come before the prefix is removed: npos + 1 wraps to 0, which would repeat the last
    // pair forever.
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return params;
}

// Empty pieces are kept, so "a//b" gives three entries and an empty text gives one. The result
// thus has at least one entry, and IsCatalogKey relies on the empty ones to refuse doubled or
// outer slashes.
std::vector<std::string> Segments(std::string_view transition) {
  std::vector<std::string> out;
  while (true) {
    const std::size_t slash = transition.find('/');
    out.emplace_back(transition.substr(0, slash));
    if (slash == std::string_view::npos) break;
    transition.remove_prefix(slash + 1);
  }
  return out;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number in int range: "12a" stops early and is refused, as are a
  // leading '+' or space. A minus sign is accepted.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> IntParam(const ParamDict& params, std::string_view key) {
  const auto it = params.find(key);
  if (it == params.end()) return std::nullopt;
  return ParseInt(it->second);
}

bool IsCatalogKey(std::string_view text) {
  if (text.empty()) return false;
  for (const std::string& piece : Segments(text)) {
    if (piece.empty() || piece == "." || piece == "..") return false;
    // Reading bytes as unsigned keeps those from 0x80 up, as in UTF-8 names, from counting as
    // control characters.
    for (unsigned char c : piece)
      if (c < 0x20 || c == 0x7f || c == '\\') return false;
  }
  return true;
}

// Fills one-digit placeholders in any order: "x/{2}/{0}" with pieces 7, p, gacha gives
// "x/gacha/7". One missing or refused piece voids the whole path, but a piece the pattern does not
// use goes unchecked. Inserted text is not scanned again for placeholders.
std::optional<std::string> BundlePath(std::string_view pattern, const std::vector<std::string>& pieces) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index >= pieces.size() || !IsCatalogKey(pieces[index])) return std::nullopt;
      out += pieces[index];
      i += 2;
      continue;
    }
    out += pattern[i];
  }
  return out;
}

void SetImageSprite(const std::string& bundlePath, Engine::Image* image, const std::string& pictureName) {
  if (!image) return;
  // A picture the catalog does not list is left empty and the page goes on:
  // asking the store for it would end in the broken-file notice, which
  // sends the player to the title.
  if (DownloadAssetManager::instance().FindDownloadAssetInfo(bundlePath) == nullptr) return;
  // Taken after the catalog check, so an unlisted picture opens no load, and before the request,
  // so both callbacks can hold the ticket.
  const App::SpriteUtils::LoadTicket ticket = App::SpriteUtils::BeginLoad(*image);
  // The image may be destroyed before the bundle arrives, so the callback holds a handle and tests
  // it instead of keeping the raw pointer.
  const Engine::Handle<Engine::Image> target(image);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundlePath,
      [target, ticket, pictureName](const LoadBundleData& data) {
        // The load is ended before the image is tested, so the ticket is closed even when the
        // image is gone. A false result drops the picture.
        if (!App::SpriteUtils::EndLoad(ticket)) return;
        Engine::Image* shown = target.get();
        if (!shown) return;
        if (pictureName.empty()) {
          App::SpriteUtils::ShowBundleSprite(data, *shown);
          return;
        }
        auto loader = data.assetBundleLoader();
        auto sprite = loader ? loader->LoadAsset<Engine::SpriteAsset>(pictureName) : nullptr;
        // A bundle without a sprite of that name leaves the image as it was.
        if (!sprite) return;
        shown->sprite = sprite->name();
        // A failed load must end its ticket too; the error text is ignored.
        shown->spriteWidth = sprite->width();
        shown->spriteHeight = sprite->height();
      },
      Networking::DownloadAsset::TextErrorCallback(
          [ticket](const std::string&) { App::SpriteUtils::EndLoad(ticket); }));
}

}  // namespace SubNavigationUtils

}  // namespace Velmo::Pages::Home
