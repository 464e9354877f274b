/*
 * Plays one tutorial talk as a list of rows. Initialize loads the rows of a step, UpdateTalk shows
 * the next one, and when none is left it closes the window and tells the manager, which moves the
 * stage on. A tap arrives from the screen button or from a page element that UpdateMask has lifted
 * into this window, and both lead to UpdateTalk. The lifted element is only borrowed: ClearTarget
 * has to return it whenever the focus changes, the talk ends or the window is destroyed.
 */
#include "app/tutorial/talk/tutorial_talk.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "app/shell/sprite_utils.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Tutorial {

namespace {

using MasterData::Lookups::TutorialMessage::GetMessage;

// Slots 0 to 4 are the five picture columns. The result is a reference, so the empty string for
// other slots has to be static to outlive the call.
const std::string& CharaImageColumn(const ::DTO::DTOTutorialTalk& row, size_t slot) {
  static const std::string none;
  switch (slot) {
    case 0: return row.charaImg1;
    case 1: return row.charaImg2;
    case 2: return row.charaImg3;
    case 3: return row.charaImg4;
    case 4: return row.charaImg5;
    default: return none;
  }
}

// The member of a picture name: the number before the first "_".
std::optional<int> CharaIdOf(const std::string& name) {
  // "12_3" gives "12" and so 12. Without a "_" the whole name is taken, since substr clips the
  // length.
  const std::string_view lead = std::string_view(name).substr(0, name.find('_'));
  int id = 0;
  const auto [end, error] = std::from_chars(lead.data(), lead.data() + lead.size(), id);
  // The number must fill the whole lead: "12a_3" parses as 12 but stops before the "a", so it is
  // refused, as is an empty lead.
  if (error != std::errc() || end != lead.data() + lead.size() || lead.empty()) return std::nullopt;
  return id;
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search goes on after the inserted text, so a replacement that contains `from` is not
  // replaced again without end. `from` must not be empty, as an empty string is found at every
  // position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

void SetActive(Engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

// Copies just the parts set by the layout. The rows, the message being typed, the lifted element
// and the click listeners are left out, so a copy never holds a listener or a borrowed element
// that belongs to another window.
TutorialTalk::TutorialTalk(const TutorialTalk& other)
    : Engine::ComponentBase<TutorialTalk>(other),
      _charaImageList(other._charaImageList),
      _mask(other._mask),
      _talkBackground(other._talkBackground),
      _talkMessage(other._talkMessage),
      _screenButton(other._screenButton),
      _messageNextImage(other._messageNextImage),
      _extraImageContainer(other._extraImageContainer),
      _targetContainer(other._targetContainer),
      _talkCharaName(other._talkCharaName),
      _talkCharaNameHolder(other._talkCharaNameHolder),
      _descriptionImg(other._descriptionImg),
      _descriptionImgPattern2(other._descriptionImgPattern2),
      _descriptionsSprites(other._descriptionsSprites) {}

void TutorialTalk::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TutorialTalk>("TutorialTalk")
      .Field("_charaImageList", &TutorialTalk::_charaImageList)
      .Field("_mask", &TutorialTalk::_mask)
      .Field("_talkBackground", &TutorialTalk::_talkBackground)
      .Field("_talkMessage", &TutorialTalk::_talkMessage)
      .Field("_screenButton", &TutorialTalk::_screenButton)
      .Field("_messageNextImage", &TutorialTalk::_messageNextImage)
      .Field("_extraImageContainer", &TutorialTalk::_extraImageContainer)
      .Field("_targetContainer", &TutorialTalk::_targetContainer)
      .Field("_talkCharaName", &TutorialTalk::_talkCharaName)
      .Field("_talkCharaNameHolder", &TutorialTalk::_talkCharaNameHolder)
      .Field("_descriptionImg", &TutorialTalk::_descriptionImg)
      .Field("_descriptionImgPattern2", &TutorialTalk::_descriptionImgPattern2)
      .Field("_descriptionsSprites", &TutorialTalk::_descriptionsSprites);
  Engine::ComponentRegistry::Register<TutorialMask>("TutorialMask")
      .Field("_maskRect", &TutorialMask::_maskRect)
      .Field("_maskEffect", &TutorialMask::_maskEffect)
      .Field("_maskDuration", &TutorialMask::_maskDuration)
      .Field("_defaultSize", &TutorialMask::_defaultSize);
}

void TutorialTalk::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& image : _charaImageList) image.Remap(map);
  _mask.Remap(map);
  _talkBackground.Remap(map);
  _talkMessage.Remap(map);
  _screenButton.Remap(map);
  _messageNextImage.Remap(map);
  _extraImageContainer.Remap(map);
  _targetContainer.Remap(map);
  _talkCharaName.Remap(map);
  _talkCharaNameHolder.Remap(map);
  _descriptionImg.Remap(map);
  _descriptionImgPattern2.Remap(map);
}

