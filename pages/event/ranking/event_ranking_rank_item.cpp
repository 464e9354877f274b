/*
 * Fills one cell of a ranking list from a row record that describes either a player or a guild.
 * Initiate tells the two apart, writes the texts, and leaves the rank and the icon to DrawRank and
 * DrawIcon. Cells are reused for other rows, so Initiate also switches objects off and on again to
 * match the new row. The player id it stores is what the emblem button later opens.
 */
#include "pages/event/ranking/event_ranking_rank_item.h"

#include <algorithm>
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/profile_param.h"
#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/ranking/ranking_scene_view_helper.h"
#include "player/records/card.h"

namespace Velmo::Pages::Event {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

using RankingSceneViewHelper::SetActive;
using RankingSceneViewHelper::SetText;

}  // namespace

// The strings are the field names a layout uses, so they must stay in step with the layouts.
// _playerId is left out because Initiate sets it at run time.
void EventRankingRankItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventRankingRankItem>("EventRankingRankItem")
      .Field("_playerRankTxt", &EventRankingRankItem::_playerRankTxt)
      .Field("_rankImg", &EventRankingRankItem::_rankImg)
      .Field("_rankLabel", &EventRankingRankItem::_rankLabel)
      .Field("_playerEventPointTxt", &EventRankingRankItem::_playerEventPointTxt)
      .Field("_playerName", &EventRankingRankItem::_playerName)
      .Field("_playerIcon", &EventRankingRankItem::_playerIcon)
      .Field("_guildName", &EventRankingRankItem::_guildName)
      .Field("_rankSpites", &EventRankingRankItem::_rankSpites)
      .Field("_highlightObj", &EventRankingRankItem::_highlightObj)
      .Field("_emblemImageList", &EventRankingRankItem::_emblemImageList);
}

// _rankSpites needs no remapping, as it holds sprite names and not object handles.
void EventRankingRankItem::RemapReferences(const Engine::ReferenceMap& map) {
  _playerRankTxt.Remap(map);
  _rankImg.Remap(map);
  _rankLabel.Remap(map);
  _playerEventPointTxt.Remap(map);
  _playerName.Remap(map);
  _playerIcon.Remap(map);
  _guildName.Remap(map);
  _highlightObj.Remap(map);
  for (auto& image : _emblemImageList) image.Remap(map);
}

void EventRankingRankItem::Initiate(const EventRankSceneItemDataBase& row) {
  gameObject()->SetActive(true);
  // The flag chooses the branch and the cast confirms the record's real type. On a mismatch the
  // cell is active but its contents stay as they were.
  if (row.IsPersonalRank()) {
    const auto* personal = dynamic_cast<const EventPersonalRankItemData*>(&row);
    if (!personal) return;
    const Logic::EventRankingUser& user = personal->EventRankingUserData;
    _playerId = user.playerId;
    SetText(_playerName, user.nickName);
    SetText(_playerEventPointTxt, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {user.point}));
    DrawRank(user.ranking);
    // The guild name of a guild event's player; the text stays as it is in
    // other kinds. The row's own event decides, not whichever event is
    // current.
    if (row.GameEventType() == ::EnumList::EventType::Tvr)
      SetText(_guildName, user.guildName.empty() ? "-" : user.guildName);
    // Collects copies of the emblems marked as set, since the row is const and the list is sorted
    // next.
    std::vector<Player::UserEmblem> emblems;
    for (const Player::UserEmblem& emblem : user.userEmblems.User.Emblem) {
      if (emblem.isSet) emblems.push_back(emblem);
    }
    // Highest id first: ids 4, 9, 7 become 9, 7, 4. The stable sort keeps the answer's order among
    // equal ids.
    std::stable_sort(emblems.begin(), emblems.end(),
                     [](const Player::UserEmblem& a, const Player::UserEmblem& b) { return a.id > b.id; });
    // With two emblems and three images, images 0 and 1 are filled and image 2 is hidden, which
    // clears what an earlier row showed there. Emblems beyond the number of images are not drawn.
    for (std::size_t k = 0; k < _emblemImageList.size(); ++k) {
      Engine::Image* image = _emblemImageList[k].get();
      if (!image) continue;
      SetActive(image->gameObject(), k < emblems.size());
      if (k < emblems.size()) App::SpriteUtils::SetEmblemSprite(emblems[k].masterId, image, nullptr);
    }
    DrawIcon(user.profileFavoriteCardId, user.profileFavoriteCardExceed, personal->OnLongTapCard);
    SetActive(_highlightObj.get(), personal->IsMyRank);
    return;
  }
  const auto* guild = dynamic_cast<const EventGuildRankItemData*>(&row);
  if (!guild) return;
  const Logic::EventTeamRanking& team = guild->EventTeamRankingData;
  // Clearing the id makes OnEmblemButtonClick do nothing on a guild row, even if the cell showed a
  // player before.
  _playerId.clear();
  SetText(_playerName, team.guildName);
  SetText(_playerEventPointTxt, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {team.point}));
  DrawRank(team.ranking);
  DrawIcon(team.profileFavoriteCardId, team.profileFavoriteCardExceed, nullptr);
  SetActive(_highlightObj.get(), guild->IsMyGuildRank);
}

void EventRankingRankItem::DrawRank(int rank) {
  // Rank 2 with three sprite names uses index 1. Rank 4, rank 0, or rank 3 with only two names
  // falls back to the number. The lower bound also keeps rank - 1 from going negative as an index.
  const bool pictured = rank >= FIRST_RANK && rank <= THIRD_RANK && static_cast<int>(_rankSpites.size()) >= rank;
  if (Engine::Image* image = _rankImg.get()) {
    image->gameObject()->SetActive(pictured);
    if (pictured) image->sprite = _rankSpites[static_cast<std::size_t>(rank - 1)];
  }
  // The label and the number take the picture's place, so their visibility is the reverse of the
  // image's.
  SetActive(_rankLabel.get(), !pictured);
  if (UI::TextBase* text = _playerRankTxt.get()) {
    text->gameObject()->SetActive(!pictured);
    text->SetText(std::to_string(rank));
  }
}

// The icon is built from a card record that carries only the master id and the exceed value; the
// other fields keep their defaults.
void EventRankingRankItem::DrawIcon(int cardId, int exceed, const std::function<void()>& onLongTap) {
  App::Icon* icon = _playerIcon.get();
  if (!icon) return;
  Player::Card card;
  card.masterId = cardId;
  card.exceed = exceed;
  icon->Create(card, false, false);
  if (!onLongTap) return;
  // A recycled cell takes the long press of the row it shows now.
  UI::ButtonBase* button = icon->Clickable();
  // Listeners add up, so without the removal one long press would also run the callbacks of rows
  // this cell showed earlier.
  button->onLongTap.RemoveAllListeners();
  button->onLongTap.AddListener(onLongTap);
}

// Needs the id stored by Initiate, and does nothing while it is empty or there is no scene
// manager.
void EventRankingRankItem::OnEmblemButtonClick() {
  if (_playerId.empty() || !Game::AppliSceneManager::exists()) return;
  auto param = std::make_shared<Pages::Menu::ProfileParam>();
  param->playerId = _playerId;
  param->contentKind = Pages::Menu::ProfileParam::ContentKind::EMBLEM;
  param->hideSceneType = Game::HideSceneType::DISABLE;
  Game::AppliSceneManager::instance().AddPageScene("profile/top", param);
}

}  // namespace Velmo::Pages::Event
