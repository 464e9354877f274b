/*
 * Shows the home card's member with a speech line and keeps that line changing. Initialize finds
 * the favourite card, picks a first line through GetConciergeMaster and starts the countdown;
 * Update runs it down and, like a tap, asks UpdateConcierge for another line. Both ways end in
 * ShowLine, which stores the line as _currentLine, the one the next pick leaves out, and sets the
 * text and voice. A line with id 0 means that nothing qualified.
 */
#include "pages/home/widgets/mypage_character_concierge_view.h"

#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_list_param.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/config.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "pages/home/widgets/literal_text.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"
#include "ui/post_position.h"

namespace Velmo::Pages::Home {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

constexpr int kDefaultType = 1;
constexpr int kKorean = 2;

// The theme's term holds the moment strictly inside; a date that does not
// read never makes its theme current.
bool IsRunning(const ::DTO::DTOCharaConciergeHomeType& type, Engine::DateTime now) {
  // The default type is the fallback and not a theme, so it does not count as running whatever its
  // dates say.
  if (type.type == kDefaultType) return false;
  const auto start = Engine::DateTime::ParseGeneral(type.startAt);
  const auto end = Engine::DateTime::ParseGeneral(type.endAt);
  return start && end && *start < now && now < *end;
}

}  // namespace

void MypageCharacterConciergeView::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MypageCharacterConciergeView>("MypageCharacterConciergeView")
      .Field("_largeCard", &MypageCharacterConciergeView::_largeCard)
      .Field("_charaNameImage", &MypageCharacterConciergeView::_charaNameImage)
      .Field("_charaColorImages", &MypageCharacterConciergeView::_charaColorImages)
      .Field("_charaNameSprites", &MypageCharacterConciergeView::_charaNameSprites)
      .Field("_charaColorSprites", &MypageCharacterConciergeView::_charaColorSprites)
      .Field("_serifText", &MypageCharacterConciergeView::_serifText)
      .Field("_button", &MypageCharacterConciergeView::_button);
}

// The sprite lists hold names and not object references, so they need no remapping.
void MypageCharacterConciergeView::RemapReferences(const Engine::ReferenceMap& map) {
  _largeCard.Remap(map);
  _charaNameImage.Remap(map);
  for (auto& image : _charaColorImages) image.Remap(map);
  _serifText.Remap(map);
  _button.Remap(map);
}

void MypageCharacterConciergeView::Awake() {
  // Only these two are required, because they are used without a test later; the large card and
  // the images are tested at each use.
  if (!_serifText || !_button) throw std::logic_error("concierge: the layout lacks the speech text or the button");
  Engine::Handle<MypageCharacterConciergeView> self(this);
  const auto connect = [&self](Engine::UIEvent<>& event, void (MypageCharacterConciergeView::*action)()) {
    return event.AddListener([self, action] {
      if (auto* view = self.get()) (view->*action)();
    });
  };
  _clickId = connect(_button->onClick, &MypageCharacterConciergeView::OnClick);
  _longTapId = connect(_button->onLongTap, &MypageCharacterConciergeView::OnLongTap);
}

void MypageCharacterConciergeView::OnDestroy() {
  if (UI::ButtonBase* button = _button.get()) {
    button->onClick.RemoveListener(_clickId);
    button->onLongTap.RemoveListener(_longTapId);
  }
}

void MypageCharacterConciergeView::Initialize(std::function<void()> onFinishLoading) {
  const auto finish = [&onFinishLoading] {
    if (onFinishLoading) onFinishLoading();
  };
  // The flag is set only after a first line was shown, so a call that found no card or no line can
  // be repeated.
  if (_isInitialized) return finish();
  const int favoriteId = Player::UserData::mypageFavoriteUserCardId();
  const Player::Card* card = nullptr;
  for (const Player::Card& owned : Player::UserData::Card()) {
    if (owned.id == favoriteId) {
      card = &owned;
      break;
    }
  }
  if (!card) return finish();
  const auto master = MasterDataAccessor::card().Find(card->masterId);
  _charaId = MasterDataAccessor::chara().Find(master.charaId).id;
  const Line line = GetConciergeMaster(_charaId, _currentLine, true);
  if (line.id != 0) {
    if (App::LargeCard* large = _largeCard.get()) {
      Engine::Handle<App::LargeCard> picture(large);
      // The picture may finish loading after its card is destroyed, hence the handle.
      large->Initialize(*card, [picture] {
        if (App::LargeCard* shown = picture.get()) shown->ShowOnlyBg();
      });
    }
    if (master.charaId > 0) ShowMember(master.charaId);
    ShowLine(line);
    _isInitialized = true;
    _remainingTime = INTERVAL;
  }
  finish();
}

void MypageCharacterConciergeView::ShowMember(int charaId) {
  // Chara ids count from 1, so id 3 takes entry 2. The range is tested for each list on its own,
  // since the layout may fill them to different lengths.
  const auto index = static_cast<size_t>(charaId - 1);
  if (Engine::Image* name = _charaNameImage.get(); name && index < _charaNameSprites.size())
    name->sprite = _charaNameSprites[index];
  if (index >= _charaColorSprites.size()) return;
  for (auto& handle : _charaColorImages) {
    if (Engine::Image* image = handle.get()) image->sprite = _charaColorSprites[index];
  }
}