void TutorialTalk::Awake() {
  // The window cannot work without these; the layout test instantiates it.
  if (!_mask || !_talkBackground || !_talkMessage || !_screenButton || !_targetContainer || !_extraImageContainer) {
    throw std::runtime_error("TutorialTalk: a required part of the layout is missing");
  }
  const Engine::Handle<TutorialTalk> self(this);
  // The listener holds a handle rather than `this`, so a click after the window is gone does
  // nothing.
  _screenListener = _screenButton->onClick.AddListener([self] {
    if (TutorialTalk* talk = self.get()) talk->OnClickedScreen();
  });
}

void TutorialTalk::OnDestroy() {
  // A lifted element goes back to its page rather than with the window.
  ClearTarget();
  if (_screenListener)
    if (UI::ButtonBase* button = _screenButton.get()) button->onClick.RemoveListener(*_screenListener);
}

void TutorialTalk::Initialize(std::int32_t step, std::int32_t charaId) {
  _currentTalkIndex = 0;
  _currentTutorialTalkStep = step;
  // The index is computed in 64 bits and checked before it is narrowed. One outside the 32-bit
  // range leaves the list empty, and UpdateTalk then takes its closing path at once.
  const std::int64_t index = TalkIndex(step, charaId);
  _talkList.clear();
  if (index >= 0 && index <= std::numeric_limits<std::int32_t>::max())
    _talkList = Game::MasterDataAccessor::tutorialTalk().All(static_cast<std::int32_t>(index));
  UpdateTalk();
}

// With two rows, Initialize shows row 0, the first advance shows row 1 and the second finds none
// left and closes the window.
void TutorialTalk::UpdateTalk() {
  if (HasAnyTalk()) {
    UpdateUI();
    // From here on the index names the next row, not the one on screen. CurrentRow gives the shown
    // row only while UpdateUI runs.
    ++_currentTalkIndex;
    return;
  }
  // A window that is already closed must not report the end of its talk a second time, since that
  // would move the stage on twice.
  if (!gameObject()->activeSelf()) return;
  ClearTarget();
  if (TutorialMask* mask = _mask.get()) mask->Clear();
  _messageString.reset();
  // Closed before the manager is told: the stage may answer the trigger by starting another talk,
  // which a later SetActive(false) could hide.
  gameObject()->SetActive(false);
  TutorialManager::instance().UpdateStep(TutorialTrigger::Talk);
}

void TutorialTalk::OnClickedScreen() {
  // The first tap during typing only completes the message; the next one moves on.
  if (isTyping()) {
    _messageString->ForceDispALL();
    return;
  }
  UpdateTalk();
}

void TutorialTalk::Update() {
  // A row without a message has no typing state, so the text and the next arrow are left alone.
  if (!_messageString) return;
  _messageString->Update();
  if (Engine::Text* text = _talkMessage.get()) text->text = _messageString->nowString();
  SetActive(_messageNextImage, !_messageString->isSerifAnimation());
}

const ::DTO::DTOTutorialTalk* TutorialTalk::CurrentRow() const {
  return HasAnyTalk() ? &_talkList[_currentTalkIndex] : nullptr;
}

void TutorialTalk::UpdateUI() {
  if (!CurrentRow()) return;
  UpdateCharaImages();
  UpdateTalkMessage();
  UpdateTalkName();
  UpdateExtraImage(CurrentRow()->imageType);
  // Comes after UpdateTalkMessage, which may hide the screen button, and before
  // KeepSomethingToTap, which checks whether a button was lifted.
  UpdateMask(CurrentRow()->focusType);
  UpdateGameDescriptionImage();
  KeepSomethingToTap();
}

