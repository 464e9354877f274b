/*
 * Ties the names of components and their fields to C++ types and member pointers, and plugs two
 * callbacks into the message services. InstallUIKit does both, registering the types before it
 * sets the callbacks, while RegisterUIComponentTypes can also be called alone. Some types are
 * listed here field by field; others are registered by functions of their own that are called from
 * here. A static flag makes the type registration a one-time step shared by both entry points.
 */
#include "ui/ui_kit.h"

#include "engine/ui/component_registry.h"
#include "engine/web/velmo_web_view.h"
#include "framework/scene/scene_root.h"
#include "masterdata/message_services.h"
#include "ui/analytics/tap_event_loggers.h"
#include "ui/animation_types.h"
#include "ui/button_base.h"
#include "ui/card_attribute_image.h"
#include "ui/deck_edit_popup.h"
#include "ui/deck_recommend_popup.h"
#include "ui/indicator_manager.h"
#include "ui/input_popup.h"
#include "ui/item_indicator.h"
#include "ui/item_list_with_dotted_line.h"
#include "ui/message_popup.h"
#include "ui/page_widget_types.h"
#include "ui/popup_button_root.h"
#include "ui/popup_head_tab.h"
#include "ui/post_position.h"
#include "ui/receive_rewards_result_popup.h"
#include "ui/simple_message.h"
#include "ui/swap_object_constroller.h"
#include "ui/text_base.h"
#include "ui/tips_popup.h"
#include "ui/ui_settings.h"
#include "ui/web_view_popup.h"

