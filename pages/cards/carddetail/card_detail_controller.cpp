/*
 * Shows one card with its level, powers, skill and limit-break state, and sends the changes the
 * user makes to it. Most actions follow one path: a button opens a popup or sends a request, and
 * the answer's callback finds the page through a handle and redraws from the card in the player
 * store. _card is a copy, so it has to be read again after a change; _levelExp goes with it and
 * must be renewed before the experience text that is counted from it. Create fills the page and
 * starts the picture, whose end, good or bad, lets the page come in. The count-up tweens are owned
 * by the page and are stopped when it is destroyed.
 */
#include "pages/cards/carddetail/card_detail_controller.h"
#include "pages/cards/shared/card_voice.h"

#include <algorithm>
#include <cmath>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_list_param.h"
#include "app/navigation/potential_param.h"
#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "engine/anim/tweens.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/card/card_requests.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "pages/cards/carddetail/card_detail_messages.h"
#include "pages/cards/carddetail/card_detail_rules.h"
#include "pages/cards/carddetail/card_popup_openers.h"
#include "pages/cards/carddetail/card_popups.h"
#include "pages/cards/carddetail/card_texts.h"
#include "pages/cards/shared/card_sell_popup_openers.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

constexpr int kTutorialCardStep = 8;
constexpr const char* kTipsKey = "CardDetail";

// The card of that id in the store, or the given one when the store has
// none (a card the merge removed stays shown as it was).
Player::Card StoredCard(const Player::Card& fallback) {
  // A linear search by id that returns a copy, so callers keep a stable card while the store
  // changes.
  for (const Player::Card& card : Player::UserData::Card()) {
    if (card.id == fallback.id) return card;
  }
  return fallback;
}

template <class Request, class Post, class OnDone>
void Send(const Post& post, OnDone onDone) {
  // Without a request object nothing is sent and onDone never runs, so the page stays as it is.
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  if (!request) return;
  request->SetData(post);
  // No error action: a failure is the API client's, and the page stays.
  request->Send([onDone = std::move(onDone)](const auto& response) { onDone(response); }, nullptr);
}

}  // namespace

void CardDetailController::RegisterLayoutType() {
  // Layouts bind by these strings, so a name such as _ablilityGauge has to keep its spelling here
  // and in the layout data alike.
  Engine::ComponentRegistry::Register<CardDetailController>("CardDetailController")
      .Field("_largeCard", &CardDetailController::_largeCard)
      .Field("_nameText", &CardDetailController::_nameText)
      .Field("_levelText", &CardDetailController::_levelText)
      .Field("_levelMaxText", &CardDetailController::_levelMaxText)
      .Field("_nextExpText", &CardDetailController::_nextExpText)
      .Field("_levelGauge", &CardDetailController::_levelGauge)
      .Field("_heartPwText", &CardDetailController::_heartPwText)
      .Field("_beautyPwText", &CardDetailController::_beautyPwText)
      .Field("_bodyPwText", &CardDetailController::_bodyPwText)
      .Field("_potentialRateText", &CardDetailController::_potentialRateText)
      .Field("_skillText", &CardDetailController::_skillText)
      .Field("_skillLabel", &CardDetailController::_skillLabel)
      .Field("_levelUpLabel", &CardDetailController::_levelUpLabel)
      .Field("_skillUpLabel", &CardDetailController::_skillUpLabel)
      .Field("_attributeImage", &CardDetailController::_attributeImage)
      .Field("_ablilityGauge", &CardDetailController::_ablilityGauge)
      .Field("_lockButton", &CardDetailController::_lockButton)
      .Field("_viewSwitchButton", &CardDetailController::_viewSwitchButton)
      .Field("_levelUpButton", &CardDetailController::_levelUpButton)
      .Field("_skillUpButton", &CardDetailController::_skillUpButton)
      .Field("_byeButton", &CardDetailController::_byeButton)
      .Field("_potentialButton", &CardDetailController::_potentialButton)
      .Field("_cardImageButton", &CardDetailController::_cardImageButton)
      .Field("_mypageButton", &CardDetailController::_mypageButton)
      .Field("_profileButton", &CardDetailController::_profileButton)
      .Field("_mypageButtonImage", &CardDetailController::_mypageButtonImage)
      .Field("_profileButtonImage", &CardDetailController::_profileButtonImage)
      .Field("_favoriteActiveSprite", &CardDetailController::_favoriteActiveSprite)
      .Field("_favoriteInactiveSprite", &CardDetailController::_favoriteInactiveSprite)
      .Field("_levelUpEffect", &CardDetailController::_levelUpEffect)
      .Field("_potentialBalloon", &CardDetailController::_potentialBalloon)
      .Field("_viewCardPop", &CardDetailController::_viewCardPop)
      .Field("_exceedAnimation", &CardDetailController::_exceedAnimation)
      .Field("_exceedAnimationParent", &CardDetailController::_exceedAnimationParent)
      .Field("_pageStartAnimation", &CardDetailController::_pageStartAnimation);
  // The page brings its limit-break animation and its popups along, so registering the page is
  // enough for all of them.
  CardExceedAnimation::RegisterLayoutType();
  RegisterCardPopupTypes();
}

