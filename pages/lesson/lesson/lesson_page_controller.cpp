/*
 * Joins the lesson's logic to the objects of its page: it owns the LessonController and is itself
 * the LessonViews through which that controller draws. Create hides the header and footer, builds
 * the controller, wires the buttons and the back key to it and starts it; Update then steps it
 * each frame until OnDestroy ends it. The object pool, the deck card root and the menu are
 * required and tested once in Create, while a call for another widget that the layout lacks does
 * nothing. Characters are found in the pool, partners by their index and the player's own by user
 * card id.
 */
#include "pages/lesson/lesson/lesson_page_controller.h"

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/popups/event_result_popups.h"
#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "pages/lesson/lesson/lesson_popups.h"
#include "player/logic/lesson_stage.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

// The strings are the names under which the fields are registered, so renaming a member does not
// by itself call for a new string. A new handle member needs an entry both here and in
// RemapReferences.
void LessonPageController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonPageController>("LessonPageController")
      .Field("_objectPool", &LessonPageController::_objectPool)
      .Field("_background", &LessonPageController::_background)
      .Field("_startComponent", &LessonPageController::_startComponent)
      .Field("_startPlace", &LessonPageController::_startPlace)
      .Field("_startTitle", &LessonPageController::_startTitle)
      .Field("_endComponent", &LessonPageController::_endComponent)
      .Field("_memberSelectEffect", &LessonPageController::_memberSelectEffect)
      .Field("_deckCardRoot", &LessonPageController::_deckCardRoot)
      .Field("_guideText", &LessonPageController::_guideText)
      .Field("_synchroGauge", &LessonPageController::_synchroGauge)
      .Field("_synchroIconRoot", &LessonPageController::_synchroIconRoot)
      .Field("_synchroTitle", &LessonPageController::_synchroTitle)
      .Field("_turnCounter", &LessonPageController::_turnCounter)
      .Field("_jewelBoard", &LessonPageController::_jewelBoard)
      .Field("_exp", &LessonPageController::_exp)
      .Field("_eventTicketContainer", &LessonPageController::_eventTicketContainer)
      .Field("_menu", &LessonPageController::_menu)
      .Field("_fadeImage", &LessonPageController::_fadeImage)
      .Field("_skillCutIn", &LessonPageController::_skillCutIn)
      .Field("_synchroAnimation", &LessonPageController::_synchroAnimation);
}

// Covers the same members as RegisterLayoutType. A handle left out would go on pointing at the
// object it had before the remap.
void LessonPageController::RemapReferences(const Engine::ReferenceMap& map) {
  _objectPool.Remap(map);
  _background.Remap(map);
  _startComponent.Remap(map);
  _startPlace.Remap(map);
  _startTitle.Remap(map);
  _endComponent.Remap(map);
  _memberSelectEffect.Remap(map);
  _deckCardRoot.Remap(map);
  _guideText.Remap(map);
  _synchroGauge.Remap(map);
  _synchroIconRoot.Remap(map);
  _synchroTitle.Remap(map);
  _turnCounter.Remap(map);
  _jewelBoard.Remap(map);
  _exp.Remap(map);
  _eventTicketContainer.Remap(map);
  _menu.Remap(map);
  _fadeImage.Remap(map);
  _skillCutIn.Remap(map);
  _synchroAnimation.Remap(map);
}

