/*
 * Draws the boards of a card's potential and plays the opening of a piece. Data flows down from
 * PotentialBoard::Initialize: each piece builds its rules from the card and its place, sets its
 * icon and effects from them, and the board then reads those rules back to decide on the line.
 * Clicks flow the other way, from the button through the piece to the callback, with the rules as
 * argument. The opening animation changes only what is shown, so the owner has to call Initialize
 * again with the updated card afterwards.
 */
#include "pages/cards/potential/potential_board.h"

#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Cards {

namespace {

// The trophy's value lies far outside the run 0 to 14, so it needs its own case when a value is
// turned into a list index.
constexpr int kTrophyRewardType = 111;
constexpr int kLastPlainRewardType = 14;
constexpr Engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1.0f};

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Reward kinds in value order, then the trophy.
int RewardIndex(std::int32_t rewardType) {
  // The trophy takes the slot after the plain kinds: 111 gives 15, 14 stays 14, while 15 or -2
  // gives -1, which Apply treats as no sprite.
  if (rewardType == kTrophyRewardType) return kLastPlainRewardType + 1;
  return rewardType >= 0 && rewardType <= kLastPlainRewardType ? rewardType : -1;
}

}  // namespace

// PotentialPieceImage -------------------------------------------------------------

void PotentialPieceImage::RegisterLayoutType() {
  // The strings are the names the fields go by in layout data. The two chosen sprites and the
  // enabled flag are left out, because they are set at run time.
  Engine::ComponentRegistry::Register<PotentialPieceImage>("PotentialPieceImage")
      .Field("_image", &PotentialPieceImage::_image)
      .Field("_lockImage", &PotentialPieceImage::_lockImage)
      .Field("_attributeActiveSprites", &PotentialPieceImage::_attributeActiveSprites)
      .Field("_attributeInactiveSprites", &PotentialPieceImage::_attributeInactiveSprites)
      .Field("_rewardActiveSprites", &PotentialPieceImage::_rewardActiveSprites)
      .Field("_rewardInactiveSprites", &PotentialPieceImage::_rewardInactiveSprites);
}

// Only handles are remapped; the sprite lists hold plain names.
void PotentialPieceImage::RemapReferences(const Engine::ReferenceMap& map) {
  _image.Remap(map);
  _lockImage.Remap(map);
}

// Shared by the attribute and reward forms. Both sprite names are kept, so a later SetActive can
// switch the picture without knowing the index.
void PotentialPieceImage::Apply(const std::vector<std::string>& active, const std::vector<std::string>& inactive,
                                int index, bool isActive, bool enabled) {
  const auto at = [index](const std::vector<std::string>& list) {
    // The sign is tested before the cast, as -1 would become a huge unsigned number. An index
    // outside the list gives an empty name, and the two lists may differ in length.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : std::string();
  };
  _activeSprite = at(active);
  _inactiveSprite = at(inactive);
  SetActive(isActive);
  // Comes last because SetActive has just applied the tint with the previous enabled flag.
  SetEnable(enabled);
}

void PotentialPieceImage::InitializeAttribute(std::int32_t attribute, bool active, bool enabled) {
  Apply(_attributeActiveSprites, _attributeInactiveSprites, attribute, active, enabled);
}

void PotentialPieceImage::InitializeReward(std::int32_t rewardType, bool active, bool enabled) {
  Apply(_rewardActiveSprites, _rewardInactiveSprites, RewardIndex(rewardType), active, enabled);
}

void PotentialPieceImage::SetActive(bool active) {
  if (Engine::Image* image = _image.get()) image->sprite = active ? _activeSprite : _inactiveSprite;
  // Applies the tint again from the stored flag, so switching the sprite does not change whether
  // the piece looks within reach.
  SetEnable(_enabled);
}

void PotentialPieceImage::SetEnable(bool enabled) {
  _enabled = enabled;
  if (Engine::Image* image = _image.get()) image->color = enabled ? Engine::Color::White() : kDisabledTint;
}

void PotentialPieceImage::SetLock(bool locked) { Show(_lockImage, locked); }