void CardDetailController::RemapReferences(const Engine::ReferenceMap& map) {
  // Moves the handles to the objects the map names for them. A new handle field needs a line here
  // as well as in RegisterLayoutType; the two favourite sprites are registered but do not go
  // through the map.
  _largeCard.Remap(map);
  _nameText.Remap(map);
  _levelText.Remap(map);
  _levelMaxText.Remap(map);
  _nextExpText.Remap(map);
  _levelGauge.Remap(map);
  _heartPwText.Remap(map);
  _beautyPwText.Remap(map);
  _bodyPwText.Remap(map);
  _potentialRateText.Remap(map);
  _skillText.Remap(map);
  _skillLabel.Remap(map);
  _levelUpLabel.Remap(map);
  _skillUpLabel.Remap(map);
  _attributeImage.Remap(map);
  for (auto& dot : _ablilityGauge) dot.Remap(map);
  _lockButton.Remap(map);
  _viewSwitchButton.Remap(map);
  _levelUpButton.Remap(map);
  _skillUpButton.Remap(map);
  _byeButton.Remap(map);
  _potentialButton.Remap(map);
  _cardImageButton.Remap(map);
  _mypageButton.Remap(map);
  _profileButton.Remap(map);
  _mypageButtonImage.Remap(map);
  _profileButtonImage.Remap(map);
  _levelUpEffect.Remap(map);
  _potentialBalloon.Remap(map);
  _viewCardPop.Remap(map);
  _exceedAnimation.Remap(map);
  _exceedAnimationParent.Remap(map);
  _pageStartAnimation.Remap(map);
}

void CardDetailController::ConnectButtons() {
  const auto connect = [this](const Engine::Handle<UI::ButtonBase>& button, void (CardDetailController::*action)()) {
    // Buttons a layout leaves out are skipped. Listeners are added, not replaced, so this belongs
    // in the one-time set-up: a second call would make one tap act twice.
    if (UI::ButtonBase* b = button.get()) b->onClick.AddListener(Guarded(action));
  };
  connect(_levelUpButton, &CardDetailController::OnClickedLevelUp);
  connect(_skillUpButton, &CardDetailController::OnClickedLimitBreak);
  connect(_byeButton, &CardDetailController::OnClickedSell);
  connect(_potentialButton, &CardDetailController::ShowPotentialBoard);
  connect(_cardImageButton, &CardDetailController::TapOnCardImage);
  connect(_mypageButton, &CardDetailController::OnClickRegisterMypage);
  connect(_profileButton, &CardDetailController::OnClickRegisterProfile);
}

