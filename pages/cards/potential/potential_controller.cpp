/*
 * Runs the page on which a card's potential pieces are opened. Create takes the card, copies a
 * board per depth from a template, fills in texts and rewards, then slides the parts in. A tap on
 * an unopened piece leads to a popup, its action to an API request, and the answer to a reload of
 * the card, the opening animation, a redraw and, where there is one, a reward popup. The shared
 * state is _card: delayed callbacks build their rules afresh from it with a stored depth and
 * position, and reach the page through a handle because it may be gone.
 */
#include "pages/cards/potential/potential_controller.h"

#include <algorithm>
#include <cmath>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/download_param.h"
#include "app/navigation/story_param.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "engine/anim/tweens.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/card/card_requests.h"
#include "pages/cards/potential/potential_messages.h"
#include "pages/cards/potential/potential_popup_openers.h"
#include "pages/cards/shared/card_voice.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

constexpr const char* kTipsKey = "Potential";
// The movie page a movie reward plays on.
constexpr const char* kMoviePage = "movie";
// The slide time serves both the scroll view and the picture. Each pause is added to it, so a
// stage starts only after the previous slide has ended.
constexpr double kSlideSeconds = 0.5;
constexpr double kPictureDelay = 0.5;
constexpr double kBackgroundDelay = 0.6;
constexpr double kGrowSeconds = 0.3;

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

// Gives 0 for a null object or one without a RectTransform, so callers can do their sums without
// checking.
float WidthOf(const Engine::GameObject* object) {
  const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.x : 0.0f;
}

// Shifts relative to the current position, so a second call adds to the first.
void MoveX(Engine::GameObject* object, float dx) {
  if (object) object->transform().localPosition.x += dx;
}

}  // namespace

void PotentialController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialController>("PotentialController")
      .Field("_largeCard", &PotentialController::_largeCard)
      .Field("_boardTemplate", &PotentialController::_boardTemplate)
      .Field("_scrollView", &PotentialController::_scrollView)
      .Field("_scrollContent", &PotentialController::_scrollContent)
      .Field("_viewport", &PotentialController::_viewport)
      .Field("_mentalityText", &PotentialController::_mentalityText)
      .Field("_beautyText", &PotentialController::_beautyText)
      .Field("_vitalityText", &PotentialController::_vitalityText)
      .Field("_openRateText", &PotentialController::_openRateText)
      .Field("_rewardImageTemplate", &PotentialController::_rewardImageTemplate)
      .Field("_rewardImageContainer", &PotentialController::_rewardImageContainer)
      .Field("_rewardRoot", &PotentialController::_rewardRoot)
      .Field("_statusRoot", &PotentialController::_statusRoot)
      .Field("_rewardBackground", &PotentialController::_rewardBackground)
      .Field("_statusBackground", &PotentialController::_statusBackground)
      .Field("_inputMask", &PotentialController::_inputMask);
  // The widgets of the board are registered along with the page, so one call covers all five
  // types.
  PotentialPieceImage::RegisterLayoutType();
  PotentialPieceLine::RegisterLayoutType();
  PotentialPiece::RegisterLayoutType();
  PotentialBoard::RegisterLayoutType();
}

void PotentialController::RemapReferences(const Engine::ReferenceMap& map) {
  _largeCard.Remap(map);
  _boardTemplate.Remap(map);
  _scrollView.Remap(map);
  _scrollContent.Remap(map);
  _viewport.Remap(map);
  _mentalityText.Remap(map);
  _beautyText.Remap(map);
  _vitalityText.Remap(map);
  _openRateText.Remap(map);
  _rewardImageTemplate.Remap(map);
  _rewardImageContainer.Remap(map);
  _rewardRoot.Remap(map);
  _statusRoot.Remap(map);
  _rewardBackground.Remap(map);
  _statusBackground.Remap(map);
  _inputMask.Remap(map);
}

// The order matters: the boards must exist before SetUI reads their centre pieces and before the
// scroll position is measured from the first board.
void PotentialController::Create(std::shared_ptr<PotentialParam> param) {
  if (param) _card = param->card;
  // The parameter's card may be older than the store, so it mainly serves to give the id to look
  // up.
  ReloadCard();
  set_isLoadingFinish(true);
  ShowInputMask(false);
  SetBoard();
  SetUI();
  SetScrollInitialPosition();
  StartRoutine(StartAnimation());
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
}

void PotentialController::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetTitle(MessageMasterAccessor::GetMessage(PotentialMessages::kTitle), kTipsKey);
    header.ChangeType(App::HeaderType::Title);
    header.SetVisible(true, false);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

