/*
 * Fills the encore name plate and the reward balloons from a work's master row. Both SetUp methods
 * first hide all their alternatives and then show at most one, so a second call with another row
 * leaves nothing behind from the first. The plate depends on the row alone, while the balloons
 * also need the event's reward rows and the player's own clear count.
 */
#include "pages/work/shared/encore_widgets.h"

#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/event/generated/event_tables_ccp.h"
#include "masterdata/lookups/work_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

// The match is exact, including case. Callers get nullopt for other text, which compares unequal
// to every kind.
std::optional<EncoreType> ParseEncoreType(std::string_view text) {
  if (text == "normal") return EncoreType::normal;
  if (text == "extra") return EncoreType::extra;
  if (text == "loop") return EncoreType::loop;
  return std::nullopt;
}

namespace {

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

void WorkIconNameComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkIconNameComponent>("WorkIconNameComponent")
      .Field("_nameWithCharaId", &WorkIconNameComponent::_nameWithCharaId)
      .Field("_characterName", &WorkIconNameComponent::_characterName)
      .Field("_nameWithoutCharaId", &WorkIconNameComponent::_nameWithoutCharaId)
      .Field("_titleName", &WorkIconNameComponent::_titleName);
}

void WorkIconNameComponent::SetUp(const ::DTO::DTOWork& row) {
  Show(_nameWithCharaId, false);
  Show(_nameWithoutCharaId, false);
  const std::string_view kind = row.encoreType;
  // Only this kind names a character, taken from the row's encoreCharaId.
  if (kind == "extra") {
    Show(_nameWithCharaId, true);
    if (Engine::Text* name = _characterName.get()) {
      name->text = MessageMasterAccessor::GetMessage(
          std::string_view(Game::MasterDataAccessor::chara().Find(row.encoreCharaId).name));
    }
    return;
  }
  if (Engine::Text* title = _titleName.get()) {
    // Everything except loop gets the general encore label here, including normal and an empty or
    // unknown kind.
    title->text = MessageMasterAccessor::GetMessage(kind == "loop" ? "encore_info_card_list_never_ending_encore_label"
                                                                   : "encore_info_card_list_encore_label");
  }
  Show(_nameWithoutCharaId, true);
}

void EncoreRewardInfoBalloonComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EncoreRewardInfoBalloonComponent>("EncoreRewardInfoBalloonComponent")
      .Field("_nextXTimeToGetPickUpRewardBalloon",
             &EncoreRewardInfoBalloonComponent::_nextXTimeToGetPickUpRewardBalloon)
      .Field("_remainText", &EncoreRewardInfoBalloonComponent::_remainText)
      .Field("_alreadyGetPickupRewardBalloon", &EncoreRewardInfoBalloonComponent::_alreadyGetPickupRewardBalloon);
}

// Checks run from the cheapest to the most specific: not an encore, the normal kind, no reward or
// outside its term, already received, and last the countdown. Each early return leaves both
// balloons hidden unless it has just shown one.
void EncoreRewardInfoBalloonComponent::SetUp(std::int32_t eventId, const ::DTO::DTOWork& row, bool isEncore) {
  Show(_nextXTimeToGetPickUpRewardBalloon, false);
  Show(_alreadyGetPickupRewardBalloon, false);
  if (!isEncore) return;
  const std::optional<EncoreType> kind = ParseEncoreType(row.encoreType);
  // A normal encore shows a fixed tip in the countdown's balloon and needs neither reward rows nor
  // player data. Other kinds, even unknown ones, go on to the reward checks.
  if (kind == EncoreType::normal) {
    if (Engine::Text* text = _remainText.get())
      text->text = MessageMasterAccessor::GetMessage("encore_normal_balloon_tips");
    Show(_nextXTimeToGetPickUpRewardBalloon, true);
    return;
  }
  auto& events = Game::MasterDataAccessor::eventManager();
  if (!events.HasEncoreReward(eventId, row.id) || !::DTO::IsInEncoreRewardTerm(row)) return;
  const Logic::EncoreRewardStatus status = Player::UserData::Event().GetEncoreRewardStatus(eventId, row.id);
  // A received reward replaces the countdown, so the two balloons never appear together.
  if (status.HasReceivedReward()) {
    Show(_alreadyGetPickupRewardBalloon, true);
    return;
  }
  // Without a pickup row the count starts from an empty row, so nothing is
  // left to count: the balloon shows 0 at most.
  std::int32_t limited = 0;
  // The first pickup row decides the limit; later ones are not looked at.
  for (const auto& reward : events.AllEncoreReward(eventId, row.id)) {
    if (reward.isPickup > 0) {
      limited = reward.limited;
      break;
    }
  }
  // With a limit of 10 and 7 clears, 3 remain; with 12 clears the difference of -2 is raised to 0,
  // so the text never shows a negative count.
  const std::int32_t remaining = std::max(0, limited - status.clearCount);
  if (Engine::Text* text = _remainText.get()) {
    text->text = MessageMasterAccessor::GetFormatMessage("encore_reward_sure_get_remain_time_text", {remaining});
  }
  Show(_nextXTimeToGetPickUpRewardBalloon, true);
}

}  // namespace Velmo::Pages::Work