void CardDetailController::Create(std::shared_ptr<CardDetailParam> param) {
  // A null parameter is treated as one with a default card.
  if (!param) param = std::make_shared<CardDetailParam>();
  _card = param->card;
  // Cleared before SetUp, because SetUp can end in OnPictureLoaded at once when there is no
  // picture; clearing it afterwards would undo that.
  set_isLoadingFinish(false);
  SetUp();
}

void CardDetailController::SetUp() {
  SetText(_skillLabel, MessageMasterAccessor::GetMessage(CardDetailMessages::kSkillLabel));
  SetText(_levelUpLabel, MessageMasterAccessor::GetMessage(CardDetailMessages::kLevelUpLabel));
  SetText(_skillUpLabel, MessageMasterAccessor::GetMessage(CardDetailMessages::kLimitBreakLabel));
  if (App::Header::exists()) {
    App::Header::instance().SetTitle(MessageMasterAccessor::GetMessage(CardDetailMessages::kTitle), kTipsKey);
    App::Header::instance().SetVisible(true, false);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  // The toggle takes the card's state before its handler is there, so the
  // first state sends nothing.
  if (Engine::Toggle* lock = _lockButton.get()) {
    lock->SetIsOn(_card.IsProtected(), false);
    lock->onValueChanged.AddListener(Guarded(&CardDetailController::ToggleLock));
  }
  SetText(_nameText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kCardName, {_card.Series(), _card.Name()}));
  SetCardLevel();
  ShowExceedDots(_card.exceed);
  // Off by default and switched on only for a card that has a second view to show.
  if (Engine::Toggle* view = _viewSwitchButton.get()) view->interactable = false;
  if (CanSwitch()) EnableViewSwitch();
  SetPotentialRate();
  SetText(_skillText, MessageMasterAccessor::GetSkillDescription(_card.Master().skillId));
  if (Engine::GameObject* balloon = _potentialBalloon.get()) balloon->SetActive(false);
  ConnectButtons();
  UpdateCardStatus();
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
  // Kept last, since it can let the page come in at once and the texts and buttons must be in
  // place by then.
  LoadPicture();
}

void CardDetailController::LoadPicture() {
  App::LargeCard* picture = _largeCard.get();
  // With no picture in the layout there is nothing to wait for, so the page comes in directly.
  if (!picture) {
    OnPictureLoaded();
    return;
  }
  // A picture that fails to load still lets the page come in.
  Engine::Handle<CardDetailController> self(this);
  picture->Initialize(
      _card,
      [self] {
        if (auto* page = self.get()) page->OnPictureLoaded();
      },
      [self](const std::string&) {
        if (auto* page = self.get()) page->OnPictureLoaded();
      });
}

void CardDetailController::OnPictureLoaded() {
  // Loading ends once, so the start animation is not played again by a further call.
  if (isLoadingFinish()) return;
  set_isLoadingFinish(true);
  if (UI::PageStartAnimation* start = _pageStartAnimation.get()) start->Show(nullptr);
}

// Both are needed: master data that marks the card as having a special view, and at least one
// limit break. A card can therefore gain the switch while the page is open.
bool CardDetailController::CanSwitch() const { return _card.Master().hasSpecial == 1 && _card.exceed != 0; }

void CardDetailController::EnableViewSwitch() {
  Engine::Toggle* view = _viewSwitchButton.get();
  if (!view) return;
  view->interactable = true;
  // Runs in SetUp and again after limit breaks. A second listener would flip the saved id twice
  // for one tap, adding it and then removing it, so the view would not change.
  if (_viewSwitchConnected) return;
  _viewSwitchConnected = true;
  view->onValueChanged.AddListener(Guarded(&CardDetailController::ViewSwitchAction));
}