// The merges replace or update the stored record: the card is taken again
// by id; one the store no longer holds stays shown as it was.
void PotentialController::ReloadCard() {
  for (const Player::Card& stored : Player::UserData::Card()) {
    if (stored.id == _card.id) {
      // This is a copy, so later changes in the store reach the page only through another
      // ReloadCard.
      _card = stored;
      return;
    }
  }
}

// Adds to _boardList without emptying it, so it is meant to run once per page; later refreshes go
// through InitializeBoards.
void PotentialController::SetBoard() {
  PotentialBoard* source = _boardTemplate.get();
  Engine::GameObject* content = _scrollContent.get();
  if (!source || !content) return;
  // The template is only a source for copies. It is switched off here, and each copy is switched
  // on by itself.
  source->gameObject()->SetActive(false);
  const auto depths = _card.BoardMap();
  for (const auto& entry : depths) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), content);
    auto* board = copy ? copy->GetComponent<PotentialBoard>() : nullptr;
    // A failed copy leaves no entry, so a board's index in the list need not match its depth;
    // GetBoard therefore searches by depth.
    if (!board) continue;
    copy->SetName("Board" + std::to_string(entry.first));
    copy->SetActive(true);
    board->Initialize(_card, entry.first);
    board->SetClickedCallback(Guarded(&PotentialController::OnClickedPiece));
    _boardList.emplace_back(board);
  }
}

// Redraws the existing boards from the current card. Each one remembers its depth, and its click
// callbacks stay in place.
void PotentialController::InitializeBoards() {
  for (const auto& handle : _boardList) {
    if (PotentialBoard* board = handle.get()) board->Initialize(_card, board->Depth());
  }
}

void PotentialController::SetUI() {
  SetText(_mentalityText, std::to_string(_card.Mentality()));
  SetText(_beautyText, std::to_string(_card.Beauty()));
  SetText(_vitalityText, std::to_string(_card.Vitality()));
  if (App::LargeCard* picture = _largeCard.get()) picture->Initialize(_card);
  // The share is 0 for a card without boards; one that is not a number
  // never reaches the conversion.
  const float rate = _card.GetPotentialOpenedRate();
  // Rounded down, so 100 appears only for a full share: 0.456 gives 45, and a value above 1 is
  // clamped to 100.
  const int percent = std::isfinite(rate) ? static_cast<int>(std::floor(std::clamp(rate, 0.0f, 1.0f) * 100.0f)) : 0;
  SetText(_openRateText, std::to_string(percent));

  Engine::GameObject* container = _rewardImageContainer.get();
  PotentialPieceImage* source = _rewardImageTemplate.get();
  if (!container || !source) return;
  source->gameObject()->SetActive(false);
  // The children are collected first and destroyed afterwards, so the walk by index never runs
  // over a list that is changing. The template is spared, since it may sit in the same container.
  std::vector<Engine::GameObject*> old;
  for (std::size_t i = 0; i < container->childCount(); ++i) {
    if (Engine::GameObject* child = container->GetChild(i); child != source->gameObject()) old.push_back(child);
  }
  for (Engine::GameObject* child : old) Engine::Runtime::Current().Destroy(child);
  bool any = false;
  for (const auto& handle : _boardList) {
    const PotentialBoard* board = handle.get();
    const PotentialPiece* centre = board ? board->GetPiece(PotentialPosition::CENTER) : nullptr;
    // Only boards whose centre has a reward id of 1 or more get an icon, so there can be fewer
    // icons than boards.
    if (!centre || centre->Rules().RewardMasterId() < 1) continue;
    any = true;
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), container);
    auto* image = copy ? copy->GetComponent<PotentialPieceImage>() : nullptr;
    if (!image) continue;
    copy->SetName("Reward" + std::to_string(board->Depth()));
    copy->SetActive(true);
    // Enabled is fixed to true: an unopened reward shows its inactive sprite but is not dimmed.
    image->InitializeReward(centre->Rules().RewardType(), centre->Rules().IsOpened(), true);
  }
  // Once hidden the reward root stays hidden on this page.
  if (!any) {
    if (Engine::GameObject* root = _rewardRoot.get()) root->SetActive(false);
  }
}

// Returns null when no live board has the depth; OnOpenedPiece relies on this to skip the
// animation.
PotentialBoard* PotentialController::GetBoard(std::int32_t depth) const {
  for (const auto& handle : _boardList) {
    if (PotentialBoard* board = handle.get(); board && board->Depth() == depth) return board;
  }
  return nullptr;
}

// Finds the first board, in list order, whose right piece is still closed. A board without a right
// piece is passed over.
std::int32_t PotentialController::GetCurrentDepth() const {
  for (const auto& handle : _boardList) {
    const PotentialBoard* board = handle.get();
    const PotentialPiece* right = board ? board->GetPiece(PotentialPosition::RIGHT) : nullptr;
    if (right && !right->Rules().IsOpened()) return board->Depth();
  }
  // With every right piece opened, three boards give 3, which is the last depth when depths count
  // from 1. Without boards the result is 0.
  return static_cast<std::int32_t>(_boardList.size());
}

