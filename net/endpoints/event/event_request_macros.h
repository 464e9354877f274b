// How a common event endpoint is declared: its class over its post and
// answer records, with the base merge of the event state or a merge of its
// own (defined beside the endpoints of its area).
#pragma once

#include <memory>

#include "net/api/request_templates.h"
#include "net/endpoints/event_api_request.h"

// The macro arguments are type names, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)

// Only the base merge.
#define VELMO_EVENT_REQUEST(Name, Post, Response) \
  class Name : public ::Velmo::API::EventAPIRequestBase<Post, Response> { \
   public: \
    using PostObject = Post; \
    using ResponseObject = Response; \
  };

// A merge of its own in place of the base merge; it calls the base merge
// itself where its endpoint starts with it.
#define VELMO_EVENT_REQUEST_MERGE(Name, Post, Response) \
  class Name : public ::Velmo::API::EventAPIRequestBase<Post, Response> { \
   public: \
    using PostObject = Post; \
    using ResponseObject = Response; \
\
   protected: \
    void OnReceived(const ::Velmo::Engine::HttpHeaderMap& headers, \
                    const std::shared_ptr<Response>& response) override; \
  };

// Each pair of records is built once (net/api/request_templates.h), with
// the event base over it.
#define VELMO_EVENT_RECORDS_TEMPLATES(Prefix, P, R) \
  VELMO_REQUEST_TEMPLATES(Prefix, P, R) \
  Prefix template class ::Velmo::API::EventAPIRequestBase<P, R>;
// Both stand at global scope and name records of Velmo::API.
#define VELMO_EVENT_RECORDS_EXTERN(P, R) VELMO_EVENT_RECORDS_TEMPLATES(extern, ::Velmo::API::P, ::Velmo::API::R)
#define VELMO_EVENT_RECORDS_INSTANTIATE(P, R) VELMO_EVENT_RECORDS_TEMPLATES(, ::Velmo::API::P, ::Velmo::API::R)

// NOLINTEND(bugprone-macro-parentheses)