void CardDetailController::SetCardLevel() {
  const LevelBlock block = LevelBlockOf(_card);
  SetText(_levelText, std::to_string(block.level));
  SetText(_levelMaxText, MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kLevelCap, {block.cap}));
  // Kept for later: the gauge's start in LevelUpAnimation and the text in SetNextExpText are both
  // counted from it.
  _levelExp = block.levelExp;
  // At the level cap there is no next level, so the text is emptied.
  SetText(_nextExpText, block.atCap ? std::string()
                                    : MessageMasterAccessor::GetMessage(CardDetailMessages::kNextExpBefore) +
                                          std::to_string(block.remaining));
  if (Engine::Slider* gauge = _levelGauge.get()) gauge->SetValue(block.gauge, false);
  SetParams(_card);
  if (UI::CardAttributeImage* image = _attributeImage.get()) image->Initialize(_card.Master().attribute);
}

void CardDetailController::SetParams(const Player::Card& card) {
  SetText(_heartPwText, std::to_string(card.Mentality()));
  SetText(_beautyPwText, std::to_string(card.Beauty()));
  SetText(_bodyPwText, std::to_string(card.Vitality()));
}

void CardDetailController::SetPotentialRate() {
  // The rate is 0 for a card without boards; a rate that is not a number
  // never reaches the conversion.
  const float rate = _card.GetPotentialOpenedRate();
  // Rounded down, so 100 appears only when the share is complete: 0.456 shows 45, 0.999 shows 99,
  // and 1.2 is clamped and shows 100. A rate that is not finite shows 0.
  const int percent = std::isfinite(rate) ? static_cast<int>(std::floor(std::clamp(rate, 0.0f, 1.0f) * 100.0f)) : 0;
  SetText(_potentialRateText, MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kPercentage, {percent}));
}

// After a change the text counts from the current level's experience, as
// the game has always shown it.
void CardDetailController::SetNextExpText(const Player::Card& card) {
  // With 300 as the current level's experience and 500 for the next, the text says 200 even if the
  // card already stands at 350. _levelExp must belong to the card's level before this is called.
  SetText(_nextExpText, card.IsLevelMax() ? std::string()
                                          : MessageMasterAccessor::GetMessage(CardDetailMessages::kNextExpAfter) +
                                                std::to_string(card.NextLevelExp() - _levelExp));
}

void CardDetailController::ShowExceedDots(int count) {
  for (std::size_t i = 0; i < _ablilityGauge.size(); ++i) {
    // Dots below the count light up and the others go dark: a count of 2 lights dots 0 and 1. Zero
    // lights none, and a count above the number of dots lights them all. The index is cast so that
    // the comparison is signed.
    if (Engine::GameObject* dot = _ablilityGauge[i].get()) dot->SetActive(static_cast<int>(i) < count);
  }
}

// Level-up ---------------------------------------------------------------------

void CardDetailController::OnClickedLevelUp() {
  if (!UI::PopupManager::exists()) return;
  // The popup only collects the points; LevelUpAction gets them and sends the request.
  Pages::Cards::OpenCardEnhancePopup(_card, Guarded(&CardDetailController::LevelUpAction));
}

void CardDetailController::LevelUpAction(int points) {
  // The popups close before the request goes out, unlike the limit break, where they stay until
  // the answer has come.
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
  // The answer can come after the page has been left, so the callback looks the page up and does
  // nothing if it is gone.
  Engine::Handle<CardDetailController> self(this);
  Send<API::CardEnhanceRequest>(API::CardEnhancePost{_card.id, points}, [self](const auto&) {
    if (auto* page = self.get()) page->OnEnhanced();
  });
}

void CardDetailController::OnEnhanced() {
  // The answer itself is not read; the new values come from the store. _card still holds the old
  // ones here, and the animation needs both.
  const Player::Card next = StoredCard(_card);
  LevelUpAnimation(next);
  Pages::Cards::PlayListedVoice(next.Master().charaId, EnumList::Voice::Enhance);
}