namespace Velmo::UI {

namespace {

using Engine::ComponentRegistry;

// Registers a button type with the fields it inherits from ButtonBase, so T has to be ButtonBase
// or a class derived from it. The builder is returned so that a caller can chain the fields of its
// own type after the shared ones.
template <class T>
ComponentRegistry::Builder<T> RegisterButton(const char* name) {
  // In each pair the string is the name the registry gets and the pointer is the member behind it.
  // Renaming a member needs only the pointer changed; changing the string changes the name that
  // layouts have to use.
  return ComponentRegistry::Register<T>(name)
      .Field("textObject", &ButtonBase::textObject)
      .Field("_targetToAttachDisabledColorList", &ButtonBase::_targetToAttachDisabledColorList)
      .Field("se", &ButtonBase::se)
      .Field("animationParam", &ButtonBase::animationParam)
      .Field("selectSprite", &ButtonBase::selectSprite)
      .Field("onSprite", &ButtonBase::onSprite)
      .Field("offSprite", &ButtonBase::offSprite)
      .Field("disableSprite", &ButtonBase::disableSprite)
      .Field("isOn", &ButtonBase::isOn)
      .Field("isEnable", &ButtonBase::isEnable)
      .Field("isEnableDisableColor", &ButtonBase::isEnableDisableColor)
      .Field("disableColorScale", &ButtonBase::disableColorScale);
}

}  // namespace

// Runs its body on the first call and returns at once on later ones. A new component type of the
// kit has to be added below, either as a Register chain or as a call to its own registration
// function.
void RegisterUIComponentTypes() {
  // A plain bool without a lock, so calls must not overlap on different threads. It is set before
  // the first registration, which means a nested call returns early instead of registering
  // everything twice.
  static bool done = false;
  if (done) return;
  done = true;
  Engine::RegisterEngineWidgetTypes();
  RegisterAnimationComponentTypes();
  RegisterPageWidgetTypes();
  ComponentRegistry::Register<TextBase>("TextBase")
      .Field("fontSize", &TextBase::fontSize)
      .Field("colorType", &TextBase::colorType)
      .Field("checkOutline", &TextBase::checkOutline)
      .Field("useToolkitOutlineComponent", &TextBase::useToolkitOutlineComponent)
      .Field("outlineColorType", &TextBase::outlineColorType)
      .Field("_lineSpaceRatioJp", &TextBase::_lineSpaceRatioJp)
      .Field("_lineSpaceRatioKr", &TextBase::_lineSpaceRatioKr)
      .Field("_forceUseDefinedLanguage", &TextBase::_forceUseDefinedLanguage)
      .Field("_customLanguage", &TextBase::_customLanguage)
      .Field("_messageId", &TextBase::_messageId);
  // The registered name differs from the class name here: "PageSceneRoot" creates a
  // PlainPageSceneRoot. No field is bound.
  ComponentRegistry::Register<Game::PlainPageSceneRoot>("PageSceneRoot");
  // The base button is registered through the same helper as the derived ones, so a field added
  // there reaches both.
  RegisterButton<ButtonBase>("ButtonBase");
  RegisterTapEventLoggerTypes();
  // Ends up with fifteen fields: the twelve bound by RegisterButton and the three chained here.
  RegisterButton<PopupHeadTabButton>("PopupHeadTabButton")
      .Field("_disabledText", &PopupHeadTabButton::_disabledText)
      .Field("_enabledText", &PopupHeadTabButton::_enabledText)
      .Field("_frame", &PopupHeadTabButton::_frame);
  ComponentRegistry::Register<PopupButtonRoot>("PopupButtonRoot")
      .Field("_options", &PopupButtonRoot::_options)
      .Field("_buttonList", &PopupButtonRoot::_buttonList);
  ComponentRegistry::Register<PopupHeadTab>("PopupHeadTab")
      .Field("_options", &PopupHeadTab::_options)
      .Field("_buttonLayout", &PopupHeadTab::_buttonLayout);
  ComponentRegistry::Register<MessagePopup>("MessagePopup")
      .Field("_titleText", &MessagePopup::_titleText)
      .Field("_messageText", &MessagePopup::_messageText)
      .Field("_titleLine", &MessagePopup::_titleLine)
      .Field("_ignoreCenteringMessage", &MessagePopup::_ignoreCenteringMessage);
  ComponentRegistry::Register<InputPopup>("InputPopup")
      .Field("_title", &InputPopup::_title)
      .Field("_description", &InputPopup::_description)
      .Field("_targetNameLabel", &InputPopup::_targetNameLabel)
      .Field("_inputField", &InputPopup::_inputField);
  // Both fields are handles that WebViewPopup::RemapReferences also remaps, so another handle
  // bound here needs its own Remap call there.
  ComponentRegistry::Register<WebViewPopup>("WebViewPopup")
      .Field("_title", &WebViewPopup::_title)
      .Field("_webView", &WebViewPopup::_webView);
  // The registered name leaves out the namespace, although this class lives in Game and not in UI.
  ComponentRegistry::Register<Game::VelmoWebView>("VelmoWebView")
      .Field("transparent", &Game::VelmoWebView::transparent)
      .Field("initialUrl", &Game::VelmoWebView::initialUrl)
      .Field("loadUrlAtCreate", &Game::VelmoWebView::loadUrlAtCreate)
      .Field("useWKWebView", &Game::VelmoWebView::useWKWebView);
  ComponentRegistry::Register<SimpleMessage>("SimpleMessage")
      .Field("textComment", &SimpleMessage::textComment)
      .Field("commentArea", &SimpleMessage::commentArea);
  ComponentRegistry::Register<RateGauge>("RateGauge").Field("_bg", &RateGauge::_bg).Field("_bar", &RateGauge::_bar);
  ComponentRegistry::Register<ConnectingIndicator>("ConnectingIndicator")
      .Field("_circle", &ConnectingIndicator::_circle)
      .Field("_imagesGroup", &ConnectingIndicator::_imagesGroup)
      .Field("_bg", &ConnectingIndicator::_bg)
      .Field("_rotateSpeed", &ConnectingIndicator::_rotateSpeed)
      .Field("_alphaSpeed", &ConnectingIndicator::_alphaSpeed);
  ComponentRegistry::Register<LoadingIndicator>("LoadingIndicator")
      .Field("_dots", &LoadingIndicator::_dots)
      .Field("_dotAnimationInterval", &LoadingIndicator::_dotAnimationInterval)
      .Field("_gauge", &LoadingIndicator::_gauge);
  ComponentRegistry::Register<CardAttributeImage>("CardAttributeImage")
      .Field("_attributeImage", &CardAttributeImage::_attributeImage)
      .Field("_attributeSpriteList", &CardAttributeImage::_attributeSpriteList);
  ComponentRegistry::Register<ItemIndicator>("ItemIndicator")
      .Field("_loopSec", &ItemIndicator::_loopSec)
      .Field("_waitSec", &ItemIndicator::_waitSec)
      .Field("_dotList", &ItemIndicator::_dotList)
      .Field("_radiusRatio", &ItemIndicator::_radiusRatio)
      .Field("_dotSizeRatio", &ItemIndicator::_dotSizeRatio);
  // Only the list item is bound here; ReceiveRewardsResultPopup is registered near the end through
  // its own function.
  ComponentRegistry::Register<ReceiveRewardsResultListItem>("ReceiveRewardsResultListItem")
      .Field("_line", &ReceiveRewardsResultListItem::_line)
      .Field("_icon", &ReceiveRewardsResultListItem::_icon)
      .Field("_nameText", &ReceiveRewardsResultListItem::_nameText)
      .Field("_countText", &ReceiveRewardsResultListItem::_countText);
  ComponentRegistry::Register<ItemListWithDottedLine>("ItemListWithDottedLine")
      .Field("_scroller", &ItemListWithDottedLine::_scroller)
      .Field("_items", &ItemListWithDottedLine::_items);
  ComponentRegistry::Register<Indicator>("Indicator")
      .Field("_connecting", &Indicator::_connecting)
      .Field("_loading", &Indicator::_loading);
  // The swap carousel and the tips popup.
  SwapObjectDelegate::RegisterLayoutType();
  // This type and the ones after it register themselves, so a change to what they bind belongs in
  // their RegisterLayoutType and not in this list.
  SwapObjectConstroller::RegisterLayoutType();
  TipsPopupItem::RegisterLayoutType();
  TipsPopup::RegisterLayoutType();
  // The shared reward result and deck popups.
  ReceiveRewardsResultPopup::RegisterLayoutType();
  DeckEditPopup::RegisterLayoutType();
  DeckRecommendPopup::RegisterLayoutType();
}

// A second call skips the type registration but sets both callbacks again. They capture nothing,
// so replacing them with equal ones changes nothing, and no object has to outlive them.
void InstallUIKit() {
  RegisterUIComponentTypes();
  // The lambda passes the text straight to PostPosition::Replace and returns its result, which
  // keeps the message services free of a direct call into the UI code.
  MasterData::MessageServices::SetParticleFixer(
      [](std::string_view text) { return HangulUtils::PostPosition::Replace(text); });
  // Hands over a function instead of a number, so a language saved later is seen the next time the
  // provider is asked. With none saved, that call can also make the settings record store its
  // default, as GetUILanguage describes.
  MasterData::MessageServices::SetUILanguageProvider([] { return UISettings::GetUILanguage(); });
}

}  // namespace Velmo::UI
