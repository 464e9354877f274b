#include "masterdata/lookups/feature_text_lookups.h"

#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"

namespace Velmo::MasterData {

std::string FeatureText(const std::string& japanese, const std::string& korean, bool fixParticles) {
  if (MessageServices::UILanguage() != ::DTO::Accessor::MessageMasterAccessor::LANGUAGE_KOREAN) return japanese;
  return fixParticles ? MessageServices::FixParticles(korean) : korean;
}

}  // namespace Velmo::MasterData

namespace DTO::Accessor {

std::string CampaignVotingMessageMasterAccessor::GetFormatMessage(
    std::string_view messageId, const std::vector<Velmo::MasterData::FormatArg>& args) {
  const DTOCampaignVotingMessage* row = FindByName(messageId);
  if (!row) return std::string();
  return Velmo::MasterData::CompositeFormat::Format(Velmo::MasterData::FeatureText(row->message, row->messageKo, false),
                                                    args);
}

std::string CharaConciergeMessageMasterAccessor::GetOriginMessage(std::string_view messageId) {
  const DTOCharaConciergeMessage* row = FindByName(messageId);
  return row ? Velmo::MasterData::FeatureText(row->message, row->messageKo, false) : std::string(messageId);
}

}  // namespace DTO::Accessor