void CardDetailController::LevelUpAnimation(const Player::Card& next) {
  if (UI::AnimationController* effect = _levelUpEffect.get()) {
    // The object is made active before its animation is started. A card of attribute 2 plays the
    // clip Attribute2.
    effect->gameObject()->SetActive(true);
    effect->AnimationStart("Attribute" + std::to_string(next.Master().attribute), nullptr, true);
  }
  // Copied because _card is overwritten at the end of this method, while the counts start from the
  // old values.
  const Player::Card before = _card;
  const auto countUp = [this](int from, int to, Engine::Handle<Engine::Text> text) {
    Engine::Tweens::Value(
        static_cast<float>(from), static_cast<float>(to), kCountUpSeconds,
        [text](float value) {
          // Rounded to the nearest whole number: on the way from level 10 to 12, a value of 10.6
          // shows 11. The text is held by handle, as the tween goes on after this method returns.
          if (Engine::Text* t = text.get()) t->text = std::to_string(static_cast<int>(std::lround(value)));
        },
        this);
  };
  countUp(before.Level(), next.Level(), _levelText);
  countUp(before.Mentality(), next.Mentality(), _heartPwText);
  countUp(before.Beauty(), next.Beauty(), _beautyPwText);
  countUp(before.Vitality(), next.Vitality(), _bodyPwText);
  // Reads _levelExp while it still belongs to the old level, so this has to stay above the
  // assignment below.
  const float from = GaugeFraction(before.experience, _levelExp, before.NextLevelExp());
  // The gauge runs up to 1 in either case; this decides whether it stays full there or drops to
  // empty.
  const bool full = next.Level() == next.CurrentLevelMax();
  Engine::Handle<Engine::Slider> gauge = _levelGauge;
  Engine::Tweens::Value(
      from, 1.0f, kCountUpSeconds,
      [gauge, full](float value) {
        Engine::Slider* g = gauge.get();
        if (!g) return;
        // The count ends on its last update: full at the cap, else empty
        // for the new level.
        g->SetValue(value >= 1.0f ? (full ? 1.0f : 0.0f) : value, false);
      },
      this);
  // The new card and its level's experience are both stored before the text is set, because
  // SetNextExpText subtracts _levelExp from the next level's experience.
  _card = next;
  _levelExp = LevelExperience(next.Level());
  SetNextExpText(next);
}

// Limit break -----------------------------------------------------------------

void CardDetailController::OnClickedLimitBreak() {
  if (!UI::PopupManager::exists()) return;
  Pages::Cards::OpenCardExceedPopup(_card, Guarded(&CardDetailController::SendCardExceedAPI));
}

void CardDetailController::SendCardExceedAPI(const std::vector<std::int32_t>& spendCardIds) {
  Engine::Handle<CardDetailController> self(this);
  // The card is copied as it is when the request is made, so the animation can later show the
  // state before and after.
  auto done = [self, before = _card](const auto&) {
    if (auto* page = self.get()) page->OnExceeded(before);
  };
  // An empty list means that no cards are spent, and the item request is sent; otherwise the
  // chosen cards go with the card request.
  if (spendCardIds.empty()) {
    Send<API::CardExceedItemRequest>(API::CardExceedItemPost{_card.id, 1}, done);
  } else {
    Send<API::CardExceedCardRequest>(API::CardExceedCardPost{_card.id, spendCardIds}, done);
  }
}

void CardDetailController::OnExceeded(Player::Card before) {
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
  _card = StoredCard(_card);
  // No callbacks are passed this time: the page is already shown and waits for nothing.
  if (App::LargeCard* picture = _largeCard.get()) picture->Initialize(_card);
  SetText(_levelText, std::to_string(_card.Level()));
  SetText(_levelMaxText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kLevelCap, {_card.CurrentLevelMax()}));
  SetNextExpText(_card);
  ShowExceedDots(_card.exceed);
  // The first limit break takes exceed from 0 to 1, which can make the second view available just
  // now.
  if (CanSwitch()) EnableViewSwitch();
  CardExceedAnimation* source = _exceedAnimation.get();
  Engine::GameObject* parent = _exceedAnimationParent.get();
  // Leaving here, or when the copy fails, keeps the header and footer visible, since they are
  // hidden only once an animation is there to bring them back.
  if (!source || !parent) return;
  // A copy is played and the source stays untouched, ready for the next limit break.
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), parent);
  auto* show = copy ? copy->GetComponent<CardExceedAnimation>() : nullptr;
  if (!show) return;
  copy->SetActive(true);
  // Captures nothing of the page: the header and footer are looked up again when the animation
  // ends.
  show->Initialize(before, _card, [] {
    if (App::Header::exists()) App::Header::instance().SetVisible(true, false);
    if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  });
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
}

