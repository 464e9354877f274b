// The registry members of the mission (challenge) tables.
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::ChallengeBeginnerCompleteMasterAccessor& MasterDataAccessorTables::challengeBeginnerComplete() {
  // The leading :: starts the lookup at global scope. This code sits inside Velmo::Game, where a
  // plain DTO would first be searched for in the enclosing namespaces, and one declared there
  // would hide the global one.
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeBeginnerCompleteMasterAccessor>();
}

::DTO::Accessor::ChallengeBeginnerDetailMasterAccessor& MasterDataAccessorTables::challengeBeginnerDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeBeginnerDetailMasterAccessor>();
}

::DTO::Accessor::ChallengeBeginnerMasterAccessor& MasterDataAccessorTables::challengeBeginner() {
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeBeginnerMasterAccessor>();
}

::DTO::Accessor::ChallengeCommonDetailMasterAccessor& MasterDataAccessorTables::challengeCommonDetail() {
  // Beginner, common and daily each have a Detail accessor, so the names differ only in the
  // middle. A definition whose return type differs from the one declared in
  // `MasterDataAccessorTables` doesn't compile, which catches a swapped pair.
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::ChallengeCommonMasterAccessor& MasterDataAccessorTables::challengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeCommonMasterAccessor>();
}

::DTO::Accessor::ChallengeContentMasterAccessor& MasterDataAccessorTables::challengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeContentMasterAccessor>();
}

::DTO::Accessor::ChallengeDailyDetailMasterAccessor& MasterDataAccessorTables::challengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::ChallengeDailyMasterAccessor& MasterDataAccessorTables::challengeDaily() {
  // The base table follows its detail table because the members are sorted by accessor class name.
  return MasterDataRegistry::Member<::DTO::Accessor::ChallengeDailyMasterAccessor>();
}

}  // namespace Velmo::Game
