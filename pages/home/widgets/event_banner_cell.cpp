/*
 * Fills a recycled list cell with one banner and follows that banner on a tap. SetData replaces
 * the banner, picture and tap action together, while the click listener is added once in Awake and
 * reads whatever the cell holds at that moment.
 */
#include "pages/home/widgets/event_banner_cell.h"

#include <stdexcept>

#include "app/settings/appli_save_data.h"
#include "engine/ui/component_registry.h"
#include "ui/analytics/tap_event_loggers.h"

namespace Velmo::Pages::Home {

namespace {
constexpr int kKorean = 2;
}  // namespace

void EventBannerCell::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventBannerCell>("EventBannerCell")
      .Field("_image", &EventBannerCell::_image)
      .Field("_button", &EventBannerCell::_button);
}

void EventBannerCell::RemapReferences(const Engine::ReferenceMap& map) {
  _image.Remap(map);
  _button.Remap(map);
}

void EventBannerCell::Awake() {
  if (!_image || !_button) throw std::logic_error("banner cell: the layout lacks the image or the button");
  Engine::Handle<EventBannerCell> self(this);
  _clickId = _button->onClick.AddListener([self] {
    if (auto* cell = self.get()) cell->OnClickBannerButton();
  });
}

void EventBannerCell::OnDestroy() {
  // The button may already be destroyed at this point, so its handle is tested first.
  if (UI::ButtonBase* button = _button.get()) button->onClick.RemoveListener(_clickId);
}

void EventBannerCell::SetData(const Banner& banner) {
  _banner = banner;
  // A recycled cell would otherwise keep the previous banner's picture until the new one is set.
  _image->sprite.clear();
  _navigation.SetTransitionString(_banner.transition);
  _tapAction = _navigation.GetTransition();
  if (auto* logger = gameObject()->GetComponent<UI::TapBannerEventLogger>()) logger->bannerID = _banner.id;
  // Read at each fill, so a changed language shows only when the cell is filled again.
  const bool korean = App::AppliSaveData::GetUILanguage() == kKorean;
  _navigation.SetBannerSprite(_image.get(), korean ? _banner.imageKo : _banner.imageJa, false);
}

void EventBannerCell::OnClickBannerButton() {
  if (auto* logger = gameObject()->GetComponent<UI::TapBannerEventLogger>()) logger->ExecuteEventLog();
  if (_tapAction) _tapAction();
}

}  // namespace Velmo::Pages::Home
