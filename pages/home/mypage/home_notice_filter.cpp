/*
 * Decides which banners, appeals and movies the home page uses and whether its information mark
 * shows. The functions read the clock, language and device kind from their parameters, apart from
 * DeviceOsType, which asks the engine. MoviesToPlay is the one that also changes an input, the
 * caller's list of seen ids.
 */
#include "pages/home/mypage/home_notice_filter.h"

#include <algorithm>

#include "engine/core/device.h"
#include "masterdata/lookups/time_lookups.h"

namespace Velmo::Pages::Home {

namespace {

using MasterData::DateTimeUtil::IsInTerm;
using MasterData::DateTimeUtil::ParseTime;

// The earliest date: what an unreadable banner or information date counts as.
constexpr Engine::DateTime kEarliest{};

// One fallback serves both bounds: as a start the earliest date has already passed, as an end it
// has passed too, so the banner is dropped.
Engine::DateTime ReadOrEarliest(const std::string& text) { return ParseTime(text).value_or(kEarliest); }

}  // namespace

std::int32_t DeviceOsType() {
  switch (Engine::Device::platform()) {
    case Engine::RuntimePlatform::IPhonePlayer: return 1;
    case Engine::RuntimePlatform::Android: return 2;
    default: return 0;
  }
}

std::vector<API::HomeNoticeRequest::MyPageBanner> FilterBanners(
    const std::vector<API::HomeNoticeRequest::MyPageBanner>& banners, Engine::DateTime now, std::int32_t uiLanguage,
    std::int32_t osType) {
  std::vector<API::HomeNoticeRequest::MyPageBanner> kept;
  for (const auto& banner : banners) {
    if (banner.language != 0 && banner.language != uiLanguage) continue;
    if (banner.osType != 0 && banner.osType != osType) continue;
    if (ReadOrEarliest(banner.startAt) > now) continue;
    // The end is exclusive: a banner ending at 12:00 is gone at 12:00 sharp, while one starting at
    // 12:00 is already shown.
    if (!(now < ReadOrEarliest(banner.endAt))) continue;
    kept.push_back(banner);
  }
  return kept;
}

std::vector<API::HomeNoticeRequest::MyPageAppeal> AppealsInTerm(
    const std::vector<API::HomeNoticeRequest::MyPageAppeal>& appeals, Engine::DateTime now) {
  std::vector<API::HomeNoticeRequest::MyPageAppeal> kept;
  for (const auto& appeal : appeals) {
    if (IsInTerm(appeal.startAt, appeal.endAt, now)) kept.push_back(appeal);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.priority < b.priority; });
  return kept;
}

// With `seen` {3, 5}, row 3 out of term and rows 5 and 7 in term, `seen` becomes {5} and only row
// 7 is returned.
std::vector<::DTO::DTOIntroduce> MoviesToPlay(const std::vector<::DTO::DTOIntroduce>& rows,
                                              std::vector<std::int32_t>& seen, Engine::DateTime now) {
  std::vector<::DTO::DTOIntroduce> collected;
  for (const auto& row : rows) {
    const bool isSeen = std::find(seen.begin(), seen.end(), row.id) != seen.end();
    if (!IsInTerm(row.startAt, row.endAt, now)) {
      if (isSeen) seen.erase(std::remove(seen.begin(), seen.end(), row.id), seen.end());
      continue;
    }
    if (!isSeen) collected.push_back(row);
  }
  std::stable_sort(collected.begin(), collected.end(), [](const auto& a, const auto& b) { return a.sort < b.sort; });
  return collected;
}

bool InformationIsNew(const std::string& latest, const std::string& savedMark) {
  const std::optional<Engine::DateTime> saved = ParseTime(savedMark);
  if (!saved) return true;
  // Equal dates count as new; only a mark strictly later than the server's date hides it.
  return !(*saved > ReadOrEarliest(latest));
}

}  // namespace Velmo::Pages::Home