void TutorialTalk::UpdateCharaImages() {
  const ::DTO::DTOTutorialTalk* row = CurrentRow();
  if (!row) return;
  // The pictures start out transparent, so a slot with no name or with a name that gives no member
  // stays unseen. The others turn white, and so opaque, only in the callback of their load.
  for (const auto& slot : _charaImageList)
    if (Engine::Image* image = slot.get()) image->SetAlpha(0);
  // A description talk with both outer pictures, slots 0 and 4, shrinks its members. The same test
  // picks the second description image in UpdateGameDescriptionImage.
  const bool smaller = isDescriptionTalk() && !row->charaImg1.empty() && !row->charaImg5.empty();
  for (size_t n = 0; n < _charaImageList.size(); ++n) {
    Engine::Image* image = _charaImageList[n].get();
    if (!image) continue;
    image->gameObject()->transform().localScale = {1, 1, 1};
    const std::string& name = CharaImageColumn(*row, n);
    if (name.empty()) continue;
    if (smaller)
      image->gameObject()->transform().localScale = {kDescriptionScale, kDescriptionScale, kDescriptionScale};
    const std::optional<int> charaId = CharaIdOf(name);
    if (!charaId) continue;
    const Engine::Handle<Engine::Image> held(image);
    App::SpriteUtils::SetMemberSprite(*charaId, name, image, [held] {
      if (Engine::Image* loaded = held.get()) loaded->color = Engine::Color::White();
    });
  }
}

void TutorialTalk::UpdateTalkMessage() {
  const ::DTO::DTOTutorialTalk* row = CurrentRow();
  if (!row) return;
  if (row->message.empty()) {
    SetActive(_talkBackground, false);
    // Without a message the screen button stays on just for description talks. Otherwise the tap
    // is left to the lifted element, with KeepSomethingToTap as the fallback.
    SetActive(_screenButton.get(), isDescriptionTalk());
    _messageString.reset();
    return;
  }
  SetActive(_talkBackground, true);
  SetActive(_screenButton.get(), true);
  std::string text = GetMessage(row->message);
  // A player with no first name yet gets an empty string, so the tag disappears rather than
  // showing in the text.
  if (!text.empty()) ReplaceAll(text, kFirstNameTag, Player::UserData::firstName().value_or(std::string()));
  _messageString.emplace();
  _messageString->Initialize(text, false, kMessageInterval);
  _messageString->StartDisp();
  if (Engine::Text* shown = _talkMessage.get()) shown->text = _messageString->nowString();
  SetActive(_messageNextImage, !_messageString->isSerifAnimation());
}

void TutorialTalk::UpdateTalkName() {
  const ::DTO::DTOTutorialTalk* row = CurrentRow();
  if (!row) return;
  SetActive(_talkCharaNameHolder, !row->name.empty());
  if (row->name.empty()) return;
  if (Engine::Text* name = _talkCharaName.get()) name->text = GetMessage(row->name);
}

void TutorialTalk::UpdateExtraImage(const std::string& imageType) {
  Engine::GameObject* container = _extraImageContainer.get();
  if (!container) return;
  for (Engine::Image* image : container->GetComponentsInChildren<Engine::Image>()) {
    image->SetAlpha(0);
    // The type serves twice: as the name of the child object to use and as the name of the sprite
    // to load. An empty type matches none, which leaves all the images transparent.
    if (imageType.empty() || image->gameObject()->name() != imageType) continue;
    const Engine::Handle<Engine::Image> held(image);
    App::SpriteUtils::SetSprite(std::string(EX_IMAGE_DIRECTORY) + "/" + imageType, image, [held] {
      if (Engine::Image* loaded = held.get()) loaded->color = Engine::Color::White();
    });
    return;
  }
}

