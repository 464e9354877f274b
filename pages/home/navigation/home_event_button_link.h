// What a banner of kind EVENT needs of the home page's event button: the
// banner taps it while it is shown. The button implements this beside its
// component, so the banner finds it among the live scene's components.
#pragma once

namespace Velmo::Pages::Home {

class IHomeEventButton {
 public:
  virtual ~IHomeEventButton() = default;
  virtual bool IsEventButtonShown() const = 0;
  virtual void OnClickedEventButton() = 0;
};

// The shown event button of the live scene, or null.
IHomeEventButton* FindShownEventButton();

}  // namespace Velmo::Pages::Home
