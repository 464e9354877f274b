// Badge: the notification mark on a button or tab. It shows a number
// (above the cap of master constant 15 the "over" text of message 736), an
// exclamation mark, or a picture of its own. Showing or hiding the badge's
// object is the caller's business.
//
// The shared template lives in the components bundle "initial/components/
// page". CreateBadgeTemplate returns the badge when that bundle is already
// loaded; when it has to be fetched first, the badge is made later and
// handed to `onCreated` (created hidden when the caller asks), so a page
// never ends up with a badge it cannot reach.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Velmo::App {

class Badge : public Engine::ComponentBase<Badge> {
 public:
  static constexpr const char* kComponentsBundle = "initial/components/page";
  static constexpr const char* kTemplateName = "Badge";
  static constexpr int kCapConstantId = 15;

  // Set by the layout.
  Engine::Handle<Engine::Text> _text;
  Engine::Handle<Engine::Text> _textForExclamation;
  Engine::FontStyle _fontStyleForNum = Engine::FontStyle::Italic;
  Engine::FontStyle _fontStyleForExclamation = Engine::FontStyle::Normal;
  std::string _badgeDefaultSpt;  // may be empty: no default picture
  Engine::Handle<Engine::Image> _image;

  using Created = std::function<void(Badge*)>;
  // The badge under `parent`, or none while the bundle is still to be
  // loaded; `onCreated` gets the badge in both cases (never on a failed
  // load or when the parent went away meanwhile).
  static Badge* CreateBadgeTemplate(Engine::GameObject* parent, Created onCreated = nullptr);

  void ShowNum(int num);
  void ShowExclamation();
  void ShowBadgeWithSprite(const std::string& sprite, bool isUseNativeSize, int width = 0, int height = 0);
  void SetActive(bool isNum);
  void ResetBgSprite();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _text.Remap(map);
    _textForExclamation.Remap(map);
    _image.Remap(map);
  }

  static void RegisterLayoutType();
};

}  // namespace Velmo::App