// Lock and favourites -----------------------------------------------------------

void CardDetailController::ToggleLock(bool isOn) {
  Engine::Handle<CardDetailController> self(this);
  Send<API::CardProtectRequest>(API::CardProtectPost{_card.id, isOn ? 1 : 0}, [self](const auto& response) {
    CardDetailController* page = self.get();
    // An answer without a card changes nothing and shows no message.
    if (!page || !response || response->User.Card.empty()) return;
    // The flag comes from the server's answer, not from the toggle's position, so _card follows
    // what was actually stored.
    page->OnProtected(response->User.Card.front().flagProtection);
  });
}

void CardDetailController::OnProtected(std::int32_t flag) {
  // Set before the message is chosen, because IsProtected has to see the new state.
  _card.flagProtection = flag;
  UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(_card.IsProtected() ? CardDetailMessages::kLocked
                                                                                  : CardDetailMessages::kUnlocked));
}

void CardDetailController::UpdateCardStatus() {
  // The two registrations are independent, so one card can hold both, either or neither.
  _isMypageRegistered = _card.id == Player::UserData::mypageFavoriteUserCardId();
  _isProfileRegistered = _card.id == Player::UserData::profileFavoriteUserCardId();
  UpdateButtonStatus();
}

void CardDetailController::UpdateButtonStatus() {
  const auto show = [this](UI::ButtonBase* button, Engine::Image* image, bool registered) {
    // A card already registered gets a disabled button and the inactive sprite, so the same
    // registration cannot be sent again by tapping.
    if (button) button->SetEnable(!registered);
    if (image) image->sprite = registered ? _favoriteInactiveSprite : _favoriteActiveSprite;
  };
  show(_mypageButton.get(), _mypageButtonImage.get(), _isMypageRegistered);
  show(_profileButton.get(), _profileButtonImage.get(), _isProfileRegistered);
}

void CardDetailController::OnFavorite(int message) {
  // The status is read from the store again, so a button goes off only if the store now names this
  // card as the favourite.
  UpdateCardStatus();
  UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(message));
}

void CardDetailController::OnClickRegisterMypage() {
  Engine::Handle<CardDetailController> self(this);
  // During the tutorial the same tap sends the tutorial's own request, which carries the step, in
  // place of the plain favourite request.
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    API::TutorialCardPost post;
    post.step = kTutorialCardStep;
    post.userCardId = _card.id;
    post.exceed = _card.exceed;
    Send<API::TutorialCardRequest>(post, [self](const auto&) {
      if (auto* page = self.get()) page->OnMypageTutorialDone();
    });
    return;
  }
  Send<API::CardFavoriteMypageRequest>(API::CardFavoritePost{_card.id, _card.exceed}, [self](const auto&) {
    if (auto* page = self.get()) page->OnFavorite(CardDetailMessages::kMypageShown);
  });
}

void CardDetailController::OnMypageTutorialDone() {
  // The buttons and the message come first, as in the normal case, and then the tutorial is told
  // to move on.
  OnFavorite(CardDetailMessages::kMypageShown);
  Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::CardFavouriteSet);
}

void CardDetailController::OnClickRegisterProfile() {
  Engine::Handle<CardDetailController> self(this);
  // Has no tutorial variant: only the my page button takes part in that step.
  Send<API::CardFavoriteProfileRequest>(API::CardFavoritePost{_card.id, _card.exceed}, [self](const auto&) {
    if (auto* page = self.get()) page->OnFavorite(CardDetailMessages::kProfileShown);
  });
}

