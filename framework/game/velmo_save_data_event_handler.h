// The listeners of the framework save records' failures (the app's save
// error handler is one) and their container. Called on the main thread
// from inside the record access that failed, in order of registration.
#pragma once

#include <string_view>

#include "framework/storage/save_data_event_handler.h"
#include "framework/storage/save_error.h"
#include "framework/util/object_container.h"

namespace Velmo::Game {

using Storage::SaveEventReply;

class IVelmoSaveDataEventHandler {
 public:
  virtual ~IVelmoSaveDataEventHandler() = default;
  // The main file of a record could not be written (the backup is still
  // tried unless a listener abandons).
  virtual SaveEventReply FailedSave(std::string_view hashFileName, const Storage::SaveError& error) = 0;
  // One file of a record pair could not be read.
  virtual SaveEventReply FailedLoad(std::string_view hashFileName, const Storage::SaveError& error) = 0;
  // Neither the main file nor the backup could be read; the record is a
  // default one in memory and the next access tries again.
  virtual SaveEventReply AllFailedLoad() = 0;
  // The main file was not written for lack of storage.
  virtual SaveEventReply NotEnoughCapacity() = 0;
};

class VelmoSaveDataEventHandlerContainer : public Util::ObjectContainer<IVelmoSaveDataEventHandler*> {};

}  // namespace Velmo::Game
