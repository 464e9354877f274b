// The four accessor shapes with their CreateContainer written once: a table's
// accessor derives from one of these, names itself as the first argument and
// declares its key constants. Nothing else is needed for a plain table.
//
//   namespace DTO::Accessor {
//   // one file: key FILE_PATH + "/" + FILE_NAME ("banner/detail"; "card")
//   class BannerDetailMasterAccessor
//       : public Velmo::MasterData::MasterAccessor<BannerDetailMasterAccessor, DTOBannerDetailContainer,
//                                                  DTOBannerDetail> {
//    public:
//     static constexpr std::string_view FILE_PATH = "banner";
//     static constexpr std::string_view FILE_NAME = "detail";
//   };
//   // numbered: key FILE_PATH + "/" + index ("chara/level/3")
//   class CharaLevelMasterAccessor
//       : public Velmo::MasterData::SequenceMasterAccessor<CharaLevelMasterAccessor, DTOCharaLevelContainer,
//                                                          DTOCharaLevel> {
//    public:
//     static constexpr std::string_view FILE_PATH = "chara/level";
//   };
//   }
//
// Event tables: EventMasterAccessor (key "event/<module>/" + FILE_PATH + "/"
// + FILE_NAME, FILE_PATH empty for a one-word table such as "encore") and
// EventSequenceMasterAccessor ("event/<module>/" + FILE_PATH + "/" + index).
// The key type defaults to int32_t, the key of every master table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "masterdata/accessor_base.h"
#include "masterdata/event_accessor_base.h"
#include "masterdata/event_sequence_accessor_base.h"
#include "masterdata/event_table_folder.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/sequence_accessor_base.h"

namespace Velmo::MasterData {

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class MasterAccessor : public AccessorBase<TContainer, TKey, TValue> {
 protected:
  std::shared_ptr<TContainer> CreateContainer() override {
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(Self::FILE_NAME, Self::FILE_PATH);
  }
};

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class SequenceMasterAccessor : public SequenceAccessorBase<TContainer, TKey, TValue> {
 protected:
  std::shared_ptr<TContainer> CreateContainer(int32_t index) override {
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(std::to_string(index), Self::FILE_PATH);
  }
};

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class EventMasterAccessor : public EventAccessorBase<TContainer, TKey, TValue> {
 protected:
  std::shared_ptr<TContainer> CreateContainer(int32_t eventId) override {
    std::string folder = EventTableFolder::Path(eventId, Self::FILE_PATH);
    if (folder.empty()) return nullptr;
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(Self::FILE_NAME, folder);
  }
};

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class EventSequenceMasterAccessor : public EventSequenceAccessorBase<TContainer, TKey, TValue> {
 protected:
  std::shared_ptr<TContainer> CreateContainer(int32_t eventId, int32_t index) override {
    std::string folder = EventTableFolder::Path(eventId, Self::FILE_PATH);
    if (folder.empty()) return nullptr;
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(std::to_string(index), folder);
  }
};

}  // namespace Velmo::MasterData
