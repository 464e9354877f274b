/*
 * Fills the result page popups, binds them to their layout fields and turns a tap on their
 * full-screen button into the callback the opener has set. The level-up and grade-up popups
 * receive only the earlier values and read the present ones from the player's data, so the gain
 * must already be applied when they are initialized. The story popup instead receives a finished
 * Param, which Announcements prepares from the unlock marks and the story table. A layout may
 * leave a field unbound: its part is then skipped and the rest is still filled.
 */
#include "app/popups/result_popups.h"

#include <algorithm>

#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

// A picture the catalog does not list is not asked for: its download error
// would send the player to the title from a result page.
bool Listed(const std::string& bundlePath) {
  return Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(bundlePath) != nullptr;
}

// The level's row gives the rank and grade that make up the sprite name, and the path built from
// that name is checked against the catalog. If the image is null or the path is not listed, the
// image keeps what the layout gave it.
void SetTrophy(int playerLevel, Engine::Image* image) {
  const ::DTO::DTOLevel level = MasterDataAccessor::level().Find(playerLevel);
  const std::string name = SpriteUtils::TrophySpriteName(level.rank, level.gradeId);
  if (image && Listed(PathUtils::GetTexturePath(::EnumList::SpriteType::TROPHY, name)))
    SpriteUtils::SetTrophySprite(playerLevel, image);
}

}  // namespace

// ScreenTapPopup is a plain base class outside the component hierarchy, so each popup passes a
// getter that resolves its own handle. The listener keeps that getter instead of a pointer: once
// the popup is gone the getter yields null and a late tap does nothing.
void ScreenTapPopup::ConnectScreen(UI::ButtonBase* button, const std::function<ScreenTapPopup*()>& self) {
  if (!button) return;
  button->onClick.AddListener([self] {
    if (ScreenTapPopup* popup = self()) popup->OnClickedScreen();
  });
}

// Level-up ----------------------------------------------------------------------

void UserLevelUpPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserLevelUpPopup>("UserLevelUpPopup")
      .Field("_lvFrom", &UserLevelUpPopup::_lvFrom)
      .Field("_lvTo", &UserLevelUpPopup::_lvTo)
      .Field("_apFrom", &UserLevelUpPopup::_apFrom)
      .Field("_apTo", &UserLevelUpPopup::_apTo)
      .Field("_screenButton", &UserLevelUpPopup::_screenButton);
}

// If the player's data still held the old level, both columns would show the same number. On a
// rise from 9 to 10 the caller passes 9 and Logic::Level() must already return 10.
void UserLevelUpPopup::Initialize(int prevLevel, int prevMaxLp) {
  const auto set = [](const Engine::Handle<Engine::Text>& handle, int value) {
    if (Engine::Text* text = handle.get()) text->text = std::to_string(value);
  };
  set(_lvFrom, prevLevel);
  set(_lvTo, Logic::Level());
  set(_apFrom, prevMaxLp);
  set(_apTo, Logic::MaxLP());
  const Engine::Handle<UserLevelUpPopup> self(this);
  ConnectScreen(_screenButton.get(), [self]() -> ScreenTapPopup* { return self.get(); });
}

// The sound belongs to the opening, not to Initialize, and is left out when no sound manager
// exists.
void UserLevelUpPopup::OnOpen() {
  if (AppliSoundManager::exists()) AppliSoundManager::instance().PlaySE(EnumList::SE::ProducerRankup);
}

void UserGradeUpPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<UserGradeUpPopup>("UserGradeUpPopup")
      .Field("_prevGradeImage", &UserGradeUpPopup::_prevGradeImage)
      .Field("_gradeImage", &UserGradeUpPopup::_gradeImage)
      .Field("_screenButton", &UserGradeUpPopup::_screenButton);
}

// Both trophies follow from a level alone, so the caller need not know the earlier grade or rank.
void UserGradeUpPopup::Initialize(int prevLevel) {
  _prevLevel = prevLevel;
  SetTrophy(prevLevel, _prevGradeImage.get());
  SetTrophy(Logic::Level(), _gradeImage.get());
  const Engine::Handle<UserGradeUpPopup> self(this);
  ConnectScreen(_screenButton.get(), [self]() -> ScreenTapPopup* { return self.get(); });
}

// Character stories ----------------------------------------------------------------------

void CharaStoryUnlockPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CharaStoryUnlockPopup>("CharaStoryUnlockPopup")
      .Field("_charaImage", &CharaStoryUnlockPopup::_charaImage)
      .Field("_title", &CharaStoryUnlockPopup::_title)
      .Field("_screenButton", &CharaStoryUnlockPopup::_screenButton);
}

void CharaStoryUnlockPopup::Initialize(Param param) {
  if (Engine::Text* title = _title.get()) {
    // The title parameter is a message name, not text to show: it is looked up here and put after
    // the formatted chapter and episode, separated by a space.
    title->text = MessageMasterAccessor::GetFormatMessage(kTitleMessage, {param.chapter, param.episode}) + " " +
                  MasterData::Lookups::MemoryMessage::GetMessage(param.title);
  }
  // A picture that does not load leaves the popup without one.
  const std::string picture = PathUtils::GetMemberStoryImageFilePath(param.charaId, param.imageName);
  if (_charaImage.get() && Listed(picture)) SpriteUtils::SetSprite(picture, _charaImage.get(), nullptr);
  const Engine::Handle<CharaStoryUnlockPopup> self(this);
  ConnectScreen(_screenButton.get(), [self]() -> ScreenTapPopup* { return self.get(); });
}

// Each mark leads to its unlocked row, that row gives a level, and the member's rows of that level
// become the announcements. If the level's rows are chapter 1 episode 1, chapter 1 episode 2 and
// chapter 1 episode 1 again, two entries result. They keep the order of the marks and, within a
// mark, of the table.
std::vector<CharaStoryUnlockPopup::Param> CharaStoryUnlockPopup::Announcements(
    const std::vector<Player::UserMemoryCharaStory>& marks, int imageId) {
  std::vector<Param> list;
  const std::int32_t gender = Player::UserData::data().gender;
  auto& table = MasterDataAccessor::memoryStoryChara();
  for (const Player::UserMemoryCharaStory& mark : marks) {
    if (mark.gender != gender) continue;
    const ::DTO::DTOMemoryStoryChara unlocked = table.Find(mark.charaId, mark.unlockedMasterId);
    for (const ::DTO::DTOMemoryStoryChara& row : MasterData::TableRows(table, mark.charaId)) {
      if (row.level != unlocked.level) continue;
      // The search covers the whole list, so a second mark of the same member at the same level
      // adds nothing. Titles are not compared; the first row found supplies the title.
      const bool known = std::any_of(list.begin(), list.end(), [&](const Param& p) {
        return p.charaId == mark.charaId && p.chapter == row.chapter && p.episode == row.episode;
      });
      if (known) continue;
      // The picture name depends on the member and imageId only, so a member's announcements from
      // one call share one picture.
      list.push_back(Param{mark.charaId, row.title, PathUtils::GetMemberStoryImageName(mark.charaId, imageId, "a"),
                           row.chapter, row.episode});
    }
  }
  return list;
}

void RegisterResultPopupTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  UserLevelUpPopup::RegisterLayoutType();
  UserGradeUpPopup::RegisterLayoutType();
  CharaStoryUnlockPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
