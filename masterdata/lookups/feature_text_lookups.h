// The texts that six features keep in tables of their own (voting
// campaigns, the characters' comments, the daily and main lesson talks, the
// memory pages, the tutorial), looked up by message name in the UI language.
//
//   MasterDataAccessor::tutorialMessage().GetMessage("tutorial_talk_1");
//
// Every table answers alike: the first row in file order whose messageId
// equals the name (exactly, case-sensitive) gives its `message` (Japanese)
// or `messageKo` (Korean); a name without a row, or whose row has an id
// below 1, gives the name itself. The tables differ in whether a Korean text
// passes through the particle fix-up. The first lookup indexes the table by
// name, so later lookups, asked per frame or per list row, cost one hash.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "masterdata/composite_format.h"
#include "masterdata/master_accessor.h"
#include "masterdata/records/campaign.h"
#include "masterdata/records/chara.h"
#include "masterdata/records/lesson.h"
#include "masterdata/records/memory.h"
#include "masterdata/records/tutorial.h"

namespace Velmo::MasterData {

// The language-chosen text of a row, with the fix-up for Korean when asked.
std::string FeatureText(const std::string& japanese, const std::string& korean, bool fixParticles);

template <class Self, class TContainer, class TValue, bool FixParticles>
class FeatureTextAccessor : public MasterAccessor<Self, TContainer, TValue> {
 public:
  std::string GetMessage(std::string_view messageId) {
    const TValue* row = FindByName(messageId);
    return row ? FeatureText(row->message, row->messageKo, FixParticles) : std::string(messageId);
  }

 protected:
  // The row that counts as the name's: the first of that name, if its id is
  // 1 or more.
  const TValue* FindByName(std::string_view messageId) {
    std::shared_ptr<TContainer> container = this->Container();
    if (!container) return nullptr;
    if (container != _indexed) {
      _byName.clear();
      for (const TValue& row : container->datas().Values()) _byName.try_emplace(row.messageId, &row);
      _indexed = container;
    }
    auto it = _byName.find(messageId);
    return it != _byName.end() && it->second->id >= 1 ? it->second : nullptr;
  }

 private:
  // The index points into the rows of `_indexed`, which it keeps alive.
  std::shared_ptr<TContainer> _indexed;
  std::unordered_map<std::string_view, const TValue*> _byName;
};

}  // namespace Velmo::MasterData

namespace DTO::Accessor {

class CampaignVotingMessageMasterAccessor
    : public Velmo::MasterData::FeatureTextAccessor<
          CampaignVotingMessageMasterAccessor, DTOCampaignVotingMessageContainer, DTOCampaignVotingMessage, false> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/voting";
  static constexpr std::string_view FILE_NAME = "message";

  // The text with {0}, {1}, ... replaced by the arguments; the empty text
  // for a name that is not in the table.
  std::string GetFormatMessage(std::string_view messageId, const std::vector<Velmo::MasterData::FormatArg>& args);
};

class CharaConciergeMessageMasterAccessor
    : public Velmo::MasterData::FeatureTextAccessor<CharaConciergeMessageMasterAccessor,
                                                    DTOCharaConciergeMessageContainer, DTOCharaConciergeMessage, true> {
 public:
  static constexpr std::string_view FILE_PATH = "chara/concierge";
  static constexpr std::string_view FILE_NAME = "message";

  // As GetMessage, without the particle fix-up.
  std::string GetOriginMessage(std::string_view messageId);
};

class LessonDailyTalkMessageMasterAccessor
    : public Velmo::MasterData::FeatureTextAccessor<
          LessonDailyTalkMessageMasterAccessor, DTOLessonDailyTalkMessageContainer, DTOLessonDailyTalkMessage, true> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/daily/talk";
  static constexpr std::string_view FILE_NAME = "message";
};

class LessonMainTalkMessageMasterAccessor
    : public Velmo::MasterData::FeatureTextAccessor<LessonMainTalkMessageMasterAccessor,
                                                    DTOLessonMainTalkMessageContainer, DTOLessonMainTalkMessage, true> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/main/talk";
  static constexpr std::string_view FILE_NAME = "message";
};

class MemoryMessageMasterAccessor
    : public Velmo::MasterData::FeatureTextAccessor<MemoryMessageMasterAccessor, DTOMemoryMessageContainer,
                                                    DTOMemoryMessage, true> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "message";
};

class TutorialMessageMasterAccessor
    : public Velmo::MasterData::FeatureTextAccessor<TutorialMessageMasterAccessor, DTOTutorialMessageContainer,
                                                    DTOTutorialMessage, false> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial";
  static constexpr std::string_view FILE_NAME = "message";
};

}  // namespace DTO::Accessor