void MypageCharacterConciergeView::UpdateConcierge() {
  const Line line = GetConciergeMaster(_charaId, _currentLine, false);
  // A tap that finds no other line leaves the running countdown alone. After an automatic pick the
  // time left stays at or below 0, and Update then rests until a tap finds a line.
  if (line.id == 0) return;
  ShowLine(line);
  _remainingTime = INTERVAL;
}

void MypageCharacterConciergeView::ShowLine(const Line& line) {
  _currentLine = line;
  const auto& firstName = Player::UserData::firstName();
  _serifText->text = LineText(line.serif, firstName.value_or(std::string()), App::AppliSaveData::GetUILanguage());
  _isPlayedVoice = false;
  // The text is already shown at this point; a pending tutorial step holds back only the voice.
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) return;
  App::AppliSoundManager::instance().PlayVoice(line.voice);
  _isPlayedVoice = true;
}

std::string MypageCharacterConciergeView::LineText(const std::string& serifName, const std::string& firstName,
                                                   int uiLanguage) {
  std::string text = MasterData::Lookups::CharaConciergeMessage::GetOriginMessage(serifName);
  // Only the name has its tags broken; tags in the line's own text keep working.
  text = LiteralText::ReplaceAll(text, kFirstNameTag, LiteralText::BreakTags(firstName));
  // Runs after the name is in, so that the replacement sees the finished sentence with the name in
  // it.
  if (uiLanguage == kKorean) text = HangulUtils::PostPosition::Replace(text);
  return text;
}

MypageCharacterConciergeView::Line MypageCharacterConciergeView::GetConciergeMaster(int charaId, const Line& current,
                                                                                    bool isFirst) {
  const std::vector<Line> lines = MasterDataAccessor::charaConciergeHome().All(charaId);
  auto& types = MasterDataAccessor::charaConciergeHomeType();
  const std::vector<::DTO::DTOCharaConciergeHomeType> typeRows = types.All();
  int lineType = 0;
  // Starts from the default type's row id, which stays the choice when no theme is running.
  for (const auto& row : typeRows) {
    if (row.type == kDefaultType) {
      lineType = row.id;
      break;
    }
  }
  const Engine::DateTime now = Game::GameDateTime::Now();
  // Goes through the member's lines and not the type table, so a theme counts only if this member
  // has a line for it. With several themes running, the one of the earliest line wins.
  for (const Line& line : lines) {
    const auto type = types.Find(line.type);
    if (IsRunning(type, now)) {
      lineType = type.id;
      break;
    }
  }
  const int timeType = TimeTypeOfHour(now.Hour());
  std::vector<const Line*> candidates;
  for (const Line& line : lines) {
    // With a theme of id 7 running, the first pick takes only lines of type 7, so the page opens
    // on the theme; later picks take types 7 and 1.
    const bool ofType = line.type == lineType || (!isFirst && line.type == kDefaultType);
    if (!ofType) continue;
    // Time 0 fits any hour: at 12 o'clock the time type is 2, and lines of time 2 or 0 remain.
    if (line.time != timeType && line.time != 0) continue;
    // Keeps a line from following itself; a member with a single fitting line therefore gets an
    // empty result on later picks.
    if (line.id == current.id) continue;
    candidates.push_back(&line);
  }
  if (candidates.empty()) return Line{};
  // The candidates point into the local list, so the chosen line is returned as a copy.
  return *candidates[Engine::Random::Index(candidates.size())];
}

int MypageCharacterConciergeView::GetCurrentTimeType() { return TimeTypeOfHour(Game::GameDateTime::Now().Hour()); }

int MypageCharacterConciergeView::TimeTypeOfHour(int hour) {
  if (hour >= 5 && hour <= 10) return 1;
  if (hour >= 11 && hour <= 13) return 2;
  if (hour >= 14 && hour <= 16) return 3;
  if (hour >= 18 && hour <= 20) return 4;
  // The night type runs over midnight and needs two ranges: hours 23 and 2 both give 5.
  if ((hour >= 21 && hour <= 23) || (hour >= 0 && hour <= 4)) return 5;
  return -1;
}

void MypageCharacterConciergeView::OnLongTap() {
  UI::PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(kChangeHomeCardTitleMessage),
                                                MessageMasterAccessor::GetMessage(kChangeHomeCardTextMessage), [] {
                                                  // The question is closed before the page changes, so
                                                  // that it does not stay open over the card list.
                                                  UI::PopupManager::instance().Clear();
                                                  Game::AppliSceneManager::instance().ChangePageSceneHistory(
                                                      std::string(App::Config::PageSceneName::CARD_LIST),
                                                      std::make_shared<App::CardListParam>());
                                                });
}

void MypageCharacterConciergeView::Update() {
  if (!_isInitialized || _currentLine.id == 0 || _remainingTime <= 0) return;
  _remainingTime -= static_cast<float>(Engine::Time::deltaTime());
  // A successful pick sets the time left back to INTERVAL, which starts the next round.
  if (_remainingTime <= 0) UpdateConcierge();
}

}  // namespace Velmo::Pages::Home