const std::string& PotentialPieceImage::shownSprite() const {
  // The result is a reference, so the case without an image needs a string that outlives the call.
  static const std::string none;
  const Engine::Image* image = _image.get();
  return image ? image->sprite : none;
}

// PotentialPieceLine --------------------------------------------------------------

void PotentialPieceLine::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialPieceLine>("PotentialPieceLine")
      .Field("_activeImage", &PotentialPieceLine::_activeImage)
      .Field("_inactiveImage", &PotentialPieceLine::_inactiveImage);
}

void PotentialPieceLine::RemapReferences(const Engine::ReferenceMap& map) {
  _activeImage.Remap(map);
  _inactiveImage.Remap(map);
}

// Exactly one of the two images is shown for either value.
void PotentialPieceLine::SetActive(bool active) {
  Show(_activeImage, active);
  Show(_inactiveImage, !active);
}

// PotentialPiece ------------------------------------------------------------------

void PotentialPiece::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialPiece>("PotentialPiece")
      .Field("_iconImage", &PotentialPiece::_iconImage)
      .Field("_newEffect", &PotentialPiece::_newEffect)
      .Field("_rewardNewEffect", &PotentialPiece::_rewardNewEffect)
      .Field("_openedRewardEffect", &PotentialPiece::_openedRewardEffect)
      .Field("_openEffect", &PotentialPiece::_openEffect)
      .Field("_button", &PotentialPiece::_button);
}

void PotentialPiece::RemapReferences(const Engine::ReferenceMap& map) {
  _iconImage.Remap(map);
  _newEffect.Remap(map);
  _rewardNewEffect.Remap(map);
  _openedRewardEffect.Remap(map);
  _openEffect.Remap(map);
  _button.Remap(map);
}

void PotentialPiece::Awake() {
  UI::ButtonBase* button = _button.get();
  // The flag keeps a second call from adding a second listener, which would report each click
  // twice.
  if (!button || _connected) return;
  _connected = true;
  Engine::Handle<PotentialPiece> self(this);
  button->onClick.AddListener([self] {
    if (PotentialPiece* piece = self.get()) piece->OnClicked();
  });
}

// Can be called again on the same piece: the rules are rebuilt and each effect is set to shown or
// hidden, so nothing remains from the previous state.
void PotentialPiece::Initialize(const Player::Card& card, PieceAt at) {
  _rules = PotentialPieceRules(card, at);
  const bool opened = _rules.IsOpened();
  const bool enabled = _rules.IsEnabled();
  if (PotentialPieceImage* icon = _iconImage.get()) {
    // The centre piece is drawn by its reward kind, the others by their attribute.
    if (at.position == PotentialPosition::CENTER) {
      icon->InitializeReward(_rules.RewardType(), opened, enabled);
    } else {
      icon->InitializeAttribute(_rules.Attribute(), opened, enabled);
    }
    // The lock can appear on the left piece only; for other positions this call hides it.
    icon->SetLock(at.position == PotentialPosition::LEFT && _rules.IsLocked());
  }
  Show(_openedRewardEffect, at.position == PotentialPosition::CENTER && opened);
  Show(_openEffect, false);
  // Has to follow the icon's setup, since a new piece overrides the tint chosen there.
  SetNew();
}

// A new piece shows one of two effects, the reward one if its reward id is above 0. It is also
// drawn untinted, even when the rules report it as not enabled.
void PotentialPiece::SetNew() {
  const bool isNew = _rules.IsNew();
  const bool reward = _rules.RewardMasterId() > 0;
  Show(_rewardNewEffect, isNew && reward);
  Show(_newEffect, isNew && !reward);
  if (isNew) {
    if (PotentialPieceImage* icon = _iconImage.get()) icon->SetEnable(true);
  }
}

// Hides the new effects at once, shows the open effect after 1 second and switches the icon to its
// active sprite after 2. The rules are left alone, so Rules() still gives the old state until the
// next Initialize.
Engine::Routine PotentialPiece::StartOpenAnimation() {
  Show(_newEffect, false);
  Show(_rewardNewEffect, false);
  co_await Engine::WaitForSeconds(1.0);
  Show(_openEffect, true);
  co_await Engine::WaitForSeconds(1.0);
  if (PotentialPieceImage* icon = _iconImage.get()) icon->SetActive(true);
}

