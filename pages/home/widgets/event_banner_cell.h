// EventBannerCell: one home banner in the banner slider: its picture, and a
// tap that follows the banner's transition text. Its tap logger carries the
// banner's id and is called before the banner is followed.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_event.h"
#include "net/endpoints/home/home_notice_request.h"
#include "pages/home/navigation/my_page_sub_navigation.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Home {

class EventBannerCell : public Engine::ComponentBase<EventBannerCell, Engine::ListViewCell> {
 public:
  using Banner = API::HomeNotice::MyPageBanner;

  static void RegisterLayoutType();

  // Keeps a copy of the banner, clears the picture and takes the tap action
  // and the picture from the banner's navigation.
  void SetData(const Banner& banner);
  // Runs the tap action when there is one.
  void OnClickBannerButton();

  const Banner& banner() const { return _banner; }
  bool hasTapAction() const { return static_cast<bool>(_tapAction); }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Handle<Engine::Image> _image;
  Engine::Handle<UI::ButtonBase> _button;

  Banner _banner;
  // The banner's transition text: its tap action and its picture
  // ("imageKo" in Korean, else "imageJa").
  Pages::Home::MyPageSubNavigation _navigation;
  std::function<void()> _tapAction;
  Engine::UIEvent<>::ListenerId _clickId = 0;
};

}  // namespace Velmo::Pages::Home