// A card without boards has no first board to measure: its width is 0.
float PotentialController::GetBoardWidth() const {
  if (_boardList.empty()) return 0.0f;
  const PotentialBoard* first = _boardList.front().get();
  return first ? WidthOf(first->gameObject()) : 0.0f;
}

void PotentialController::SetScrollInitialPosition() {
  Engine::GameObject* content = _scrollContent.get();
  if (!content || _boardList.empty()) return;
  // Keeps the depth at 1 or more, so the board offset below cannot turn negative.
  const float depth = static_cast<float>(std::max(1, GetCurrentDepth()));
  // The offset is the width of the boards before the current one, less the viewport's width. With
  // boards 600 wide, a viewport of 1000 and depth 3, the content moves by -(600 * 2 - 1000) =
  // -200.
  MoveX(content, -(GetBoardWidth() * (depth - 1.0f) - WidthOf(_viewport.get())));
}

// Lists the pieces board by board, in position order within each, and leaves out missing ones, so
// the result may hold fewer than five per board.
std::vector<PotentialPiece*> PotentialController::GetAllPieceList() const {
  std::vector<PotentialPiece*> pieces;
  for (const auto& handle : _boardList) {
    const PotentialBoard* board = handle.get();
    if (!board) continue;
    for (int p = 1; p <= PotentialBoard::kPieces; ++p) {
      if (PotentialPiece* piece = board->GetPiece(static_cast<PotentialPosition>(p))) pieces.push_back(piece);
    }
  }
  return pieces;
}

// Brings the page in by stages: the scroll view at once, the picture after 1.0 second, the
// backgrounds 1.1 seconds later, with the end at about 2.4.
Engine::Routine PotentialController::StartAnimation() {
  Engine::GameObject* scroll = _scrollView.get();
  Engine::GameObject* picture = _largeCard ? _largeCard->gameObject() : nullptr;
  // The resting places are read before anything is shifted, because the tweens need them as their
  // targets.
  const Engine::Vector3 scrollStart = scroll ? scroll->transform().localPosition : Engine::Vector3{};
  const Engine::Vector3 pictureStart = picture ? picture->transform().localPosition : Engine::Vector3{};
  MoveX(scroll, static_cast<float>(Engine::Device::screenWidth()));
  MoveX(picture, 2.0f * WidthOf(picture));
  std::vector<Engine::GameObject*> backgrounds;
  for (const auto* handle : {&_statusBackground, &_rewardBackground}) {
    if (Engine::GameObject* background = handle->get()) {
      // Scaled to nothing now, so the backgrounds stay unseen until their own stage.
      background->transform().localScale = {0, 0, 0};
      backgrounds.push_back(background);
    }
  }
  if (scroll) Engine::Tweens::Move(scroll, scrollStart, kSlideSeconds);
  co_await Engine::WaitForSeconds(kSlideSeconds + kPictureDelay);
  if (picture) Engine::Tweens::Move(picture, pictureStart, kSlideSeconds);
  co_await Engine::WaitForSeconds(kSlideSeconds + kBackgroundDelay);
  for (Engine::GameObject* background : backgrounds) {
    Engine::Tweens::Scale(background, {1, 1, 1}, kGrowSeconds).SetEase(Engine::Ease::OutBack);
  }
  co_await Engine::WaitForSeconds(kGrowSeconds);
}

// Shown when an opening animation starts and hidden again in that animation's end callback.
void PotentialController::ShowInputMask(bool shown) {
  if (Engine::GameObject* mask = _inputMask.get()) mask->SetActive(shown);
}

// Pieces ----------------------------------------------------------------------------

void PotentialController::OnClickedPiece(const PotentialPieceRules& piece) {
  if (piece.IsOpened()) {
    UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(PotentialMessages::kAlreadyOpened));
    return;
  }
  if (!UI::PopupManager::exists()) return;
  Engine::Handle<PotentialController> self(this);
  // Copied out because the reference belongs to the caller and may not last until a button is
  // pressed.
  const PieceAt at = piece.At();
  // The piece is read again when the action runs: the card may have
  // changed while the popup was open.
  const auto withPiece = [self, at](void (PotentialController::*action)(const PotentialPieceRules&),
                                    bool needsDiamonds) {
    return [self, at, action, needsDiamonds] {
      PotentialController* page = self.get();
      if (!page) return;
      const PotentialPieceRules current(page->_card, at);
      // Only the currency action is checked again. If it no longer applies, nothing is sent and
      // the popup stays open, as the return comes before Clear.
      if (needsDiamonds && !current.CanOpenByCurrency()) return;
      (page->*action)(current);
      if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
    };
  };
  Pages::Cards::OpenPotentialOpenPiecePopup(piece, withPiece(&PotentialController::OpenPieceByCurrency, true),
                                            withPiece(&PotentialController::OpenPiece, false));
}