void TutorialTalk::UpdateMask(const std::string& focusType) {
  // Rows in a row with the same focus keep the lifted element and the window where they are, with
  // no second move.
  if (focusType == _currentFocusType) return;
  ClearTarget();
  // Set after ClearTarget, which empties this field.
  _currentFocusType = focusType;
  TutorialMask* mask = _mask.get();
  if (focusType.empty()) {
    if (mask) mask->Clear();
    return;
  }
  TutorialFocusTarget* found = nullptr;
  for (TutorialFocusTarget* candidate : Engine::Runtime::Current().FindObjectsOfType<TutorialFocusTarget>()) {
    if (candidate->Tag() == focusType) {
      found = candidate;
      break;
    }
  }
  // An element with no parent has no place to go back to: it stays put.
  if (!found || !found->gameObject()->parent()) return;
  Engine::GameObject* element = found->gameObject();
  _target = Engine::Handle<TutorialFocusTarget>(found);
  _targetParent = Engine::Handle<Engine::GameObject>(element->parent());
  element->SetParent(_targetContainer.get(), true);

  UI::ButtonBase* button = element->GetComponent<UI::ButtonBase>();
  if (button) {
    const Engine::Handle<TutorialTalk> self(this);
    _targetButton = Engine::Handle<UI::ButtonBase>(button);
    // A tap on the lifted element goes straight to UpdateTalk, so unlike a screen tap it does not
    // stop to complete a message still being typed.
    _targetListener = button->onClick.AddListener([self] {
      if (TutorialTalk* talk = self.get()) talk->UpdateTalk();
    });
    button->isEnableDisableColor = false;
    button->SetEnable(false);
  }
  if (!mask) return;
  const Engine::Handle<UI::ButtonBase> lifted(button);
  // Measured after the element has moved into _targetContainer, so its local position is relative
  // to that container and no longer to its page. The button, disabled above, takes taps again only
  // when the window arrives.
  mask->Focus(found->Rect(), [lifted] {
    if (UI::ButtonBase* b = lifted.get()) b->SetEnable(true);
  });
}

void TutorialTalk::UpdateGameDescriptionImage() {
  const ::DTO::DTOTutorialTalk* row = CurrentRow();
  SetActive(_descriptionImg.get(), false);
  SetActive(_descriptionImgPattern2.get(), false);
  if (!row || !isDescriptionTalk()) return;
  const bool second = !row->charaImg1.empty() && !row->charaImg5.empty();
  Engine::Image* image = second ? _descriptionImgPattern2.get() : _descriptionImg.get();
  if (!image) return;
  image->gameObject()->SetActive(true);
  // The description sprites are in the order of the talk steps: the game story talk gives entry 0
  // and the step one higher gives 1. An entry past the end of the list leaves the image with the
  // sprite it had.
  const size_t entry =
      static_cast<size_t>(_currentTutorialTalkStep) - static_cast<size_t>(TutorialTalkStep::ShowGameStoryDescription);
  if (entry < _descriptionsSprites.size()) image->sprite = _descriptionsSprites[entry];
}

// A row with no message and nothing lifted to tap would leave the player
// with no way on; the screen button stays for it.
void TutorialTalk::KeepSomethingToTap() {
  UI::ButtonBase* screen = _screenButton.get();
  if (!screen || screen->gameObject()->activeSelf() || _targetButton) return;
  screen->gameObject()->SetActive(true);
}

// Can be called with nothing lifted; it then only resets the fields.
void TutorialTalk::ClearTarget() {
  if (UI::ButtonBase* button = _targetButton.get()) {
    // Without this the button would go on advancing the talk from its own page.
    if (_targetListener) button->onClick.RemoveListener(*_targetListener);
    // The button may go back while its mask move is still running.
    button->SetEnable(true);
  }
  _targetButton = {};
  _targetListener.reset();
  if (TutorialFocusTarget* target = _target.get()) {
    Engine::GameObject* element = target->gameObject();
    if (Engine::GameObject* parent = _targetParent.get()) {
      element->SetParent(parent, true);
    } else {
      // Its page is gone; the element would otherwise stay over every page.
      Engine::Runtime::Current().Destroy(element);
    }
  }
  _target = {};
  _targetParent = {};
  // Forgotten as well, or the next row with the same focus would return early in UpdateMask and
  // lift nothing.
  _currentFocusType.clear();
}

}  // namespace Velmo::Tutorial
