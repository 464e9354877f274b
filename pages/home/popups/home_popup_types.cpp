#include "pages/home/popups/home_popup_types.h"
#include "engine/core/resources.h"
#include "pages/home/popups/my_page_appeal_popup.h"
#include "pages/home/popups/mypage_birthday_popup.h"
#include "pages/home/popups/mypage_promotion_popup.h"

namespace Velmo::Pages::Home {

namespace {

// The appeal popup's animation: each open state brings the popup in and
// settles, each close state takes it out; the hook beside the animator
// reports leaving the states tagged "open" and "close".
constexpr const char* kAppealAnimation = R"({
  "defaultState": "hidden",
  "states": [
    {"name": "hidden", "length": 0},
    {"name": "open_single", "length": 0.3, "next": "shown", "tags": ["open"]},
    {"name": "open_double", "length": 0.3, "next": "shown", "tags": ["open"]},
    {"name": "shown", "length": 0},
    {"name": "close_single", "length": 0.2, "next": "hidden", "tags": ["close"]},
    {"name": "close_double", "length": 0.2, "next": "hidden", "tags": ["close"]}
  ]
})";

}  // namespace

void RegisterHomePopupTypes() {
  Engine::Resources::RegisterText(Pages::Home::MyPageAppealPopup::kAnimationControllerPath, kAppealAnimation);
  Pages::Home::MyPageAppealPopup::RegisterLayoutType();
  Pages::Home::MypageBirthdayPopup::RegisterLayoutType();
  Pages::Home::MypagePromotionPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Home