void LessonPageController::Create(std::shared_ptr<App::LessonParam> param) {
  LessonParam start;
  if (param) {
    // Copies the base part alone, because the caller may pass a plain App::LessonParam. The cast
    // below then adds `skip` when the page's own type was passed; a null param leaves the
    // defaults.
    static_cast<App::LessonParam&>(start) = *param;
    if (auto* own = dynamic_cast<LessonParam*>(param.get())) start.skip = own->skip;
  }
  // Other methods use these three without a test, so this check must stay ahead of building the
  // controller. On this way out _controller remains null, which Update and OnDestroy allow for.
  if (!_objectPool.get() || !_deckCardRoot.get() || !_menu.get()) {
    // A layout without its stage cannot play: the player goes home rather
    // than waiting on an empty page.
    Engine::Console::Error("lesson page layout lacks its stage, deck or menu");
    ChangePage("mypage", nullptr, false);
    return;
  }
  // The lesson holds the whole screen: no header, and no footer whose
  // buttons would leave a running lesson past its pause menu.
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  _controller = std::make_shared<LessonController>(*this);
  ConnectButtons();
  // The scene manager keeps the callback and may run it after the page has gone. A handle then
  // gives null, where a captured `this` would dangle.
  const Engine::Handle<LessonPageController> self(this);
  if (Game::AppliSceneManager::exists()) {
    Game::AppliSceneManager::instance().SetOnNativeBackButton([self] {
      if (LessonPageController* page = self.get(); page && page->_controller) page->_controller->OnNativeBackButton();
    });
  }
  // The controller is already stored in the member at this point, because view methods it may
  // call, such as SetLoadData, read _controller.
  _controller->Create(start);
  // Comes after the controller has chosen between start, restart and skip, so the widgets show the
  // record as that choice left it.
  FillFromProgress();
  // Set last, so that a gauge drawn while the controller was being created appears at once instead
  // of filling up.
  _started = true;
}

// Puts the jewels and tickets of the saved turns back on the page when a lesson is resumed.
// Without a record both widgets stay as they are.
void LessonPageController::FillFromProgress() {
  const auto& status = App::AppliSaveData::progressingLessonStatus();
  if (!status) return;
  if (LessonJewelBoard* board = _jewelBoard.get()) board->Initialize(status->droppedItem, _controller->IsTutorial());
  // An event id of 0 marks a lesson outside any event, which has no tickets to show.
  if (LessonEventTicketContainer* tickets = _eventTicketContainer.get(); tickets && status->eventId > 0) {
    tickets->Initialize(status->eventId, status->lotteryRewards);
  }
}

void LessonPageController::ConnectButtons() {
  const Engine::Handle<LessonPageController> self(this);
  // Every listener looks up the page and its controller anew at the click, so a click that comes
  // after either is gone does nothing. A null button is skipped, which lets callers pass one
  // unchecked.
  const auto connect = [&self](UI::ButtonBase* button, auto action) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (LessonPageController* page = self.get(); page && page->_controller) action(*page->_controller);
    });
  };
  // The slot number is the deck index the controller receives. A slot without a card object is
  // passed over without shifting the others: if slot 1 has none, slot 2 still reports 2.
  for (std::size_t slot = 0; slot < _deckCardRoot->cardCount(); ++slot) {
    if (LessonDeckCard* card = _deckCardRoot->card(slot)) {
      connect(card->button(), [slot](LessonController& c) { c.OnClickedDeckCard(static_cast<std::int32_t>(slot)); });
    }
  }
  connect(_menu->pauseButton(), [](LessonController& c) { c.OnClickedPausePopup(); });
  connect(_menu->fastForwardButton(), [](LessonController& c) { c.OnClickedFastForwardButton(); });
  connect(_menu->autoButton(), [](LessonController& c) { c.OnClickedAutoButton(); });
  if (LessonJewelBoard* board = _jewelBoard.get()) {
    connect(board->detailButton(), [](LessonController&) {
      // The record is read at the click and not when the button is connected, so the popup lists
      // the drops up to that moment. Without a record it opens with an empty list.
      const auto& status = App::AppliSaveData::progressingLessonStatus();
      if (UI::PopupManager::exists()) {
        Pages::Lesson::OpenLessonDropItemPopup(status ? status->droppedItem : std::vector<App::LessonDroppedItem>{});
      }
    });
  }
}

void LessonPageController::Update() {
  if (_controller) _controller->Update();
}

