// How a common event endpoint is declared: its class over its post and
// answer records, with the base merge of the event state or a merge of its
// own (defined beside the endpoints of its area).
#pragma once

#include <memory>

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

// The request machinery over one pair of records (the decoders of the
// answer above all) is costly to compile, and the kind classes would build
// it anew in every file that names them. Each pair is therefore built once,
// in the file of its area (VELMO_EVENT_RECORDS_INSTANTIATE), and declared
// as built elsewhere in the area's header (VELMO_EVENT_RECORDS_EXTERN),
// before the classes over it.
#define VELMO_EVENT_RECORDS_TEMPLATES(Prefix, P, R) \
  Prefix template class ::Velmo::Networking::API::JsonSerializer<P, R>; \
  Prefix template class ::Velmo::Networking::API::JsonSerializer<::Velmo::Networking::API::APIPostRoot<P>, \
                                                                 ::Velmo::Networking::API::APIResponseRoot<R>>; \
  Prefix template class ::Velmo::Networking::API::JsonAPISerializeWrapper<P, R>; \
  Prefix template class ::Velmo::Networking::API::APIRequest<P, R>; \
  Prefix template class ::Velmo::Networking::API::JsonAPIRequest<P, R>; \
  Prefix template class ::Velmo::API::EventAPIRequestBase<P, R>;
// Both stand at global scope and name records of Velmo::API.
#define VELMO_EVENT_RECORDS_EXTERN(P, R) VELMO_EVENT_RECORDS_TEMPLATES(extern, ::Velmo::API::P, ::Velmo::API::R)
#define VELMO_EVENT_RECORDS_INSTANTIATE(P, R) VELMO_EVENT_RECORDS_TEMPLATES(, ::Velmo::API::P, ::Velmo::API::R)

// NOLINTEND(bugprone-macro-parentheses)
