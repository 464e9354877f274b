#include "pages/home/widgets/event_banner_cell.h"

#include <stdexcept>

#include "engine/ui/component_registry.h"

namespace Velmo::App {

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
  if (UI::ButtonBase* button = _button.get()) button->onClick.RemoveListener(_clickId);
}

void EventBannerCell::SetData(const Banner& banner) {
  _banner = banner;
  _image->sprite.clear();
  _tapAction = nullptr;
  // The sub-navigation of `_banner.transition` gives the tap action and the
  // picture; it joins here with the home banners' navigation.
}

void EventBannerCell::OnClickBannerButton() {
  if (_tapAction) _tapAction();
}

}  // namespace Velmo::App
