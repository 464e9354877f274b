// The home page's choices over the notice and the tables with the clock
// pinned: the banner bounds (a start equal to now is kept, an end equal to
// now is dropped, an unreadable start is open, an unreadable end drops),
// language and platform, the appeals' term and order, the introduction
// movies still to play, and the information "new" mark.
#include <gtest/gtest.h>

#include "pages/home/mypage/home_notice_filter.h"

namespace Velmo::HomeTests {
namespace {

using Banner = API::HomeNoticeRequest::MyPageBanner;
using Appeal = API::HomeNoticeRequest::MyPageAppeal;

// Calls the home page's choosing functions directly on hand-built records, with no app, server or
// page running. The banner, appeal and movie choices take this fixed instant as now, so each bound
// can be tried on the second itself and one second to either side. The bounds differ by kind: a
// banner is gone at its end second, while an appeal is still kept in it. The movie choice also
// rewrites the list of seen ids it is given, so its test checks both the result and that list.
const Engine::DateTime kNow = Engine::DateTime::FromCivil(2026, 12, 28, 12, 0, 0);

// The two defaults of 0 match every language and platform, so a case about dates cannot fail
// because of the device. The dates stay strings, which puts the filter's own parsing under test as
// well.
Banner MakeBanner(int id, std::string startAt, std::string endAt, int language = 0, int osType = 0) {
  Banner banner;
  banner.id = id;
  banner.startAt = std::move(startAt);
  banner.endAt = std::move(endAt);
  banner.language = language;
  banner.osType = osType;
  return banner;
}

TEST(HomeBanners, KeepOnlyTheBannersOfThisDeviceInTheirTerm) {
  struct Case {
    const char* what;
    Banner banner;
    bool kept;
  };
  // Each row varies one property and leaves the others passing, so a wrong count points at that
  // property.
  const Case cases[] = {
      {"start equal to now", MakeBanner(1, "2026-12-28 12:00:00", "2026-12-29 00:00:00"), true},
      {"start a second later", MakeBanner(2, "2026-12-28 12:00:01", "2026-12-29 00:00:00"), false},
      {"end equal to now", MakeBanner(3, "2026-12-01 00:00:00", "2026-12-28 12:00:00"), false},
      {"end a second later", MakeBanner(4, "2026-12-01 00:00:00", "2026-12-28 12:00:01"), true},
      {"unreadable start is open", MakeBanner(5, "soon", "2026-12-29 00:00:00"), true},
      {"unreadable end drops", MakeBanner(6, "2026-12-01 00:00:00", ""), false},
      {"every language and platform", MakeBanner(7, "2026-12-01 00:00:00", "2027-01-01 00:00:00", 0, 0), true},
      {"the UI language", MakeBanner(8, "2026-12-01 00:00:00", "2027-01-01 00:00:00", 1, 0), true},
      {"another language", MakeBanner(9, "2026-12-01 00:00:00", "2027-01-01 00:00:00", 2, 0), false},
      {"this platform", MakeBanner(10, "2026-12-01 00:00:00", "2027-01-01 00:00:00", 0, 2), true},
      {"another platform", MakeBanner(11, "2026-12-01 00:00:00", "2027-01-01 00:00:00", 0, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One banner goes in per call, so the size of the result is the verdict. With language 1 and
    // platform 2 as the device, the values 0 and 1 pass for language and 0 and 2 for platform.
    const auto kept = Pages::Home::FilterBanners({c.banner}, kNow, /*uiLanguage=*/1, /*osType=*/2);
    EXPECT_EQ(kept.size(), c.kept ? 1u : 0u);
  }
}

TEST(HomeBanners, KeepTheServersOrder) {
  const auto kept =
      Pages::Home::FilterBanners({MakeBanner(3, "", "2027-01-01 00:00:00"), MakeBanner(1, "", "2020-01-01 00:00:00"),
                                  MakeBanner(2, "", "2027-01-01 00:00:00")},
                                 kNow, 1, 0);
  // An assertion rather than an expectation, since the next lines index the result. The ended
  // banner 1 drops out from between 3 and 2; a sort by id would give 2, 3.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].id, 3);
  EXPECT_EQ(kept[1].id, 2);
}

TEST(HomeAppeals, AreTheOnesInTermByPriorityWithTiesInServerOrder) {
  const auto appeal = [](int id, int priority, std::string startAt, std::string endAt) {
    Appeal a;
    a.id = id;
    a.priority = priority;
    a.startAt = std::move(startAt);
    a.endAt = std::move(endAt);
    return a;
  };
  // Appeals 4 and 5 miss the term by one second and carry the lowest priority number, so either
  // would lead the list if let through. An empty end keeps an appeal, where it drops a banner.
  const auto kept = Pages::Home::AppealsInTerm(
      {appeal(1, 5, "", ""), appeal(2, 1, "2026-12-28 12:00:00", ""), appeal(3, 5, "", "2026-12-28 12:00:00"),
       appeal(4, 0, "", "2026-12-28 11:59:59"), appeal(5, 0, "2026-12-28 12:00:01", "")},
      kNow);
  std::vector<int> ids;
  ids.reserve(kept.size());
  for (const auto& a : kept) ids.push_back(a.id);
  // The lower number comes first: 2 has priority 1, then 1 and 3 share priority 5 and keep their
  // input order.
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3})) << "both ends inclusive; 4 has ended, 5 not begun";
}

TEST(HomeMovies, PlayTheUnseenRowsInTermBySortAndForgetTheEndedOnes) {
  const auto row = [](int id, int sort, std::string startAt, std::string endAt) {
    ::DTO::DTOIntroduce r;
    r.id = id;
    r.sort = sort;
    r.startAt = std::move(startAt);
    r.endAt = std::move(endAt);
    return r;
  };
  const std::vector<::DTO::DTOIntroduce> rows{row(1, 2, "", ""), row(2, 1, "", ""), row(3, 2, "", ""),
                                              row(4, 0, "2020-01-01 00:00:00", "2020-02-01 00:00:00"),
                                              row(5, 0, "", "")};
  // Both ids are seen, but row 4 ended in 2020 while row 5 has no bounds. Only the ended one may
  // be taken off the list.
  std::vector<std::int32_t> seen{4, 5};
  const auto movies = Pages::Home::MoviesToPlay(rows, seen, kNow);
  std::vector<int> ids;
  ids.reserve(movies.size());
  for (const auto& m : movies) ids.push_back(m.id);
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3})) << "by sort, ties in file order, the seen one left out";
  EXPECT_EQ(seen, (std::vector<std::int32_t>{5})) << "the ended movie leaves the list and plays again in term";
}

TEST(HomeInformation, TheNewMarkShowsUnlessTheSavedMarkIsLater) {
  EXPECT_TRUE(Pages::Home::InformationIsNew("2026-12-28 12:00:00", "2026-12-28 12:00:00")) << "equal shows";
  EXPECT_FALSE(Pages::Home::InformationIsNew("2026-12-28 12:00:00", "2026-12-28 12:00:01")) << "a second later hides";
  EXPECT_TRUE(Pages::Home::InformationIsNew("2026-12-28 12:00:01", "2026-12-28 12:00:00"));
  // An empty saved mark loses to a readable date, so the mark shows. In the next check the
  // unreadable date is on the other side and loses to the saved one.
  EXPECT_TRUE(Pages::Home::InformationIsNew("2026-12-28 12:00:00", "")) << "no saved mark";
  EXPECT_FALSE(Pages::Home::InformationIsNew("not a date", "2026-12-28 12:00:00"))
      << "an unreadable date is the earliest";
}

}  // namespace
}  // namespace Velmo::HomeTests