// OnDestroyScene has to run while the controller still exists, as it puts the global time scale
// back to 1 for the pages that follow. The reset then expires the alive token, which turns waiting
// request and popup callbacks into no-ops.
void LessonPageController::OnDestroy() {
  if (_controller) _controller->OnDestroyScene();
  _controller.reset();
}

// Stage objects.

void LessonPageController::SetLoadData(const std::vector<LessonCharacterData>& partners,
                                       const std::vector<LessonCharacterData>& characters) {
  // Needs _controller, which supplies the background name and the deck. The pool gets the
  // characters to load, the deck its cards and the icon row its partners.
  _partners = partners;
  _objectPool->SetLoadData(partners, characters, _controller->Stage().Master().bg);
  std::vector<LessonDeckCardData> cards;
  // Each deck position gets an entry, blank for id 0 or for a card that is not among the
  // characters, so that positions keep matching the button slots. Ids 11, 0 and 13, with
  // characters 11 and 13 present, give a card, a blank and a card, and slot 2 is still card 13.
  for (std::int32_t userCardId : _controller->Deck().CardIdList()) {
    LessonDeckCardData card;
    auto it = std::find_if(characters.begin(), characters.end(),
                           [userCardId](const LessonCharacterData& c) { return c.id == userCardId; });
    if (userCardId != 0 && it != characters.end()) {
      card = {it->id, it->cardId, it->charaId, it->attribute, it->cardExceeded > 0};
    }
    cards.push_back(card);
  }
  _deckCardRoot->Initialize(cards);
  if (LessonSynchroIconRoot* icons = _synchroIconRoot.get()) {
    // Pairs of chara id and attribute, in the order of the partner list.
    std::vector<std::pair<std::int32_t, std::int32_t>> list;
    list.reserve(partners.size());
    for (const LessonCharacterData& partner : partners) list.emplace_back(partner.charaId, partner.attribute);
    icons->Initialize(list);
  }
}

void LessonPageController::StartLoading() { _objectPool->OnStart(); }

// Meant to be polled: each call first moves the pool's loading forward and then reports on it. It
// answers only Loaded or Loading, so ending too long a wait is up to the caller, for which
// LessonController has kLoadWaitLimit.
LoadStatus LessonPageController::UpdateLoading() {
  _objectPool->OnUpdate();
  return _objectPool->IsFinishedLoading() ? LoadStatus::Loaded : LoadStatus::Loading;
}

void LessonPageController::SetCharacterTimeScale(float scale) {
  for (LessonCharacterObject* character : _objectPool->All()) character->SetTimeScale(scale);
}

// Finds who speaks for a side right now: the partner of the current turn or the character of the
// selected card. The result changes with turn and selection, so it should not be kept. It can be
// null, and callers test for that.
LessonCharacterObject* LessonPageController::Speaker(bool partner) const {
  if (!_controller) return nullptr;
  return partner ? _objectPool->GetPartnerInstance(_controller->CurrentPartnerIndex())
                 : _objectPool->GetCharaInstance(_controller->SelectedUserCardId());
}

// The meaning of `id` depends on `partner`: an index into the partners, or a user card id. Unlike
// Speaker, this can reach a character who is not the current one.
void LessonPageController::OnStage(bool partner, std::int32_t id, bool colorful) {
  LessonCharacterObject* character = partner ? _objectPool->GetPartnerInstance(id) : _objectPool->GetCharaInstance(id);
  if (character) character->OnStage(colorful);
}

void LessonPageController::StartAction(bool partner, const std::string& message, const std::string& motion, bool loop,
                                       bool synchroBuff) {
  if (LessonCharacterObject* speaker = Speaker(partner)) speaker->StartAction({message, motion, loop, synchroBuff});
}

// True while either of the two speakers is still moving. A missing speaker counts as finished and
// so cannot hold up the turn.
bool LessonPageController::IsPlayingAnimation() {
  for (bool partner : {true, false}) {
    if (LessonCharacterObject* speaker = Speaker(partner); speaker && speaker->IsPlayingAnimation()) return true;
  }
  return false;
}