// Sale, picture, board -----------------------------------------------------------

void CardDetailController::OnClickedSell() {
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  const std::string title = MessageMasterAccessor::GetMessage(CardDetailMessages::kSellTitle);
  // The refusal is a message id and 0 means the card may be sold, so the value both decides and
  // supplies the text.
  if (const std::int32_t refusal = SaleRefusal(_card); refusal != 0) {
    popups.OpenMessagePopup(title, MessageMasterAccessor::GetMessage(refusal));
    return;
  }
  // The popup takes a list of cards; this page passes a list of one.
  OpenCardSellPopup({_card}, Guarded(&CardDetailController::SellCard));
}

void CardDetailController::SellCard() {
  Send<API::CardSellRequest>(API::CardSellPost{{_card.id}}, [](const auto& response) {
    if (!UI::PopupManager::exists() || !response) return;
    // The card is gone: the result's button leaves for a fresh card list.
    OpenCardSellCompletedPopup(response->Reward.value_or(std::vector<Logic::Reward>{}), [] {
      if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
      Game::AppliSceneManager::instance().ChangePageScene(kCardListPage, std::make_shared<App::CardListParam>());
    });
  });
}

void CardDetailController::ViewSwitchAction(bool /*isOn*/) {
  // The toggle's own value is ignored; whether the id is in the saved list is the state. With {4,
  // 9} saved, a tap on card 9 leaves {4}, and the next one gives {4, 9} again.
  if (!CanSwitch()) return;
  std::vector<std::int32_t> switched = App::AppliSaveData::switchedExceedViewCardIds();
  const auto at = std::find(switched.begin(), switched.end(), _card.id);
  if (at != switched.end()) {
    switched.erase(at);
  } else {
    switched.push_back(_card.id);
  }
  // Stored before the picture is set up again, because that call passes only the card and not the
  // view that was chosen.
  App::AppliSaveData::set_switchedExceedViewCardIds(switched);
  App::AppliSaveData::Save();
  if (App::LargeCard* picture = _largeCard.get()) picture->Initialize(_card);
}

void CardDetailController::ShowPotentialBoard() {
  auto param = std::make_shared<App::PotentialParam>(_card);
  // Added on top of this page, not put in its place, so OnInAnimationBegin runs here again on the
  // way back.
  Game::AppliSceneManager::instance().AddPageScene(kPotentialPage, param);
}

void CardDetailController::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  // The first time in, SetUp has just filled everything, so the refresh below would only repeat
  // it.
  if (_firstView) {
    _firstView = false;
    return;
  }
  // Back from the potential board: the parameters and the share changed.
  ReloadCard();
  if (App::Header::exists()) {
    // The title is set again because the page shown in between may have put its own there.
    App::Header::instance().SetTitle(MessageMasterAccessor::GetMessage(CardDetailMessages::kTitle), kTipsKey);
  }
  SetParams(_card);
  SetPotentialRate();
}

// The board merges its unlocks into the stored record in place.
void CardDetailController::ReloadCard() { _card = StoredCard(_card); }

void CardDetailController::TapOnCardImage() {
  App::ViewCardPop* source = _viewCardPop.get();
  if (!source) return;
  // Each tap makes a new copy under this page, so the source can serve any number of taps.
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), gameObject());
  auto* view = copy ? copy->GetComponent<App::ViewCardPop>() : nullptr;
  if (!view) return;
  // The copy is activated explicitly, so the source can be kept inactive in the layout.
  copy->SetActive(true);
  view->SetCard(_card);
}

// Stops the running level, power and gauge counts, which were all started with this page as their
// owner.
void CardDetailController::OnDestroy() { Engine::Tweens::Kill(this); }

}  // namespace Velmo::Pages::Cards
