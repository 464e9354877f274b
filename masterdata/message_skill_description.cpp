// The card-skill description reads two ordinary game tables, so it lives
// apart from the rest of the message lookups.
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace DTO::Accessor {

using Velmo::Game::MasterDataAccessor;

namespace {
constexpr int32_t kSkillType1 = Velmo::MessageDefine::card_skill_type1;
constexpr int32_t kSkillType2 = Velmo::MessageDefine::card_skill_type2;
constexpr int32_t kSkillType3 = Velmo::MessageDefine::card_skill_type3;
}  // namespace

// Picks one of three message formats by the row's `message`, then fills it with the item name,
// chance word and quantity of each used slot. Any other `message`, an empty one included, gives
// the empty text.
std::string MessageMasterAccessor::GetSkillDescription(int32_t skillId) {
  DTOCardSkill skill = MasterDataAccessor::cardSkill().Find(skillId);
  int32_t formatId = 0;
  int slots = 0;
  if (skill.message == "card_skill_type1") {
    formatId = kSkillType1;
    slots = 1;
  } else if (skill.message == "card_skill_type2") {
    formatId = kSkillType2;
    slots = 2;
  } else if (skill.message == "card_skill_type3") {
    formatId = kSkillType3;
    slots = 3;
  } else {
    return std::string();
  }
  struct Slot {
    int32_t itemId;
    float rate;
    int32_t quantity;
  };
  // The first two rates are whole numbers in the row, so the casts are required: brace
  // initialization refuses an int variable for a float member.
  const Slot all[3] = {{skill.itemId1, static_cast<float>(skill.rate1), skill.quantity1},
                       {skill.itemId2, static_cast<float>(skill.rate2), skill.quantity2},
                       {skill.itemId3, skill.rate3, skill.quantity3}};
  std::vector<FormatArg> args;
  // Each slot adds three arguments in this order, so slot i fills {3i} to {3i+2}. With two slots,
  // the second item's name, chance word and quantity are {3}, {4} and {5}.
  for (int i = 0; i < slots; ++i) {
    std::string itemName = MasterDataAccessor::item().Find(all[i].itemId).name;
    args.emplace_back(GetMessage(std::string_view(itemName)));
    args.emplace_back(GetRateDescription(all[i].rate));
    args.emplace_back(all[i].quantity);
  }
  return GetFormatMessage(formatId, args);
}

}  // namespace DTO::Accessor