void LessonPageController::ShowSkillCutIn(std::int32_t userCardId, const std::function<void(bool shown)>& shown) {
  LessonSkillCutInController* cutIn = _skillCutIn.get();
  LessonCharacterObject* selected = _objectPool->GetCharaInstance(userCardId);
  // `shown` is called with false when there is nothing to show, so that a caller waiting for it
  // learns that no cut-in will come.
  if (!cutIn || !selected) {
    shown(false);
    return;
  }
  cutIn->Show(selected->data().charaId, selected->data().cardId, shown);
}

bool LessonPageController::IsSkillCutInPlaying() {
  const LessonSkillCutInController* cutIn = _skillCutIn.get();
  return cutIn != nullptr && cutIn->isPlaying();
}

void LessonPageController::ReleaseSkillCutIn() {
  if (LessonSkillCutInController* cutIn = _skillCutIn.get()) cutIn->Release();
}

void LessonPageController::SetBackground(const std::string& bg) {
  if (LessonBackground* background = _background.get()) {
    background->Initialize(bg);
    background->SetStage();
  }
}

// Play widgets.

Engine::GameObject* LessonPageController::PartObject(LessonPart part) const {
  // Component handles need the extra step to their game object, while handles that already hold a
  // game object are returned directly in the switch. An unset handle gives null either way.
  const auto of = [](const auto& handle) -> Engine::GameObject* {
    auto* component = handle.get();
    return component ? component->gameObject() : nullptr;
  };
  switch (part) {
    case LessonPart::StartComponent: return _startComponent.get();
    case LessonPart::EndComponent: return _endComponent.get();
    case LessonPart::TurnCounter: return of(_turnCounter);
    case LessonPart::FadeImage: return of(_fadeImage);
    case LessonPart::MemberSelectEffect: return _memberSelectEffect.get();
    case LessonPart::SynchroTitle: return of(_synchroTitle);
    case LessonPart::SynchroIconList: return of(_synchroIconRoot);
    case LessonPart::DeckCardRoot: return of(_deckCardRoot);
    case LessonPart::GuideText: return of(_guideText);
    case LessonPart::SynchroGauge: return of(_synchroGauge);
    case LessonPart::Exp: return of(_exp);
    case LessonPart::JewelBoard: return of(_jewelBoard);
    case LessonPart::Menu: return of(_menu);
    case LessonPart::EventTicketContainer: return of(_eventTicketContainer);
    // Characters and the synchro animation have no entry above, because Show deals with them
    // before it asks for an object.
    default: return nullptr;
  }
}

// Parts with a behaviour of their own are handled first and return; what is left is simply
// switched on or off through PartObject. A part whose object is missing is ignored.
void LessonPageController::Show(LessonPart part, bool shown) {
  if (part == LessonPart::CurrentPartner || part == LessonPart::SelectedCharacter) {
    LessonCharacterObject* character = Speaker(part == LessonPart::CurrentPartner);
    if (!character) return;
    if (shown) {
      character->Show();
    } else {
      character->Hide();
      character->Reset();
    }
    return;
  }
  if (part == LessonPart::SynchroAnimation) {
    UI::AnimationController* animation = _synchroAnimation.get();
    if (!animation) return;
    // Showing starts the animation, but hiding ends it only if its object is active, so hiding one
    // that is not on screen has no effect.
    if (shown) {
      animation->AnimationStart(nullptr, true);
    } else if (animation->gameObject()->activeSelf()) {
      animation->AnimationEnd();
    }
    return;
  }
  // The fade image is driven by its own Show and Hide, so it must return here before the plain
  // SetActive below.
  if (part == LessonPart::FadeImage && _fadeImage.get()) {
    shown ? _fadeImage->Show(nullptr) : _fadeImage->Hide();
    return;
  }
  // There is no return in this case: the text is filled in for the current partner, and the object
  // is then switched on below like the others. Without a current partner the old text stays.
  if (part == LessonPart::GuideText && shown && _guideText.get()) {
    if (const LessonCharacterData* partner = _controller ? _controller->CurrentPartner() : nullptr) {
      _guideText->SetText(Game::MasterDataAccessor::chara().Find(partner->charaId).name, partner->attribute);
    }
  }
  if (Engine::GameObject* object = PartObject(part)) object->SetActive(shown);
}

