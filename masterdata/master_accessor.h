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
//
// A table that reads as empty says why through LastError (per index and per
// event for the other shapes): nothing while it is loaded or was not read
// yet, DTOErrorCode::NotFound while its file is not there, the parse or key
// error with the parser's message while its text is malformed.
//
//   if (auto why = MasterDataAccessor::card().LastError(); why && why->code != DTOErrorCode::NotFound) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "masterdata/accessor_base.h"
#include "masterdata/event_accessor_base.h"
#include "masterdata/event_sequence_accessor_base.h"
#include "masterdata/event_table_folder.h"
#include "masterdata/file_key.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/sequence_accessor_base.h"

namespace Velmo::MasterData {

// The answer of an event table's LastError for an event without a module
// folder: no file can be named, so there is nothing to read.
inline Game::MasterDataLoadError NoEventModule(int32_t eventId) {
  return {std::string(), DTO::DTOErrorCode::NotFound, "event " + std::to_string(eventId) + " has no module folder"};
}

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class MasterAccessor : public AccessorBase<TContainer, TKey, TValue> {
 public:
  std::optional<Game::MasterDataLoadError> LastError() const {
    if (this->_container) return std::nullopt;
    return Game::MasterDataManager::instance().LastError(FileKey::Make(Self::FILE_PATH, Self::FILE_NAME));
  }

 protected:
  std::shared_ptr<TContainer> CreateContainer() override {
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(Self::FILE_NAME, Self::FILE_PATH);
  }
};

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class SequenceMasterAccessor : public SequenceAccessorBase<TContainer, TKey, TValue> {
 public:
  std::optional<Game::MasterDataLoadError> LastError(int32_t index) const {
    if (this->_container.count(index)) return std::nullopt;
    return Game::MasterDataManager::instance().LastError(FileKey::Make(Self::FILE_PATH, std::to_string(index)));
  }

 protected:
  std::shared_ptr<TContainer> CreateContainer(int32_t index) override {
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(std::to_string(index), Self::FILE_PATH);
  }
};

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class EventMasterAccessor : public EventAccessorBase<TContainer, TKey, TValue> {
 public:
  std::optional<Game::MasterDataLoadError> LastError(int32_t eventId) const {
    if (this->_container.count(eventId)) return std::nullopt;
    std::string folder = EventTableFolder::Path(eventId, Self::FILE_PATH);
    if (folder.empty()) return NoEventModule(eventId);
    return Game::MasterDataManager::instance().LastError(FileKey::Make(folder, Self::FILE_NAME));
  }

 protected:
  std::shared_ptr<TContainer> CreateContainer(int32_t eventId) override {
    std::string folder = EventTableFolder::Path(eventId, Self::FILE_PATH);
    if (folder.empty()) return nullptr;
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(Self::FILE_NAME, folder);
  }
};

template <class Self, class TContainer, class TValue, class TKey = int32_t>
class EventSequenceMasterAccessor : public EventSequenceAccessorBase<TContainer, TKey, TValue> {
 public:
  std::optional<Game::MasterDataLoadError> LastError(int32_t eventId, int32_t index) const {
    auto event = this->_container.find(eventId);
    if (event != this->_container.end() && event->second.count(index)) return std::nullopt;
    std::string folder = EventTableFolder::Path(eventId, Self::FILE_PATH);
    if (folder.empty()) return NoEventModule(eventId);
    return Game::MasterDataManager::instance().LastError(FileKey::Make(folder, std::to_string(index)));
  }

 protected:
  std::shared_ptr<TContainer> CreateContainer(int32_t eventId, int32_t index) override {
    std::string folder = EventTableFolder::Path(eventId, Self::FILE_PATH);
    if (folder.empty()) return nullptr;
    return Game::MasterDataManager::instance().FindOrLoad<TContainer>(std::to_string(index), folder);
  }
};

}  // namespace Velmo::MasterData
