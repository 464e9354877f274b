/*
 * Holds the behaviour of the birthday and promotion popups: each checks its layout parts in
 * Initialize, then wires its offer buttons through Connect to members that change the page or run
 * the opener's action. The offer taps do not pop the popup themselves; closing belongs to the
 * callback its opener sets.
 */
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/gacha_top_param.h"
#include "engine/ui/component_registry.h"
#include "pages/home/popups/mypage_birthday_popup.h"
#include "pages/home/popups/mypage_promotion_popup.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Home {

namespace {

// Wires a button to a member of the popup through its handle.
template <class Popup>
void Connect(Popup* popup, UI::ButtonBase* button, void (Popup::*action)()) {
  // A null button is skipped. The listener goes through a handle, so a click after the popup's
  // destruction does nothing.
  if (!button) return;
  const Engine::Handle<Popup> self(popup);
  button->onClick.AddListener([self, action] {
    if (Popup* p = self.get()) (p->*action)();
  });
}

}  // namespace

void MypageBirthdayPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MypageBirthdayPopup>("MypageBirthdayPopup")
      .Field("_rightButton", &MypageBirthdayPopup::_rightButton)
      .Field("_rightSoldOut", &MypageBirthdayPopup::_rightSoldOut)
      .Field("_rightCostumeId", &MypageBirthdayPopup::_rightCostumeId);
}

void MypageBirthdayPopup::Initialize() {
  if (!_rightButton || !_rightSoldOut) throw std::runtime_error("MypageBirthdayPopup: the layout lacks a part");
  bool owned = false;
  for (const Player::UserCostume& costume : Player::UserData::Costume())
    if (costume.masterId == _rightCostumeId) owned = true;
  // The marker is also the state: isSoldOut reads whether it is active. With costume 120 on offer
  // and 100 and 120 owned, it is switched on and OnClickRight returns early; with only 100 owned,
  // the tap leads to the shop.
  _rightSoldOut->SetActive(owned);
  Connect(this, _rightButton.get(), &MypageBirthdayPopup::OnClickRight);
}

void MypageBirthdayPopup::OnClickRight() {
  if (isSoldOut()) return;
  Game::AppliSceneManager::instance().ChangePageSceneHistory("shop");
}

void MypagePromotionPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MypagePromotionPopup>("MypagePromotionPopup")
      .Field("_leftButton", &MypagePromotionPopup::_leftButton)
      .Field("_rightButton", &MypagePromotionPopup::_rightButton)
      .Field("gachaId", &MypagePromotionPopup::gachaId);
}

void MypagePromotionPopup::Initialize() {
  if (!_leftButton || !_rightButton) throw std::runtime_error("MypagePromotionPopup: the layout lacks a part");
  // Any action set earlier is lost here, so SetCallbackLeft must come after Initialize. Until then
  // a left tap does nothing.
  _onClickLeft = nullptr;
  Connect(this, _leftButton.get(), &MypagePromotionPopup::OnClickLeft);
  Connect(this, _rightButton.get(), &MypagePromotionPopup::OnClickRight);
}

void MypagePromotionPopup::OnClickLeft() {
  if (_onClickLeft) _onClickLeft();
}

void MypagePromotionPopup::OnClickRight() {
  auto param = std::make_shared<App::GachaTopParam>();
  // The id comes from the layout's `gachaId` field and stays 0 when the layout sets none.
  param->initialGachaId = gachaId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory("gacha_top", std::move(param));
}

}  // namespace Velmo::Pages::Home
