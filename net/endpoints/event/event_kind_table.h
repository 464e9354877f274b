// Defines the factory's table entries of one group of request names: each
// entry makes the kind's class through the API manager. Included by the
// four event_kind_table_N.cpp files, one group each.
#pragma once

#include "net/endpoints/event/event_kind_requests.h"
#include "net/game/api_manager.h"

#define VELMO_EVENT_KIND_CASE(K, N) \
  case ::Velmo::Logic::EventType::K: \
    return ::Velmo::Game::APIManager::instance().CreateRequest<Event##K##N##Request>();

#define VELMO_EVENT_DEFINE_TABLE_ENTRY(N, KINDS) \
  std::shared_ptr<Event##N##Request> EventKindClasses<Event##N##Request>::Create(::Velmo::Logic::EventType kind) { \
    switch (kind) { \
      VELMO_EVENT_KINDS(VELMO_EVENT_KIND_CASE, N) \
      default: return nullptr; \
    } \
  }
