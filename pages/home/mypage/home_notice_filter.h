// The home page's choices over what the server and the tables hand it:
// which banners of the home notice are shown on this device now, which
// appeals are in their term and in which order, and which introduction
// movies are still to be played. Plain functions of their inputs (the
// clock is a parameter), so every bound can be pinned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "masterdata/records/home.h"
#include "net/endpoints/home/home_notice_request.h"

namespace Velmo::Pages::Home {

// The device kinds the banners name: 1 iPhone, 2 Android, 0 any other.
std::int32_t DeviceOsType();

// Banners whose language is the UI language or 0, whose platform is the
// device's or 0, that have started (an unreadable start counts as open) and
// whose end lies strictly after `now` (an unreadable end drops the banner).
// The server's order is kept.
std::vector<API::HomeNoticeRequest::MyPageBanner> FilterBanners(
    const std::vector<API::HomeNoticeRequest::MyPageBanner>& banners, Engine::DateTime now, std::int32_t uiLanguage,
    std::int32_t osType);

// Appeals in their term (both bounds inclusive, an unreadable bound open),
// by `priority` ascending; equal priorities keep the server's order.
std::vector<API::HomeNoticeRequest::MyPageAppeal> AppealsInTerm(
    const std::vector<API::HomeNoticeRequest::MyPageAppeal>& appeals, Engine::DateTime now);

// The introduction movies to play, by `sort` (equal sorts keep file
// order): rows in their term whose id is not in `seen`. The ids of rows out
// of their term are taken out of `seen`, so a movie that comes back into
// term plays again.
std::vector<::DTO::DTOIntroduce> MoviesToPlay(const std::vector<::DTO::DTOIntroduce>& rows,
                                              std::vector<std::int32_t>& seen, Engine::DateTime now);

// The "new" mark of the information button: shown unless the saved mark
// reads as a date later than the server's latest date (an unreadable server
// date counts as the earliest date).
bool InformationIsNew(const std::string& latest, const std::string& savedMark);

}  // namespace Velmo::Pages::Home