// Fills in the texts only; making the start display visible is a separate call to Show.
void LessonPageController::PlayStart(const std::string& place, const std::string& title) {
  if (Engine::Text* text = _startPlace.get()) text->text = place;
  if (Engine::Text* text = _startTitle.get()) text->text = title;
}

void LessonPageController::PlayMusic() { App::AppliSoundManager::instance().PlayBGM(::EnumList::BGM::Lesson); }

void LessonPageController::SetDeckUI(std::int32_t partnerAttribute, std::int32_t partnerCharaId,
                                     std::int32_t restingUserCardId) {
  _deckCardRoot->SetUI(partnerAttribute, partnerCharaId, restingUserCardId);
}

void LessonPageController::SetGauge(const Logic::LessonTurn::SynchroGauge& gauge) {
  // The saved standing shows at once; a turn's points fill over half a
  // second.
  if (LessonSynchroGauge* widget = _synchroGauge.get()) widget->UpdateUI(gauge, _started ? 0.5 : 0);
}

void LessonPageController::SetTurnCounter(std::int32_t current, std::int32_t max) {
  if (LessonTurnCounter* counter = _turnCounter.get()) counter->Initialize(current, max);
}

void LessonPageController::ShowSynchroTitle(const std::string& text) {
  if (LessonSynchroTitle* title = _synchroTitle.get()) title->SetTitle(text);
}

void LessonPageController::ShowExp(std::int32_t cardExp, std::int32_t charaExp, std::int64_t eventPoint) {
  if (LessonExpObject* exp = _exp.get()) exp->SetValues(cardExp, charaExp, eventPoint);
}

void LessonPageController::DropJewels(const std::vector<Logic::LessonTurn::Drop>& drops) {
  LessonJewelBoard* board = _jewelBoard.get();
  if (!board) return;
  // The jewels fall from the selected character. If there is none, the board gets a default
  // Vector3, so the drops are still handed over.
  LessonCharacterObject* selected = Speaker(false);
  board->DropJewels(drops, selected ? selected->DropPoint() : Engine::Vector3{});
}

void LessonPageController::SetFastForwardImage(float scale) { _menu->SetFastForwardImage(scale); }

void LessonPageController::SetAuto(bool on) { _menu->SetAuto(on); }

// Popups.

void LessonPageController::OpenPausePopup(const PauseActions& actions) {
  // Evaluated from left to right, so _controller is tested before its stage is read. A false
  // result from the popup function counts as not opened, too.
  const bool opened =
      UI::PopupManager::exists() && _controller &&
      Pages::Lesson::OpenLessonPausePopup(_controller->Stage(), actions.cancel, actions.retire, actions.abort);
  // No popup to pick from: the lesson must not stay paused.
  if (!opened && actions.cancel) actions.cancel();
}

// Counts whichever popup is current, not just those opened by this page, so EventGetTicket also
// waits for others to close.
bool LessonPageController::IsAnyPopupOpen() {
  return UI::PopupManager::exists() && UI::PopupManager::instance().currentPopup() != nullptr;
}

// `autoClose` carries the automatic mode, since the lesson goes on only when no popup is open any
// more.
void LessonPageController::OpenGetTicketPopup(std::int32_t itemId, std::int32_t quantity, bool autoClose) {
  App::OpenEventPvrGetTicketPopup(itemId, quantity, autoClose);
}

}  // namespace Velmo::Pages::Lesson