// Both ways of paying send the same data, the card id with the piece's depth and position number;
// only the request type differs.
template <class Request>
void PotentialController::SendOpen(const PotentialPieceRules& piece) {
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  if (!request) return;
  request->SetData(API::CardCharmPiecePost{_card.id, piece.Depth(), static_cast<std::int32_t>(piece.Position())});
  Engine::Handle<PotentialController> self(this);
  // The answer keeps just the place, since the rules passed in are a local of the popup action and
  // are gone once it returns.
  const PieceAt at = piece.At();
  // No error action: a failure is the API client's, and the board stays.
  request->Send(
      [self, at](const auto&) {
        if (PotentialController* page = self.get()) page->OnOpenedPiece(at);
      },
      nullptr);
}

void PotentialController::OpenPiece(const PotentialPieceRules& piece) {
  SendOpen<API::CardCharmUnlockItemRequest>(piece);
}

void PotentialController::OpenPieceByCurrency(const PotentialPieceRules& piece) {
  SendOpen<API::CardCharmUnlockCurrencyRequest>(piece);
}

// Runs when the open request has succeeded. The card is reloaded first, so everything read from
// _card afterwards, including in the end callback, already knows the new state.
void PotentialController::OnOpenedPiece(PieceAt at) {
  ReloadCard();
  PotentialBoard* board = GetBoard(at.depth);
  // Without a board there is nothing to animate, so the page is refreshed at once and no reward
  // popup follows.
  if (!board) {
    SetUI();
    InitializeBoards();
    return;
  }
  // Stays up until the board reports the end, about 2.2 seconds later.
  ShowInputMask(true);
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlaySE(EnumList::SE::ProducerRankup);
  Engine::Handle<PotentialController> self(this);
  board->OpenPiece(at.position, [self, at] {
    PotentialController* page = self.get();
    if (!page) return;
    page->ShowInputMask(false);
    page->SetUI();
    page->InitializeBoards();
    const PotentialPieceRules opened(page->_card, at);
    // A piece without a reward ends here, with the redraw as its last step.
    if (opened.RewardMasterId() < 1 || !UI::PopupManager::exists()) return;
    Pages::Cards::OpenPotentialRewardPopup(opened, [self, at] {
      PotentialController* p = self.get();
      // The rules are built once more when the reward is played, as the popup may stay open for
      // some time.
      if (p) p->PlayReward(PotentialPieceRules(p->_card, at));
    });
  });
}

// Chooses by reward kind. A voice plays in place, while a movie or a card story clears the popups
// and adds a page scene on top of this one.
void PotentialController::PlayReward(const PotentialPieceRules& piece) {
  switch (piece.RewardType()) {
    case RewardKind::kVoice: {
      // The play popup stays open.
      const auto row = Game::MasterDataAccessor::memoryVoice().Find(piece.CharaId(), piece.RewardMasterId());
      Pages::Cards::PlayListedVoice(row.voice);
      return;
    }
    case RewardKind::kMovie: {
      // The movie page goes over the board and, at its end, back to it.
      if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
      auto movie = std::make_shared<AppDownload::MovieParam>();
      movie->charaId = piece.CharaId();
      // The movie page takes the reward id as it is, whereas the story below first has to be
      // looked up for its own id.
      movie->masterId = piece.RewardMasterId();
      movie->hideSceneType = Game::HideSceneType::DISABLE;
      Game::AppliSceneManager::instance().AddPageScene(kMoviePage, movie);
      return;
    }
    case RewardKind::kStoryCard: {
      if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
      auto story = std::make_shared<Pages::Story::StoryParam>();
      // The story id comes from the row for this character and reward, not from the reward id
      // itself.
      story->storyId = Game::MasterDataAccessor::memoryStoryCard().Find(piece.CharaId(), piece.RewardMasterId()).id;
      story->type = Pages::Story::StoryParam::Card;
      story->isFromMemory = false;
      story->hideSceneType = Game::HideSceneType::DISABLE;
      story->charaId = piece.CharaId();
      Game::AppliSceneManager::instance().AddPageScene(Pages::Story::StoryParam::kPageName, story);
      return;
    }
    // Other reward kinds have nothing to play, so the call does nothing and leaves the popups as
    // they are.
    default: return;
  }
}

void PotentialController::OnDestroy() { Engine::Tweens::Kill(this); }

}  // namespace Velmo::Pages::Cards