void PotentialPiece::OnClicked() {
  if (_callback) _callback(_rules);
}

// PotentialBoard ------------------------------------------------------------------

void PotentialBoard::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialBoard>("PotentialBoard")
      .Field("_pieceList", &PotentialBoard::_pieceList)
      .Field("_lineList", &PotentialBoard::_lineList);
}

void PotentialBoard::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& piece : _pieceList) piece.Remap(map);
  for (auto& line : _lineList) line.Remap(map);
}

PotentialPiece* PotentialBoard::GetPiece(PotentialPosition position) const {
  // Positions count from 1, so position 3 reads index 2. Position 0 wraps round to the largest
  // unsigned value and fails the range test, which gives null.
  const auto index = static_cast<std::size_t>(position) - 1;
  return index < _pieceList.size() ? _pieceList[index].get() : nullptr;
}

PotentialPieceLine* PotentialBoard::GetLine(PotentialPosition position) const {
  const auto index = static_cast<std::size_t>(position) - 1;
  return index < _lineList.size() ? _lineList[index].get() : nullptr;
}

// Serves both the first setup and each redraw. A missing piece is skipped together with its line.
void PotentialBoard::Initialize(const Player::Card& card, std::int32_t depth) {
  _depth = depth;
  for (PotentialPosition position : {PotentialPosition::LEFT, PotentialPosition::TOP, PotentialPosition::RIGHT,
                                     PotentialPosition::BOTTOM, PotentialPosition::CENTER}) {
    PotentialPiece* piece = GetPiece(position);
    if (!piece) continue;
    piece->Initialize(card, PieceAt{depth, position});
    const PotentialPieceRules& rules = piece->Rules();
    const std::optional<PieceAt> prev = PrevPieceOf(rules.At());
    // The previous piece is judged from the card and not from a widget, as its own widget may
    // still hold old rules. A piece without a predecessor counts as having an opened one.
    const bool prevOpened = !prev || PotentialPieceRules(card, *prev).IsOpened();
    PotentialPieceLine* line = GetLine(position);
    if (line) line->SetActive(rules.IsOpened() && prevOpened);
    if (position == PotentialPosition::CENTER) {
      // A board without a centre reward shows no centre piece at all.
      const bool shown = rules.RewardMasterId() != 0;
      // Set in both directions, so a centre hidden by one call can come back with the next.
      piece->gameObject()->SetActive(shown);
      if (line) line->gameObject()->SetActive(shown);
    }
  }
}

// Each piece keeps its own copy of the callback, and Initialize leaves it alone, so it need not be
// set again after a redraw.
void PotentialBoard::SetClickedCallback(const PotentialPiece::ClickedAction& callback) {
  for (auto& piece : _pieceList) {
    if (PotentialPiece* p = piece.get()) p->SetClickedCallback(callback);
  }
}

void PotentialBoard::OpenPiece(PotentialPosition position, std::function<void()> onEnded) {
  StartRoutine(PlayOpening(position, std::move(onEnded)));
}

// Parameters are taken by value because they must live on in the coroutine across the waits.
Engine::Routine PotentialBoard::PlayOpening(PotentialPosition position, std::function<void()> onEnded) {
  // Runs as the piece's own routine beside this one. The line lights up at 0.2 seconds and onEnded
  // runs at 2.2, just after the icon's switch at 2.0; shorter delays would let the caller redraw
  // in the middle of the animation.
  if (PotentialPiece* piece = GetPiece(position)) piece->StartRoutine(piece->StartOpenAnimation());
  co_await Engine::WaitForSeconds(kLineDelay);
  if (PotentialPieceLine* line = GetLine(position)) line->SetActive(true);
  co_await Engine::WaitForSeconds(kEndDelay);
  if (onEnded) onEnded();
}

}  // namespace Velmo::Pages::Cards
